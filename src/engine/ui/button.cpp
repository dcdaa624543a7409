/*
 * Builds a button from an icon and a label, and picks its background by state. Configure creates
 * both children, so SetText, UseIcon and Restyle may run only after it. Painting falls back to the
 * plain widget background when no special look is found.
 */
#include "engine/ui/button.h"

#include "engine/layout/element.h"
#include "engine/painter.h"

namespace ostrevan {
namespace {

constexpr float kDisabledTextAlpha = 0.65f;

}  // namespace

Button::Button() : Widget(Box::Flow::kRow) {
    box_.stretches = false;
    box_.justify = Box::Align::kCenter;
    solid_ = true;
}

void Button::Configure(const Element& element) {
    Widget::Configure(element);
    disabled_background_ = ReadSprite(element, "disabled-bg");

    icon_ = &Object::Create("icon", &object()).Add<Sprite>();
    if (const float size = element.Number("icon-size"); size > 0) {
        icon_->SetWidth(size);
        icon_->SetHeight(size);
    }
    UseIcon(ReadSprite(element, "icon"));

    label_ = &Object::Create("label", &object()).Add<Label>();
    label_->EditLook().Read(element);
    label_->EditBox().align = Box::Align::kCenter;
    SetText(element.Text("text"));
    // Named with its class, so an override in a derived class does not run while that class is
    // still being configured.
    Button::Restyle();
}

void Button::SetText(std::string_view text) {
    label_->Show(!text.empty());
    label_->SetText(text);
}

void Button::UseIcon(const SpriteInfo* sprite) {
    icon_->Show(sprite != nullptr);
    icon_->SetSprite(sprite);
}

void Button::Restyle() {
    icon_->SetTint(StateTint());
    label_->object().alpha = enabled() ? 1 : kDisabledTextAlpha;
}

void Button::PaintBackground(Painter& painter) {
    const SpriteInfo* look = nullptr;
    if (background() && (!enabled() || pressed())) {
        // Disabled wins over pressed: a background "ok" looks for "ok_disabled" then, and
        // disabled_background_ stands in only for that state.
        look = CurrentScreen().FindSprite(background()->name + (enabled() ? "_pressed" : "_disabled"));
        if (!look && !enabled()) look = disabled_background_;
    }
    if (!look) return Widget::PaintBackground(painter);
    painter.Draw(*look, object().LocalRect());
}

}  // namespace ostrevan
