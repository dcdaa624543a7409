/*
 * Plays the game frame by frame on an offscreen screen that repaints only what changed, and
 * compares each frame with a second screen that is made to repaint everything. PlayAndCompare does
 * this for one stretch of play, and the test strings such stretches together while it fades,
 * opens, closes, drags and switches scenes. A counter kept across the stretches shows that partial
 * drawing really took place.
 */
#include <fmt/format.h>

#include "engine/stage.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "platform/screens.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

constexpr auto kFrame = std::chrono::duration<double>(1.0 / 30);

// The game's own screen draws each frame over the last one, only where something changed; a second screen draws the
// same list whole. Every pixel must agree.
class PaintingJourney : public Journey {
protected:
    void PlayAndCompare(std::string_view view, int frames) {
        auto& screen = dynamic_cast<platform::OffscreenScreen&>(Stage::Current().screen());
        // Made once and reused by later stretches, so the screen must keep its pixel size
        // throughout.
        if (!whole_) {
            const Vec2 size = screen.PixelSize();
            whole_ = platform::OffscreenScreen::Create(services().assets, static_cast<int>(size.x),
                                                       static_cast<int>(size.y));
        }
        const Vec2 size = screen.PixelSize();
        for (int frame = 0; frame < frames; ++frame) {
            PassTime(kFrame);
            const DrawList picture = Stage::Current().Paint();
            screen.Present(picture);
            float drawn = 0;
            for (const Rect& area : screen.Draw()) drawn += area.size().x * area.size().y;
            // Adds 1 or 0: on a 100 by 50 screen a frame that draws 300 pixels counts, one that
            // draws 0 or 5000 does not.
            drawn_in_part_ += drawn > 0 && drawn < size.x * size.y;
            whole_->Present(picture);
            // Forces a full repaint; otherwise this screen might reuse old pixels as well and
            // prove nothing.
            whole_->Invalidate();
            const std::vector<Color> expected = whole_->Pixels();
            const std::vector<Color> seen = screen.Pixels();
            ASSERT_EQ(seen.size(), expected.size());
            const auto [differs, _] = std::ranges::mismatch(seen, expected);
            if (differs == seen.end()) continue;
            // The index runs along the rows: at a width of 100, index 250 is the pixel at 50,2.
            const auto at = static_cast<int>(differs - seen.begin());
            FAIL() << fmt::format("{}, frame {}: the pixel at {},{} differs from the whole picture", view, frame,
                                  at % static_cast<int>(size.x), at / static_cast<int>(size.x));
        }
    }

    int drawn_in_part_ = 0;

private:
    std::unique_ptr<platform::OffscreenScreen> whole_;
};

TEST_F(PaintingJourney, WhatIsDrawnByAreasIsTheWholePicture) {
    LogInAsVeteran();
    // A failure inside PlayAndCompare only returns from that method, so each call is wrapped to
    // end the test too.
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the city", 24));
    // Beneath the drifting clouds, what changes must not be left as it was drawn before.
    Find("CityMap", "castle").alpha = 0.5f;
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the city with the castle faded", 4));
    Find("CityMap", "castle").alpha = 1;
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the city with the castle shown again", 4));
    Tap("CityMap", "castle");
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("a window over the city", 5));
    ZelCmn::SendMessage(PrefabName::CastleInfoWin, "DismissPanel");
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the city as the window closes", 8));
    DragFrom({0, 0}, {-40, 25});
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the city moved", 10));
    Tap("MainHud", "switch_scene_btn");
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the farm", 15));
    Tap("MainHud", "switch_scene_btn");
    ASSERT_NO_FATAL_FAILURE(PlayAndCompare("the world map", 15));
    // The stretches add up to 85 frames, of which at least 51 must be partial.
    EXPECT_GT(drawn_in_part_, 50) << "frames drawn only in part";
}

}  // namespace
}  // namespace ostrevan::test
