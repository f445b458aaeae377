#include "engine/base/StringFormat.h"

#include <gtest/gtest.h>

TEST(StringFormat, FormatsLikePrintfAtAnyLength) {
    EXPECT_EQ(eng::formatString("%strue", "isBGMEnable"), "isBGMEnabletrue");
    EXPECT_EQ(eng::formatString("%d|%f", -7, 0.5), "-7|0.500000");
    EXPECT_EQ(eng::formatString("%s", ""), "");
    // "%f" of a huge double is longer than any fixed buffer a caller would pick.
    const std::string huge = eng::formatString("%f", 1e300);
    EXPECT_EQ(huge.size(), 301u + 7u);
    EXPECT_EQ(huge.substr(0, 2), "10");
    EXPECT_EQ(huge.substr(huge.size() - 7), ".000000");
}
