// The settings store's file reader: any file reads back as values or as a short,
// printable reason, and values read come out of a new file unchanged.

#include <map>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/fuzz/FuzzTarget.h"

SCRUB_FUZZ_TARGET(store) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    std::string error;
    if (!eng::KeyValueStore::parseContent(content, values, error)) {
        SCRUB_FUZZ_CHECK(!error.empty() && error.size() < 200, "a short reason: " + error.substr(0, 200));
        for (char c : error) SCRUB_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20, "a printable reason");
        return;
    }
    std::map<std::string, std::string> again;
    const std::string rewritten = eng::KeyValueStore::formatContent(values);
    SCRUB_FUZZ_CHECK(eng::KeyValueStore::parseContent(rewritten, again, error), "a written file reads back");
    SCRUB_FUZZ_CHECK(again == values, "the values come back unchanged");
}
