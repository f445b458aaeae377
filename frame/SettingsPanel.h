#pragma once
// The fold-out settings panel in the top-left corner of every scene: a settings
// button that fans out four more (menu or rate us, sound on/off, more games,
// share). Setting_Playarea is used by the map, the hubs and the places;
// Baby_setting_panel by the main screen.

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"  // so that panel_clicked(settingsButton()) converts to Ref*

namespace eng {
class Menu;
class Scene;
}

class SettingsPanel : public eng::Layer {
public:
    // The callback of all five buttons; reads the sender's tag (1 settings .. 5 share).
    void panel_clicked(eng::Ref* sender);
    void panel_desable(float dt);
    void panel_enable(float dt);

    int buttonCount = 5;
    bool isOpen = false;
    int openMode = 0;

    // Members in order: settings, second (menu or rate us), sound, more, share.
    eng::MenuItemImage* buttons[5] = {};
    eng::Menu* menus[5] = {};
    eng::MenuItemImage* settingsButton() const { return buttons[0]; }

protected:
    bool initPanel();
    virtual int fanMode() const = 0;
    virtual bool isMainScreenPanel() const = 0;
};

class Setting_Playarea : public SettingsPanel {
public:
    static Setting_Playarea* create();
    static eng::Scene* scene();
    bool init() override;
    void goto_levelScreen(float dt);
    void Setting_keyBackClicked1(float dt);

protected:
    int fanMode() const override;
    bool isMainScreenPanel() const override { return false; }
};

class Baby_setting_panel : public SettingsPanel {
public:
    static Baby_setting_panel* create();
    static eng::Scene* scene();
    bool init() override;

protected:
    int fanMode() const override { return openMode; }
    bool isMainScreenPanel() const override { return true; }
};

// Direction of a Setting_Playarea's fan: 1 down, 2 up, 3 right, 4 left.
extern int setting_panel_open_mode;
// Sound on or off, shared by every panel, not stored.
extern bool is_music_on;

// Each scene keeps its panel here; only the scene's own completion view reads it.
extern Setting_Playarea* setting_AiroPlane;
extern Setting_Playarea* setting_BasketBall;
extern Setting_Playarea* setting_BathRoom;
extern Setting_Playarea* setting_BathRoomDecoration;
extern Setting_Playarea* setting_BedRoom;
extern Setting_Playarea* setting_CarDecoration;
extern Setting_Playarea* setting_ClubHouse;
extern Setting_Playarea* setting_Cricket;
extern Setting_Playarea* setting_Farm;
extern Setting_Playarea* setting_FootBall;
extern Setting_Playarea* setting_Garage;
extern Setting_Playarea* setting_Garden;
extern Setting_Playarea* setting_Gym;
extern Setting_Playarea* setting_House;
extern Setting_Playarea* setting_Kitchen;
extern Setting_Playarea* setting_LevelScreen;
extern Setting_Playarea* setting_PlayGround;
extern Setting_Playarea* setting_Swiming;
extern Setting_Playarea* setting_Theater;
extern Baby_setting_panel* setting_MainScreen;

// Creates a Setting_Playarea, stores it in `slot`, places it at design (x, 600)
// (x is -50 in every scene but the map) and adds it to `scene` at z 500.
Setting_Playarea* addPlayareaPanel(eng::Layer* scene, Setting_Playarea*& slot, float designX = -50);
