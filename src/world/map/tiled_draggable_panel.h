#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera.h"
#include "engine/ui/label.h"
#include "world/map/tiled_storge.h"

namespace ostrevan {

// The view of the world map. Its camera drags and glides; the grid of slots follows it.
class TiledDraggablePanel : public Component {
public:
    // Null until the map's scene is loaded.
    static TiledDraggablePanel* Find();

    // Centres the view on the tile, as far as the world's edge allows, and focuses it.
    void SetLocation(int32_t X, int32_t Y);
    // Has every slot drawn again.
    void ResetPacket1() { draggableStorge->ReUnpack1(); }

private:
    WIDGET(Camera, camera);
    WIDGET(TiledStorge, draggableStorge);
    WIDGET(Object, Indicator);
    WIDGET(Label, CurCoordXY);

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    // What the map's names keep clear of: the main screen's controls, and the plate of the coordinates over the map.
    std::vector<Rect> Controls() const;
    void TapGround(Vec2 point);
    void GPSFocus(int32_t x, int32_t y);

    bool was_moving_ = false;
    Vec2 last_centre_;
};

}  // namespace ostrevan
