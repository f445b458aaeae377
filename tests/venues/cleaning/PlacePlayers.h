#pragma once
// The plays of the four places with rules of their own, each from the start of
// the game to the place's end, every touch aimed at what the last dump shows and
// every step checked as it goes (GoogleTest failures). The play tests run them
// on the binary in a pipe; the frames benchmark runs them in process and times
// every frame they step.

#include <functional>
#include <ostream>
#include <vector>

#include "tests/support/GameLink.h"

namespace cleaning {
struct VenueDef;
}

namespace venuetest {

// What a play tells whoever runs it, besides its own checks.
struct PlayHooks {
    // Just before the touches that finish the place's last task: the place's end
    // (the celebration, or the aeroplane's last burst) is stepped from here on.
    std::function<void()> endBegins;
    // The end is on the screen and the play is about to leave it or stop.
    std::function<void()> beforeLeaving;
};

// The aeroplane from the map through every phase to the last burst and back to the map.
void playAiroPlane(scrubtest::GameLink& game, const PlayHooks& hooks = {});
// The bathroom from the House hub through every close-up to the next arrow.
void playBathRoom(scrubtest::GameLink& game, const PlayHooks& hooks = {});
// The kitchen from the House hub through its three views to the celebration.
void playKitchen(scrubtest::GameLink& game, const PlayHooks& hooks = {});
// The garage from the map to the celebration and the next arrow.
void playGarage(scrubtest::GameLink& game, const PlayHooks& hooks = {});

// One tap on the way to a place: the picture to hit in the scene that runs.
struct Stop {
    const char* image;
    int tag;  // -1: any
};

// A place played from its table (litter, then groups rubbed with their tools).
struct TablePlace {
    const char* name;
    cleaning::VenueDef (*table)();
    std::vector<Stop> route;             // from the venue map
    bool centreBurstAfterLitter;         // the tool-complete burst at the centre when the litter is gone
    std::vector<bool> centreBurstAfter;  // ... when each group is done
    float moreGames[2], rateUs[2];       // the frame's two buttons, design points
};
inline void PrintTo(const TablePlace& c, std::ostream* os) { *os << c.name; }

// Every table place, and its play from the title screen to the celebration.
const std::vector<TablePlace>& tablePlaces();
void playTablePlace(scrubtest::GameLink& game, const TablePlace& place, const PlayHooks& hooks = {});

// Calls a hook that may be empty.
inline void callHook(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace venuetest
