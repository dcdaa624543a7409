/*
 * Walks the object tree depth first, turns what components draw into commands in pixels and orders
 * them by depth into a picture. PaintScene also leaves in the sketch, for each object walked, the
 * state it started from and the range of commands its subtree made. Repaint walks one subtree
 * alone from that state and puts its commands into the same slots, so it needs a sketch that
 * PaintScene has filled.
 */
#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/component.h"

namespace ostrevan {
namespace {

uint64_t visits = 0;

}  // namespace

Painter Painter::Walk(const std::vector<Object*>& roots, const View& view, Sketch* sketch) {
    Painter painter(view, sketch);
    for (const Object* root : roots) painter.Visit(*root);
    return painter;
}

DrawList Painter::PaintScene(const std::vector<Object*>& roots, const View& view) {
    Sketch sketch;
    PaintScene(roots, view, sketch);
    return std::move(sketch.picture_);
}

void Painter::PaintScene(const std::vector<Object*>& roots, const View& view, Sketch& sketch) {
    sketch.places_.clear();
    Painter painter = Walk(roots, view, &sketch);
    std::vector<size_t> order(painter.commands_.size());
    std::iota(order.begin(), order.end(), 0);
    // The largest z comes first, and equal depths keep the order of the walk. Depths 1, 3, 3 give
    // the order 1, 2, 0, so in_picture_ becomes 2, 0, 1.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return painter.depths_[a] > painter.depths_[b]; });
    sketch.picture_.clear();
    sketch.picture_.reserve(order.size());
    sketch.in_picture_.resize(order.size());
    for (size_t index : order) {
        sketch.in_picture_[index] = sketch.picture_.size();
        sketch.picture_.push_back(std::move(painter.commands_[index]));
    }
    sketch.depths_ = std::move(painter.depths_);
}

bool Painter::Repaint(const std::vector<const Object*>& changed, const View& view, Sketch& sketch) {
    for (auto each = changed.begin(); each != changed.end(); ++each) {
        const Object* object = *each;
        // What lies inside another changed subtree is painted with it.
        const auto named = [&](const Object* other) { return std::find(changed.begin(), each, other) != each; };
        // Only earlier entries count here, so an object named twice is painted at its first
        // mention.
        bool inside = named(object);
        for (const Object* above = object->parent(); above && !inside; above = above->parent()) {
            inside = std::ranges::find(changed, above) != changed.end();
        }
        // One that was not walked lay beyond something hidden, faded out or clipped away, and still does.
        const auto found = sketch.places_.find(object);
        if (inside || found == sketch.places_.end()) continue;
        // A copy, because Visit rewrites this entry while the old range is still needed.
        const Sketch::Place place = found->second;
        Painter painter(view, &sketch);
        painter.state_ = place.outer;
        painter.first_ = place.begin;
        painter.Visit(*object);
        const size_t count = place.end - place.begin;
        // Commands can only replace the old ones slot for slot: another count would shift the
        // later indices, another depth the sorting. With begin 4 and end 7, three commands go
        // where in_picture_[4] to in_picture_[6] point.
        if (painter.commands_.size() != count ||
            !std::ranges::equal(painter.depths_, std::span(sketch.depths_).subspan(place.begin, count))) {
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            sketch.picture_[sketch.in_picture_[place.begin + i]] = std::move(painter.commands_[i]);
        }
    }
    return true;
}

bool Painter::OutOfSight(const Object& object, const Rect& area, const View& view) {
    const Rect screen{{}, view.pixels};
    // As Add reaches.
    const Transform place = object.WorldTransform();
    const Rect pixels = view.ToPixel(place.ToWorld(area));
    // However it is turned about its centre, an area spans no more than its diagonal: 50 pixels
    // for one of 30 by 40.
    const float diagonal = pixels.size().Length();
    const Rect reach = place.rotation == 0 ? pixels : Rect::Around(pixels.centre(), {diagonal, diagonal});
    if (!reach.Overlaps(screen)) return true;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        // Each clip is held against the screen alone, not cut by the others, so false does not
        // promise that anything shows.
        if (above->clips_children && !view.ToPixel(above->WorldRect()).Overlaps(screen)) return true;
    }
    return false;
}

uint64_t Painter::Visits() { return visits; }

void Painter::Visit(const Object& object) {
    ++visits;
    Sketch::Place* place = nullptr;
    if (sketch_) {
        // Visiting children adds entries to the map, but a rehash leaves pointers to its elements
        // valid, so close can still write through this one.
        place = &sketch_->places_[&object];
        *place = {.outer = state_, .begin = first_ + commands_.size()};
    }
    const auto close = [&] {
        if (place) place->end = first_ + commands_.size();
    };
    // A hidden object keeps an empty range, and its children get no place from this walk.
    if (!object.active() || object.alpha <= 0) return close();
    const State outer = state_;
    state_.transform = outer.transform.Then(object);
    state_.alpha *= object.alpha;
    for (Component* component : object.components()) component->Paint(*this);
    // Narrowed only after the object's own components have painted, so its clip cuts its children
    // and not itself.
    if (object.clips_children) state_.clip = state_.clip.Intersection(ToPixel(object.LocalRect()));
    // Nothing inside a clip that is off the screen can be seen, such as the world map put away beside the city.
    if (!state_.clip.empty()) {
        for (const Object* child : object.children()) Visit(*child);
    }
    state_ = outer;
    close();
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
    // Good only until the next Add, which may move the commands elsewhere as the vector grows.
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
    // Empty text makes no command, so a label that goes from "7" to "" changes the count and
    // Repaint returns false.
    DrawCommand* command = text.empty() ? nullptr : Add(DrawCommand::Kind::kText, area, kWhite, crop);
    if (!command) return;
    command->text = text;
    command->style = style;
    command->style.size *= PixelsPerUnit();
}

}  // namespace ostrevan
