#pragma once
// What the game shown to a player, in the desktop window or in a web page, is
// wired to alike: the host activity in this process with its dialogs drawn
// over the game, the sound (quiet while the game is away from the screen), the
// settings store and the content pack, and every host call and every new scene
// logged under the run's tag. The headless session wires its own (its host
// calls and sound are script output).

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/jni/HostBridge.h"
#include "engine/store/KeyValueStore.h"
#include "host/InProcessHost.h"

namespace host {
class DesktopHost;
}

// Every host method the game calls is logged as "host NAME", as the headless
// driver prints it; the banner poll, which asks every frame while no banner is
// known (always, with the family host), only when something else came between.
void logHostCalls(host::InProcessHost& host, const char* tag);

// Each scene as it starts, as "scene NAME".
void logSceneStarts(const char* tag);

// Hands the engine the host, the sound, the store at `storePath`, the pack in
// `contentDir` and `backend` (a window's or a page's) as its platform, which
// draws `dialogs` over the game and tells `sound` when the game leaves the
// screen and comes back (the game's own pause state is kept).
template <class Backend, class Sound>
void wireShownGame(const char* tag, Backend& backend, host::InProcessHost& host, host::DesktopHost& dialogs,
                   std::unique_ptr<Sound> sound, const std::string& storePath, const std::string& contentDir) {
    eng::setHostBridge(host.makeBridge());
    backend.setOverlay(&dialogs);
    Sound* playing = sound.get();
    eng::setAudioEngine(std::move(sound));
    backend.onBackground = [playing](bool background) {
        if (background) playing->suspend();
        else playing->resume();
    };
    eng::setStore(std::make_unique<eng::KeyValueStore>(storePath));
    eng::FileUtils::getInstance().setContentRoot(contentDir);
    eng::setPlatformBackend(&backend);
    logSceneStarts(tag);
}
