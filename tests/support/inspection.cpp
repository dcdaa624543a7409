#include "tests/support/inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/camera.h"
#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "tests/support/sight.h"

namespace ostrevan::test {
namespace {

constexpr float kTolerance = 1;  // design units
constexpr std::string_view kUnknownMessage = "unknown err";

bool HoldsPlaceholder(std::string_view text) {
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::string_view rest = text.substr(at + 1, 2);
        if (rest.size() == 2 && rest[0] >= '0' && rest[0] <= '9' && (rest[1] == '}' || rest[1] == ':')) return true;
    }
    return false;
}

// What is in a scroll view or under a camera may be brought into view.
bool CanMoveIntoView(const Object& object) {
    const Object* parent = object.parent();
    return parent && (parent->clips_children || parent->Get<Camera>() || CanMoveIntoView(*parent));
}

// Panels that wait wholly off screen to slide in are in order.
bool HangsOverTheEdge(const Object& object) {
    const Rect area = object.WorldRect();
    const Rect shown = area.Intersection(Rect::Around({}, CurrentView().size));
    return !shown.empty() && (area.size() - shown.size()).Length() > kTolerance && !CanMoveIntoView(object);
}

std::string FaultOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        const std::string& text = label->plain();
        if (label->cut()) return fmt::format("the text \"{}\" is cut off", text);
        if (HoldsPlaceholder(text)) return fmt::format("the text \"{}\" was not filled in", text);
        if (text.find(kUnknownMessage) != std::string::npos) return "the message table has no such text";
    }
    if (dynamic_cast<const Button*>(&widget) && widget.enabled() && !widget.Responds())
        return "the button does nothing";
    if (widget.Responds() && HangsOverTheEdge(widget.object())) return "the control is partly off screen";
    if (widget.overflows()) return "its content does not fit";
    return "";
}

// From the capitals' top to the baseline, less the space around the outer letters.
Rect Ink(const DrawCommand& text) {
    const float size = text.style.size;
    const float width = CurrentScreen().TextWidth(text.text, text.style.font, size);
    const Vec2 start{text.area.min.x, text.area.centre().y};
    return Rect{start + Vec2{0.1f * size, -0.33f * size}, start + Vec2{width - 0.1f * size, 0.33f * size}}.Intersection(
        text.clip);
}

bool Covers(const DrawCommand& command, const Rect& area) {
    return command.kind != DrawCommand::Kind::kText && command.area.Intersection(command.clip).Contains(area.centre());
}

void FindOverlaps(const DrawList& picture, const std::string& root, std::vector<std::string>& faults) {
    std::vector<std::pair<size_t, Rect>> earlier;
    for (size_t i = 0; i < picture.size(); ++i) {
        if (picture[i].kind != DrawCommand::Kind::kText) continue;
        const Rect ink = Ink(picture[i]);
        for (const auto& [behind, other] : earlier) {
            if (!ink.Overlaps(other)) continue;
            const Rect shared = ink.Intersection(other);
            const auto between = std::span(picture).subspan(behind, i - behind);
            if (std::ranges::any_of(between, [&](const DrawCommand& each) { return Covers(each, shared); })) continue;
            faults.push_back(fmt::format("{}: \"{}\" overlaps \"{}\"", root, picture[i].text, picture[behind].text));
        }
        earlier.emplace_back(i, ink);
    }
}

}  // namespace

DrawList PictureOf(Object& root) { return Painter::PaintScene({&root}, CurrentView()); }

std::vector<std::string> Inspect(Object& root) {
    std::vector<std::string> faults;
    std::vector<std::pair<Object*, float>> worlds;
    for (Object* object : VisibleIn(root)) {
        if (object->Get<Camera>()) worlds.emplace_back(object, object->alpha);
        const Widget* widget = object->Get<Widget>();
        if (const std::string fault = widget ? FaultOf(*widget) : ""; !fault.empty()) {
            faults.push_back(PathOf(*object) + ": " + fault);
        }
    }
    // In a world, names and figures pass over each other as things move.
    for (auto& [world, alpha] : worlds) world->alpha = 0;
    FindOverlaps(PictureOf(root), root.name(), faults);
    for (auto& [world, alpha] : worlds) world->alpha = alpha;
    return faults;
}

std::vector<std::string> TextsHiddenBy(Object& sprite) {
    const Sprite& art = *sprite.Get<Sprite>();
    const auto area_at = [&](Vec2 place) {
        const Vec3 now = std::exchange(sprite.position, {place.x, place.y, sprite.position.z});
        const Rect area = CurrentView().ToPixel(sprite.WorldTransform().ToWorld(art.ArtRect()));
        sprite.position = now;
        return area;
    };
    Rect swept = area_at(sprite.position.xy());
    for (const Object* child : sprite.children()) {
        if (const Tween* tween = child->Get<Tween>(); tween && tween->property == Tween::Property::kPosition) {
            for (const Rect& end : {area_at(tween->from), area_at(tween->to)}) {
                swept = {{std::min(swept.min.x, end.min.x), std::min(swept.min.y, end.min.y)},
                         {std::max(swept.max.x, end.max.x), std::max(swept.max.y, end.max.y)}};
            }
        }
    }
    // The names in a world that the sprite is not part of pass under it as the world moves.
    std::vector<std::pair<Object*, float>> other_worlds;
    for (Object* root : Stage::Current().roots()) {
        for (Object* object : VisibleIn(*root)) {
            if (object->Get<Camera>() && !IsInside(sprite, *object)) other_worlds.emplace_back(object, object->alpha);
        }
    }
    for (auto& [world, alpha] : other_worlds) world->alpha = 0;
    const DrawList picture = Painter::PaintScene(Stage::Current().roots(), CurrentView());
    for (auto& [world, alpha] : other_worlds) world->alpha = alpha;
    const auto drawing = std::ranges::find_if(picture, [&](const DrawCommand& command) {
        return command.kind == DrawCommand::Kind::kSprite && command.sprite->name == art.sprite() &&
               command.area.Overlaps(swept);
    });
    std::vector<std::string> hidden;
    for (auto text = picture.begin(); text != drawing; ++text) {
        if (text->kind != DrawCommand::Kind::kText || !Ink(*text).Overlaps(swept)) continue;
        const Rect shared = Ink(*text).Intersection(swept);
        if (std::any_of(text + 1, drawing, [&](const DrawCommand& each) { return Covers(each, shared); })) continue;
        hidden.push_back(text->text);
    }
    return hidden;
}

}  // namespace ostrevan::test
