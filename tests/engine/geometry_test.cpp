/*
 * Checks that squares that merely share the edge at x = 1 do not overlap, while 0.1 less distance
 * makes them.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace ostrevan {
namespace {

TEST(Rect, TouchingEdgesDoNotOverlap) {
    const Rect square = Rect::Around({}, {2, 2});
    EXPECT_FALSE(square.Overlaps(Rect::Around({2, 0}, {2, 2})));
    EXPECT_TRUE(square.Overlaps(Rect::Around({1.9f, 0}, {2, 2})));
}

}  // namespace
}  // namespace ostrevan
