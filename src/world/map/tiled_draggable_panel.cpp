#include "world/map/tiled_draggable_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/stage.h"
#include "foundation/names_under_controls.h"
#include "foundation/scene_manager.h"
#include "foundation/sound_manager.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

COMPONENT(TiledDraggablePanel);

TiledDraggablePanel* TiledDraggablePanel::Find() {
    const Object* panel = Object::Find("TiledPanel");
    return panel ? panel->Get<TiledDraggablePanel>() : nullptr;
}

void TiledDraggablePanel::OnCreated() {
    camera->SetBounds(TiledStorge::WorldArea());
    camera->on_moved = [this] { draggableStorge->MoveDrag(camera->centre()); };
    camera->on_tap = [this](Vec2 point) { TapGround(point); };
}

void TiledDraggablePanel::OnStart() {
    TiledStorgeCacheData& cache = TiledStorgeCacheData::instance();
    cache.LocateMyPostion();
    if (std::exchange(GlobeMapLocation::byFastLocation, false)) {
        cache.GPSSetLocation(GlobeMapLocation::PosX, GlobeMapLocation::PosY);
    }
}

// The blocks that merely fly past are never asked for. A finger that holds the view still lets them come.
void TiledDraggablePanel::OnFrame() {
    const Vec2 centre = camera->centre();
    const bool moving = camera->IsMoving() && centre != std::exchange(last_centre_, centre);
    if (std::exchange(was_moving_, moving) != moving) TiledStorgeCacheData::instance().SetAutoDelay(moving);
    // The names of what stands under the bars along the top, the buttons and the plate of the coordinates are held
    // back. While nothing changes they stay as they are.
    if (SceneManager::now_scene != SCENE_TYPE::WORLD_MAP || Stage::Current().Still() ||
        !NamesUnderControls::HoldBack(camera->object(), Controls())) {
        ChangedNothing();
    }
}

std::vector<Rect> TiledDraggablePanel::Controls() const {
    std::vector<Rect> controls = NamesUnderControls::Controls();
    if (const Object* plate = CurCoordXY->object().parent(); plate && plate->active())
        controls.push_back(plate->WorldRect());
    return controls;
}

void TiledDraggablePanel::SetLocation(int32_t X, int32_t Y) {
    X = std::clamp(X, 0, kWorldTiles - 1);
    Y = std::clamp(Y, 0, kWorldTiles - 1);
    camera->LookAt(TiledStorge::PlaceOf(X, Y));
    draggableStorge->MoveDrag(camera->centre());
    GPSFocus(X, Y);
}

void TiledDraggablePanel::TapGround(Vec2 point) {
    const TiledStorgeSlot& slot = draggableStorge->SlotAt(point);
    SoundManager::PlayClickSound();
    GPSFocus(slot.mapX(), slot.mapY());
    slot.OnClick();
}

void TiledDraggablePanel::GPSFocus(int32_t x, int32_t y) {
    Indicator->MoveTo(TiledStorge::PlaceOf(x, y));
    // The map's own plate keeps its wider form; every other place writes coordinates as CoordinatesText does.
    CurCoordXY->SetLiteral(fmt::format("( {},{} )", x, y));
}

}  // namespace ostrevan
