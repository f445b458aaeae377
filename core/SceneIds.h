/*
 * Gives the scenes fixed int values; as the enum is unscoped, a constant can go straight into
 * createScene's int parameter, and written-out values mean that inserting one does not renumber
 * the rest.
 */
#pragma once
// Scene ids for GameController::createScene. Id 4 leads nowhere.

enum SceneId : int {
    kSceneSplash = 0,
    kSceneMain = 1,
    kSceneLevel = 2,
    kSceneAiroPlane = 3,
    kSceneBasketBall = 5,
    kSceneClubHouse = 6,
    kSceneCricket = 7,
    kSceneGarden = 8,
    kSceneFootBall = 9,
    kSceneSwiming = 10,
    kScenePlayGround = 11,
    kSceneHouse = 12,
    kSceneFarm = 13,
    kSceneGarage = 14,
    kSceneBedRoom = 15,
    kSceneBathRoom = 16,
    kSceneKitchen = 17,
    kSceneBathRoomDecoration = 18,
    kSceneCarDecoration = 19,
    kSceneTheater = 20,
    kSceneGym = 21,
};
