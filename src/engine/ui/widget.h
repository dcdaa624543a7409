#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/layout/configurable.h"
#include "engine/signal.h"
#include "engine/ui/box.h"
#include "engine/ui/ink.h"

namespace ostrevan {

struct SpriteInfo;

// A rectangle with an optional background that lays out the widgets among its object's children and can be tapped.
// Rows, columns, grids, stacks and panels are plain widgets. Changes are laid out at the end of the frame.
class Widget : public Component, public Configurable {
public:
    explicit Widget(Box::Flow flow = Box::Flow::kStack) { box_.flow = flow; }

    void Configure(const Element& element) override;

    // "" for none.
    void SetBackground(std::string_view sprite);
    const SpriteInfo* background() const { return background_; }
    // The colour that it fills its box with, if any.
    std::optional<Color> fill() const { return fill_ ? std::optional(fill_->On(tone_)) : std::nullopt; }
    void SetWidth(float width) { EditBox().width.fixed = width; }
    void SetHeight(float height) { EditBox().height.fixed = height; }
    // What x and y are in a layout: the distance from the place that its parent gives it.
    void MoveTo(Vec2 offset) { object().MoveTo(slot_ + offset); }
    Vec2 offset() const { return object().position.xy() - slot_; }
    Box& EditBox();
    const Box& box() const { return box_; }
    // Destroys the children.
    void Clear() { object().DestroyChildren(); }
    // Lays out now, for code that needs a size or a position before the frame ends.
    void Reflow();

    // A disabled widget swallows its taps.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Whether the player can do anything with it.
    virtual bool Responds() const { return on_tap != nullptr; }
    // Its children need more room than it has.
    bool overflows() const { return overflows_; }

    std::function<void()> on_tap;

protected:
    // Null for "", and for an unknown name, which is logged.
    static const SpriteInfo* FindSprite(std::string_view name);
    static const SpriteInfo* ReadSprite(const Element& element, std::string_view attribute);

    // The room that the content asks for, padding left out.
    virtual Extent ContentWidth();
    virtual Extent ContentHeight(float width);
    virtual void ArrangeContent(const Rect& area);
    virtual void PaintBackground(Painter& painter);
    virtual void Tapped() { Fire(on_tap); }
    // It was pressed, released, enabled or disabled.
    virtual void Restyle() {}

    void OnCreated() override { Invalidate(); }
    void Paint(Painter& painter) override { PaintBackground(painter); }
    bool TakesTouch(Vec2 local) const override;
    void OnTap(const Touch&) override;

    void Invalidate();
    void UseBackground(const SpriteInfo* sprite);
    Rect ContentArea() const;
    Widget* ParentWidget() const;
    Tone tone() const { return tone_; }
    bool pressed() const { return pressed_ && enabled_ && Responds(); }
    // Darker while pressed, grey while disabled.
    Color StateTint() const;

    Box box_;
    bool solid_ = false;  // stops touches even when it does nothing with them

private:
    class Children;

    void OnChildrenChanged() override { Invalidate(); }
    void OnPress(const Touch&) override { SetPressed(true); }
    void OnRelease() override { SetPressed(false); }
    void SetPressed(bool pressed);

    static void SettleAll();
    static void InvalidateRoots(const std::vector<Object*>& objects);
    Widget& Root();
    Extent Width();
    Extent Height(float width);
    void PlaceFreely(const Rect& parent, Tone tone);
    void Place(const Rect& area, Tone tone);

    const SpriteInfo* background_ = nullptr;
    std::optional<Shades> fill_;
    std::optional<Tone> own_tone_;
    Tone tone_ = Tone::kDark;
    bool enabled_ = true;
    bool pressed_ = false;

    std::optional<Extent> width_;
    std::optional<Extent> height_;  // at `measured_width_`
    float measured_width_ = 0;
    Vec2 slot_;  // the part of its position that comes from layout
    bool arranged_ = false;
    bool queued_ = false;
    bool overflows_ = false;
};

// Told of every tap that a widget acts on, before it does.
Signal<Widget&>& WidgetTapped();

}  // namespace ostrevan
