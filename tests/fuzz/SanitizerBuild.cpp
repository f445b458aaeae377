// The sanitizer build stops at a float-to-integer cast that does not fit, the fault
// a particle description with an emitter type of 7777777710 once reached.

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] int castToInt(double value) {
    volatile double held = value;
    return static_cast<int>(held);
}

TEST(SanitizerBuild, StopsAtAFloatCastThatDoesNotFit) {
#ifndef SCRUB_SANITIZED
    GTEST_SKIP() << "only the sanitizer build checks casts";
#else
    EXPECT_EQ(castToInt(42.5), 42);
    EXPECT_DEATH(castToInt(7777777710.0), "outside the range of representable values");
#endif
}

} // namespace
