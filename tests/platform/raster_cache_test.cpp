#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/drawing/raster_cache.h"

namespace ostrevan::test {
namespace {

using platform::Raster;
using platform::Shape;

// A picture of 100 by 100 pixels, and what the cache counts for one: its pixels and some bookkeeping.
constexpr Shape kSquare{{100, 100}, 1};
constexpr size_t kAtMostPerPicture = 100 * 100 * 4 + 512;

Raster Square() { return {.shape = kSquare, .size = kSquare.size}; }

TEST(RasterCache, KeepsToItsBudgetByForgettingWhatWentLongestUnseen) {
    constexpr size_t kBudget = 8 * kAtMostPerPicture;
    constexpr int kFrames = 30;
    platform::RasterCache cache;
    int backdrops_made = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // A backdrop on every frame, and a picture that is seen only once.
        if (!cache.Find("backdrop", kSquare, true)) {
            cache.Add("backdrop", Square());
            ++backdrops_made;
        }
        cache.Add(fmt::format("picture{}", frame), Square());
        cache.EndFrame(kBudget);
    }
    EXPECT_EQ(backdrops_made, 1);

    size_t held = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (cache.Find(fmt::format("picture{}", frame), kSquare, true)) held += kAtMostPerPicture;
    }
    EXPECT_LE(held + kAtMostPerPicture, kBudget);
    EXPECT_TRUE(cache.Find(fmt::format("picture{}", kFrames - 1), kSquare, true));

    // The first picture is gone, and nothing stands in for it, so it is drawn anew at its own size.
    EXPECT_FALSE(cache.Find("picture0", kSquare, false));
    EXPECT_FALSE(cache.Nearest("picture0", kSquare));
    cache.Add("picture0", Square());
    const Raster* again = cache.Find("picture0", kSquare, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size, kSquare.size);
}

// A pulse swings between a few sizes, each worth drawing at its own size once it comes back. A zoom passes through
// ever new sizes, which are drawn from a near one until it stops.
TEST(RasterCache, ASizeThatComesBackAmongAFewIsDrawnAtItsOwn) {
    constexpr size_t kBudget = 1000 * kAtMostPerPicture;
    const auto side = [](int pixels) {
        const auto length = static_cast<float>(pixels);
        return Shape{Vec2{length, length}, length};
    };
    platform::RasterCache cache;
    cache.Add("icon", {.shape = side(100), .size = side(100).size});
    const auto play = [&](const std::vector<int>& sides) {
        int made = 0;
        int stood_in = 0;
        for (const int pixels : sides) {
            const Raster* raster = cache.Find("icon", side(pixels), false);
            if (!raster) {
                cache.Add("icon", {.shape = side(pixels), .size = side(pixels).size});
                ++made;
            }
            stood_in += raster && raster->shape != side(pixels);
            cache.EndFrame(kBudget);
        }
        return std::pair(made, stood_in);
    };

    const std::vector<int> pulse{101, 102, 103, 104, 105, 104, 103, 102, 101, 100};
    EXPECT_EQ(play(pulse), std::pair(4, 5)) << "on the way out each size stands in, and on the way back it is made";
    EXPECT_EQ(play(pulse), std::pair(1, 0));
    EXPECT_EQ(play(pulse), std::pair(0, 0));

    std::vector<int> zoom;
    for (int pixels = 110; pixels < 140; ++pixels) zoom.push_back(pixels);
    for (int pixels = 138; pixels >= 110; --pixels) zoom.push_back(pixels);
    EXPECT_EQ(play(zoom), std::pair(0, 59));
    EXPECT_EQ(play({120, 120}), std::pair(1, 1)) << "where it stops";
}

}  // namespace
}  // namespace ostrevan::test
