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

}  // namespace
}  // namespace ostrevan::test
