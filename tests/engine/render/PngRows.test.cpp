// PNG rows unfiltered into the drawing layout: the loops that go several
// pixels at a time give what the byte-at-a-time reference gives, for every
// filter, both kinds of pixel, widths around the four-pixel steps, the first
// row (no row above) and values that make Paeth's pick tie.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PngRows.h"

namespace scrubtest {
namespace {

using namespace eng::pngrows;

struct RowCase {
    int filter;
    int channels;
    bool firstRow;
    bool fewValues;  // bytes from {0, 1, 2, 255}: many ties between a, b and c
};

std::string describe(const RowCase& c, int width) {
    return "filter " + std::to_string(c.filter) + ", " + std::to_string(c.channels) + " channels, width " +
           std::to_string(width) + (c.firstRow ? ", first row" : "") + (c.fewValues ? ", few values" : "");
}

TEST(PngRows, EveryFilterUndoneSeveralPixelsAtATimeMatchesTheByteAtATimeReference) {
    std::mt19937 random(20261224);
    std::vector<RowCase> cases;
    for (int filter : {kNone, kSub, kUp, kAverage, kPaeth})
        for (int channels : {3, 4})
            for (bool firstRow : {false, true})
                for (bool fewValues : {false, true}) cases.push_back({filter, channels, firstRow, fewValues});
    const unsigned char few[] = {0, 1, 2, 255};
    for (const RowCase& c : cases) {
        for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 12, 17, 64}) {
            SCOPED_TRACE(describe(c, width));
            auto byte = [&] { return c.fewValues ? few[random() % 4] : static_cast<unsigned char>(random()); };
            std::vector<unsigned char> stored(size_t(width) * size_t(c.channels));
            for (unsigned char& b : stored) b = byte();
            std::vector<uint32_t> above(static_cast<size_t>(width));
            for (uint32_t& p : above) p = uint32_t(byte()) << 24 | uint32_t(byte()) << 16 | uint32_t(byte()) << 8 | byte();
            const uint32_t* up = c.firstRow ? nullptr : above.data();
            // One pixel past the row on each side shows nothing is written outside it.
            std::vector<uint32_t> fast(size_t(width) + 2, 0xDEADBEEFu), plain(size_t(width) + 2, 0xDEADBEEFu);
            bool fastOpaque = true, plainOpaque = true;
            ASSERT_TRUE(unfilterRow(c.filter, stored.data(), c.channels, up, fast.data() + 1, width, fastOpaque));
            ASSERT_TRUE(unfilterRowPlain(c.filter, stored.data(), c.channels, up, plain.data() + 1, width, plainOpaque));
            EXPECT_EQ(fast, plain);
            EXPECT_EQ(fastOpaque, plainOpaque);
            EXPECT_EQ(fast.front(), 0xDEADBEEFu);
            EXPECT_EQ(fast.back(), 0xDEADBEEFu);
            if (c.channels == 3) {
                EXPECT_TRUE(fastOpaque);
                for (int x = 0; x < width; ++x) EXPECT_EQ(fast[size_t(x) + 1] >> 24, 0xFFu) << "pixel " << x;
            }
        }
    }
}

// A row stored with no filter is its own pixels: red and blue trade places
// into 0xAARRGGBB, and one pixel not quite opaque, wherever it is, is noticed.
TEST(PngRows, UnfilteredRowBecomesArgbAndTellsWhetherEveryPixelIsOpaque) {
    for (int width : {1, 3, 4, 5, 9}) {
        for (int seeThrough = -1; seeThrough < width; ++seeThrough) {
            SCOPED_TRACE("width " + std::to_string(width) + ", see-through pixel " + std::to_string(seeThrough));
            std::vector<unsigned char> stored;
            for (int x = 0; x < width; ++x)
                stored.insert(stored.end(), {0x11, 0x22, static_cast<unsigned char>(x), x == seeThrough ? (unsigned char)0xFE : (unsigned char)0xFF});
            std::vector<uint32_t> out(static_cast<size_t>(width));
            bool opaque = true;
            ASSERT_TRUE(unfilterRow(kNone, stored.data(), 4, nullptr, out.data(), width, opaque));
            EXPECT_EQ(opaque, seeThrough < 0);
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(out[size_t(x)], (x == seeThrough ? 0xFE000000u : 0xFF000000u) | 0x112200u | uint32_t(x));
        }
    }
}

TEST(PngRows, FilterPngDoesNotKnowIsRefused) {
    const unsigned char stored[8] = {};
    uint32_t out[2] = {};
    for (int filter : {-1, 5, 255}) {
        bool opaque = true;
        EXPECT_FALSE(unfilterRow(filter, stored, 4, nullptr, out, 2, opaque)) << filter;
        EXPECT_FALSE(unfilterRowPlain(filter, stored, 4, nullptr, out, 2, opaque)) << filter;
    }
}

} // namespace
} // namespace scrubtest
