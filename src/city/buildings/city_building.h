#pragma once

#include <cstdint>
#include <string_view>

#include "city/buildings/building.h"
#include "engine/ui/sprite.h"

namespace ostrevan {

// One of the city's seven fixed buildings. BuildingManager::FixedBuilding finds it.
class CityBuilding : public Building {
public:
    void Configure(const Element& element) override;
    void InitialBuilding(const BuildingUnit& unit) override;

    void OpenBuildingInfoWin();

    // The bubble that shows what is being made inside.
    void ShowTrainSoldierIcon(uint32_t excel_id, uint32_t level, bool show);
    void ShowRearchingIcon(uint32_t tech_id, bool show);
    void ShowMakeItemIcon(uint32_t excel_id, bool show);
    void ShowMakeEquipIcon(uint32_t excel_id);
    void ShowMakeGemIcon();

private:
    void OnStart() override;
    void RefreshBuildingLevel() const;
    void ShowProduce(std::string_view sprite, bool show);

    WIDGET(Label, name_label);
    WIDGET(Object, produce_obj);
    WIDGET(Sprite, Icon);
};

}  // namespace ostrevan
