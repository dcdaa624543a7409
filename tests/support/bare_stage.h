/*
 * Gives scene tests a real stage on a screen that finds no sprites, measures all text as zero wide
 * and discards what it is given to present. Tests advance time with RunFrames and send touches
 * with Finger.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/stage.h"
#include "engine/view.h"

namespace ostrevan::test {

// A stage with no assets and nothing drawn, for tests of the scene itself.
class BareStage : public testing::Test {
protected:
    struct BlankScreen : Screen {
        Vec2 PixelSize() const override { return pixels; }
        const SpriteInfo* FindSprite(std::string_view) override { return nullptr; }
        float TextWidth(std::string_view, Font, float) override { return 0; }
        void Present(const DrawList&) override {}

        Vec2 pixels{960, 640};
    };

    // An error still logged when the test ends fails it.
    void TearDown() override { EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{}); }

    void RunFrames(int count, float seconds = 0.1f) {
        while (count-- > 0) stage.Frame(seconds);
    }

    void Finger(InputEvent::Kind kind, Vec2 point, int64_t finger = 0) {
        stage.HandleInput({.kind = kind, .pixel = CurrentView().ToPixel(point), .finger = finger});
    }

    // Declared before the stage, which is built on it and must be destroyed first.
    BlankScreen screen;
    Stage stage{screen};
};

}  // namespace ostrevan::test
