/*
 * Measures a drawing from its art and box, then fits it into the content area. ArtRect settles the
 * scale and the pivot's shift for painting, and the touch test applies the same shift. Without
 * art, only the background is painted.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/painter.h"
#include "engine/ui/theme.h"

namespace ostrevan {

Sprite::Sprite(std::string_view name) : art_(FindSprite(name)) { box_.stretches = false; }

void Sprite::Configure(const Element& element) {
    if (element.Has("size")) {
        const Vec2 size = element.Pair("size");
        box_.width.fixed = size.x;
        box_.height.fixed = size.y;
    }
    Widget::Configure(element);
    art_ = ReadSprite(element, "name");
    tint_ = Theme::Get().ReadColor(element, "tint");
    fit_ = element.Choice("fit", {"contain", "cover", "stretch"}, fit_);
    anchored_ = element.Has("anchor") || element.Has("pivot");
}

void Sprite::SetSprite(const SpriteInfo* art) {
    const SpriteInfo* former = std::exchange(art_, art);
    // Only a change of size calls for a new layout; art of the same size is swapped in place.
    if (former != art && (!former || !art || former->size != art->size)) Invalidate();
}

std::string_view Sprite::sprite() const { return art_ ? art_->name : std::string_view(); }

// Unless the fit is stretch, this reads art_, so callers rule out null first.
bool Sprite::Stretchy() const { return fit_ == Fit::kStretch || art_->slice != SpriteInfo::Border{}; }

Extent Sprite::ContentWidth() {
    if (!art_) return {};
    float width = art_->size.x;
    // Art of 200 by 100 in a fixed height of 60 with 10 of padding is scaled by 50 / 100 and asks
    // for a width of 100.
    if (box_.height.fixed && !Stretchy()) width *= (*box_.height.fixed - box_.pad.size().y) / art_->size.y;
    return {box_.width.fill ? 0 : width, width};
}

Extent Sprite::ContentHeight(float width) {
    if (!art_) return {};
    const float height = Stretchy() ? art_->size.y : art_->size.y * width / art_->size.x;
    return {box_.height.fill ? 0 : height, height};
}

Vec2 Sprite::PivotShift() const {
    if (!art_ || art_->pivot == Vec2{} || anchored_ || (!box_.free && ParentWidget())) return {};
    // The pivot is in the art's units: at half size, a pivot 10 to the right moves the drawing 5
    // to the left.
    return -art_->pivot * (object().size.x / art_->size.x);
}

Rect Sprite::ArtRect() const {
    const Rect area = ContentArea();
    if (!art_ || Stretchy()) return Rect::Around(area.centre() + PivotShift(), area.size());
    const Vec2 ratio{area.size().x / art_->size.x, area.size().y / art_->size.y};
    // In an area of 100 by 100, art of 200 by 100 becomes 100 by 50 when contained; covering, it
    // stays 200 by 100 and Paint crops it.
    const float scale = fit_ == Fit::kCover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(area.centre() + PivotShift(), art_->size * scale);
}

void Sprite::Paint(Painter& painter) {
    PaintBackground(painter);
    if (!art_) return;
    const Rect area = ArtRect();
    std::optional<Rect> crop;
    if (fit_ == Fit::kCover) crop = ContentArea();
    painter.Draw(*art_, area, StateTint() == kWhite ? tint_.On(tone()) : StateTint(), crop);
}

}  // namespace ostrevan
