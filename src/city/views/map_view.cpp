#include "city/views/map_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/view.h"
#include "foundation/names_under_controls.h"
#include "foundation/notice_place.h"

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
    if (!KeepNamesClear()) ChangedNothing();
}

bool MapView::KeepNamesClear() {
    const bool current = SceneManager::now_scene == view_;
    const bool shown = mycamera->object().active();
    mycamera->Show(current);
    // While nothing changes, the names stay as they are. None is moved beside its building over the guide's arrow.
    bool held = false;
    if (current && !Stage::Current().Still()) {
        std::vector<Rect> arrow;
        if (const std::optional<Rect> drawn = ArrowArea()) arrow.push_back(*drawn);
        held = NamesUnderControls::HoldBack(mycamera->object(), NamesUnderControls::Controls(), arrow);
    }
    return held || shown != current;
}

std::optional<Rect> MapView::ArrowArea() const {
    const Object* arrow = mycamera->object().FindInside("city_prompt_arrow");
    if (!arrow || !arrow->active() || arrow->children().empty()) return std::nullopt;
    constexpr Vec2 kBob{0, 9};
    const Rect drawn = arrow->children().front()->WorldRect();
    return Rect{drawn.min - kBob, drawn.max + kBob};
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

namespace {

// Whether a name stands on the plate of what the map is taken to: inside the target, or inside the thing on the map
// whose place holds the target, as a building holds the point that the guide shows it by.
bool IsOwnName(const Object& plate, const Object& target, Vec2 target_at) {
    for (const Object* holder = &plate; holder; holder = holder->parent()) {
        if (holder == &target) return true;
        if (holder->parent() == target.parent()) return holder->WorldRect().Contains(target_at);
    }
    return false;
}

// What a target stands for on the map: itself, or where it is only a point, such as the one that the guide shows a
// building by, the thing on the map that takes taps whose place holds that point.
const Object& Holder(const Object& target) {
    const Rect own = target.WorldRect();
    if (own.size().x > 0 && own.size().y > 0) return target;
    const Object* map = target.parent();
    if (!map) return target;
    const Vec2 at = target.WorldTransform().origin;
    for (const Object* other : map->children()) {
        if (other != &target && other->active() && other->Get<Widget>() && other->Get<Widget>()->Responds() &&
            other->WorldRect().Contains(at))
            return *other;
    }
    return target;
}

}  // namespace

Vec2 MapView::ClearOfControls(Vec2 place, const Object* target) const {
    NamesUnderControls::Rest rest;
    rest.screen = Rect::Around({}, CurrentView().size);
    // Clear of the columns of buttons down the sides and the bars along the top and the foot.
    constexpr Vec2 kEdges{70, 55};
    rest.well_in_view = {rest.screen.min + kEdges, rest.screen.max - kEdges};
    rest.controls = NamesUnderControls::Controls();
    const Vec2 target_now = target ? target->WorldTransform().origin : Vec2{};
    if (target) rest.target = target_now;
    // The target's own name and those of the buildings around it come first, then every other name.
    for (const auto& name : NamesUnderControls::On(mycamera->object())) {
        if (target && IsOwnName(*name.plate, *target, target_now))
            rest.own.push_back(name.places);
        else if (target && (name.places.front().centre() - target_now).Length() <= kNeighbourhood)
            rest.near.push_back(name.places);
        else
            rest.others.push_back(name.places);
    }
    // What the target stands for, and the guide's arrow over it as it bobs, lie on no control either, and no name is
    // moved over them.
    if (target) rest.own.push_back({Holder(*target).WorldRect()});
    if (const std::optional<Rect> arrow = ArrowArea(); target && arrow) rest.own.push_back({*arrow});
    // The picture moves the other way from the map's centre, by the zoom.
    const Rect reach = Reach();
    const Vec2 now = mycamera->centre();
    const float zoom = mycamera->zoom();
    const auto move_for = [&](Vec2 centre) { return (now - centre) * zoom; };
    const Vec2 asked{std::clamp(-place.x, reach.min.x, reach.max.x), std::clamp(-place.y, reach.min.y, reach.max.y)};
    const Vec2 from_asked = move_for(asked);
    const auto shift = [&](std::vector<NamesUnderControls::Places>& names) {
        for (NamesUnderControls::Places& places : names) {
            for (Rect& area : places) area = {area.min + from_asked, area.max + from_asked};
        }
    };
    shift(rest.own);
    shift(rest.near);
    shift(rest.others);
    if (rest.target) *rest.target = *rest.target + from_asked;
    // Within half a screen of the place asked for, in steps of a few units of the map.
    constexpr float kStep = 3;
    rest.step = kStep * zoom;
    rest.within = CurrentView().size / 2;
    const Vec2 reach_min = move_for(reach.max) - from_asked;
    const Vec2 reach_max = move_for(reach.min) - from_asked;
    rest.allowed = {reach_min, reach_max};
    const Vec2 move = NamesUnderControls::ClearestMove(rest);
    return -(asked - move / zoom);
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
    NoticePlace::Guides(arrow);
    arrow.position = place;
    arrow.Show();
}

void MapView::ParkArrow(Object& arrow) {
    constexpr Vec3 kOutOfSight{1000, 0, 0};
    arrow.position = kOutOfSight;
    arrow.Hide();
}

}  // namespace ostrevan
