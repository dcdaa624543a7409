#pragma once

#include <functional>

#include "engine/ui/progress_bar.h"

namespace ostrevan {

// A bar whose value the player drags or taps.
class Slider : public ProgressBar {
public:
    void Configure(const Element& element) override;

    // A change calls the handler, as a drag does.
    void SetValue(float value) override;
    void SetValueQuietly(float value) { ProgressBar::SetValue(value); }
    bool Responds() const override { return true; }

    std::function<void(float)> on_change;

private:
    void OnTap(const Touch& touch) override;
    bool OnDragStart(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    float LocalX(Vec2 world) const;
    float ShareAt(float x) const;
    float Landmark(float share) const;
    bool OnKnob(float x) const;

    // A knob taken by the finger moves with it from where it stood, not to the finger's pixel.
    float grabbed_at_ = 0;
};

}  // namespace ostrevan
