/*
 * Exercises how Damage gathers changed rectangles into a short list of areas to redraw. The first
 * test adds a few boxes to a fresh Damage and compares the resulting areas exactly; the second
 * adds a grid of boxes, checks that the list stays short yet covers them, then cuts the same
 * object down with Limit.
 */
#include <gmock/gmock.h>

#include "platform/drawing/damage.h"

namespace ostrevan::test {
namespace {

using platform::Damage;
using testing::UnorderedElementsAreArray;

Rect Box(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

TEST(Damage, AreasApartStayApartAndThoseCheaperAsOneMerge) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> areas;
    };
    // Merging weighs area: the "near" pair joins at 100 x 40 = 4000 pixels against 3200 apart,
    // while "far along a row" would need 17600 and stays two.
    const Case cases[] = {
        {"opposite corners", {Box(0, 0, 40, 40), Box(1200, 680, 40, 40)}, {Box(0, 0, 40, 40), Box(1200, 680, 40, 40)}},
        {"overlapping", {Box(0, 0, 40, 40), Box(20, 20, 40, 40)}, {Box(0, 0, 60, 60)}},
        {"one inside another", {Box(0, 0, 400, 400), Box(20, 20, 10, 10)}, {Box(0, 0, 400, 400)}},
        {"near", {Box(0, 0, 40, 40), Box(60, 0, 40, 40)}, {Box(0, 0, 100, 40)}},
        {"far along a row", {Box(0, 0, 40, 40), Box(400, 0, 40, 40)}, {Box(0, 0, 40, 40), Box(400, 0, 40, 40)}},
        {"a bridge between two",
         {Box(0, 0, 100, 100), Box(300, 0, 100, 100), Box(90, 0, 220, 100)},
         {Box(0, 0, 400, 100)}},
        {"widened to whole pixels", {Box(10.5f, 3.2f, 20, 0.1f)}, {Box(10, 3, 21, 1)}},
        {"nothing", {Box(5, 5, 0, 10)}, {}},
    };
    for (const Case& each : cases) {
        Damage damage;
        for (const Rect& area : each.added) damage.Add(area);
        // The order of the areas is left free, but their edges must match exactly.
        EXPECT_THAT(damage.areas(), UnorderedElementsAreArray(each.areas)) << each.what;
    }
}

TEST(Damage, ManyScatteredChangesAreKeptToAFewAreasThatCoverThemAll) {
    Damage damage;
    std::vector<Rect> added;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) added.push_back(Box(column * 160.f, row * 90.f, 8, 8));
    }
    for (const Rect& area : added) damage.Add(area);
    EXPECT_LE(damage.areas().size(), 16);
    for (const Rect& area : added) {
        // An intersection equal to the box means that one area holds it whole; pieces spread over
        // several areas don't count.
        EXPECT_TRUE(
            std::ranges::any_of(damage.areas(), [&](const Rect& each) { return each.Intersection(area) == area; }))
            << area.min.x << "," << area.min.y;
    }
    damage.Limit(Box(0, 0, 640, 360));
    for (const Rect& area : damage.areas()) EXPECT_EQ(area.Intersection(Box(0, 0, 640, 360)), area);
}

}  // namespace
}  // namespace ostrevan::test
