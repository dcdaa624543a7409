/*
 * Loads two layouts at three screen sizes, and at each step checks that no active widget overflows
 * and no active label is cut, then saves a picture. The screen size comes in as the test's
 * parameter, and Gallery fills the first layout from its templates as it is created. The steps run
 * in order on one live stage, so each picture shows what the taps and tab changes before it left
 * behind.
 */
#include <filesystem>

#include "engine/window.h"
#include "tests/engine/ui/kit_test.h"

namespace ostrevan::test {
namespace {

class Gallery : public WindowBase {
    void OnCreated() override {
        samples->Instantiate(*on_light);
        samples->Instantiate(*on_dark);
        for (int i = 0; i < 20; ++i) {
            lord->Instantiate(*list);
            cell->Instantiate(*cells);
            cell->Instantiate(*strip);
        }
    }

    WIDGET(Template, samples);
    WIDGET(Object, on_light);
    WIDGET(Object, on_dark);
    WIDGET(Template, lord);
    WIDGET(Template, cell);
    WIDGET(Object, list);
    WIDGET(Object, cells);
    WIDGET(Object, strip);
};
COMPONENT(Gallery);

class Plain : public WindowBase {};
COMPONENT(Plain);

// An inactive object ends the walk, so nothing beneath it is checked: a tab's page has to be
// selected before its widgets count.
void ExpectEverythingFits(const Object& object) {
    if (!object.active()) return;
    if (const Widget* widget = object.Get<Widget>()) {
        EXPECT_FALSE(widget->overflows()) << object.name();
    }
    if (const Label* label = object.Get<Label>()) {
        EXPECT_FALSE(label->cut()) << label->text();
    }
    for (const Object* child : object.children()) ExpectEverythingFits(*child);
}

class GalleryAt : public KitTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    GalleryAt() : KitTest(GetParam().first, GetParam().second) {}

    void Shoot(std::string_view name) {
        Run(10);
        ExpectEverythingFits(*root);
        screen->Present(stage.Paint());
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        EXPECT_TRUE(screen->SavePng(build / fmt::format("shots/Gallery/{}_{}.png", name, GetParam().first)));
    }
};

TEST_P(GalleryAt, EveryWidgetFits) {
    root = LoadLayout("Gallery/widgets", "Gallery");
    Shoot("controls");
    Tap("choice");
    Shoot("drop_down");
    Tap(Vec2{});
    Get<Tabs>("tabs").Select(1);
    Shoot("texts");
    Get<Tabs>("tabs").Select(2);
    Shoot("lists");
    root = LoadLayout("Gallery/popup", "Popup");
    Shoot("popup");
}

// Pictures are named by width alone, so the widths must differ: a second size 960 wide would
// overwrite controls_960.png.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryAt,
                         testing::Values(std::pair(1024, 768), std::pair(960, 640), std::pair(2340, 1080)));

}  // namespace
}  // namespace ostrevan::test
