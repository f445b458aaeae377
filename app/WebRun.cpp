// The game in a web page: the page's canvas, touches and keys, WebAudio sound,
// the settings store in the browser's storage and the family host drawing its
// dialogs over the game. The page (web/) has put the content pack in /content
// and the stored settings in its store folder before main runs, and tells the
// store's path through Module.scrubStorePath.

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/AppDelegate.h"
#include "app/ShownGame.h"
#include "engine/backend/web/WebAudioEngine.h"
#include "engine/backend/web/WebBackend.h"
#include "host/DesktopHost.h"

namespace {

constexpr const char* kTag = "web";
constexpr const char* kContentDir = "/content";

// clang-format off
EM_JS(char*, page_store_path, (), {
    var path = Module.scrubStorePath || "/store/store";
    var size = lengthBytesUTF8(path) + 1;
    var out = _malloc(size);
    stringToUTF8(path, out, size);
    return out;
});
// The game ended (the exit dialog's yes): a page opened by a script closes;
// any other starts the game again from its beginning.
EM_JS(void, page_game_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on

} // namespace

int main() {
    // Everything lives as long as the page: the browser runs the loop after main returns.
    auto* backend = new eng::WebBackend();
    auto* host = new host::InProcessHost();
    logHostCalls(*host, kTag);
    auto* dialogs = new host::DesktopHost(*host, host::DesktopHost::Style::Family);
    char* storePath = page_store_path();
    wireShownGame(kTag, *backend, *host, *dialogs, std::make_unique<eng::WebAudioEngine>(), storePath, kContentDir);
    std::free(storePath);
    backend->onEnded = [] { page_game_ended(); };

    if (!launchApplication(kTag)) return 1;
    backend->start();
    return 0;
}
