#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace ostrevan {

struct Element;

inline constexpr float kUnbounded = 1e6f;
// The same length, reached by two roads, may differ by this much.
inline constexpr float kRounding = 0.002f;

// How little room something can do with along one axis, and how much it would like.
struct Extent {
    float least = 0;
    float natural = 0;
};

// How a widget is sized and placed, and how it places its children.
struct Box {
    enum class Flow : uint8_t { kStack, kRow, kColumn, kGrid };
    enum class Align : uint8_t { kAuto, kStart, kCenter, kEnd, kStretch, kBetween, kAround };

    struct Length {
        Extent Limit(Extent content) const;

        std::optional<float> fixed;
        bool fill = false;
        float least = 0;
        float most = kUnbounded;
    };
    struct Padding {
        Vec2 size() const { return {left + right, top + bottom}; }

        float top = 0, right = 0, bottom = 0, left = 0;
    };

    // Takes what the element sets and keeps the rest.
    void Read(const Element& element);

    Length width;
    Length height;
    float grow = 0;
    bool stretches = true;  // takes the whole width of a column, grid cell or stack unless told otherwise
    Align self = Align::kAuto;
    bool free = false;  // placed by its anchor and position, outside its parent's flow
    Vec2 anchor;        // a point of the parent, from -1 to 1 on each axis
    Vec2 pivot;         // the point of its own that lies there

    Flow flow = Flow::kStack;
    Padding pad;
    Vec2 gap;
    Align align = Align::kAuto;
    Align justify = Align::kAuto;
    int columns = 1;
    float cell = 0;  // when set, a grid has as many columns of at least this width as fit
};

// How far from the start of its room something lies that leaves `spare` of it over.
float AlignedOffset(Box::Align align, float spare);
// The same for a line of text, which stands the other way round when it reads from the right.
float AlignedOffset(Box::Align align, float spare, bool right_to_left);

// One child's part of a row's width or a column's height.
struct Share {
    Extent extent;
    float most = kUnbounded;
    float grow = 0;
    float size = 0;  // the result
};

// Those that grow split what the others leave. When room is short, the largest give way first.
void Distribute(std::span<Share> shares, float room);

}  // namespace ostrevan
