#include "bridge/HostFlags.h"

// The host's callbacks store into these from its own thread while the main thread
// polls them; a one-byte lock-free atomic needs no lock on either side.
static_assert(std::atomic<bool>::is_always_lock_free, "the host flags must be lock-free");
static_assert(sizeof(std::atomic<bool>) == 1, "the host flags must stay one byte");

float scale_view = 1.0f;
std::atomic<bool> Is_keyBackClicked{false};
std::atomic<bool> Is_App_Rated{false};
bool is_timer_start = false;
bool Is_LevelClicked = false;
bool Is_LevelNextClicked = false;

const char* AppActivityClassName = SCRUB_APP_ACTIVITY_CLASS;
