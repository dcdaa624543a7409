#include "foundation/names_under_controls.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "engine/view.h"

namespace ostrevan::NamesUnderControls {
namespace {

// What stands over a map on the main screen.
constexpr const char* kScreenControls[] = {"CityMenu", "MainHud", "ChatManager", "QuestManager"};
// How far a name keeps off each control and each of the lord's bars: one that touches a caption's plate reads as run
// into it.
constexpr Vec2 kMargin{3, 3};
// How long a name takes to fade out or in.
constexpr float kFadeSeconds = 0.3f;

bool IsSeen(const Object& object) { return object.active() && object.alpha > 0; }

uint64_t walks = 0;

// The tweens that move the object: its own, and those that a layout puts inside it.
std::vector<const Tween*> TweensOf(const Object& object) {
    std::vector<const Tween*> tweens;
    const auto take = [&](const Object& holder) {
        for (const Component* component : holder.components()) {
            if (const auto* tween = dynamic_cast<const Tween*>(component); tween && tween->target() == &object)
                tweens.push_back(tween);
        }
    };
    take(object);
    for (const Object* child : object.children()) take(*child);
    return tweens;
}

// A control that pulses is taken at the largest it swells to, so that its pulse neither brings up nor holds back a
// name.
Rect AtItsLargest(const Object& object, Rect area) {
    for (const Tween* tween : TweensOf(object)) {
        if (!tween->playing() || tween->loop == Tween::Loop::kOnce || tween->property != Tween::Property::kScale ||
            object.scale.x <= 0 || object.scale.y <= 0)
            continue;
        const Vec2 largest{std::max({tween->from.x, tween->to.x, object.scale.x}) / object.scale.x,
                           std::max({tween->from.y, tween->to.y, object.scale.y}) / object.scale.y};
        const Vec2 centre = (area.min + area.max) / 2;
        const Vec2 half = (area.max - area.min) / 2;
        area = {centre - half * largest, centre + half * largest};
    }
    return area;
}

// A name that bobs is taken over all the room it bobs through, so that it is not held back and shown again as it
// goes.
Rect AtItsReach(const Object& object, Rect area) {
    for (const Tween* tween : TweensOf(object)) {
        if (!tween->playing() || tween->loop == Tween::Loop::kOnce || tween->property != Tween::Property::kPosition)
            continue;
        // A widget's move counts from its place in the layout.
        const Widget* widget = object.Get<Widget>();
        const Vec2 now = widget ? widget->offset() : object.position.xy();
        const Vec2 scale = object.parent() ? object.parent()->WorldTransform().scale : Vec2{1, 1};
        const Vec2 from = (tween->from - now) * scale;
        const Vec2 to = (tween->to - now) * scale;
        area = {area.min + Vec2{std::min({from.x, to.x, 0.f}), std::min({from.y, to.y, 0.f})},
                area.max + Vec2{std::max({from.x, to.x, 0.f}), std::max({from.y, to.y, 0.f})}};
    }
    return area;
}

void CollectControls(const Object& object, std::vector<Rect>& controls) {
    if (!IsSeen(object)) return;
    // What takes taps, and a plate that is read, such as the clock or a button's caption.
    if (const Widget* widget = object.Get<Widget>(); widget && (widget->Responds() || widget->background())) {
        const Rect area = AtItsLargest(object, object.WorldRect());
        controls.push_back({area.min - kMargin, area.max + kMargin});
    }
    for (const Object* child : object.children()) CollectControls(*child, controls);
}

// The map's own names are held back by their alpha, so that alone does not hide them here. A badge on the map, such
// as a building's sign of goods to collect, a level drawn on its own plate or a help button, counts as a name: it is
// a widget that draws a plate of its own, where the buildings themselves draw none.
void CollectNames(Object& object, std::vector<Name>& names) {
    if (!object.active()) return;
    if (const Widget* badge = object.Get<Widget>(); badge && badge->background() && !object.Get<Label>()) {
        if (std::ranges::none_of(names, [&](const Name& name) { return name.plate == &object; }))
            names.push_back({&object, AtItsReach(object, object.WorldRect())});
        return;
    }
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty()) {
        Object* plate = &object;
        // A name drawn on a plate, such as a building's with its level, goes with its plate.
        if (Object* parent = object.parent()) {
            if (const Widget* holder = parent->Get<Widget>(); holder && holder->background() && !holder->Responds())
                plate = parent;
        }
        if (std::ranges::none_of(names, [&](const Name& name) { return name.plate == plate; }))
            names.push_back({plate, plate->WorldRect()});
        return;
    }
    for (Object* child : object.children()) CollectNames(*child, names);
}

bool Whole(const Rect& name, const Rect& screen) { return screen.Contains(name.min) && screen.Contains(name.max); }

Rect Moved(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

// From where it stands now, unless it is on its way there. True when it sets out.
bool FadeTo(Object& plate, float alpha) {
    const Tween* fading = nullptr;
    for (Component* component : plate.components()) {
        if (const auto* tween = dynamic_cast<const Tween*>(component);
            tween && tween->property == Tween::Property::kAlpha)
            fading = tween;
    }
    const bool on_its_way = fading && fading->playing() ? fading->to.x == alpha : plate.alpha == alpha;
    if (!on_its_way) Tween::Start(plate, Tween::Property::kAlpha, {alpha, 0}, kFadeSeconds);
    return !on_its_way;
}

}  // namespace

std::vector<Rect> Controls() {
    std::vector<Rect> controls;
    for (const char* name : kScreenControls) {
        if (const Object* hud = Object::Find(name)) CollectControls(*hud, controls);
    }
    // The bar's own rectangle runs down the side of the screen; its rows are what it shows.
    if (const Object* bars = Object::Find("TopBar"); bars && IsSeen(*bars)) {
        for (const Object* row : bars->children()) {
            if (const Rect area = row->WorldRect(); IsSeen(*row))
                controls.push_back({area.min - kMargin, area.max + kMargin});
        }
    }
    return controls;
}

std::vector<Name> On(Object& map) {
    std::vector<Name> names;
    CollectNames(map, names);
    return names;
}

bool StandsClear(const Rect& name, const Rect& screen, const std::vector<Rect>& controls) {
    return Whole(name, screen) && std::ranges::none_of(controls, [&](const Rect& c) { return c.Overlaps(name); });
}

bool HoldBack(Object& map, const std::vector<Rect>& controls) {
    ++walks;
    const Rect screen = Rect::Around({}, CurrentView().size);
    bool changed = false;
    for (const Name& name : On(map)) {
        // One wholly out of sight is left as it is, to show when it comes into view.
        if (!screen.Overlaps(name.area)) continue;
        changed |= FadeTo(*name.plate, StandsClear(name.area, screen, controls) ? 1.f : 0.f);
    }
    return changed;
}

uint64_t Walks() { return walks; }

Vec2 ClearestMove(const Rest& rest) {
    // Of each name, the controls that it could meet within the moves tried.
    struct Kept {
        Rect area;
        std::vector<Rect> controls;
    };
    // Of the names that need not show, those that no move brings into view are left out.
    const auto keep = [&](const std::vector<Rect>& names, bool must_show) {
        std::vector<Kept> kept;
        for (const Rect& area : names) {
            const Rect reached{area.min - rest.within, area.max + rest.within};
            if (!must_show && !rest.screen.Overlaps(reached)) continue;
            Kept& each = kept.emplace_back(Kept{area, {}});
            std::ranges::copy_if(rest.controls, std::back_inserter(each.controls),
                                 [&](const Rect& c) { return c.Overlaps(reached); });
        }
        return kept;
    };
    const std::array<std::vector<Kept>, 3> tiers{keep(rest.own, true), keep(rest.near, false),
                                                 keep(rest.others, false)};

    std::vector<Vec2> tries;
    for (float x = -rest.within.x; x <= rest.within.x; x += rest.step) {
        for (float y = -rest.within.y; y <= rest.within.y; y += rest.step) tries.push_back({x, y});
    }
    std::ranges::stable_sort(tries, {}, &Vec2::Length);
    const auto allowed = [&](Vec2 move) {
        return Vec2{std::clamp(move.x, rest.allowed.min.x, rest.allowed.max.x),
                    std::clamp(move.y, rest.allowed.min.y, rest.allowed.max.y)};
    };

    // How many names of each kind are not clear, the target's own first; INT_MAX where the target leaves the view.
    // Of the other names, one that the screen would show whole but for a control weighs more than one that runs off
    // the screen's edge with its building: a building in full view goes without its name only where no place clears
    // it.
    using Count = std::array<int, 4>;
    constexpr Count kWorst{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    std::pair<Vec2, Count> best{allowed({}), kWorst};
    const auto count_at = [&](Vec2 move) {
        if (rest.target && !rest.well_in_view.Contains(*rest.target + move)) return kWorst;
        Count count{};
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            for (const Kept& name : tiers[tier]) {
                const Rect shown = Moved(name.area, move);
                // The target's own names must show; the others only where the screen shows any of them.
                if (tier > 0 && !rest.screen.Overlaps(shown)) continue;
                if (!StandsClear(shown, rest.screen, name.controls))
                    ++count[tier < 2 || Whole(shown, rest.screen) ? tier : 3];
                // Already worse than the best so far.
                if (std::ranges::lexicographical_compare(best.second, count)) return kWorst;
            }
        }
        return count;
    };
    constexpr Count kClear{};
    best.second = count_at(best.first);
    for (const Vec2 offset : tries) {
        if (best.second == kClear) break;
        const Vec2 move = allowed(offset);
        if (const Count count = count_at(move); count < best.second) best = {move, count};
    }
    return best.first;
}

}  // namespace ostrevan::NamesUnderControls
