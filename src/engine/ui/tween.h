#pragma once

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/layout/configurable.h"

namespace ostrevan {

// Moves one property of an object between two values, in either direction. In a layout it acts on its parent.
class Tween : public Component, public Configurable {
public:
    // A position leaves z alone and, for a widget, counts from its place in the layout. Alpha and rotation use x.
    enum class Property : uint8_t { kPosition, kScale, kAlpha, kRotation };
    enum class Ease : uint8_t { kLinear, kIn, kOut, kInOut, kBack };
    enum class Loop : uint8_t { kOnce, kRepeat, kBounce };

    // Plays from the present value, in place of any earlier Start on that property, whose handler it drops.
    static Tween& Start(Object& target, Property property, Vec2 to, float seconds, Ease ease = Ease::kLinear);

    void Configure(const Element& element) override;

    // Both go on from where it is. At the end already, it still finishes, in the next frame.
    void PlayForward() { Play(true); }
    void PlayBackward() { Play(false); }
    void Restart();
    void Stop() { playing_ = false; }
    // Stops at `from`, and calls no handler.
    void Reset();

    bool playing() const { return playing_; }
    // What it moves.
    const Object* target() const { return target_.get(); }
    bool forward() const { return forward_; }

    Property property = Property::kPosition;
    Vec2 from;
    Vec2 to;
    float seconds = 0.25f;
    float delay = 0;  // before it leaves `from`
    Ease ease = Ease::kLinear;
    Loop loop = Loop::kOnce;
    // At either end, when played once.
    std::function<void()> on_finish;

private:
    void OnFrame() override;
    void Play(bool forward);
    Vec2 Present() const;
    void Apply();
    void Apply(float progress);

    Handle<Object> target_;
    float progress_ = 0;
    float waiting_ = 0;
    bool playing_ = false;
    bool forward_ = true;
};

}  // namespace ostrevan
