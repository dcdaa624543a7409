/*
 * Shows one spare piece from its table rows, and offers a button that closes this window and opens
 * the lord's window instead.
 */
#include "items/equipment/equip_info_win.h"

#include "engine/text_format.h"
#include "foundation/widgets/marks.h"
#include "tables/item_tables.h"
#include "troops/char_info_win.h"

namespace ostrevan {

COMPONENT(EquipInfoWin);

void EquipInfoWin::InitialData(const EquipUnit& piece) {
    const EquipInfo& info = ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3);
    const EquipDescInfo& look = ZelCmn::GetEquipDesc(piece.nExcelID2);
    name_label->SetText(Format("{0}(Lv{1})", info.Name, piece.nLevel3));
    equip_icon->SetSprite(look.IconName);
    desc_label->SetText(look.Desc);
    ZelCmn::ShowEquipStar(*star_obj, static_cast<int32_t>(info.Quality));
    property_obj->SetEquipment(info);

    // The experience needed stands in the next level's row. With 30 gathered of 120 the label
    // reads 30/120 and the bar stands at 0.25. When the row gives 0, the label is blank and the
    // bar full, which also avoids dividing by zero.
    const uint32_t needed = ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3 + 1).Exp;
    exp_label->SetText(needed > 0 ? Format("{0}/{1}", piece.nExp4, needed) : "");
    exp_slider->SetValue(needed > 0 ? static_cast<float>(piece.nExp4) / static_cast<float>(needed) : 1);
}

void EquipInfoWin::SynthEquip() {
    DismissPanel();
    CharInfoWin::OpenWindow();
}

}  // namespace ostrevan
