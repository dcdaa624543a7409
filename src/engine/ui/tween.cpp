/*
 * Moves a property between `from` and `to` by a progress from 0 to 1 that follows frame time.
 * Start and Configure set the target, the values and the timing; Play chooses the direction and
 * the wait, and OnFrame advances progress_ while playing_ holds. Apply eases the progress and
 * writes the value, and Present reads the same property back, so the two must agree on what a
 * value means.
 */
#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/layout/element.h"
#include "engine/stage.h"
#include "engine/ui/widget.h"

namespace ostrevan {
namespace {

float Eased(Tween::Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Tween::Ease::kIn: return t * t;
        case Tween::Ease::kOut: return 1 - left * left;
        case Tween::Ease::kInOut: return t * t * (3 - 2 * t);
        // Goes past the end and comes back: t = 0.5 gives 1 - 0.25 * (0.5 - 0.85), about 1.09.
        case Tween::Ease::kBack: return 1 - left * left * (left - kOvershoot * t);
        default: return t;
    }
}

// A tween that loops shows its steps no more often than this: the eye sees a pulse or a bob as smooth, and the frames
// between need not be drawn.
constexpr float kLoopStepSeconds = 1.f / 20;

}  // namespace

Tween& Tween::Start(Object& target, Property property, Vec2 to, float seconds, Ease ease) {
    Tween* tween = nullptr;
    // Reusing the tween that the target already has keeps two of them from writing one property by
    // turns.
    for (Component* component : target.components()) {
        if (auto* earlier = dynamic_cast<Tween*>(component); earlier && earlier->property == property) tween = earlier;
    }
    if (!tween) tween = &target.Add<Tween>();
    tween->target_ = &target;
    tween->property = property;
    // Present goes by the target and the property, so both are set before it.
    tween->from = tween->Present();
    tween->to = to;
    tween->seconds = seconds;
    tween->ease = ease;
    tween->loop = Loop::kOnce;
    tween->on_finish = nullptr;
    tween->Restart();
    return *tween;
}

void Tween::Configure(const Element& element) {
    target_ = object().parent();
    property = element.Choice("property", {"position", "scale", "alpha", "rotation"}, property);
    // Depends on the property read just above: scale and alpha rest at 1, the others at 0.
    const Vec2 at_rest = property == Property::kScale || property == Property::kAlpha ? Vec2{1, 1} : Vec2{};
    from = element.Pair("from", at_rest);
    to = element.Pair("to", at_rest);
    seconds = element.Number("seconds", seconds);
    delay = element.Number("delay");
    ease = element.Choice("ease", {"linear", "in", "out", "in-out", "back"}, ease);
    loop = element.Choice("loop", {"once", "repeat", "bounce"}, loop);
    on_finish = ReadAction(element, "on-finish", object());
    if (element.Flag("play")) PlayForward();
}

void Tween::Play(bool forward) {
    forward_ = forward;
    playing_ = true;
    // The delay holds only for a start from `from`; resuming midway or playing backward begins at
    // once. Apply shows `from` during the wait.
    waiting_ = forward && progress_ == 0 ? delay : 0;
    Apply();
}

void Tween::Restart() {
    progress_ = 0;
    PlayForward();
}

void Tween::Reset() {
    Restart();
    Stop();
}

void Tween::OnFrame() {
    if (!playing_) return ChangedNothing();
    if (loop == Loop::kOnce) Stage::Current().WantEveryFrame();
    // Taken before the wait is reduced, so that the rest of the frame counts: with 0.01 s to wait,
    // a frame of 0.03 s moves it by 0.02 s.
    const float elapsed = std::max(Clock::FrameDelta() - waiting_, 0.f);
    waiting_ = std::max(waiting_ - Clock::FrameDelta(), 0.f);
    if (waiting_ > 0) return ChangedNothing();

    // Counted in the direction of play, so that 1 is the end either way.
    float run = (forward_ ? progress_ : 1 - progress_) + (seconds > 0 ? elapsed / seconds : 1);
    if (loop == Loop::kOnce) {
        playing_ = run < 1;
        run = std::min(run, 1.f);
    } else {
        // An odd number of ends passed turns it round: going forward, a run of 1.2 becomes
        // backward at 0.8, while 2.3 has turned twice and is forward at 0.3.
        if (loop == Loop::kBounce && std::fmod(run, 2.f) >= 1) forward_ = !forward_;
        run = std::fmod(run, 1.f);
    }
    progress_ = forward_ ? run : 1 - run;
    const Vec2 before = target_ ? Present() : Vec2{};
    if (loop != Loop::kOnce && seconds > kLoopStepSeconds) {
        const float step = kLoopStepSeconds / seconds;
        // Only the shown value is rounded; progress_ stays exact. The steps need not divide the
        // way evenly, so the last could round past 1.
        Apply(std::min(std::round(progress_ / step) * step, 1.f));
    } else {
        Apply();
    }
    if (target_ && playing_ && Present() == before) {
        ChangedNothing();
    } else if (loop != Loop::kOnce) {
        // It swings about its place; a control that pulses is taken at its largest.
        ChangedOnlyTheLook({target_.get()});
    }
    // Comes last, with playing_ already false, so that a handler may play the tween again without
    // this method undoing it.
    if (!playing_) Fire(on_finish);
}

Vec2 Tween::Present() const {
    const Widget* widget = target_->Get<Widget>();
    switch (property) {
        case Property::kScale: return target_->scale.xy();
        case Property::kAlpha: return {target_->alpha, 0};
        case Property::kRotation: return {target_->rotation, 0};
        default: return widget ? widget->offset() : target_->position.xy();
    }
}

void Tween::Apply() { Apply(progress_); }

void Tween::Apply(float progress) {
    if (!target_) return;
    const Vec2 value = progress < 1 ? Lerp(from, to, Eased(ease, progress)) : to;
    Widget* widget = target_->Get<Widget>();
    switch (property) {
        case Property::kScale: target_->scale = {value.x, value.y, target_->scale.z}; break;
        case Property::kAlpha: target_->alpha = value.x; break;
        case Property::kRotation: target_->rotation = value.x; break;
        case Property::kPosition: widget ? widget->MoveTo(value) : target_->MoveTo(value); break;
    }
}

}  // namespace ostrevan
