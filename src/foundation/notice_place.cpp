#include "foundation/notice_place.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/view.h"
#include "engine/window.h"
#include "foundation/names_under_controls.h"

namespace ostrevan::NoticePlace {
namespace {

// Another notice under this one would be two in one place: worse than any text hidden.
constexpr int kNoticeWeight = 1000;
constexpr float kEdge = 4;
constexpr float kStep = 4;
// How often a notice that is shown looks again at what lies behind it.
constexpr float kLookAgainSeconds = 0.2f;

std::vector<Handle<Object>>& Notices() {
    static std::vector<Handle<Object>> notices;
    return notices;
}

bool IsSeen(const Object& object) { return object.active() && object.alpha > 0; }

bool Holds(const Object& ancestor, const Object* object) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

const Object& RootOf(const Object& object) {
    const Object* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

void CollectReadable(Object& object, std::vector<Rect>& areas) {
    // A window's own name the player knows already: a notice may stand on it.
    if (!IsSeen(object) || object.name() == "window_title") return;
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty()) {
        areas.push_back(object.WorldRect());
    } else if (const Widget* widget = object.Get<Widget>(); widget && widget->Responds()) {
        areas.push_back(object.WorldRect());
    }
    for (Object* child : object.children()) CollectReadable(*child, areas);
}

// What a box could lie over: the texts and controls of the open windows but its own, and the other notices shown.
struct Behind {
    std::vector<Rect> readable;
    std::vector<Rect> notices;
    bool operator==(const Behind&) const = default;
};

// The names that a map under a camera shows on the screen, such as those of the cities around on the world map.
void CollectMapNames(Object& object, const Rect& screen, std::vector<Rect>& areas) {
    if (!IsSeen(object)) return;
    if (object.Get<Camera>()) {
        for (const NamesUnderControls::Name& name : NamesUnderControls::On(object)) {
            if (IsSeen(*name.plate) && screen.Overlaps(name.area)) areas.push_back(name.area);
        }
        return;
    }
    for (Object* child : object.children()) CollectMapNames(*child, screen, areas);
}

// With `map_names`, the names on the map count too where no window stands over it. They pass under a notice as the
// map is dragged, so only where the notice first stands.
Behind BehindOf(const Object& box, bool map_names = false) {
    Behind behind;
    const Object& own_root = RootOf(box);
    bool window_open = false;
    for (Object* root : Stage::Current().roots()) {
        if (root == &own_root || !IsSeen(*root) || !root->Get<WindowBase>()) continue;
        CollectReadable(*root, behind.readable);
        window_open = true;
    }
    if (map_names && !window_open) {
        const Rect screen = Rect::Around({}, CurrentView().size);
        for (Object* root : Stage::Current().roots()) {
            if (root != &own_root) CollectMapNames(*root, screen, behind.readable);
        }
    }
    for (const Handle<Object>& notice : Notices()) {
        if (!notice || notice.Is(&box) || !IsSeen(*notice) || Holds(box, notice.get())) continue;
        bool shown = true;
        for (const Object* up = notice->parent(); up; up = up->parent()) shown = shown && IsSeen(*up);
        if (shown) behind.notices.push_back(notice->WorldRect());
    }
    return behind;
}

int HiddenBy(const Behind& behind, const Rect& area) {
    int hidden = 0;
    for (const Rect& other : behind.notices) hidden += other.Overlaps(area) ? kNoticeWeight : 0;
    for (const Rect& text : behind.readable) hidden += text.Overlaps(area) ? 1 : 0;
    return hidden;
}

Spot Search(const Object& box, const Behind& behind) {
    const Vec2 size = box.size;
    const Rect screen = Rect::Around({}, CurrentView().size);
    const Vec2 now = box.WorldRect().centre();
    const auto hidden_at = [&](Vec2 centre) { return HiddenBy(behind, Rect::Around(centre, size)); };
    Spot best{now, hidden_at(now)};
    const float half_room_x = std::max(0.f, (screen.size().x - size.x) / 2 - kEdge);
    const float half_room_y = std::max(0.f, (screen.size().y - size.y) / 2 - kEdge);
    // From the middle out, and right up to the edges, where a bar above a window's page may leave just room.
    const auto steps = [](float half_room) {
        std::vector<float> at{0};
        for (float d = kStep; d < half_room; d += kStep) at.insert(at.end(), {d, -d});
        if (half_room > 0) at.insert(at.end(), {half_room, -half_room});
        return at;
    };
    for (const float x : steps(half_room_x)) {
        for (const float y : steps(half_room_y)) {
            const Vec2 centre{x, y};
            const int hidden = hidden_at(centre);
            if (hidden < best.hidden ||
                (hidden == best.hidden && (centre - now).Length() < (best.centre - now).Length())) {
                best = {centre, hidden};
            }
        }
    }
    return best;
}

// Until the box is no longer shown: when what lies behind it has changed and it now hides something, it moves to the
// place that hides the fewest, which may be where it is.
Routine KeepingClear(Handle<Object> box, Behind searched) {
    for (;;) {
        co_await Seconds(kLookAgainSeconds);
        if (!box || !IsSeen(*box)) co_return;
        Behind behind = BehindOf(*box);
        if (behind == searched) continue;
        searched = std::move(behind);
        // At its full size, which a tween that grows it has not reached yet.
        if (HiddenBy(searched, Rect::Around(box->WorldRect().centre(), box->size)) > 0) {
            MoveTo(*box, Search(*box, searched));
        }
    }
}

}  // namespace

Spot Find(Object& box) {
    std::erase_if(Notices(), [](const Handle<Object>& notice) { return !notice; });
    if (std::ranges::none_of(Notices(), [&](const Handle<Object>& notice) { return notice.Is(&box); }))
        Notices().emplace_back(&box);
    return Search(box, BehindOf(box, true));
}

void MoveTo(Object& box, const Spot& spot) {
    Widget* widget = box.Get<Widget>();
    if (!widget) return;
    const Vec2 slot = box.WorldRect().centre() - widget->offset();
    widget->MoveTo(spot.centre - slot);
}

void Place(Widget& box) {
    MoveTo(box.object(), Find(box.object()));
    box.StartRoutine("KeepClear", KeepingClear(Handle<Object>(&box.object()), BehindOf(box.object())));
}

}  // namespace ostrevan::NoticePlace
