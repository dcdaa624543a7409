/*
 * Gives a widget its look, its answer to touch and its turn in the layout. A change that can
 * affect sizes goes through Invalidate, which drops the measurements up to the root and queues
 * that root once; SettleAll later reflows the queued roots. Being pressed or enabled leaves the
 * layout alone and only changes the tint and calls Restyle.
 */
#include "engine/ui/widget.h"

#include <set>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/ui/theme.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

constexpr Color kPressedTint = Color::Rgb(0xD2CCC4);
constexpr Color kDisabledTint{150, 150, 150, 190};

// The outermost widgets of the trees that have changed in this frame.
struct PendingLayouts : Tracked {
    // Handles, since a root may be destroyed between being queued and being settled.
    std::vector<Handle<Widget>> roots;
    // The view size at the last settling; when it differs, the root widgets on the stage are laid
    // out anew.
    Vec2 screen;
};

PendingLayouts& Pending() {
    static PendingLayouts pending;
    return pending;
}

}  // namespace

Signal<Widget&>& WidgetTapped() {
    static Signal<Widget&> signal;
    return signal;
}

void Widget::Configure(const Element& element) {
    box_.Read(element);
    UseBackground(ReadSprite(element, "bg"));
    // Read after the background, because UseBackground sets the tone from the sprite and a tone
    // named in the layout has to win.
    if (element.Has("tone")) own_tone_ = element.Choice("tone", {"dark", "light"}, Tone::kDark);
    if (element.Has("fill")) fill_ = Theme::Get().ReadColor(element, "fill");
    solid_ = element.Flag("solid", solid_);
    enabled_ = element.Flag("enabled", true);
    object().clips_children = element.Flag("clip", object().clips_children);
    on_tap = ReadAction(element, "on-tap", object());
}

const SpriteInfo* Widget::FindSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    const SpriteInfo* sprite = CurrentScreen().FindSprite(name);
    // A name may come from a server, and be asked for every frame: each is told once.
    static std::set<std::string, std::less<>> told;
    if (!sprite && told.emplace(name).second) LogError("there is no sprite \"{}\"", name);
    return sprite;
}

const SpriteInfo* Widget::ReadSprite(const Element& element, std::string_view attribute) {
    const std::string_view name = element.Text(attribute);
    if (name.empty()) return nullptr;
    const SpriteInfo* sprite = CurrentScreen().FindSprite(name);
    if (!sprite) element.Complain(attribute, "is not a sprite");
    return sprite;
}

void Widget::SetBackground(std::string_view sprite) { UseBackground(FindSprite(sprite)); }

void Widget::UseBackground(const SpriteInfo* sprite) {
    if (std::exchange(background_, sprite) == sprite) return;
    own_tone_ = sprite ? Theme::Get().ToneOf(sprite->name) : std::nullopt;
    Invalidate();
}

Box& Widget::EditBox() {
    // Queues the layout before the caller writes, which works because settling comes later. A
    // write through a reference kept beyond that queues nothing.
    Invalidate();
    return box_;
}

void Widget::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) Restyle();
}

void Widget::SetPressed(bool pressed) {
    pressed_ = pressed;
    Restyle();
}

Color Widget::StateTint() const {
    if (!enabled_) return kDisabledTint;
    return pressed() ? kPressedTint : kWhite;
}

void Widget::PaintBackground(Painter& painter) {
    if (fill_) painter.Fill(object().LocalRect(), fill_->On(tone_));
    if (background_) painter.Draw(*background_, object().LocalRect(), StateTint());
}

// Does not ask whether the widget is enabled: a disabled one that responds still takes the touch,
// and OnTap then drops it.
bool Widget::TakesTouch(Vec2 local) const { return (solid_ || Responds()) && object().LocalRect().Contains(local); }

void Widget::OnTap(const Touch&) {
    if (!enabled_ || !Responds()) return;
    WidgetTapped()(*this);
    Tapped();
}

Rect Widget::ContentArea() const {
    const Rect whole = object().LocalRect();
    // y grows upward, so the bottom padding goes with min and the top with max.
    return {whole.min + Vec2{box_.pad.left, box_.pad.bottom}, whole.max - Vec2{box_.pad.right, box_.pad.top}};
}

Widget* Widget::ParentWidget() const { return object().parent() ? object().parent()->Get<Widget>() : nullptr; }

Widget& Widget::Root() {
    Widget* parent = ParentWidget();
    return parent ? parent->Root() : *this;
}

void Widget::Invalidate() {
    width_ = height_ = std::nullopt;
    arranged_ = false;
    // A parent's size may rest on this one's, so the whole chain upward is cleared; siblings keep
    // their measurements.
    if (Widget* parent = ParentWidget()) return parent->Invalidate();
    if (std::exchange(queued_, true)) return;
    Pending().roots.emplace_back(this);
    Stage::Current().settling.Subscribe(&Pending(), SettleAll);
}

void Widget::SettleAll() {
    const Vec2 screen = CurrentView().size;
    // Done before the list is taken, so that the roots it queues are settled in this same pass.
    if (std::exchange(Pending().screen, screen) != screen) InvalidateRoots(Stage::Current().roots());
    // The list is emptied first and queued_ cleared before each Reflow, so a change made during
    // layout queues its root again without touching the list being walked.
    for (const Handle<Widget>& root : std::exchange(Pending().roots, {})) {
        if (!root) continue;
        root->queued_ = false;
        root->Reflow();
    }
}

void Widget::InvalidateRoots(const std::vector<Object*>& objects) {
    for (const Object* object : objects) {
        if (Widget* widget = object->Get<Widget>(); widget && !widget->ParentWidget()) widget->Invalidate();
        // Goes through the whole tree, since a widget whose direct parent object has no widget is
        // a root too, however deep it lies.
        InvalidateRoots(object->children());
    }
}

// Asks for the root even when called on a queued one, which may have gained a parent since.
void Widget::Reflow() { Root().PlaceFreely(Rect::Around({}, CurrentView().size), Tone::kDark); }

}  // namespace ostrevan
