#include "platform/drawing/damage.h"

#include <algorithm>
#include <cmath>

namespace ostrevan::platform {
namespace {

// Each area costs a pass over the whole draw list and a clipped draw of everything in it, as much as drawing a square
// of this many pixels. Beyond the most areas, a new one joins the area that it enlarges least.
constexpr float kPixelsPerArea = 64 * 64;
constexpr size_t kMostAreas = 16;

float Size(const Rect& area) { return area.size().x * area.size().y; }

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

void Damage::Add(const Rect& area) {
    Rect added{{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
    if (added.empty()) return;
    // Whatever it merges with has grown, and may now be worth merging with another.
    while (true) {
        auto joined = std::ranges::find_if(areas_, [&](const Rect& each) {
            return Size(Union(each, added)) <= Size(each) + Size(added) + kPixelsPerArea;
        });
        if (joined == areas_.end() && areas_.size() >= kMostAreas) {
            joined = std::ranges::min_element(areas_, {},
                                              [&](const Rect& each) { return Size(Union(each, added)) - Size(each); });
        }
        if (joined == areas_.end()) break;
        added = Union(*joined, added);
        areas_.erase(joined);
    }
    areas_.push_back(added);
}

void Damage::Add(const Damage& other) {
    for (const Rect& area : other.areas_) Add(area);
}

void Damage::Limit(const Rect& whole) {
    for (Rect& area : areas_) area = area.Intersection(whole);
    std::erase_if(areas_, [](const Rect& area) { return area.empty(); });
}

}  // namespace ostrevan::platform
