#include "foundation/notice_place.h"

#include <algorithm>
#include <array>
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
// The room kept between a notice over a row and the row's texts beside it.
constexpr float kClearOfText = 3;
constexpr float kStep = 4;
// How often a notice that is shown looks again at what lies behind it.
constexpr float kLookAgainSeconds = 0.2f;
// The narrower shapes tried, as shares of the notice's own width: few, since each is a search of the whole screen.
constexpr std::array kNarrower = {0.8f, 0.6f, 0.45f, 0.3f};
// Those are looked for on a coarser grid: a narrow box has room to spare beside what it keeps clear of.
constexpr float kNarrowerStep = 3 * kStep;

// The widest each notice may be by its layout.
struct Width {
    Handle<Object> box;
    float most;
};
std::vector<Width>& Widths() {
    static std::vector<Width> widths;
    return widths;
}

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

// What a box could lie over: the texts and controls of the open windows but its own, and the other notices shown.
struct Behind {
    std::vector<Rect> readable;
    // Controls that hold other controls, such as a list's rows with their buttons: the player finds them by what they
    // show, so that their bare stretch between texts and buttons may be covered where nothing else can be.
    std::vector<Rect> holders;
    std::vector<Rect> notices;
    bool operator==(const Behind&) const = default;
};

bool Responds(const Object& object) {
    const Widget* widget = object.Get<Widget>();
    return widget && widget->Responds();
}

bool HoldsAControl(const Object& object) {
    return std::ranges::any_of(object.children(), [](const Object* child) {
        return IsSeen(*child) && (Responds(*child) || HoldsAControl(*child));
    });
}

void CollectReadable(Object& object, Behind& behind) {
    // A window's own name the player knows already: a notice may stand on it.
    if (!IsSeen(object) || object.name() == "window_title") return;
    // Of a label, only where its text is printed: the rest of its box, such as a row's name that grows to the row's
    // buttons, holds nothing to read.
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty()) {
        behind.readable.push_back(object.WorldTransform().ToWorld(label->TextRect()));
    } else if (Responds(object)) {
        (HoldsAControl(object) ? behind.holders : behind.readable).push_back(object.WorldRect());
    }
    for (Object* child : object.children()) CollectReadable(*child, behind);
}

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
        CollectReadable(*root, behind);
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

// Without `holders`, only what those hold counts, and the box keeps some room from the texts beside it. The count
// stops once it passes `enough`: a place that hides more than the best one found is not looked at further.
int HiddenBy(const Behind& behind, const Rect& area, bool holders = true, int enough = INT_MAX) {
    int hidden = 0;
    for (const Rect& other : behind.notices) hidden += other.Overlaps(area) ? kNoticeWeight : 0;
    if (hidden > enough) return hidden;
    const Vec2 room = holders ? Vec2{} : Vec2{kClearOfText, kClearOfText};
    const Rect kept{area.min - room, area.max + room};
    for (const Rect& text : behind.readable) {
        if (text.Overlaps(kept) && ++hidden > enough) return hidden;
    }
    if (!holders) return hidden;
    for (const Rect& holder : behind.holders) {
        if (holder.Overlaps(area) && ++hidden > enough) return hidden;
    }
    return hidden;
}

Spot Search(const Object& box, const Behind& behind, bool holders = true, float step = kStep) {
    const Vec2 size = box.size;
    const Rect screen = Rect::Around({}, CurrentView().size);
    const Vec2 now = box.WorldRect().centre();
    Spot best{now, HiddenBy(behind, Rect::Around(now, size), holders)};
    const auto hidden_at = [&](Vec2 centre) {
        return HiddenBy(behind, Rect::Around(centre, size), holders, best.hidden);
    };
    const float half_room_x = std::max(0.f, (screen.size().x - size.x) / 2 - kEdge);
    const float half_room_y = std::max(0.f, (screen.size().y - size.y) / 2 - kEdge);
    // From the middle out, and right up to the edges, where a bar above a window's page may leave just room.
    const auto steps = [step](float half_room) {
        std::vector<float> at{0};
        for (float d = step; d < half_room; d += step) at.insert(at.end(), {d, -d});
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

// The place that hides the fewest, at the box's own width or, where every place there hides something, narrower: the
// same words wrapped over more lines may fit beside what is to be read. Where none of those hides nothing, the bare
// stretch of a row may be covered, as long as its texts and buttons are not. The box is left at the width chosen.
Spot Fit(Widget& widget, const Behind& behind) {
    Object& box = widget.object();
    // Each time from its own width: a narrower one chosen before does not stay.
    auto own = std::ranges::find_if(Widths(), [&](const Width& each) { return each.box.Is(&box); });
    if (own == Widths().end()) {
        std::erase_if(Widths(), [](const Width& each) { return !each.box; });
        own = Widths().insert(Widths().end(), {Handle<Object>(&box), widget.EditBox().width.most});
    }
    const float most = own->most;
    const auto narrow_to = [&](float width) {
        Box::Length& length = widget.EditBox().width;
        length.most = std::max(width, length.least);
        widget.Reflow();
    };
    narrow_to(most);
    const float widest = box.size.x;
    std::vector<float> widths{most};
    for (const float share : kNarrower) widths.push_back(widest * share);
    Spot best = Search(box, behind);
    float chosen = most;
    for (const bool holders : {true, false}) {
        for (const float width : widths) {
            if (best.hidden == 0) break;
            narrow_to(width);
            const Spot spot = Search(box, behind, holders, kNarrowerStep);
            if (spot.hidden < best.hidden && (holders || spot.hidden == 0)) {
                best = spot;
                chosen = width;
            }
        }
    }
    narrow_to(chosen);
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
        // At its full size, which a tween that grows it has not reached yet. One that stands on the bare stretch of a
        // row, since nothing else would do, stays while it hides nothing there.
        if (HiddenBy(searched, Rect::Around(box->WorldRect().centre(), box->size), false) > 0) {
            if (Widget* widget = box->Get<Widget>()) MoveTo(*box, Fit(*widget, searched));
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
    Find(box.object());
    MoveTo(box.object(), Fit(box, BehindOf(box.object(), true)));
    box.StartRoutine("KeepClear", KeepingClear(Handle<Object>(&box.object()), BehindOf(box.object())));
}

}  // namespace ostrevan::NoticePlace
