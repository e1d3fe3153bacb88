// A big SVG is rasterised in horizontal bands side by side: put together, the bands are the picture
// rasterised whole, but for the rounding of an edge that a band's cut moves by a hair (a level edge
// on a subsample's line can come out a few 255ths apart along a whole row).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sdl/sdl_backends.h"

namespace {

std::string splash() {
    std::ifstream in(ISLAND_SOURCE_ASSETS "/pictures/SpaceScreenLandscape.svg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(SvgBandsTest, TheSplashInBandsIsTheSplashRasterisedWhole) {
    const std::string svg = splash();
    ASSERT_FALSE(svg.empty());
    struct Size {
        int width, height;
    };
    // As the window shows it, at the design size, and a size whose bands' cuts fall between rows.
    for (Size size : {Size{902, 676}, Size{1024, 768}, Size{641, 479}}) {
        std::vector<uint8_t> whole, banded;
        ASSERT_TRUE(engine::rasteriseSvgInBands(svg, size.width, size.height, 1, whole));
        ASSERT_EQ(whole.size(), static_cast<size_t>(size.width) * size.height * 4);
        for (int bands : {2, 3, 4, 7}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " in " +
                         std::to_string(bands) + " bands");
            ASSERT_TRUE(engine::rasteriseSvgInBands(svg, size.width, size.height, bands, banded));
            ASSERT_EQ(banded.size(), whole.size());
            size_t total = 0, visible = 0;
            int worst = 0;
            for (size_t i = 0; i < whole.size(); ++i) {
                int off = std::abs(whole[i] - banded[i]);
                total += static_cast<size_t>(off);
                visible += off > 4;
                worst = std::max(worst, off);
            }
            EXPECT_LE(worst, 12) << "no channel of any pixel far off";
            EXPECT_LT(visible, whole.size() / 1000) << "all but a few edge pixels off by 4 or less in 255";
            EXPECT_LT(static_cast<double>(total) / whole.size(), 0.02) << "the mean difference of a channel";
        }
    }
}
