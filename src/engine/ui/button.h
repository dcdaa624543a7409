#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace ostrevan {

// A row of an icon, a text and any further children, on a background that shows when it is pressed or disabled.
class Button : public Widget {
public:
    Button();

    void Configure(const Element& element) override;

    void SetText(std::string_view text);
    const std::string& text() const { return label_->text(); }
    // "" for none.
    void SetIcon(std::string_view sprite) { UseIcon(FindSprite(sprite)); }
    Label& label() const { return *label_; }
    Sprite& icon() const { return *icon_; }

protected:
    void PaintBackground(Painter& painter) override;
    void Restyle() override;
    void UseIcon(const SpriteInfo* sprite);

private:
    Handle<Sprite> icon_;
    Handle<Label> label_;
    const SpriteInfo* disabled_background_ = nullptr;
};

}  // namespace ostrevan
