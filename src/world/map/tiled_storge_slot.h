#pragma once

#include <cstdint>

#include "engine/ui/sprite.h"
#include "engine/ui/template.h"

namespace ostrevan {

class TileFigure;

// One cell of the map's grid: the ground of a tile, and whatever the cache says stands on it.
class TiledStorgeSlot : public Component {
public:
    int32_t mapX() const { return mapCoordX; }
    int32_t mapY() const { return mapCoordY; }

    void ShowTile(int32_t x, int32_t y, Vec2 place);
    void ResetItem() { hasChanged = true; }
    // False while it is still waiting for its block.
    bool Redraw(const Template& figure_template);
    // Opens what belongs to the tile.
    void OnClick() const;

private:
    WIDGET(Sprite, tile_bg);

    void HideFigure();

    int32_t mapCoordX = -1;
    int32_t mapCoordY = -1;
    bool hasChanged = false;
    Handle<TileFigure> figure_;  // made when first needed, since most tiles are bare, and then kept
};

}  // namespace ostrevan
