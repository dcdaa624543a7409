#include "foundation/notice_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "engine/view.h"
#include "engine/window.h"
#include "foundation/names_under_controls.h"

namespace ostrevan::NoticePlace {
namespace {

constexpr float kEdge = 4;
// The room kept between a notice over a row and the row's texts beside it, and that a notice keeps, where it can,
// between itself and whatever stands beside it.
constexpr float kClearOfText = 3;
constexpr float kStep = 4;
// How often a notice that is shown looks again at what lies behind it.
constexpr float kLookAgainSeconds = 0.2f;
// The narrower shapes tried, as shares of the notice's own width: few, since each is a search of the whole screen.
constexpr std::array kNarrower = {0.8f, 0.6f, 0.45f, 0.3f};
// Those are looked for on a coarser grid: a narrow box has room to spare beside what it keeps clear of.
constexpr float kNarrowerStep = 3 * kStep;
// How closely the narrowest shape that breaks none of the notice's words is found, as halvings of the gap between two
// of those shapes: each is a layout of the box, not a search.
constexpr int kHalvings = 6;
// The most heights where the box meets a thing that are tried beside the grid's, each also with room kept from the
// thing: a screen with more is crowded with small texts, where no gap between two of them is worth the search.
constexpr size_t kMostFlush = 48;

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

uint64_t weighings = 0;

std::vector<Handle<Object>>& Arrows() {
    static std::vector<Handle<Object>> arrows;
    return arrows;
}

struct Marked {
    Handle<Object> picture;
    Mark mark;
};
std::vector<Marked>& Pictures() {
    static std::vector<Marked> pictures;
    return pictures;
}

bool IsSeen(const Object& object) { return object.active() && object.alpha > 0; }

// Seen with everything that holds it.
bool IsShown(const Object& object) {
    for (const Object* up = &object; up; up = up->parent()) {
        if (!IsSeen(*up)) return false;
    }
    return true;
}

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

// A plate that a window draws, such as its frame, and the depth at which it is drawn.
struct Panel {
    Rect area;
    double depth;
};

// What a box could lie over: the texts, icons and controls of the open windows but its own and of the main screen,
// and the other notices shown.
struct Behind {
    std::vector<Rect> notices;
    std::vector<Rect> controls;
    // Controls that hold other controls, such as a list's rows with their buttons, and the rows of a list that take a
    // tap themselves: the player finds them by what they show, so that their bare stretch between texts and buttons
    // may be covered where nothing else can be.
    std::vector<Rect> holders;
    std::vector<Rect> texts;
    std::vector<Rect> titles;
    // The names on a map under no window.
    std::vector<Rect> names;
    // Where the open windows stand, and those of them that opened under the box once it was shown: it stands off
    // these where the screen has room, rather than on their bare ground beside what they show.
    std::vector<Rect> frames;
    std::vector<Rect> opened;
    // What the open windows draw as their panels, each with the depth at which it is drawn: a box that lies across the
    // edge of one, where no panel in front hides that edge, seems to belong to that window and to the ground beside it
    // at once.
    std::vector<Panel> panels;
};

// Whether the things behind stand where they stood, but for a shift too small to see: what swells or bobs in place is
// taken over all its room, and working that out as it goes leaves such a shift.
bool Same(const Behind& one, const Behind& other) {
    constexpr float kUnseen = 1.f / 64;
    const auto near = [](const Rect& a, const Rect& b) {
        return std::abs(a.min.x - b.min.x) < kUnseen && std::abs(a.min.y - b.min.y) < kUnseen &&
               std::abs(a.max.x - b.max.x) < kUnseen && std::abs(a.max.y - b.max.y) < kUnseen;
    };
    const auto same = [&](const std::vector<Rect>& a, const std::vector<Rect>& b) {
        return std::ranges::equal(a, b, near);
    };
    return same(one.notices, other.notices) && same(one.controls, other.controls) && same(one.holders, other.holders) &&
           same(one.texts, other.texts) && same(one.titles, other.titles) && same(one.names, other.names) &&
           same(one.frames, other.frames) && same(one.opened, other.opened) &&
           std::ranges::equal(one.panels, other.panels, [&](const Panel& a, const Panel& b) {
               return near(a.area, b.area) && a.depth == b.depth;
           });
}

// What a box hides at a place, kind by kind, each kind weighing more than any number of those after it. Another
// notice would be two in one place, worse than anything hidden; then a control that takes taps, the player's next
// step, a field or a button before a row of a list; then a text or an icon to read; then a window's title, which he has
// mostly read as he opened it, yet which may name what the window is about, such as the task that the guide sets next;
// and last a name on the map below, which passes under the box as the map moves; a window opened under the box weighs
// between those two. A box that lies across the edge of a window's panel weighs less than a text hidden, since a text
// covered is lost to the player while a box across a frame is only unclear about what it speaks of, and more than a
// title. Of two places that hide as much, the one with room around it is the better: a box set against a row's edge
// looks stuck to it. Bare ground with room around it costs nothing.
struct Cost {
    int notices = 0;
    int controls = 0;
    // The controls that hold others, such as a list's rows, each taken whole: the player finds one by what it shows,
    // so that a box over its bare stretch leaves it to be tapped, where one over a button or a field hides it.
    int rows = 0;
    int texts = 0;
    int edges = 0;
    int titles = 0;
    int windows = 0;
    int names = 0;
    // The things read or tapped that stand within the room kept around the box.
    int crowding = 0;
    auto operator<=>(const Cost&) const = default;
    // What it hides, however close the things beside it stand.
    Cost Hidden() const {
        Cost hidden = *this;
        hidden.crowding = 0;
        return hidden;
    }
    // Whether it hides anything that is to be read or tapped, a title included, or lies across a window's edge.
    bool HidesAnything() const { return HidesMore() || edges > 0 || titles > 0; }
    // Whether it stands on anything but bare ground or a name on the map.
    bool StandsOnAnything() const { return HidesAnything() || windows > 0; }
    // Whether it hides anything that is to be read or tapped but a title.
    bool HidesMore() const { return notices + controls + rows + texts > 0; }
};
constexpr Cost kWorst{.notices = 1 << 30};

// A place, and what a box hides there.
struct Found {
    Vec2 centre;
    Cost cost;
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

bool ShowsWords(const Object& object) {
    const Label* label = object.Get<Label>();
    return label && IsSeen(object) && !label->plain().empty();
}

// A row of a list, which the player finds by what it shows.
bool IsAListsRow(const Object& object) { return object.parent() && object.parent()->Get<ScrollView>(); }

// A picture set beside words, such as a reward's icon over its amount, is read with them.
bool IsAnIcon(const Object& object) {
    const Sprite* sprite = object.Get<Sprite>();
    return sprite && !sprite->sprite().empty() && object.parent() &&
           std::ranges::any_of(object.parent()->children(), [](const Object* other) { return ShowsWords(*other); });
}

void CollectReadable(Object& object, Behind& behind) {
    if (!IsSeen(object)) return;
    // A window's shade, which a tap beside the window closes it by, lies wherever the window does not: no control that
    // a notice could stand clear of.
    if (object.name() == "backdrop") return;
    // Of a label, only where its text is printed: the rest of its box, such as a row's name that grows to the row's
    // buttons, holds nothing to read. One drawn on its own plate, such as a list's header, is read with the plate, and
    // a bar, such as a countdown's, shows how far something has gone along its whole length.
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty()) {
        (object.name() == "window_title" ? behind.titles : behind.texts)
            .push_back(label->background() ? object.WorldRect() : object.WorldTransform().ToWorld(label->TextRect()));
    } else if (Responds(object)) {
        (HoldsAControl(object) || IsAListsRow(object) ? behind.holders : behind.controls).push_back(object.WorldRect());
    } else if (IsAListsRow(object)) {
        // Read whole, plate and all, though it takes no taps, such as a caravan's on the road.
        behind.holders.push_back(object.WorldRect());
    } else if (IsAnIcon(object)) {
        behind.texts.push_back(object.WorldTransform().ToWorld(object.Get<Sprite>()->ArtRect()));
    } else if (object.Get<ProgressBar>()) {
        behind.texts.push_back(object.WorldRect());
    }
    for (Object* child : object.children()) CollectReadable(*child, behind);
}

// Whether the rectangle lies wholly within another.
bool Within(const Rect& inner, const Rect& outer) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// What shows of the area beside a panel over it, where the panel covers it across one whole side.
Rect Uncovered(Rect area, const Rect& panel) {
    if (!area.Overlaps(panel)) return area;
    const bool across = panel.min.y <= area.min.y && panel.max.y >= area.max.y;
    const bool along = panel.min.x <= area.min.x && panel.max.x >= area.max.x;
    if (across && panel.min.x <= area.min.x)
        area.min.x = panel.max.x;
    else if (across && panel.max.x >= area.max.x)
        area.max.x = panel.min.x;
    else if (along && panel.min.y <= area.min.y)
        area.min.y = panel.max.y;
    else if (along && panel.max.y >= area.max.y)
        area.max.y = panel.min.y;
    return area;
}

// What a window draws as its panels: its frame, or where the frame is the bare screen under a shade that lets the
// screen through, the plates laid on it, such as the chat's column along one side. A bare frame under no such shade
// is taken whole, since such a window draws its own picture over the screen.
void CollectPanels(Object& root, std::vector<Panel>& panels) {
    const Object* frame = root.FindInside("frame");
    if (!frame || !IsSeen(*frame)) return;
    const auto add = [&](const Object& panel) { panels.push_back({panel.WorldRect(), panel.WorldTransform().z}); };
    if (const Widget* drawn = frame->Get<Widget>(); drawn && drawn->background()) return add(*frame);
    const Object* backdrop = root.FindInside("backdrop");
    const Widget* shade = backdrop && IsSeen(*backdrop) ? backdrop->Get<Widget>() : nullptr;
    if (!shade || !shade->fill() || shade->fill()->a == 0 || shade->fill()->a == 255) return add(*frame);
    for (const Object* plate : frame->children()) {
        const Widget* drawn = plate->Get<Widget>();
        if (IsSeen(*plate) && drawn && drawn->background()) add(*plate);
    }
}

// How many panels the area lies across, at an edge that no panel drawn in front of that one hides there.
int EdgesCrossed(const std::vector<Panel>& panels, const Rect& area) {
    int crossed = 0;
    for (const Panel& panel : panels) {
        const Rect& edge = panel.area;
        if (!area.Overlaps(edge) || Within(area, edge)) continue;
        // The stretch of each of the panel's four sides that runs through the area.
        const float bottom = std::max(edge.min.y, area.min.y);
        const float top = std::min(edge.max.y, area.max.y);
        const float left = std::max(edge.min.x, area.min.x);
        const float right = std::min(edge.max.x, area.max.x);
        std::vector<Rect> stretches;
        for (const float x : {edge.min.x, edge.max.x}) {
            if (x > area.min.x && x < area.max.x) stretches.push_back({{x, bottom}, {x, top}});
        }
        for (const float y : {edge.min.y, edge.max.y}) {
            if (y > area.min.y && y < area.max.y) stretches.push_back({{left, y}, {right, y}});
        }
        const auto hidden = [&](const Rect& stretch) {
            return std::ranges::any_of(
                panels, [&](const Panel& front) { return front.depth < panel.depth && Within(stretch, front.area); });
        };
        if (!std::ranges::all_of(stretches, hidden)) ++crossed;
    }
    return crossed;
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

// What an arrow points at, under its tip: of the things there, one that takes taps before one that does not, and the
// smaller before the larger, so that a plot counts rather than the map around it.
struct Pointed {
    const Object* arrow;
    Vec2 tip;
    const Object* found = nullptr;
    bool takes_taps = false;

    void Look(const Object& object) {
        if (!IsSeen(object) || &object == arrow) return;
        if (object.Get<Widget>() && object.WorldRect().Contains(tip)) {
            const bool taps = Responds(object);
            const auto area = [](const Object& each) { return each.size.x * each.size.y; };
            if (!found || (taps && !takes_taps) || (taps == takes_taps && area(object) < area(*found))) {
                found = &object;
                takes_taps = taps;
            }
        }
        for (const Object* child : object.children()) Look(*child);
    }
};

const Object* PointedAt(const Object& arrow) {
    Pointed pointed{&arrow, arrow.WorldTransform().origin};
    for (const Object* root : Stage::Current().roots()) pointed.Look(*root);
    return pointed.found;
}

// Where the guide's arrows shown stand, over all the room they bob through, and what they point at, each with the depth
// at which the arrow is drawn.
struct Guided {
    Rect area;
    double depth;
};
std::vector<Guided> ArrowsAndTheirTargets() {
    std::erase_if(Arrows(), [](const Handle<Object>& arrow) { return !arrow; });
    std::vector<Guided> areas;
    for (const Handle<Object>& arrow : Arrows()) {
        if (!IsShown(*arrow)) continue;
        const double depth = arrow->WorldTransform().z;
        for (const Object* drawn : arrow->children()) {
            if (IsSeen(*drawn)) areas.push_back({NamesUnderControls::Reach(*drawn), depth});
        }
        if (const Object* target = PointedAt(*arrow)) areas.push_back({target->WorldRect(), depth});
    }
    return areas;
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
        if (const Object* frame = root->FindInside("frame"); frame && IsSeen(*frame))
            behind.frames.push_back(frame->WorldRect());
        CollectPanels(*root, behind.panels);
    }
    // The main screen's controls and captions, wherever no window's panel stands over them: the shade of a window in
    // front holds their taps back only until the player closes it, and he reads them through it.
    const Rect screen = Rect::Around({}, CurrentView().size);
    // Not the box itself, which may be one of the main screen's own.
    const Rect own{box.WorldRect().min - Vec2{kEdge, kEdge}, box.WorldRect().max + Vec2{kEdge, kEdge}};
    // The guide's arrow is drawn in front of the windows it leads through, such as one that fills the screen with its
    // close control under the arrow: only a window in front of the arrow hides it. Of a control that a panel hides
    // along a whole side, such as the lord's bars along the top under the chat's column, only the rest shows.
    const auto keep = [&](const Rect& control, double depth) {
        if (Within(control, own)) return;
        Rect shown = control.Intersection(screen);
        for (const Panel& panel : behind.panels) {
            if (panel.depth >= depth) continue;
            if (Within(shown, panel.area)) return;
            shown = Uncovered(shown, panel.area);
        }
        behind.controls.push_back(shown);
    };
    constexpr double kUnderEveryWindow = std::numeric_limits<double>::infinity();
    for (const Rect& control : NamesUnderControls::Controls()) keep(control, kUnderEveryWindow);
    for (const auto& [area, depth] : ArrowsAndTheirTargets()) keep(area, depth);
    if (map_names && !window_open) {
        for (Object* root : Stage::Current().roots()) {
            if (root != &own_root) CollectMapNames(*root, screen, behind.names);
        }
        std::erase_if(Pictures(), [](const Marked& each) { return !each.picture; });
        for (const auto& [picture, mark] : Pictures()) {
            const Sprite* sprite = picture->Get<Sprite>();
            if (!sprite || !IsShown(*picture)) continue;
            const Rect art = picture->WorldTransform().ToWorld(sprite->ArtRect());
            if (screen.Overlaps(art)) (mark == Mark::kAsText ? behind.texts : behind.names).push_back(art);
        }
    }
    for (const Handle<Object>& notice : Notices()) {
        if (!notice || notice.Is(&box) || !IsSeen(*notice) || Holds(box, notice.get())) continue;
        if (IsShown(*notice)) behind.notices.push_back(notice->WorldRect());
    }
    return behind;
}

// What a box there hides. Without `holders`, only what those hold counts, and the box keeps some room from the texts
// beside it. The count stops once it passes `enough`: a place that hides more than the best one found is not looked
// at further.
Cost CostAt(const Behind& behind, const Rect& area, bool holders = true, const Cost& enough = kWorst) {
    Cost cost;
    const Vec2 room = holders ? Vec2{} : Vec2{kClearOfText, kClearOfText};
    const Rect kept{area.min - room, area.max + room};
    // From the heaviest kind to the lightest, so that the count stops early.
    const auto count = [&](const std::vector<Rect>& rects, const Rect& within, int& of_kind) {
        for (const Rect& rect : rects) {
            if (!rect.Overlaps(within)) continue;
            ++of_kind;
            if (cost > enough) return false;
        }
        return true;
    };
    const auto count_edges = [&] {
        cost.edges = EdgesCrossed(behind.panels, area);
        return cost <= enough;
    };
    const Rect roomy{area.min - Vec2{kClearOfText, kClearOfText}, area.max + Vec2{kClearOfText, kClearOfText}};
    if (count(behind.notices, area, cost.notices) && count(behind.controls, kept, cost.controls) &&
        (!holders || count(behind.holders, area, cost.rows)) && count(behind.texts, kept, cost.texts) &&
        count_edges() && count(behind.titles, kept, cost.titles) && count(behind.opened, area, cost.windows) &&
        count(behind.names, kept, cost.names)) {
        for (const std::vector<Rect>* rects : {&behind.notices, &behind.controls, &behind.texts, &behind.titles}) {
            if (!count(*rects, roomy, cost.crowding)) break;
        }
        if (holders) count(behind.holders, roomy, cost.crowding);
    }
    return cost;
}

// The heights of the centre at which the box's top or foot just meets one of the things behind it, or keeps the room
// around it from that thing, within `half_room` of the middle: a gap between two of them barely higher than the box
// lies between the points of any grid.
std::vector<float> Flush(const Behind& behind, float half_size, float room, float half_room) {
    // So that a box set against a thing does not count as over it for a rounding.
    constexpr float kAgainst = 1.f / 16;
    const float off = half_size + room + kAgainst;
    std::vector<float> at;
    for (const std::vector<Rect>* rects : {&behind.notices, &behind.controls, &behind.holders, &behind.texts,
                                           &behind.titles, &behind.opened, &behind.names}) {
        for (const Rect& rect : *rects) {
            for (const float centre : {rect.min.y - off, rect.max.y + off, rect.min.y - off - kClearOfText,
                                       rect.max.y + off + kClearOfText}) {
                if (std::abs(centre) <= half_room) at.push_back(centre);
            }
        }
    }
    std::ranges::sort(at);
    at.erase(std::ranges::unique(at).begin(), at.end());
    return at;
}

// Only what lies within the area, such as the screen: the rows of a long list scrolled out of it cannot be hidden.
Behind InReach(const Behind& behind, const Rect& area) {
    Behind within;
    const auto keep = [&](const std::vector<Rect>& from, std::vector<Rect>& to) {
        std::ranges::copy_if(from, std::back_inserter(to), [&](const Rect& rect) { return rect.Overlaps(area); });
    };
    keep(behind.notices, within.notices);
    keep(behind.controls, within.controls);
    keep(behind.holders, within.holders);
    keep(behind.texts, within.texts);
    keep(behind.titles, within.titles);
    keep(behind.names, within.names);
    keep(behind.frames, within.frames);
    keep(behind.opened, within.opened);
    std::ranges::copy_if(behind.panels, std::back_inserter(within.panels),
                         [&](const Panel& panel) { return panel.area.Overlaps(area); });
    return within;
}

Found Search(const Object& box, const Behind& all, bool holders = true, float step = kStep) {
    const Vec2 size = box.size;
    const Rect screen = Rect::Around({}, CurrentView().size);
    const float half_room_x = std::max(0.f, (screen.size().x - size.x) / 2 - kEdge);
    const float half_room_y = std::max(0.f, (screen.size().y - size.y) / 2 - kEdge);
    // Where it stands, pulled in onto the screen: wrapped narrower, it grows taller about its layout's slot, and may
    // then reach past an edge where it stood whole before.
    const Vec2 at = box.WorldRect().centre();
    const Vec2 now{std::clamp(at.x, -half_room_x, half_room_x), std::clamp(at.y, -half_room_y, half_room_y)};
    Found best{now, CostAt(all, Rect::Around(now, size), holders)};
    // Every place tried lies on the screen, but for a box larger than it, with the room kept around it.
    const Vec2 reach = Vec2{std::max(screen.size().x, size.x), std::max(screen.size().y, size.y)} +
                       Vec2{2 * kClearOfText, 2 * kClearOfText};
    const Behind behind = InReach(all, Rect::Around({}, reach));
    const auto cost_at = [&](Vec2 centre) { return CostAt(behind, Rect::Around(centre, size), holders, best.cost); };
    // From the middle out, and right up to the edges, where a bar above a window's page may leave just room.
    const auto steps = [step](float half_room) {
        std::vector<float> at{0};
        for (float d = step; d < half_room; d += step) at.insert(at.end(), {d, -d});
        if (half_room > 0) at.insert(at.end(), {half_room, -half_room});
        return at;
    };
    // What a box there hides is counted with room around the texts and controls only where the rows' own stretch
    // does not count.
    const float room = holders ? 0 : kClearOfText;
    const auto look = [&](const std::vector<float>& xs, const std::vector<float>& ys) {
        for (const float x : xs) {
            for (const float y : ys) {
                const Vec2 centre{x, y};
                const Cost cost = cost_at(centre);
                if (cost < best.cost || (cost == best.cost && (centre - now).Length() < (best.centre - now).Length())) {
                    best = {centre, cost};
                }
            }
        }
    };
    const std::vector<float> grid_x = steps(half_room_x);
    const std::vector<float> grid_y = steps(half_room_y);
    look(grid_x, grid_y);
    // Where the grid's best place is neither bare nor over another notice, the heights at which the box just meets a
    // thing above or below are tried with the grid's places across: a gap between a window's tabs and its list, little
    // higher than the box, lies between the grid's heights. Only those, so that a screen full of small texts, such as
    // a long list's, does not multiply the places tried; and none on a screen crowded with them.
    if (best.cost == Cost{} || best.cost.notices > 0) return best;
    if (const std::vector<float> ys = Flush(behind, size.y / 2, room, half_room_y); ys.size() <= 2 * kMostFlush)
        look(grid_x, ys);
    return best;
}

// Counts the box among the notices, so that the others keep clear of it while it is shown.
void Register(Object& box) {
    std::erase_if(Notices(), [](const Handle<Object>& notice) { return !notice; });
    if (std::ranges::none_of(Notices(), [&](const Handle<Object>& notice) { return notice.Is(&box); }))
        Notices().emplace_back(&box);
}

// Moves the box's centre there, keeping its layout.
void MoveTo(Object& box, Vec2 centre) {
    Widget* widget = box.Get<Widget>();
    if (!widget) return;
    const Vec2 slot = box.WorldRect().centre() - widget->offset();
    widget->MoveTo(centre - slot);
}

// Whether the box's words, as laid out now, break one of them over two lines.
bool BreaksAWord(const Object& object) {
    if (const Label* label = object.Get<Label>(); label && label->word_broken()) return true;
    return std::ranges::any_of(object.children(), [](const Object* child) { return BreaksAWord(*child); });
}

// The place that hides the fewest, at the box's own width or, where every place there hides something, narrower: the
// same words wrapped over more lines may fit beside what is to be read. Where each of those hides something to read,
// even a title, rather than only a name on the map, the bare stretch of a row may be covered, as long as its texts and
// buttons are not. The box is left at the width chosen.
Found Fit(Widget& widget, const Behind& behind) {
    ++weighings;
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
    // Never narrower than its widest word, such as a reward's name with its count, unless that is wider than the box
    // may be: the narrowest shape tried is as wide as that word, found between a width that breaks none and one that
    // breaks it.
    const bool broken_at_most = BreaksAWord(box);
    const auto narrowest_whole = [&](float whole, float broken) {
        for (int halving = 0; halving < kHalvings; ++halving) {
            const float middle = (whole + broken) / 2;
            narrow_to(middle);
            (BreaksAWord(box) ? broken : whole) = middle;
        }
        return whole;
    };
    std::vector<float> widths{most};
    for (const float share : kNarrower) {
        narrow_to(widest * share);
        if (!broken_at_most && BreaksAWord(box)) {
            widths.push_back(narrowest_whole(std::min(widths.back(), widest), widest * share));
            break;
        }
        widths.push_back(widest * share);
    }
    narrow_to(most);
    const float tallest = CurrentView().size.y - 2 * kEdge;
    Found best = Search(box, behind);
    float chosen = most;
    for (const bool holders : {true, false}) {
        for (const float width : widths) {
            // Not narrower for the room around it alone.
            if (best.cost.Hidden() == Cost{} || (!holders && !best.cost.HidesAnything())) break;
            narrow_to(width);
            // Not so narrow that it grows taller than the screen and runs off it: read whole over a window is better
            // than cut off beside it.
            if (box.size.y > tallest) continue;
            const Found found = Search(box, behind, holders, kNarrowerStep);
            if (found.cost.Hidden() < best.cost.Hidden() && (holders || found.cost.Hidden() == Cost{})) {
                best = found;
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
    const std::vector<Rect> at_first = searched.frames;
    for (;;) {
        co_await Seconds(kLookAgainSeconds);
        if (!box || !IsSeen(*box)) co_return;
        Behind behind = BehindOf(*box);
        if (Same(behind, searched)) continue;
        searched = behind;
        for (const Rect& frame : behind.frames) {
            if (std::ranges::find(at_first, frame) == at_first.end()) behind.opened.push_back(frame);
        }
        // At its full size, which a tween that grows it has not reached yet. One that stands on the bare stretch of a
        // row, since nothing else would do, stays while it hides nothing more there. A title that has come under it,
        // such as that of a window opened as it is shown, counts as any other text: the box moves where one is free,
        // and stays where it is when none is.
        if (CostAt(behind, Rect::Around(box->WorldRect().centre(), box->size), false).StandsOnAnything()) {
            if (Widget* widget = box->Get<Widget>()) MoveTo(*box, Fit(*widget, behind).centre);
        }
    }
}

}  // namespace

void Guides(Object& arrow) {
    if (std::ranges::none_of(Arrows(), [&](const Handle<Object>& each) { return each.Is(&arrow); }))
        Arrows().emplace_back(&arrow);
}

void Marks(Object& picture, Mark mark) {
    std::erase_if(Pictures(), [&](const Marked& each) { return !each.picture || each.picture.Is(&picture); });
    if (mark != Mark::kNone) Pictures().push_back({Handle<Object>(&picture), mark});
}

bool HasRoom(Object& box) {
    Register(box);
    return !Search(box, BehindOf(box, true)).cost.HidesAnything();
}

uint64_t Weighings() { return weighings; }

void Place(Widget& box) {
    Register(box.object());
    MoveTo(box.object(), Fit(box, BehindOf(box.object(), true)).centre);
    box.StartRoutine("KeepClear", KeepingClear(Handle<Object>(&box.object()), BehindOf(box.object())));
}

}  // namespace ostrevan::NoticePlace
