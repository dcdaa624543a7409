#pragma once

#include <vector>

#include "engine/geometry.h"

namespace ostrevan::platform {

// The parts of a picture that must be drawn again, each a whole number of pixels. Every change adds its own area;
// areas that overlap or lie near each other become one wherever drawing one costs less than drawing both.
class Damage {
public:
    // Widened to whole pixels.
    void Add(const Rect& area);
    void Add(const Damage& other);
    // Keeps only what lies within `whole`, which is in whole pixels.
    void Limit(const Rect& whole);
    void Remove(size_t index) { areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(index)); }
    void Clear() { areas_.clear(); }

    const std::vector<Rect>& areas() const { return areas_; }
    bool empty() const { return areas_.empty(); }

private:
    std::vector<Rect> areas_;
};

}  // namespace ostrevan::platform
