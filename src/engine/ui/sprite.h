#pragma once

#include <string_view>

#include "engine/ui/widget.h"

namespace ostrevan {

// A drawing, at its own size unless given another. Outside a flow it stands on its art's pivot.
class Sprite : public Widget {
public:
    explicit Sprite(std::string_view name = {});

    void Configure(const Element& element) override;

    // "" for none.
    void SetSprite(std::string_view name) { SetSprite(FindSprite(name)); }
    void SetSprite(const SpriteInfo* art);
    void SetTint(Color tint) { tint_ = {tint, tint}; }

    std::string_view sprite() const;
    // Where the drawing lies in the object's own space.
    Rect ArtRect() const;

protected:
    void Paint(Painter& painter) override;
    bool TakesTouch(Vec2 local) const override { return Widget::TakesTouch(local - PivotShift()); }

private:
    enum class Fit : uint8_t { kContain, kCover, kStretch };

    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;

    bool Stretchy() const;
    Vec2 PivotShift() const;

    const SpriteInfo* art_ = nullptr;
    Shades tint_;
    Fit fit_ = Fit::kContain;
    bool anchored_ = false;
};

}  // namespace ostrevan
