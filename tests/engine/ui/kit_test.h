/*
 * Gives tests a stage on an offscreen screen, with helpers to load XML, find widgets by id and
 * send input. Ids are looked up inside root, so a layout must be loaded first. Points are given in
 * layout units and turned into pixels, and Send runs a frame after its event, so a test can check
 * the effect at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/layout.h"
#include "engine/layout/layout_files.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/ui/widgets.h"
#include "engine/view.h"
#include "platform/screens.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {

// A stage with the real theme, art and fonts, for layouts written in the test.
class KitTest : public testing::Test {
protected:
    explicit KitTest(int width = 960, int height = 640)
        : screen(platform::OffscreenScreen::Create(services.assets, width, height)) {}

    // An error still logged here fails the test, so a test that expects errors must take them
    // itself.
    void TearDown() override { EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{}); }

    Object& Load(std::string xml) {
        // Kept across tests, so each layout gets a path of its own: Test1, Test2 and so on.
        static int count = 0;
        const std::string path = "Test" + std::to_string(++count);
        DefineLayout(path, std::move(xml));
        root = LoadLayout(path, "Test");
        Run(1);
        return *root;
    }

    template <class T = Widget>
    T& Get(std::string_view id) {
        return *root->FindInside(id)->Get<T>();
    }
    Rect Area(std::string_view id) { return root->FindInside(id)->WorldRect(); }

    void Run(int frames, float seconds = 0.05f) {
        while (frames-- > 0) stage.Frame(seconds);
    }
    void Send(InputEvent event, Vec2 point = {}) {
        event.pixel = CurrentView().ToPixel(point);
        stage.HandleInput(event);
        Run(1);
    }
    void Tap(Vec2 point) {
        Send({InputEvent::Kind::kDown}, point);
        Send({InputEvent::Kind::kUp}, point);
    }
    void Tap(std::string_view id) { Tap(Area(id).centre()); }
    void Drag(Vec2 from, Vec2 to) {
        Send({InputEvent::Kind::kDown}, from);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) Send({InputEvent::Kind::kMove}, Lerp(from, to, share));
        Send({InputEvent::Kind::kUp}, to);
    }

    // The order matters: services need the directory, the screen their assets and the stage the
    // screen, and destruction runs in reverse.
    TempDirectory directory;
    TestServices services{directory.path()};
    std::unique_ptr<platform::OffscreenScreen> screen;
    Stage stage{*screen};
    Handle<Object> root;
};

}  // namespace ostrevan::test
