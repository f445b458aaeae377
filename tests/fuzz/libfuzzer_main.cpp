// What a libFuzzer program adds to its target: a broken invariant stops the run.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTarget.h"

namespace scrubfuzz {

bool registerTarget(const char*, Entry) { return true; }

void broken(const char* target, const std::string& what) {
    std::fprintf(stderr, "%s: invariant broken: %s\n", target, what.c_str());
    std::abort();
}

} // namespace scrubfuzz
