#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/component.h"

namespace ostrevan {

DrawList Painter::PaintScene(const std::vector<Object*>& roots, const View& view) {
    Painter painter(view);
    for (const Object* root : roots) painter.Visit(*root);

    std::vector<size_t> order(painter.commands_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return painter.depths_[a] > painter.depths_[b]; });
    DrawList picture;
    picture.reserve(order.size());
    for (size_t index : order) picture.push_back(std::move(painter.commands_[index]));
    return picture;
}

bool Painter::OutOfSight(const Object& object, const Rect& area, const View& view) {
    const Rect screen{{}, view.pixels};
    // As Add reaches.
    const Transform place = object.WorldTransform();
    const Rect pixels = view.ToPixel(place.ToWorld(area));
    const float diagonal = pixels.size().Length();
    const Rect reach = place.rotation == 0 ? pixels : Rect::Around(pixels.centre(), {diagonal, diagonal});
    if (!reach.Overlaps(screen)) return true;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (above->clips_children && !view.ToPixel(above->WorldRect()).Overlaps(screen)) return true;
    }
    return false;
}

void Painter::Visit(const Object& object) {
    if (!object.active() || object.alpha <= 0) return;
    const State outer = state_;
    state_.transform = outer.transform.Then(object);
    state_.alpha *= object.alpha;
    for (Component* component : object.components()) component->Paint(*this);
    if (object.clips_children) state_.clip = state_.clip.Intersection(ToPixel(object.LocalRect()));
    // Nothing inside a clip that is off the screen can be seen, such as the world map put away beside the city.
    if (!state_.clip.empty()) {
        for (const Object* child : object.children()) Visit(*child);
    }
    state_ = outer;
}

Rect Painter::ToPixel(const Rect& local) const { return view_.ToPixel(state_.transform.ToWorld(local)); }
float Painter::PixelsPerUnit() const { return view_.pixels_per_unit * std::abs(state_.transform.scale.y); }

DrawCommand* Painter::Add(DrawCommand::Kind kind, const Rect& area, Color color, std::optional<Rect> crop) {
    const Rect pixels = ToPixel(area);
    const Rect clip = crop ? state_.clip.Intersection(ToPixel(*crop)) : state_.clip;
    const float diagonal = pixels.size().Length();
    const Rect reach = state_.transform.rotation == 0 ? pixels : Rect::Around(pixels.centre(), {diagonal, diagonal});
    if (!reach.Overlaps(clip)) return nullptr;
    depths_.push_back(state_.transform.z);
    commands_.push_back({.kind = kind, .area = pixels, .clip = clip, .color = color.Faded(state_.alpha)});
    return &commands_.back();
}

void Painter::Fill(const Rect& area, Color color) { Add(DrawCommand::Kind::kFill, area, color, {}); }

void Painter::Draw(const SpriteInfo& sprite, const Rect& area, Color tint, std::optional<Rect> crop) {
    DrawCommand* command = Add(DrawCommand::Kind::kSprite, area, tint, crop);
    if (!command) return;
    command->sprite = &sprite;
    command->pixels_per_unit = PixelsPerUnit();
    command->rotation = state_.transform.rotation;
    command->flip_x = state_.transform.scale.x < 0;
    command->flip_y = state_.transform.scale.y < 0;
}

void Painter::Write(std::string_view text, const Rect& area, const TextStyle& style, std::optional<Rect> crop) {
    DrawCommand* command = text.empty() ? nullptr : Add(DrawCommand::Kind::kText, area, kWhite, crop);
    if (!command) return;
    command->text = text;
    command->style = style;
    command->style.size *= PixelsPerUnit();
}

}  // namespace ostrevan
