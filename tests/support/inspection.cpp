#include "tests/support/inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

#include "engine/camera.h"
#include "engine/painter.h"
#include "engine/pointer_router.h"
#include "engine/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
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

// Of a world, such as the city under its camera, that `other` is not part of.
bool InAnotherWorld(const Object& object, const Object& other) {
    for (const Object* each = &object; each; each = each->parent()) {
        if (each->Get<Camera>() && !IsInside(other, *each)) return true;
    }
    return false;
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

// Where the tweens that move an object take it, in design units from where it is now.
std::vector<Vec2> TweenShifts(Object& object) {
    std::vector<Vec2> shifts{{}};
    const Vec2 now = object.WorldTransform().origin;
    for (const Object* child : object.children()) {
        const Tween* tween = child->Get<Tween>();
        if (!tween || tween->property != Tween::Property::kPosition) continue;
        for (const Vec2 end : {tween->from, tween->to}) {
            const Vec3 place = std::exchange(object.position, {end.x, end.y, object.position.z});
            shifts.push_back(object.WorldTransform().origin - now);
            object.position = place;
        }
    }
    return shifts;
}

namespace {

// The picture of the scene, less what `left_out` draws, and less the names in a world that the cover is not part of:
// they pass under it as the world moves.
DrawList PictureFor(Object& cover, Object* left_out = nullptr) {
    std::vector<std::pair<Object*, float>> faded;
    if (left_out) faded.emplace_back(left_out, left_out->alpha);
    for (Object* root : Stage::Current().roots()) {
        for (Object* object : VisibleIn(*root)) {
            if (object->Get<Camera>() && !IsInside(cover, *object)) faded.emplace_back(object, object->alpha);
        }
    }
    for (auto& [object, alpha] : faded) object->alpha = 0;
    DrawList picture = Painter::PaintScene(Stage::Current().roots(), CurrentView());
    for (auto& [object, alpha] : faded | std::views::reverse) object->alpha = alpha;
    return picture;
}

// The places in the picture of what a picture without some object lacks: all that the object draws.
std::vector<size_t> DrawnBy(const DrawList& picture, const DrawList& without) {
    std::vector<size_t> drawn;
    for (size_t i = 0, j = 0; i < picture.size(); ++i) {
        if (j < without.size() && picture[i] == without[j]) {
            ++j;
            continue;
        }
        drawn.push_back(i);
    }
    return drawn;
}

// What an object drawn in front of the rest lies over, wherever its tween takes it.
struct Covering {
    DrawList picture;
    // Where in the picture it starts to be drawn.
    std::optional<size_t> front;
    // In pixels.
    std::vector<Rect> covered;

    explicit Covering(Object& cover) : picture(PictureFor(cover)) {
        std::vector<Vec2> shifts = TweenShifts(cover);
        for (Vec2& shift : shifts) shift = CurrentView().ToPixel(shift) - CurrentView().ToPixel(Vec2{});
        for (const size_t i : DrawnBy(picture, PictureFor(cover, &cover))) {
            front = front.value_or(i);
            for (const Vec2 shift : shifts)
                covered.push_back({picture[i].area.min + shift, picture[i].area.max + shift});
        }
    }

    // Whether the part of the picture's command `i` in `drawn` lies under the cover, with nothing opaque between.
    bool Hides(size_t i, const Rect& drawn) const {
        if (!front || i >= *front) return false;
        return std::ranges::any_of(covered, [&](const Rect& area) {
            const Rect shared = drawn.Intersection(area);
            if (shared.empty()) return false;
            const auto between = std::span(picture).subspan(i + 1, *front - i - 1);
            return std::ranges::none_of(between, [&](const DrawCommand& each) { return Covers(each, shared); });
        });
    }
};

}  // namespace

std::vector<std::string> TextsHiddenBy(Object& cover) {
    const Covering covering(cover);
    std::vector<std::string> hidden;
    for (size_t i = 0; i < covering.picture.size(); ++i) {
        const DrawCommand& command = covering.picture[i];
        if (command.kind == DrawCommand::Kind::kText && covering.Hides(i, Ink(command))) hidden.push_back(command.text);
    }
    return hidden;
}

std::vector<std::string> BarsHiddenBy(Object& cover) {
    const Covering covering(cover);
    std::vector<std::string> hidden;
    for (Object* root : Stage::Current().roots()) {
        for (Object* bar : VisibleIn(*root)) {
            if (!bar->Get<ProgressBar>() || IsInside(*bar, cover) || InAnotherWorld(*bar, cover)) continue;
            const std::vector<size_t> drawn = DrawnBy(covering.picture, PictureFor(cover, bar));
            if (std::ranges::any_of(drawn, [&](size_t i) {
                    const DrawCommand& command = covering.picture[i];
                    return covering.Hides(i, command.area.Intersection(command.clip));
                }))
                hidden.push_back(PathOf(*bar));
        }
    }
    return hidden;
}

std::vector<std::string> FramesCrossedBy(Object& cover) {
    constexpr float kStep = 2;  // pixels along an edge
    const Covering covering(cover);
    const DrawList& picture = covering.picture;
    std::vector<std::string> crossed;
    if (!covering.front) return crossed;
    // Whether a point of the picture drawn by command `i` shows: the dim shade of a window in front lets it through.
    const auto shows = [&](size_t i, Vec2 point) {
        const auto between = std::span(picture).subspan(i + 1, *covering.front - i - 1);
        return std::ranges::none_of(between, [&](const DrawCommand& each) {
            const bool opaque = each.kind == DrawCommand::Kind::kSprite ||
                                (each.kind == DrawCommand::Kind::kFill && each.color.a == 255);
            return opaque && each.area.Intersection(each.clip).Contains(point);
        });
    };
    for (size_t i = 0; i < *covering.front; ++i) {
        const DrawCommand& command = picture[i];
        if (command.kind != DrawCommand::Kind::kSprite || !command.sprite ||
            !command.sprite->name.starts_with("frame_"))
            continue;
        const Rect frame = command.area.Intersection(command.clip);
        const auto crosses = [&](const Rect& area) {
            if (!area.Overlaps(frame) || (frame.Contains(area.min) && frame.Contains(area.max))) return false;
            const Rect through = area.Intersection(frame);
            for (const float x : {frame.min.x, frame.max.x}) {
                if (x <= area.min.x || x >= area.max.x) continue;
                for (float y = through.min.y; y <= through.max.y; y += kStep) {
                    if (shows(i, {x, y})) return true;
                }
            }
            for (const float y : {frame.min.y, frame.max.y}) {
                if (y <= area.min.y || y >= area.max.y) continue;
                for (float x = through.min.x; x <= through.max.x; x += kStep) {
                    if (shows(i, {x, y})) return true;
                }
            }
            return false;
        };
        if (std::ranges::any_of(covering.covered, crosses))
            crossed.push_back(fmt::format("the edge of {} at {:.0f},{:.0f} to {:.0f},{:.0f}", command.sprite->name,
                                          frame.min.x, frame.min.y, frame.max.x, frame.max.y));
    }
    return crossed;
}

std::vector<std::string> ControlsUnder(Object& cover, const Object& target, bool through_shades) {
    constexpr float kStep = 2;                    // design units
    constexpr float kMargin = 4.5f + kTolerance;  // of glow beside the shape
    const Rect area = cover.WorldRect();
    // A shade holds back the taps of what lies beneath it only until its window closes: a tap passes through it, as
    // through anything scaled to nothing, while the points are tried.
    std::vector<std::pair<Object*, float>> shades;
    for (Object* root : through_shades ? Stage::Current().roots() : std::vector<Object*>{}) {
        for (Object* object : VisibleIn(*root)) {
            if (object->name() == "backdrop") shades.emplace_back(object, std::exchange(object->scale.x, 0.f));
        }
    }
    // The points of the cover that a tap would take to each other control.
    std::vector<std::pair<Object*, std::vector<Vec2>>> reached;
    for (const Vec2 shift : TweenShifts(cover)) {
        for (float x = area.min.x + kMargin; x <= area.max.x - kMargin; x += kStep) {
            for (float y = area.min.y + kMargin; y <= area.max.y - kMargin; y += kStep) {
                const Vec2 point = Vec2{x, y} + shift;
                auto* control = dynamic_cast<Widget*>(PointerRouter::HitTest(point));
                if (!control || !control->Responds()) continue;
                Object& other = control->object();
                if (IsInside(other, target) || IsInside(target, other) || InAnotherWorld(other, cover)) continue;
                auto each = std::ranges::find(reached, &other, &std::pair<Object*, std::vector<Vec2>>::first);
                if (each == reached.end()) each = reached.insert(reached.end(), {&other, {}});
                each->second.push_back(CurrentView().ToPixel(point));
            }
        }
    }
    for (auto& [shade, scale] : shades) shade->scale.x = scale;
    // Only where the control draws itself: the bare edge of its tap area is not taken for it.
    std::vector<std::string> under;
    for (const auto& [other, points] : reached) {
        const DrawList picture = Painter::PaintScene(Stage::Current().roots(), CurrentView());
        const float alpha = std::exchange(other->alpha, 0.f);
        const DrawList without = Painter::PaintScene(Stage::Current().roots(), CurrentView());
        other->alpha = alpha;
        const auto drawn_by_it = [&](const DrawCommand& command) {
            return std::ranges::find(without, command) == without.end() &&
                   std::ranges::any_of(points, [&](Vec2 point) { return command.area.Contains(point); });
        };
        if (std::ranges::any_of(picture, drawn_by_it)) under.push_back(PathOf(*other));
    }
    return under;
}

namespace {

// A thing on a map closer to a control than this reads as run into it.
constexpr Vec2 kGap{2.5f, 2.5f};

// Each control of the main screen over a map, by its name, and where it stands.
std::vector<std::pair<std::string, Rect>> ScreenControls() {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* hud : {"CityMenu", "MainHud", "ChatManager", "QuestManager"}) {
        Object* root = Object::Find(hud);
        for (Object* object : root ? VisibleIn(*root) : std::vector<Object*>{}) {
            // What takes taps, and a plate that the player reads, such as the clock.
            if (const Widget* widget = object->Get<Widget>(); widget && (widget->Responds() || widget->background()))
                controls.emplace_back(object->name(), object->WorldRect());
        }
    }
    // The lord's bars along the top, each row of them.
    if (Object* bars = Object::Find("TopBar"); bars && IsVisible(*bars)) {
        for (Object* row : bars->children()) {
            if (IsVisible(*row)) controls.emplace_back("the lord's bars", row->WorldRect());
        }
    }
    return controls;
}

}  // namespace

std::vector<std::string> ControlsOver(Object& thing) {
    std::vector<std::string> over;
    const Rect screen = Rect::Around({}, CurrentView().size);
    const std::vector<std::pair<std::string, Rect>> controls = ScreenControls();
    const Rect now = thing.WorldRect();
    for (const Vec2 shift : TweenShifts(thing)) {
        const Rect area{now.min + shift, now.max + shift};
        const auto add = [&](const std::string& name) {
            if (std::ranges::find(over, name) == over.end()) over.push_back(name);
        };
        if (!screen.Contains(area.min) || !screen.Contains(area.max)) add("the screen's edge");
        for (const auto& [name, control] : controls) {
            if (Rect{control.min - kGap, control.max + kGap}.Overlaps(area)) add(name);
        }
    }
    return over;
}

std::vector<std::string> NamesUnderControls(Object& map, const Object* near, float radius) {
    const Rect screen = Rect::Around({}, CurrentView().size);
    const std::vector<std::pair<std::string, Rect>> controls = ScreenControls();
    std::vector<std::string> under;
    for (Object* object : VisibleIn(map)) {
        // A name, or a badge: a plate of its own drawn on the map, such as a level, a help button or a sign of goods.
        const Label* label = object->Get<Label>();
        const Widget* badge = label ? nullptr : object->Get<Widget>();
        if (label ? label->plain().empty() : !badge || !badge->background()) continue;
        const std::string said =
            label ? fmt::format("\"{}\"", label->plain()) : fmt::format("the badge {}", PathOf(*object));
        const Rect plate = object->WorldRect();
        if (!screen.Overlaps(plate)) continue;
        if (near && (plate.centre() - near->WorldTransform().origin).Length() > radius) continue;
        if (!screen.Contains(plate.min) || !screen.Contains(plate.max))
            under.push_back(fmt::format("{} runs off the screen", said));
        for (const auto& [name, area] : controls) {
            if (Rect{area.min - kGap, area.max + kGap}.Overlaps(plate))
                under.push_back(fmt::format("{} lies under or touches {}", said, name));
        }
    }
    return under;
}

std::vector<std::string> NamesHeldBack(Object& map, const Object& near, float radius) {
    const Rect screen = Rect::Around({}, CurrentView().size);
    std::vector<std::string> held;
    std::vector<Object*> left{&map};
    while (!left.empty()) {
        Object& object = *left.back();
        left.pop_back();
        if (!object.active()) continue;
        const Label* label = object.Get<Label>();
        const Rect plate = object.WorldRect();
        if (label && !label->plain().empty() && screen.Overlaps(plate) &&
            (plate.centre() - near.WorldTransform().origin).Length() <= radius && !IsVisible(object))
            held.push_back(fmt::format("\"{}\" is held back", label->plain()));
        left.insert(left.end(), object.children().begin(), object.children().end());
    }
    return held;
}

}  // namespace ostrevan::test
