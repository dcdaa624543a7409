#include <gmock/gmock.h>

#include "foundation/names_under_controls.h"

namespace ostrevan::test {
namespace {

using NamesUnderControls::ClearestMove;
using NamesUnderControls::Rest;

// A screen 200 wide and high; a name 10 wide, and columns of buttons as tall as the screen, so that only a move
// across them takes a name clear.
Rect Name(float left) { return {{left, -5}, {left + 10, 5}}; }
Rect Column(float left, float right) { return {{left, -100}, {right, 100}}; }

struct Case {
    const char* what;
    std::vector<Rect> own;
    std::vector<Rect> near;
    std::vector<Rect> others;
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

}  // namespace
}  // namespace ostrevan::test
