// Script lines of the headless driver: whatever a line holds, its numbers convert
// without undefined behaviour and what the driver says of a bad line is printable.

#include <sstream>
#include <string>

#include "engine/driver/ScriptDriver.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// Commands that need a running game: their words are parsed below, but they are not run.
bool needsTheGame(const std::string& command) {
    for (const char* name : {"frames", "wait", "down", "move", "up", "cancel", "key", "dump", "shot"})
        if (command == name) return true;
    return false;
}

} // namespace

SCRUB_FUZZ_TARGET(script) {
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::ScriptDriver driver(
        [](const std::string& line) {
            // echo and store-get give back the script's and the store's own bytes, as asked;
            // what the driver says of a bad line must be printable.
            if (line.rfind("error: ", 0) != 0) return;
            for (char c : line) SCRUB_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20, "a printable error line");
        },
        [] {});
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        eng::ScriptLine line(number, raw);
        if (line.isEmpty()) continue;
        for (size_t i = 0; i < line.argCount(); ++i) {
            double value = 0;
            long long whole = 0;
            if (eng::ScriptDriver::parseNumber(line.arg(i), value)) {
                (void)eng::ScriptDriver::framesForSeconds(value);
                (void)eng::ScriptDriver::framesForSeconds(value * 1e300);
            }
            (void)eng::ScriptDriver::parseInteger(line.arg(i), whole);
        }
        if (needsTheGame(line.command())) continue;
        if (driver.execute(line) != eng::ScriptDriver::Outcome::Continue) break;
    }
}
