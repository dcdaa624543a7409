#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "engine/ui/tween.h"
#include "foundation/names_under_controls.h"
#include "tests/engine/ui/kit_test.h"

namespace ostrevan::test {
namespace {

using NamesUnderControls::ClearestMove;
using NamesUnderControls::Rest;

// A screen 200 wide and high; a name 10 wide, and columns of buttons as tall as the screen, so that only a move
// across them takes a name clear.
using NamesUnderControls::Places;
Places Name(float left) { return {{{left, -5}, {left + 10, 5}}}; }
// A name that may also stand at the other place beside its building.
Places Beside(float left, float other) { return {Name(left).front(), Name(other).front()}; }
Rect Column(float left, float right) { return {{left, -100}, {right, 100}}; }

struct Case {
    const char* what;
    std::vector<Places> own;
    std::vector<Places> near;
    std::vector<Places> others;
    std::vector<Rect> controls;
    Vec2 target;
    Vec2 expected;
    Vec2 within{60, 60};
    Rect allowed{{-1000, -1000}, {1000, 1000}};
};

TEST(NamesUnderControls, TheMapRestsAtTheNearestPlaceWhereTheTargetAndThenItsNeighboursStandClear) {
    const Case cases[] = {
        // Clear of the column 15 to the left, or 25 to the right.
        {"looks on past the place asked for", {Name(45)}, {}, {}, {Column(40, 70)}, {50, 0}, {-15, 0}},
        {"takes the neighbours clear too", {Name(-5)}, {Name(45)}, {}, {Column(40, 70)}, {0, 0}, {-15, 0}},
        {"and every other name in view", {Name(-5)}, {}, {Name(45)}, {Column(40, 70)}, {0, 0}, {-15, 0}},
        // The neighbour alone would be clear 7 to the left, the target's own name only 15 to the left, and the two
        // together nowhere that the target stays in view.
        {"the target's own name before its neighbours'",
         {Name(45)},
         {Name(-25)},
         {},
         {Column(40, 70), Column(-22, -12), Column(-45, -35)},
         {60, 0},
         {-15, 0},
         {20, 20}},
        {"a neighbour's before the others'",
         {},
         {Name(45)},
         {Name(-25)},
         {Column(40, 70), Column(-22, -12), Column(-45, -35)},
         {60, 0},
         {-15, 0},
         {20, 20}},
        {"the target stays well in view", {Name(45)}, {}, {}, {Column(40, 70)}, {-70, 0}, {25, 0}},
        {"as far as the map's edge allows",
         {Name(45)},
         {},
         {},
         {Column(40, 70)},
         {50, 0},
         {25, 0},
         {60, 60},
         {{-10, -1000}, {1000, 1000}}},
        {"a name stands whole on the screen", {Name(95)}, {}, {}, {}, {70, 0}, {-5, 0}},
        {"the target's own name is brought into view", {Name(105)}, {}, {}, {}, {75, 0}, {-15, 0}},
        {"a neighbour out of sight is left there", {Name(-5)}, {Name(150)}, {}, {}, {0, 0}, {0, 0}},
        {"where nothing is clearer it rests where asked", {Name(-5)}, {}, {}, {Column(-90, 90)}, {0, 0}, {0, 0}},
        // Its own place is clear 15 to the left, where another name in view would go under the left column. Its
        // other place, beside its building, is clear where it stands, or 5 to the right where a column covers it.
        {"a name stands at its own place where a move in reach clears it",
         {Beside(45, 10)},
         {},
         {},
         {Column(40, 70)},
         {50, 0},
         {-15, 0}},
        {"else beside its building before another name goes under a control",
         {Beside(45, 10)},
         {},
         {Name(-75)},
         {Column(40, 70), Column(-100, -85)},
         {50, 0},
         {0, 0},
         {20, 20}},
        {"and a neighbour's too",
         {Name(-5)},
         {Beside(45, 10)},
         {Name(-75)},
         {Column(40, 70), Column(-100, -85)},
         {0, 0},
         {0, 0},
         {20, 20}},
        {"where both its places lie under controls the map moves",
         {Beside(45, 10)},
         {},
         {},
         {Column(40, 70), Column(5, 15)},
         {50, 0},
         {5, 0},
         {12, 12}},
        // The name under the left column is clear 5 to the right, where the one at the right edge runs off the
        // screen; no move within reach takes either out of sight.
        {"one left under a control weighs more than one run off the edge",
         {Name(-5)},
         {},
         {Name(-85), Name(88)},
         {Column(-100, -80)},
         {0, 0},
         {5, 0},
         {8, 8}},
        // A building at the right edge, its own name out of sight past it, shows its name beside it; a move to the
        // right would take that out of sight too.
        {"a name whose own place is out of sight is not taken out of sight for standing beside its building",
         {},
         {},
         {Beside(105, 50)},
         {},
         {0, 0},
         {0, 0},
         {60, 60},
         {{0, -1000}, {1000, 1000}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Rest rest;
        rest.screen = {{-100, -100}, {100, 100}};
        rest.well_in_view = {{-80, -80}, {80, 80}};
        rest.controls = each.controls;
        rest.own = each.own;
        rest.near = each.near;
        rest.others = each.others;
        rest.target = each.target;
        rest.within = each.within;
        rest.allowed = each.allowed;
        rest.step = 1;
        const Vec2 move = ClearestMove(rest);
        EXPECT_FLOAT_EQ(move.x, each.expected.x);
        EXPECT_FLOAT_EQ(move.y, each.expected.y);
    }
}

// The city's menu with a button that pulses, one that stands still, and the clock, which takes no taps but is read.
class NamesUnderControlsOfTheMenu : public KitTest {
protected:
    NamesUnderControlsOfTheMenu() {
        DefineLayout("TestMenu", R"(
            <stack w="fill" h="fill">
              <button id="pulsing" anchor="top-right" w="40" h="40"><tween style="pulse" to="1.2"/></button>
              <button id="still" anchor="bottom-right" w="40" h="40"/>
              <label id="clock" style="plate value" anchor="top-left" text="08:00"/>
              <label id="caption" anchor="bottom-left" text="Only read here"/>
            </stack>)");
        root = LoadLayout("TestMenu", "CityMenu");
        for (const char* id : {"pulsing", "still"}) Get(id).on_tap = [] {};
        Run(1, 0.01f);
    }
};

// Each of them is counted where it stands, the pulsing one at the largest it swells to; a text with no plate is not.
TEST_F(NamesUnderControlsOfTheMenu, TheClockCountsAndAPulsingButtonIsTakenAtItsLargest) {
    const std::vector<Rect> controls = NamesUnderControls::Controls();
    const auto counted = [&](const Rect& area) {
        return std::ranges::any_of(
            controls, [&](const Rect& control) { return control.Contains(area.min) && control.Contains(area.max); });
    };
    const struct {
        const char* id;
        float largest;  // of its size now
        bool counts;
    } cases[] = {{"pulsing", 1.2f, true}, {"still", 1, true}, {"clock", 1, true}, {"caption", 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        const Object& object = *root->FindInside(each.id);
        const Rect now = object.WorldRect();
        const Vec2 half = (now.max - now.min) / 2 * each.largest / object.scale.x;
        EXPECT_EQ(counted({now.centre() - half, now.centre() + half}), each.counts);
    }
    // The pulse has only begun: at its size now the button would be taken too small.
    EXPECT_LT(root->FindInside("pulsing")->scale.x, 1.05f);
}

// On a map, a badge that bobs counts as a name over all the room it bobs through, so that it is not held back and
// shown again as it goes; a building that takes taps but draws no plate of its own is no name.
using NamesUnderControlsOnTheMap = KitTest;

TEST_F(NamesUnderControlsOnTheMap, ABadgeIsANameTakenOverItsBob) {
    Object& map = Load(R"(
        <stack w="fill" h="fill">
          <stack id="building" w="60" h="60" x="-100"/>
          <stack id="badge" style="plate" w="20" h="20" x="100">
            <tween to="0 4" seconds="0.9" ease="in-out" loop="bounce" play="true"/>
          </stack>
        </stack>)");
    Get("building").on_tap = [] {};
    std::vector<Rect> bobbed_through;
    std::vector<Rect> taken;
    for (int frame = 0; frame < 20; ++frame) {
        Run(1, 0.05f);
        bobbed_through.push_back(Area("badge"));
        const std::vector<NamesUnderControls::Name> names = NamesUnderControls::On(map);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names.front().plate, root->FindInside("badge"));
        taken.push_back(names.front().area);
    }
    for (const Rect& area : taken) {
        for (const Rect& place : bobbed_through) EXPECT_TRUE(area.Contains(place.min) && area.Contains(place.max));
    }
    // It did bob.
    EXPECT_GT(bobbed_through.back().min.y - bobbed_through.front().min.y, 2.f);
}

// A building that takes taps with its name at its foot, as the city's buildings have theirs, and another one, whose
// name stands at the first one's roof in one case. Where the name's own place lies under a control, it stands above
// the building, else on its left, else on its right, else just over its top, over no other name; where every place
// does, it is held back. It
// fades out before it moves, and goes back to its foot once that is clear.
TEST_F(NamesUnderControlsOnTheMap, ANameUnderAControlStandsAtAnotherSideOfItsBuilding) {
    enum class Side { kFoot, kAbove, kLeft, kRight, kOverTheTop, kNowhere };
    const Rect foot{{-100, -50}, {100, -15}};
    const Rect roof{{-100, 15}, {100, 50}};
    // Up to just below the building's top, with room over it.
    const Rect eaves{{-100, 15}, {100, 29}};
    const Rect left{{-120, -12}, {-28, 12}};
    const Rect right{{28, -12}, {120, 12}};
    const struct {
        const char* what;
        std::vector<Rect> controls;
        Vec2 other_at;
        Side side;
    } cases[] = {
        {"clear at its foot", {}, {200, 0}, Side::kFoot},
        {"its foot under a control", {foot}, {200, 0}, Side::kAbove},
        {"the roof too", {foot, roof}, {200, 0}, Side::kLeft},
        {"the left too", {foot, roof, left}, {200, 0}, Side::kRight},
        {"every side", {foot, roof, left, right}, {200, 0}, Side::kNowhere},
        {"every side but over the top", {foot, eaves, left, right}, {200, 0}, Side::kOverTheTop},
        {"another name at the roof", {foot}, {0, 60}, Side::kLeft},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Object& map = Load(fmt::format(R"(
            <stack w="fill" h="fill">
              <stack id="building" w="60" h="60">
                <label id="name" style="plate value" text="Hall" h="15" anchor="bottom" pivot="center" y="2"/>
              </stack>
              <stack id="other" w="60" h="60" x="{}" y="{}">
                <label style="plate value" text="Tower" h="15" anchor="bottom" pivot="center" y="2"/>
              </stack>
            </stack>)",
                                       each.other_at.x, each.other_at.y));
        Get("building").on_tap = [] {};
        Get("other").on_tap = [] {};
        Object& name = *root->FindInside("name");
        const Rect own = name.WorldRect();
        const Rect building = Area("building");
        // Over a second, as a map keeps its names each frame; what it showed where it first stood elsewhere.
        const auto settle = [&](const std::vector<Rect>& controls) {
            std::optional<float> moved_at;
            for (int frame = 0; frame < 20; ++frame) {
                NamesUnderControls::HoldBack(map, controls);
                Run(1);
                if (!moved_at && name.WorldRect() != own) moved_at = name.alpha;
            }
            return moved_at;
        };
        const std::optional<float> shown_when_moved = settle(each.controls);
        const Rect now = name.WorldRect();
        EXPECT_FLOAT_EQ(name.alpha, each.side == Side::kNowhere ? 0.f : 1.f);
        switch (each.side) {
            case Side::kFoot:
            case Side::kNowhere: EXPECT_EQ(now, own); break;
            case Side::kAbove:
                EXPECT_GT(now.min.y, building.centre().y);
                EXPECT_FLOAT_EQ(now.centre().x, own.centre().x);
                break;
            case Side::kOverTheTop:
                EXPECT_GE(now.min.y, building.max.y - 0.01f);
                EXPECT_LT(now.min.y, building.max.y + 5);
                EXPECT_FLOAT_EQ(now.centre().x, own.centre().x);
                break;
            case Side::kLeft:
                EXPECT_LE(now.max.x, building.min.x + 0.01f);
                EXPECT_GT(now.max.x, building.min.x - 5);
                break;
            case Side::kRight:
                EXPECT_GE(now.min.x, building.max.x - 0.01f);
                EXPECT_LT(now.min.x, building.max.x + 5);
                break;
        }
        if (each.side == Side::kLeft || each.side == Side::kRight) {
            EXPECT_FLOAT_EQ(now.centre().y, building.centre().y);
        }
        // It did not show at two places at once: out of sight as it moved.
        if (shown_when_moved) {
            EXPECT_LT(*shown_when_moved, 0.2f);
        }
        settle({});
        EXPECT_EQ(name.WorldRect(), own);
        EXPECT_FLOAT_EQ(name.alpha, 1.f);
        root->Destroy();
        Run(1);
    }
}

}  // namespace
}  // namespace ostrevan::test
