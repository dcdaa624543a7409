/*
 * Sets up the view of the fields for the device and leads the guide to a place to build.
 * LocatePosition moves the view and LocateArrow places the arrow. Both heed locate_farm, and for a
 * farm both look for the plot with FreePlot.
 */
#include "city/views/farm_city.h"

#include "city/buildings/res_building.h"
#include "foundation/device_layout.h"
#include "records/building_records.h"

namespace ostrevan {
namespace {

constexpr Vec2 kHome{-30, -30};
constexpr Vec2 kTabletHome{30, -30};
constexpr float kGlideSpeed = 450;
constexpr float kArrowZ = -1000;  // in front of every plot
// From a plot's middle to where the arrow's tip rests on its bare ground.
constexpr Vec2 kOnPlot{-12.2f, 3.4f};

// The first plot that is open and bare, where a farm can be built.
Object* FreePlot(Object& fields) {
    Object* plots = fields.FindInside("ResObj");
    if (!plots) return nullptr;
    for (Object* plot : plots->children()) {
        const auto* building = plot->Get<ResBuilding>();
        if (!building) continue;
        const BuildingStateInfo& state = building->GetBuildingStateInfo();
        // Both must hold: a bare plot meant for another sort of building is passed over.
        if (state.BuildState == BuildingState::TILE && state.ExcelID == BuildingSort::FARM) return plot;
    }
    return nullptr;
}

}  // namespace

COMPONENT(FarmCity);

void FarmCity::OnCreated() {
    // The tablet has a home of its own, while phones shift kHome: adding {40, -20} gives {10,
    // -50}.
    if (ZelCmn::GetDeviceType() == DEVICE_TYPE::IPAD) return SetUp({1.1f, 1.2f, 1}, kTabletHome);
    switch (ZelCmn::GetIphoneType()) {
        case IPHONE_TYPE::IPHONEX:
            return SetUp(ZelCmn::BigerIphoneX() ? CameraSizes{0.93f, 0.93f, 0.9f} : CameraSizes{1, 1.01f, 0.9f},
                         kHome + Vec2{50, -20});
        case IPHONE_TYPE::IPHONE: return SetUp({1.1f, 1.2f, 0.8f}, kHome + Vec2{40, -20});
        default: return SetUp({1.1f, 1.2f, 0.9f}, kHome + Vec2{40, -20});
    }
}

void FarmCity::LocateArrow(uint32_t building_sort) {
    // Unless the guide has asked for the fields, any call takes the arrow away.
    if (!locate_farm) return RemoveArrow();
    switch (building_sort) {
        case BuildingSort::FARM: {
            const Object* plot = FreePlot(object());
            if (!plot) return RemoveArrow();
            // A plot's position is relative to its parent, so both are added: a parent at {10, 20}
            // and a plot at {30, -40} put the tip at {27.8, -16.6}.
            const Vec2 place = plot->parent()->position.xy() + plot->position.xy() + kOnPlot;
            return ShowArrow(*city_prompt_arrow, {place.x, place.y, kArrowZ});
        }
        case BuildingSort::SAWMILL: return ShowArrow(*city_prompt_arrow, {0, 83, kArrowZ});
        case BuildingSort::SMELTER: return ShowArrow(*city_prompt_arrow, {-55, 60, kArrowZ});
    }
}

void FarmCity::LocatePosition(uint32_t building_sort) {
    // The zoom is reset for every sort, even when no glide follows.
    ResetZoom();
    if (building_sort != BuildingSort::FARM || !locate_farm) return;
    const IPHONE_TYPE phone = ZelCmn::GetIphoneType();
    const bool wide = phone == IPHONE_TYPE::IPHONE5 || phone == IPHONE_TYPE::ANDROIDPHONE;
    // Glides to the low corner of the reach, 50 further along x on the two wide phones: a minimum
    // of -200 becomes -150.
    Glide(Reach().min + Vec2{wide ? 50.f : 0, 0}, kGlideSpeed, FreePlot(object()));
}

}  // namespace ostrevan
