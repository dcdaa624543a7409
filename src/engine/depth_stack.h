#pragma once

#include <set>

namespace ostrevan {

// Hands out the z of each opening window, from -2 to -10, so that a later one is in front.
class DepthStack {
public:
    static constexpr float kBack = -2;
    static constexpr float kFront = -10;

    // Gaps are not refilled. Past the front the stack starts over.
    float Take();
    void GiveBack(float depth) { depths_.erase(depth); }
    // 0 when no window is open.
    float FrontMost() const { return depths_.empty() ? 0 : *depths_.begin(); }

private:
    std::set<float> depths_;
};

DepthStack& WindowDepths();

}  // namespace ostrevan
