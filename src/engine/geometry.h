/*
 * Supplies the small value types for positions, areas and colours, with arithmetic that returns
 * new values. Rectangles are kept as two corners, and their overlap test is built from
 * intersection and emptiness. Nothing here checks that a rectangle's corners are in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ostrevan {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// x to the right, y up, a smaller z nearer the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec2 xy() const { return {x, y}; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    // A centre of (10, 10) and a size of (4, 2) give the corners (8, 9) and (12, 11).
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    // A rectangle without width or height is empty, and so is one whose corners are crossed.
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges belong to the rectangle, so a point on the border between two neighbours is
    // in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // For rectangles that lie apart, the result has its min beyond its max, which empty()
    // recognises. Ranges 0 to 2 and 5 to 8 give 5 to 2.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Rectangles that merely touch do not overlap, since what they share has no area.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // Each cast keeps the low eight bits: 0xFF8000 gives 255, 128 and 0. Alpha stays at its
    // default of 255, and bits above the lowest 24 are ignored.
    static constexpr Color Rgb(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }

    bool operator==(const Color&) const = default;
    // The clamp keeps the product within what a byte can hold. The fraction is cut off: 255 at
    // half opacity becomes 127.
    constexpr Color Faded(float opacity) const {
        return {r, g, b, static_cast<uint8_t>(a * std::clamp(opacity, 0.f, 1.f))};
    }
};

inline constexpr Color kWhite;
inline constexpr Color kTransparent{0, 0, 0, 0};

// t is not clamped: from 10 to 20, a t of 1.5 gives 25. For a whole-number T the result is cut on
// return, so halfway from 0 to 3 is 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

}  // namespace ostrevan
