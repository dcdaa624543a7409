#include "city/views/map_view.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/view.h"

namespace ostrevan {

void MapView::SetUp(const CameraSizes& sizes, Vec2 place) {
    MainCityBg->Get<Widget>()->Reflow();
    normal_camerasize = sizes.normal;
    mycamera->SetZoomRange(1 / sizes.max, 1 / sizes.min);
    ResetZoom();
    mycamera->SetBounds(MainCityBg->LocalRect());
    mycamera->LookAt(-place);
    first_view_ = place;
}

void MapView::ResetZoom() { mycamera->SetZoom(1 / normal_camerasize); }

Rect MapView::Reach() const { return Rect::Around({}, MainCityBg->size - mycamera->VisibleArea().size()); }

namespace {

// What stands over the map on the main screen.
constexpr const char* kScreenControls[] = {"CityMenu", "MainHud", "ChatManager"};
constexpr const char* kTaskStrips = "QuestManager";

bool IsSeen(const Object& object) { return object.active() && object.alpha > 0; }

void Collect(Object& object, std::vector<Rect>& labels, std::vector<Rect>& controls) {
    if (!IsSeen(object)) return;
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty())
        labels.push_back(object.WorldRect());
    else if (const Widget* widget = object.Get<Widget>(); widget && widget->Responds()) {
        // With room for a button that pulses, and for the eye.
        constexpr Vec2 kMargin{2, 2};
        const Rect area = object.WorldRect();
        controls.push_back({area.min - kMargin, area.max + kMargin});
    }
    for (Object* child : object.children()) Collect(*child, labels, controls);
}

}  // namespace

Routine MapView::SettleFirstView() {
    if (!first_view_) co_return;
    const Vec2 home = *first_view_;
    const auto moved = [this, home] { return mycamera->centre() != -home || mycamera->IsMoving(); };
    // The strip of the next task, or of the newbie quests, is the last to take its place.
    const auto strip_shown = [] {
        const Object* strips = Object::Find(kTaskStrips);
        return strips && std::ranges::any_of(strips->children(), [](const Object* strip) {
                   return IsSeen(*strip) && !strip->Get<Label>() && strip->Get<Widget>() &&
                          strip->Get<Widget>()->Responds();
               });
    };
    co_await Until([&] { return moved() || strip_shown(); });
    // Laid out by the end of the next frame.
    co_await NextFrame();
    co_await NextFrame();
    if (!first_view_ || moved()) co_return;
    first_view_.reset();
    mycamera->LookAt(-ClearOfControls(home, nullptr));
}

Vec2 MapView::ClearOfControls(Vec2 place, const Object* target) const {
    const Rect screen = Rect::Around({}, CurrentView().size);
    // Clear of the columns of buttons down the sides and the bars along the top and the foot.
    constexpr Vec2 kEdges{70, 55};
    const Rect well_in_view{screen.min + kEdges, screen.max - kEdges};
    const Vec2 target_now = target ? target->WorldTransform().origin : Vec2{};
    std::vector<Rect> names;
    std::vector<Rect> controls;
    std::vector<Rect> unused;
    Collect(mycamera->object(), names, unused);
    // The target's own name and those of the buildings around it.
    if (target) {
        std::erase_if(names, [&](const Rect& name) { return (name.centre() - target_now).Length() > kNeighbourhood; });
    }
    for (const char* name : kScreenControls) {
        if (Object* hud = Object::Find(name)) Collect(*hud, unused, controls);
    }
    if (Object* strips = Object::Find(kTaskStrips)) Collect(*strips, unused, controls);
    const Rect reach = Reach();
    const Vec2 now = mycamera->centre();
    const float zoom = mycamera->zoom();
    const auto centre_for = [&](Vec2 at) {
        return Vec2{std::clamp(-at.x, reach.min.x, reach.max.x), std::clamp(-at.y, reach.min.y, reach.max.y)};
    };
    const auto names_under = [&](Vec2 centre) {
        const Vec2 shift = (now - centre) * zoom;
        if (target && !well_in_view.Contains(target_now + shift)) return INT_MAX;
        int count = 0;
        for (const Rect& name : names) {
            const Rect shown{name.min + shift, name.max + shift};
            if (!screen.Overlaps(shown)) continue;
            count +=
                static_cast<int>(std::ranges::count_if(controls, [&](const Rect& c) { return c.Overlaps(shown); }));
        }
        return count;
    };
    // Within half a screen of the place asked for.
    constexpr float kStep = 3;
    const Vec2 reach_out = CurrentView().size / zoom / 2;
    std::vector<Vec2> tries;
    for (float x = -reach_out.x; x <= reach_out.x; x += kStep) {
        for (float y = -reach_out.y; y <= reach_out.y; y += kStep) tries.push_back({x, y});
    }
    std::ranges::stable_sort(tries, {}, &Vec2::Length);
    Vec2 best = centre_for(place);
    int fewest = names_under(best);
    for (const Vec2 offset : tries) {
        if (fewest == 0) break;
        const Vec2 centre = centre_for(place + offset);
        if (const int under = names_under(centre); under < fewest) {
            fewest = under;
            best = centre;
        }
    }
    return -best;
}

Routine MapView::Gliding(Vec2 place, float speed, Handle<Object> shown) {
    mycamera->LookAt(mycamera->centre());  // ends its momentum
    // The controls of a view just switched to take their places at the frame's end, and the map shows again once the
    // windows over it have closed.
    co_await NextFrame();
    co_await Until([this] { return mycamera->object().active(); });
    const Vec2 start = mycamera->centre();
    const Vec2 target = shown ? -ClearOfControls(place, shown.get()) : -place;
    const float seconds = (target - start).Length() / speed;
    for (float passed = 0; passed < seconds;) {
        const Vec2 left_at = mycamera->centre();
        co_await NextFrame();
        if (mycamera->centre() != left_at) co_return;
        passed += Clock::FrameDelta();
        mycamera->LookAt(Lerp(start, target, std::min(passed / seconds, 1.f)));
    }
}

void MapView::ShowArrow(Object& arrow, Vec3 place) {
    arrow.position = place;
    arrow.Show();
}

void MapView::ParkArrow(Object& arrow) {
    constexpr Vec3 kOutOfSight{1000, 0, 0};
    arrow.position = kOutOfSight;
    arrow.Hide();
}

}  // namespace ostrevan
