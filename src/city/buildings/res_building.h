#pragma once

#include <cstdint>
#include <string_view>

#include "city/buildings/building.h"
#include "engine/ui/sprite.h"

namespace ostrevan {

// A plot of the farm or a mint of the city: closed, open to build on, or built.
class ResBuilding : public Building {
public:
    // Leaves it closed.
    void InitialData(uint32_t auto_id, uint32_t excel_id);
    // Opens it, unless something stands on it.
    void InitialTile(uint32_t building_type);
    void InitialBuilding(const BuildingUnit& unit) override;
    void InitialTimeTe(const TimeTeUnit& build) override;
    void CancelBuildRst(uint32_t excel_id) override;
    void DestroyBuildingRst(uint32_t excel_id);
    void ChangeResType(uint32_t res_type);

    // An hour's yield.
    uint32_t production() const;
    uint32_t capacity() const;

private:
    void ShowBuilding();
    void ShowPicture(std::string_view sprite);
    void OpenBuildWin() const;
    void OpenResBuildingInfoWin() const;

    WIDGET(Sprite, tile_bg);
    WIDGET(Object, lock_sign);
};

}  // namespace ostrevan
