#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/layout.h"
#include "engine/layout/layout_files.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/window.h"
#include "foundation/notice_place.h"
#include "tests/engine/ui/kit_test.h"

namespace ostrevan::test {
namespace {

struct NoticeGround : WindowBase {};
COMPONENT(NoticeGround);

using NoticePlaces = KitTest;

// A notice too wide to pass between a text at one side of the screen and a button at the other covers the text, which
// the player may still read once it has gone, and leaves him the button, though the button is the wider of the two,
// so that the nearest place clear of one of them lies over it.
TEST_F(NoticePlaces, ANoticeThatMustCoverSomethingCoversATextBeforeAControl) {
    const struct {
        const char* what;
        float text_x;
        float button_x;
    } cases[] = {{"the text at the left", -200, 200}, {"the text at the right", 200, -200}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Object& window = Load(fmt::format(R"(
            <window frame="none" component="NoticeGround">
              <stack w="fill" h="fill">
                <label id="words" x="{}" text="Read me"/>
                <button id="button" x="{}" w="50" h="50"/>
              </stack>
            </window>)",
                                          each.text_x, each.button_x));
        Get("button").on_tap = [] {};
        const Rect words = Area("words");
        const Rect button = Area("button");
        Object& notice = Load(R"(<stack w="400" h="312"/>)");
        NoticePlace::Place(*notice.Get<Widget>());
        Run(1);
        const Rect placed = notice.WorldRect();
        EXPECT_TRUE(placed.Overlaps(words));
        EXPECT_FALSE(placed.Overlaps(button));
        notice.Destroy();
        window.Destroy();
        Run(1);
    }
}

// A screen full of a list whose rows take taps, each with a name at its left and a button at its right: a notice that
// finds no bare ground lies on a row's bare stretch between the two where it fits there, and where it does not, it
// covers the name, never the row's button.
TEST_F(NoticePlaces, ANoticeOnAListsRowLeavesTheRowsButton) {
    const struct {
        const char* what;
        float width;
        bool over_name;
    } cases[] = {{"a notice that fits between them", 300, false}, {"a notice wider than the stretch", 380, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::string rows;
        for (int row = 0; row < 8; ++row) {
            rows += fmt::format(
                R"(<row id="row{0}" w="fill" h="40"><label id="name{0}" text="Wood"/><stack grow="1"/><button id="button{0}" text="Accept" w="80" h="30"/></row>)",
                row);
        }
        Object& window = Load(fmt::format(
            R"(<window frame="none" component="NoticeGround"><scroll id="list" w="fill" h="fill" gap="0">{}</scroll></window>)",
            rows));
        for (int row = 0; row < 8; ++row) {
            for (const char* id : {"row", "button"}) Get(fmt::format("{}{}", id, row)).on_tap = [] {};
        }
        Object& notice = Load(fmt::format(R"(<stack w="{}" h="30"/>)", each.width));
        NoticePlace::Place(*notice.Get<Widget>());
        Run(1);
        const Rect placed = notice.WorldRect();
        bool over_name = false;
        for (int row = 0; row < 8; ++row) {
            const Object& name = *window.FindInside(fmt::format("name{}", row));
            over_name |= placed.Overlaps(name.WorldTransform().ToWorld(name.Get<Label>()->TextRect()));
            EXPECT_FALSE(placed.Overlaps(window.FindInside(fmt::format("button{}", row))->WorldRect())) << row;
        }
        EXPECT_EQ(over_name, each.over_name);
        notice.Destroy();
        window.Destroy();
        Run(1);
    }
}

// Two cities on a map under no window, each marked as what it weighs, and a notice too wide to pass between them: it
// covers the one that weighs less. A slot of the map is drawn again as the map moves, and what it shows may change
// (the lord's city moved away, or the tile left bare): the mark it is given last is the only one it keeps.
TEST_F(NoticePlaces, ANoticeWeighsAPictureOnTheMapByItsLastMark) {
    using enum NoticePlace::Mark;
    const struct {
        const char* what;
        std::vector<NoticePlace::Mark> redrawn;
    } cases[] = {{"the lord's own city, drawn again as a neighbour's", {kAsText, kAsName}},
                 {"his city drawn again as the map moves, then the tile left bare", {kAsText, kAsText, kNone}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Object& map = Load(R"(
            <stack w="fill" h="fill">
              <sprite id="redrawn" name="foodicon" x="-200"/>
              <sprite id="other" name="foodicon" x="200"/>
            </stack>)");
        Object& redrawn = *map.FindInside("redrawn");
        for (const NoticePlace::Mark mark : each.redrawn) NoticePlace::Marks(redrawn, mark);
        NoticePlace::Marks(*map.FindInside("other"), kAsText);
        const Rect art = redrawn.WorldTransform().ToWorld(redrawn.Get<Sprite>()->ArtRect());
        Object& notice = Load(R"(<stack w="400" h="312"/>)");
        NoticePlace::Place(*notice.Get<Widget>());
        Run(1);
        EXPECT_TRUE(notice.WorldRect().Overlaps(art));
        EXPECT_FALSE(notice.WorldRect().Overlaps(map.FindInside("other")->WorldRect()));
        notice.Destroy();
        map.Destroy();
        Run(1);
    }
}

// A notice that waits for room, as the hail of a new level does, waits while it could stand only over a window's
// title, which may name the task that the guide sets next, as it does over any other text; over bare ground it need
// not.
TEST_F(NoticePlaces, ANoticeThatWaitsForRoomWaitsWhileATitleIsInTheWay) {
    const struct {
        const char* what;
        const char* ground;
        bool room;
    } cases[] = {{"bare ground", "", true},
                 {"a title", R"(<label id="window_title" text="Daily Bread"/>)", false},
                 {"a text", R"(<label text="Read me"/>)", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Object& window = Load(
            fmt::format(R"(<window frame="none" component="NoticeGround"><stack w="fill" h="fill">{}</stack></window>)",
                        each.ground));
        // As wide and high as the screen leaves room for.
        Object& notice = Load(R"(<stack w="472" h="312"/>)");
        EXPECT_EQ(NoticePlace::HasRoom(notice), each.room);
        notice.Destroy();
        window.Destroy();
        Run(1);
    }
}

// A window's plate drawn over the screen, on a shade that lets the screen through, as the chat's column is; the lower
// the depth, the further in front.
std::string Plate(const char* place, float depth = -1) {
    return fmt::format(
        R"(<window frame="none" backdrop="dim" component="NoticeGround" z="{}"><stack id="plate" bg="page" {}/></window>)",
        depth, place);
}

// Where windows stand one in front of another and over the main screen's controls, a notice weighs what the player
// sees: the edge of a window behind that one in front hides is no edge, the part of a control that a window hides is
// bare ground, and the part of it that shows beside the window is a control to keep clear of. The screen is 480 by 320
// with its middle at 0, where the notice is shown.
TEST_F(NoticePlaces, ANoticeWeighsOnlyWhatTheWindowsInFrontLeaveInSight) {
    const struct {
        const char* what;
        // A button of the main screen, under every window.
        const char* control;
        std::vector<std::string> windows;
        // What shows of the control, which the notice leaves; where there is none, the notice stays where it is shown.
        std::optional<Rect> shown;
    } cases[] = {
        {"across the edge of a window behind, hidden by one in front",
         nullptr,
         {Plate(R"(anchor="left" w="240" h="320")"), Plate(R"(w="200" h="100")", -2)}},
        {"over a control's foot, hidden by a window along it",
         R"(w="40" h="40")",
         {Plate(R"(anchor="bottom" w="480" h="170")")}},
        {"beside a window that hides a control's left",
         R"(x="-20" w="80" h="40")",
         {Plate(R"(anchor="left" w="200" h="320")")},
         Rect{{-40, -20}, {20, 20}}},
        {"beside a window that hides a control's right",
         R"(x="20" w="80" h="40")",
         {Plate(R"(anchor="right" w="200" h="320")")},
         Rect{{-20, -20}, {40, 20}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Handle<Object> hud;
        if (each.control) {
            static int count = 0;
            const std::string path = fmt::format("NoticeHud{}", ++count);
            DefineLayout(path,
                         fmt::format(R"(<stack w="fill" h="fill"><button id="control" {}/></stack>)", each.control));
            hud = Handle<Object>(LoadLayout(path, "MainHud"));
            hud->FindInside("control")->Get<Widget>()->on_tap = [] {};
        }
        std::vector<Object*> windows;
        for (const std::string& window : each.windows) windows.push_back(&Load(window));
        Object& notice = Load(R"(<stack w="40" h="10"/>)");
        const Vec2 shown_at = notice.WorldRect().centre();
        NoticePlace::Place(*notice.Get<Widget>());
        Run(1);
        if (each.shown) {
            EXPECT_FALSE(notice.WorldRect().Overlaps(*each.shown));
        } else {
            EXPECT_EQ(notice.WorldRect().centre(), shown_at);
        }
        notice.Destroy();
        for (Object* window : windows) window->Destroy();
        if (hud) hud->Destroy();
        Run(1);
    }
}

// A window's plate that slides on its own while the rest of the screen stands still, as the chat's column does, comes
// to lie across a notice shown: the notice weighs its places again and leaves the plate's edge.
TEST_F(NoticePlaces, ANoticeLeavesTheEdgeOfAPlateThatSlidesUnderIt) {
    Object& window = Load(Plate(R"(anchor="left" w="200" h="320")"));
    Object& notice = Load(R"(<stack w="40" h="10"/>)");
    NoticePlace::Place(*notice.Get<Widget>());
    Run(10);
    Object& plate = *window.FindInside("plate");
    ASSERT_FALSE(notice.WorldRect().Overlaps(plate.WorldRect()));
    plate.Get<Widget>()->MoveTo({240, 0});
    Run(10);
    const Rect placed = notice.WorldRect();
    EXPECT_TRUE(!placed.Overlaps(plate.WorldRect()) || placed.Intersection(plate.WorldRect()) == placed);
    notice.Destroy();
    window.Destroy();
    Run(1);
}

// A window that opens under a notice already shown: the notice leaves the window's title in sight as it leaves its
// texts, where the screen has room elsewhere.
TEST_F(NoticePlaces, ANoticeShownStandsClearOfAWindowThatOpensUnderIt) {
    const struct {
        const char* what;
        const char* id;
    } cases[] = {{"a title", "window_title"}, {"a text", "words"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Object& notice = Load(R"(<stack w="100" h="40"/>)");
        NoticePlace::Place(*notice.Get<Widget>());
        Run(1);
        Object& window = Load(fmt::format(
            R"(<window frame="none" component="NoticeGround"><stack w="fill" h="fill"><label id="{}" align="center" text="Bind Account"/></stack></window>)",
            each.id));
        Run(1);
        const Rect under = window.FindInside(each.id)->Get<Label>()->TextRect();
        ASSERT_TRUE(notice.WorldRect().Overlaps(window.FindInside(each.id)->WorldTransform().ToWorld(under)));
        Run(10);
        EXPECT_FALSE(notice.WorldRect().Overlaps(window.FindInside(each.id)->WorldTransform().ToWorld(under)));
        notice.Destroy();
        window.Destroy();
        Run(1);
    }
}

// The guide's arrow, drawn in front of a window that fills the screen, points down at one of its buttons: a notice that
// would stand over the button keeps clear of the arrow too, which the window's frame does not hide.
TEST_F(NoticePlaces, ANoticeStandsClearOfTheGuidesArrowInFrontOfAWindow) {
    Object& window = Load(R"(
        <window component="NoticeGround" title="University" on-close="DismissPanel" align="center" justify="center">
          <button id="next" w="60" h="30"/>
        </window>)");
    Get("next").on_tap = [] {};
    const Rect button = Area("next");
    Object& arrows = Load(R"(<object><include prefab="City/GuideArrow" id="arrow"/></object>)");
    Object& arrow = *arrows.FindInside("arrow");
    arrow.position = {button.centre().x, button.max.y - 2, static_cast<float>(window.WorldTransform().z - 1)};
    arrow.Show();
    NoticePlace::Guides(arrow);
    Run(1);
    const Rect drawn = arrow.children().front()->WorldRect();
    Object& notice = Load(R"(<stack w="100" h="40"/>)");
    NoticePlace::Place(*notice.Get<Widget>());
    Run(1);
    EXPECT_FALSE(notice.WorldRect().Overlaps(button));
    EXPECT_FALSE(notice.WorldRect().Overlaps(drawn));
    notice.Destroy();
    arrows.Destroy();
    window.Destroy();
    Run(1);
}

// A notice that a window opened under stands on its frame, while the guide's arrow bobs in front of the window: the
// notice weighs its places again only when something moves, not at each look as the arrow goes up and down in place.
TEST_F(NoticePlaces, ANoticeOnAWindowsFrameIsWeighedAgainOnlyWhenSomethingMoves) {
    Object& notice = Load(R"(<stack w="100" h="40"/>)");
    NoticePlace::Place(*notice.Get<Widget>());
    Run(1);
    Object& window = Load(R"(<window component="NoticeGround" title="University" on-close="DismissPanel"/>)");
    Object& arrows = Load(R"(<object><include prefab="City/GuideArrow" id="arrow"/></object>)");
    Object& arrow = *arrows.FindInside("arrow");
    arrow.position = {-150, -60, static_cast<float>(window.WorldTransform().z - 1)};
    arrow.Show();
    NoticePlace::Guides(arrow);
    Run(20);
    const uint64_t settled = NoticePlace::Weighings();
    const Vec2 at = notice.WorldRect().centre();
    Run(40);
    EXPECT_EQ(NoticePlace::Weighings(), settled);
    EXPECT_EQ(notice.WorldRect().centre(), at);
    // The arrow moves to another control: the notice looks again.
    arrow.position = {150, -60, arrow.position.z};
    Run(10);
    EXPECT_GT(NoticePlace::Weighings(), settled);
    notice.Destroy();
    arrows.Destroy();
    window.Destroy();
    Run(1);
}

}  // namespace
}  // namespace ostrevan::test
