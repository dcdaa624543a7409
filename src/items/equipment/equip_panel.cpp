/*
 * Lists the spare pieces that fit the selected tab. RefreshData turns the tab into a slot, takes
 * the sorted pieces from ItemsManager and fills one row for each; a row keeps its piece and passes
 * it to EquipInfoWin when opened.
 */
#include "items/equipment/equip_panel.h"

#include <array>

#include "foundation/formats.h"
#include "foundation/widgets/marks.h"
#include "foundation/widgets/row_list.h"
#include "items/equipment/equip_info_win.h"
#include "items/equipment/equip_properties.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {
namespace {

// In the order of the tabs; the first is for every slot.
constexpr std::array kSlotOfTab{EquipType{},      EquipType::WEAPON,   EquipType::HELMET, EquipType::ARMOR,
                                EquipType::BOOTS, EquipType::NECKLACE, EquipType::RING};

class EquipItem : public Component {
public:
    void InitialData(const EquipUnit& piece) {
        // The row keeps its own copy, because the list it was filled from is local to RefreshData
        // and gone by the time the row is tapped.
        now_unit = piece;
        const EquipInfo& info = ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3);
        title_label->SetText(info.Name);
        level_label->SetText(LevelText(piece.nLevel3));
        item_icon->SetSprite(ZelCmn::GetEquipDesc(piece.nExcelID2).IconName);
        ZelCmn::ShowEquipStar(*star_obj, static_cast<int32_t>(info.Quality));
        property_obj->SetEquipment(info);
    }

private:
    OPERATIONS(OpenEquipInfoWin);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, title_label);
    WIDGET(Label, level_label);
    WIDGET(Widget, star_obj);
    WIDGET(EquipProperties, property_obj);

    void OpenEquipInfoWin() {
        if (auto* window = EquipInfoWin::OpenWindow()) window->InitialData(now_unit);
    }

    EquipUnit now_unit;
};

}  // namespace

COMPONENT(EquipItem);
COMPONENT(EquipPanel);

void EquipPanel::RefreshData(bool from_start) {
    // A negative selection counts as the first tab, which is for every slot; tab 2 gives HELMET.
    // The tabs in the prefab must match the array in number and order.
    const EquipType slot = kSlotOfTab[static_cast<size_t>(std::max(slot_tab->selected(), 0))];
    const auto pieces = ItemsManager::instance().SortedEquipment(static_cast<uint32_t>(slot));
    FillRows<EquipItem>(*equip_grid, *equip_item, pieces);
    empty_note->Show(pieces.empty());
    // A change of tab scrolls back to the start, while a caller that passes false leaves the
    // scroll position alone.
    if (from_start) equip_grid->ScrollToStart();
}

}  // namespace ostrevan
