#include "city/views/map_view.h"

#include <algorithm>

#include "engine/clock.h"

namespace ostrevan {

void MapView::SetUp(const CameraSizes& sizes, Vec2 place) {
    MainCityBg->Get<Widget>()->Reflow();
    normal_camerasize = sizes.normal;
    mycamera->SetZoomRange(1 / sizes.max, 1 / sizes.min);
    ResetZoom();
    mycamera->SetBounds(MainCityBg->LocalRect());
    mycamera->LookAt(-place);
}

void MapView::ResetZoom() { mycamera->SetZoom(1 / normal_camerasize); }

Rect MapView::Reach() const { return Rect::Around({}, MainCityBg->size - mycamera->VisibleArea().size()); }

Routine MapView::Gliding(Vec2 target, float speed) {
    const Vec2 start = mycamera->centre();
    mycamera->LookAt(start);  // ends its momentum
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
