#pragma once
// A fuzz target: a function of any bytes that must neither crash nor break the
// invariants it checks. Each target file is built twice over:
//
//   - into fuzz_corpus_tests (every build, GCC or clang), which runs every file of
//     tests/fuzz/corpus/<target>/ through its target as an ordinary test;
//   - with clang and -DSCRUB_FUZZ=ON, into a libFuzzer program fuzz_<target> of its own.
//
//   SCRUB_FUZZ_TARGET(plist) {
//       std::string text(reinterpret_cast<const char*>(data), size);
//       ...
//       SCRUB_FUZZ_CHECK(error.size() < 400, "the error is short");
//   }

#include <cstddef>
#include <cstdint>
#include <string>

namespace scrubfuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

// Makes the target known to the corpus run by the name of its corpus folder.
bool registerTarget(const char* name, Entry entry);

// An invariant does not hold: a fuzzing run stops there (the input is kept as a
// crash); the corpus run fails the test of the file.
void broken(const char* target, const std::string& what);

// The engine's log as the targets watch it: every line short and free of control
// bytes, whatever the input held (each line that is not counts as broken).
void watchTheLog(const char* target);

} // namespace scrubfuzz

#ifdef SCRUB_LIBFUZZER
#define SCRUB_FUZZ_EXPOSE(name)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                    \
        scrubfuzz::watchTheLog(#name);                                                           \
        scrubFuzz_##name(data, size);                                                            \
        return 0;                                                                                \
    }
#else
#define SCRUB_FUZZ_EXPOSE(name) \
    [[maybe_unused]] static const bool scrubFuzzRegistered_##name = scrubfuzz::registerTarget(#name, scrubFuzz_##name);
#endif

#define SCRUB_FUZZ_TARGET(name)                                          \
    static void scrubFuzz_##name(const uint8_t* data, size_t size);      \
    SCRUB_FUZZ_EXPOSE(name)                                              \
    static void scrubFuzz_##name(const uint8_t* data, size_t size)

#define SCRUB_FUZZ_CHECK(condition, what) \
    do {                                  \
        if (!(condition)) scrubfuzz::broken(__FILE__, what); \
    } while (false)
