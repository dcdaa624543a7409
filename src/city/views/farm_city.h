#pragma once

#include <cstdint>

#include "city/views/map_view.h"

namespace ostrevan {

// The view of the resource fields, on the object "FarmMap".
class FarmCity : public MapView {
public:
    FarmCity() : MapView(SCENE_TYPE::FARM_CITY) {}

    // The guide has asked for the fields.
    static inline bool locate_farm = false;

private:
    OPERATIONS(LocateArrow, RemoveArrow, LocatePosition);

    void OnCreated() override;
    void LocateArrow(uint32_t building_sort);
    void RemoveArrow() { ParkArrow(*city_prompt_arrow); }
    void LocatePosition(uint32_t building_sort);
};

}  // namespace ostrevan
