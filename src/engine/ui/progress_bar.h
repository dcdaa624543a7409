#pragma once

#include <string_view>

#include "engine/ui/widget.h"

namespace ostrevan {

// A bar filled from 0 to 1. Its children, such as a label, lie on top of it.
class ProgressBar : public Widget {
public:
    void Configure(const Element& element) override;

    // Anything out of range, or not a number, is brought into it.
    virtual void SetValue(float value);
    // Empty when the whole is 0.
    void SetRatio(double part, double whole) { SetValue(whole > 0 ? static_cast<float>(part / whole) : 0); }
    float value() const { return value_; }
    void SetBar(std::string_view sprite) { bar_ = FindSprite(sprite); }
    // Where the knob is drawn; empty without one.
    Rect KnobArea() const;

protected:
    void Paint(Painter& painter) override;
    // The stretch along which the middle of the knob moves.
    Rect Travel() const;

private:
    float value_ = 0;
    bool reversed_ = false;
    const SpriteInfo* track_ = nullptr;
    const SpriteInfo* bar_ = nullptr;
    const SpriteInfo* knob_ = nullptr;
};

}  // namespace ostrevan
