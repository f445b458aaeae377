#pragma once
// Values the host hands back to the game. The host's native callbacks may run on
// another thread: the two flags it sets are lock-free atomics of one byte, which
// the main thread polls every frame.

#include <atomic>

extern float scale_view;                       // banner factor from "getScaleLevel"; 1.0 = not known yet
extern std::atomic<bool> Is_keyBackClicked;    // the user confirmed leaving in the back dialog
extern std::atomic<bool> Is_App_Rated;         // the user rated the app: stop asking
extern bool is_timer_start;
extern bool Is_LevelClicked;
extern bool Is_LevelNextClicked;

// The JNI class path of the host activity (a build setting).
extern const char* AppActivityClassName;
