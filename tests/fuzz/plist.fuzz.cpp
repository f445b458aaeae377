// Property lists: any text parses to a value or to one short error naming a line.

#include <string>

#include "engine/base/Plist.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// Asks every value for its number and flag, as the readers of sprite sheets and particles do.
void visit(const eng::PlistValue& value) {
    (void)value.number();
    (void)value.boolean();
    for (const eng::PlistValue& item : value.items()) visit(item);
    for (const auto& [key, entry] : value.entries()) visit(entry);
}

} // namespace

SCRUB_FUZZ_TARGET(plist) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<eng::PlistValue> value = eng::parsePlist(text, &error);
    if (value) {
        visit(*value);
        return;
    }
    SCRUB_FUZZ_CHECK(error.rfind("line ", 0) == 0, "the error names its line: " + error.substr(0, 200));
    SCRUB_FUZZ_CHECK(error.size() < 400, "the error is short");
}
