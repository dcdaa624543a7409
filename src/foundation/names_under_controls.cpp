#include "foundation/names_under_controls.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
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

// A control that pulses is taken at the largest it swells to, and so is a plate on one, such as a button's caption,
// which swells with it: the pulse neither brings up nor holds back a name.
Rect AtItsLargest(const Object& object, Rect area) {
    for (const Object* swelling = &object; swelling; swelling = swelling->parent()) {
        for (const Tween* tween : TweensOf(*swelling)) {
            if (!tween->playing() || tween->loop == Tween::Loop::kOnce || tween->property != Tween::Property::kScale ||
                swelling->scale.x <= 0 || swelling->scale.y <= 0)
                continue;
            const Vec2 largest{std::max({tween->from.x, tween->to.x, swelling->scale.x}) / swelling->scale.x,
                               std::max({tween->from.y, tween->to.y, swelling->scale.y}) / swelling->scale.y};
            const Vec2 centre = swelling->WorldRect().centre();
            area = {centre + (area.min - centre) * largest, centre + (area.max - centre) * largest};
        }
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

// A name that may stand at another side of its building remembers where its layout set it, and which of its places
// it stands at now and is to stand at.
class NameBeside final : public Component {
public:
    explicit NameBeside(Vec2 own) : own(own) {}

    Vec2 own;  // its offset in the layout
    size_t at = 0;
    std::optional<size_t> going;
};

// The building of a name that its layout sets at one of the building's edges, as a building's name stands at its
// foot: a text, or a plate with texts on it, on something that takes taps. Null for any other name, and for a badge.
const Object* BuildingOf(const Object& plate) {
    const Widget* name = plate.Get<Widget>();
    const Object* building = plate.parent();
    const Widget* holder = building ? building->Get<Widget>() : nullptr;
    if (!name || !holder || !holder->Responds() || !name->box().free) return nullptr;
    if (!plate.Get<Label>() && std::ranges::none_of(plate.children(), [](const Object* c) { return c->Get<Label>(); }))
        return nullptr;
    const Vec2 anchor = name->box().anchor;
    return std::abs(anchor.x) == 1 || std::abs(anchor.y) == 1 ? building : nullptr;
}

Rect Moved(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

// Its own place, then that place turned over the building's middle to its top, then just outside the building's left
// and right edges, halfway up, and last just over its top, where a control reaches up to the building's roof but
// leaves room above it.
Places PlacesOf(const Object& plate) {
    const Rect now = plate.WorldRect();
    const Object* building = BuildingOf(plate);
    if (!building) return {now};
    const NameBeside* beside = plate.Get<NameBeside>();
    const Vec2 scale = building->WorldTransform().scale;
    const Rect own = beside ? Moved(now, (beside->own - plate.Get<Widget>()->offset()) * scale) : now;
    const Rect around = building->WorldRect();
    const Vec2 size = own.size();
    const Vec2 middle = around.centre();
    return {own, Rect::Around({own.centre().x, 2 * middle.y - own.centre().y}, size),
            Rect::Around({around.min.x - size.x / 2, middle.y}, size),
            Rect::Around({around.max.x + size.x / 2, middle.y}, size),
            Rect::Around({own.centre().x, around.max.y + size.y / 2}, size)};
}

// The map's own names are held back by their alpha, so that alone does not hide them here. A badge on the map, such
// as a building's sign of goods to collect, a level drawn on its own plate or a help button, counts as a name: it is
// a widget that draws a plate of its own, where the buildings themselves draw none.
void CollectNames(Object& object, std::vector<Name>& names) {
    if (!object.active()) return;
    if (const Widget* badge = object.Get<Widget>(); badge && badge->background() && !object.Get<Label>()) {
        if (std::ranges::none_of(names, [&](const Name& name) { return name.plate == &object; })) {
            const Rect area = AtItsReach(object, object.WorldRect());
            names.push_back({&object, area, BuildingOf(object) ? PlacesOf(object) : Places{area}});
        }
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
            names.push_back({plate, plate->WorldRect(), PlacesOf(*plate)});
        return;
    }
    for (Object* child : object.children()) CollectNames(*child, names);
}

// Which of its places each name takes: its own where that stands clear, else the first of its others that stands
// clear and covers neither a name that shows nor anything taken already; none where no place does.
struct Arrangement {
    std::vector<std::optional<size_t>> at;
    std::vector<Rect> taken;
    std::vector<size_t> beside;  // those whose own places are not clear but another is

    // `place(i, k)` is the k-th place of the i-th name, and `clear(i, area)` whether that name would stand clear
    // there; `none(i)` is told of each name that takes no place, and may answer false to stop there. False when
    // stopped.
    template <class Place, class Clear, class None>
    bool Make(const std::vector<size_t>& counts, std::span<const Rect> kept, const Place& place, const Clear& clear,
              const None& none) {
        at.assign(counts.size(), std::nullopt);
        taken.assign(kept.begin(), kept.end());
        beside.clear();
        for (size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] == 0) continue;
            if (const Rect own = place(i, 0); clear(i, own)) {
                at[i] = 0;
                taken.push_back(own);
                continue;
            }
            bool elsewhere = false;
            for (size_t k = 1; k < counts[i] && !elsewhere; ++k) elsewhere = clear(i, place(i, k));
            if (elsewhere)
                beside.push_back(i);
            else if (!none(i))
                return false;
        }
        for (const size_t i : beside) {
            for (size_t k = 1; k < counts[i] && !at[i]; ++k) {
                const Rect other = place(i, k);
                if (clear(i, other) && std::ranges::none_of(taken, [&](const Rect& t) { return t.Overlaps(other); })) {
                    at[i] = k;
                    taken.push_back(other);
                }
            }
            if (!at[i] && !none(i)) return false;
        }
        return true;
    }
};

bool Whole(const Rect& name, const Rect& screen) { return screen.Contains(name.min) && screen.Contains(name.max); }

const Tween* FadeOf(const Object& plate) {
    const Tween* fading = nullptr;
    for (const Component* component : plate.components()) {
        if (const auto* tween = dynamic_cast<const Tween*>(component);
            tween && tween->property == Tween::Property::kAlpha)
            fading = tween;
    }
    return fading && fading->playing() ? fading : nullptr;
}

// From where it stands now, unless it is on its way there; `then` once it is there. True when it sets out.
bool FadeTo(Object& plate, float alpha, std::function<void()> then = {}) {
    const Tween* fading = FadeOf(plate);
    const bool on_its_way = fading ? fading->to.x == alpha : plate.alpha == alpha;
    if (!on_its_way) Tween::Start(plate, Tween::Property::kAlpha, {alpha, 0}, kFadeSeconds).on_finish = std::move(then);
    return !on_its_way;
}

// Moves a name that may stand beside its building to the place it is to take, and shows it there.
void TakePlace(Object& plate, NameBeside& beside, const Places& places) {
    if (!beside.going || *beside.going == beside.at) return;
    Widget& widget = *plate.Get<Widget>();
    const Vec2 scale = plate.parent()->WorldTransform().scale;
    const Vec2 by = places[*beside.going].centre() - places[0].centre();
    widget.MoveTo(beside.own + Vec2{by.x / scale.x, by.y / scale.y});
    beside.at = *beside.going;
    FadeTo(plate, 1);
}

// Shows the name at the place chosen for it, or holds it back where there is none: one that is to move fades out
// where it stands, moves and fades in. True when it set out to fade or moved.
bool ShowAt(Object& plate, const Places& places, std::optional<size_t> place) {
    NameBeside* beside = plate.Get<NameBeside>();
    if (!beside && places.size() > 1 && place && *place > 0)
        beside = &plate.Add<NameBeside>(plate.Get<Widget>()->offset());
    if (!beside) return FadeTo(plate, place ? 1.f : 0.f);
    beside->going = place;
    if (!place) return FadeTo(plate, 0);
    if (*place == beside->at) return FadeTo(plate, 1);
    if (plate.alpha == 0 && !FadeOf(plate)) {
        TakePlace(plate, *beside, places);
        return true;
    }
    // Where it stands now once it has faded out, if it is still to move by then.
    return FadeTo(plate, 0, [&plate, beside, places] { TakePlace(plate, *beside, places); });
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

bool HoldBack(Object& map, const std::vector<Rect>& controls, const std::vector<Rect>& taken) {
    ++walks;
    const Rect screen = Rect::Around({}, CurrentView().size);
    // One wholly out of sight is left as it is, to show when it comes into view.
    std::vector<Name> names = On(map);
    std::erase_if(names, [&](const Name& name) {
        return std::ranges::none_of(name.places, [&](const Rect& place) { return screen.Overlaps(place); });
    });
    std::vector<size_t> counts;
    for (const Name& name : names) counts.push_back(name.places.size());
    Arrangement arranged;
    arranged.Make(
        counts, taken, [&](size_t i, size_t k) { return names[i].places[k]; },
        [&](size_t, const Rect& area) { return StandsClear(area, screen, controls); }, [](size_t) { return true; });
    bool changed = false;
    for (size_t i = 0; i < names.size(); ++i) changed |= ShowAt(*names[i].plate, names[i].places, arranged.at[i]);
    return changed;
}

uint64_t Walks() { return walks; }

Rect Reach(const Object& object) { return AtItsReach(object, AtItsLargest(object, object.WorldRect())); }

Vec2 ClearestMove(const Rest& rest) {
    // Of each name, its places and the controls that it could meet at them within the moves tried.
    struct Kept {
        const Places* places;
        std::vector<Rect> controls;
        size_t tier;
    };
    // Of the names that need not show, those that no move brings into view are left out.
    std::vector<Kept> kept;
    const auto keep = [&](const std::vector<Places>& names, size_t tier) {
        for (const Places& places : names) {
            if (places.empty()) continue;
            const auto reached = [&](const Rect& area) { return Rect{area.min - rest.within, area.max + rest.within}; };
            if (tier > 0 &&
                std::ranges::none_of(places, [&](const Rect& p) { return rest.screen.Overlaps(reached(p)); }))
                continue;
            Kept& each = kept.emplace_back(Kept{&places, {}, tier});
            std::ranges::copy_if(rest.controls, std::back_inserter(each.controls), [&](const Rect& c) {
                return std::ranges::any_of(places, [&](const Rect& p) { return c.Overlaps(reached(p)); });
            });
        }
    };
    keep(rest.own, 0);
    keep(rest.near, 1);
    keep(rest.others, 2);
    std::vector<size_t> counts;
    for (const Kept& name : kept) counts.push_back(name.places->size());

    std::vector<Vec2> tries;
    for (float x = -rest.within.x; x <= rest.within.x; x += rest.step) {
        for (float y = -rest.within.y; y <= rest.within.y; y += rest.step) tries.push_back({x, y});
    }
    std::ranges::stable_sort(tries, {}, &Vec2::Length);
    const auto allowed = [&](Vec2 move) {
        return Vec2{std::clamp(move.x, rest.allowed.min.x, rest.allowed.max.x),
                    std::clamp(move.y, rest.allowed.min.y, rest.allowed.max.y)};
    };

    // How many names of each kind have no place, the target's own first; INT_MAX where the target leaves the view.
    // Of the other names, one that the screen would show whole at its own place but for a control weighs more than one
    // that runs off the screen's edge with its building: a building in full view goes without its name only where no
    // place clears it. Last, how many stand away from their own places on the screen, so that a name moves only where
    // no rest near enough leaves it where it is; one whose own place is out of sight is not held back for that.
    using Count = std::array<int, 5>;
    constexpr Count kWorst{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    std::pair<Vec2, Count> best{allowed({}), kWorst};
    Arrangement arranged;
    const auto count_at = [&](Vec2 move) {
        if (rest.target && !rest.well_in_view.Contains(*rest.target + move)) return kWorst;
        const auto place = [&](size_t i, size_t k) { return Moved((*kept[i].places)[k], move); };
        Count count{};
        const auto none = [&](size_t i) {
            const Rect own = place(i, 0);
            const size_t tier = kept[i].tier;
            // The target's own names must show; the others only where the screen shows any of them.
            if (tier > 0 && !rest.screen.Overlaps(own)) return true;
            ++count[tier < 2 || Whole(own, rest.screen) ? tier : 3];
            // Already worse than the best so far.
            return !std::ranges::lexicographical_compare(best.second, count);
        };
        const bool whole = arranged.Make(
            counts, {}, place,
            [&](size_t i, const Rect& area) { return StandsClear(area, rest.screen, kept[i].controls); }, none);
        if (!whole) return kWorst;
        count[4] = static_cast<int>(std::ranges::count_if(arranged.beside, [&](size_t i) {
            return arranged.at[i].has_value() && rest.screen.Overlaps(place(i, 0));
        }));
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
