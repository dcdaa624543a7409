#include "city/views/map_view.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/view.h"
#include "foundation/names_under_controls.h"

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

void MapView::OnLateFrame() {
    const bool current = SceneManager::now_scene == view_;
    mycamera->Show(current);
    if (current) NamesUnderControls::HoldBack(mycamera->object(), NamesUnderControls::Controls());
}

Rect MapView::Reach() const { return Rect::Around({}, MainCityBg->size - mycamera->VisibleArea().size()); }

namespace {

constexpr const char* kTaskStrips = "QuestManager";

bool IsSeen(const Object& object) { return object.active() && object.alpha > 0; }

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
    for (const auto& name : NamesUnderControls::On(mycamera->object())) names.push_back(name.area);
    const std::vector<Rect> controls = NamesUnderControls::Controls();
    // The target's own name and those of the buildings around it come first, then every other name in view.
    const auto near_target = [&](const Rect& name) {
        return target && (name.centre() - target_now).Length() <= kNeighbourhood;
    };
    const auto far_from_target = std::ranges::stable_partition(names, near_target).begin();
    auto near = static_cast<std::size_t>(far_from_target - names.begin());
    // The guide's arrow over the target, as it bobs, lies on no control either.
    if (const Object* arrow = mycamera->object().FindInside("city_prompt_arrow");
        target && arrow && arrow->active() && !arrow->children().empty()) {
        constexpr Vec2 kBob{0, 9};
        const Rect drawn = arrow->children().front()->WorldRect();
        names.insert(names.begin(), Rect{drawn.min - kBob, drawn.max + kBob});
        ++near;
    }
    const Rect reach = Reach();
    const Vec2 now = mycamera->centre();
    const float zoom = mycamera->zoom();
    const auto centre_for = [&](Vec2 at) {
        return Vec2{std::clamp(-at.x, reach.min.x, reach.max.x), std::clamp(-at.y, reach.min.y, reach.max.y)};
    };
    // Of the first `counted` names.
    const auto names_under = [&](Vec2 centre, std::size_t counted) {
        const Vec2 shift = (now - centre) * zoom;
        if (target && !well_in_view.Contains(target_now + shift)) return INT_MAX;
        // A name near the target under a control weighs more than all the others together.
        constexpr int kNearWeight = 1000;
        int count = 0;
        for (std::size_t i = 0; i < counted; ++i) {
            const Rect shown{names[i].min + shift, names[i].max + shift};
            if (!screen.Overlaps(shown)) continue;
            const auto under = std::ranges::count_if(controls, [&](const Rect& c) { return c.Overlaps(shown); });
            count += static_cast<int>(under) * (i < near ? kNearWeight : 1);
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
    const auto nearest_clear = [&](std::size_t counted) {
        std::pair<Vec2, int> best{centre_for(place), names_under(centre_for(place), counted)};
        for (const Vec2 offset : tries) {
            if (best.second == 0) break;
            const Vec2 centre = centre_for(place + offset);
            if (const int under = names_under(centre, counted); under < best.second) best = {centre, under};
        }
        return best;
    };
    // Where the target's neighbourhood cannot be cleared, it rests where it was asked to, and the names that lie under
    // the controls are held back.
    if (target && nearest_clear(near).second > 0) return -centre_for(place);
    return -nearest_clear(names.size()).first;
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
