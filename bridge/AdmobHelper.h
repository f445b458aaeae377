/*
 * Lets game code reach the host's ads, sharing, store links and score services without creating an
 * object, since every member is static. The void functions do not report whether the host had the
 * method; what a caller can observe is the shared state, namely isAdShowing here and scale_view in
 * bridge/HostFlags.h.
 */
#pragma once
// The game's requests to the host activity: each function calls one static Java
// method of the host by its exact name and signature, and does nothing when the
// host lacks it.

class AdmobHelper {
public:
    // Set to true by showAd, and to false by hideAd and PopUp_Ads_Click, each only after the host
    // method was found. It records the last request made, not a report from the host.
    static bool isAdShowing;
    static bool isFullAdShowing;

    static void keybackNativeAdDialog();
    static void nativeAdDialog();
    static void PopUp_Ads_Click();
    static void hideAd();
    // Returns nothing: the answer lands in scale_view, which stays unchanged when the host gives
    // no usable factor.
    static void getScale_View();
    static void showAd();
    static void hint_rewarded();
    static void showAdFullScreen();
    static void HideAdFullScreen();
    static void Prealod_fullad();
    static void shareApp();
    static void rateUs();
    static void RateUS_PopUp();
    static void moreGames();
    static void Game_1_clicked();
    static void Game_2_clicked();
    static void Game_3_clicked();
    static void Game_4_clicked();
    static void Game_5_clicked();
    static void isDataConnection();
    static void game_desc();
    static void playphone_showLederBoard();
    static void playphone_submitscore();
    static void exitDialog();
    static void SHOW_CHARTBOOST_FULLSCREEN();
    static void MORE_GAME_BUTTON();
    static void SHOW_SHARTBOOST_MOREAPP();
    static void SHOW_SHARTBOOST_VIDEO_ADD();
    static void SHOW_SHARTBOOST_REWARDED_VIDEO();
    static void SHOW_ADCOLONY_REWARDED_VIDEO();
    static void APPNEXT_VIDEO_AD();
    static void AppLovin_FullAd();
    static void LeaderBoard();
    static void showVideo();
    static void viewBoard();
    static void shareTwitter();
    static void ShareFb();
    static bool isSignedIn();
    static void signIn();
    static void signOut();
    static void submitScore(long score);
    static void unlockAchievement(const char* id);
    static void incrementAchievement(const char* id, int steps);
    static void showAchievements();
    static void showLeaderboards();
    static void showLeaderboard(const char* id);
};
