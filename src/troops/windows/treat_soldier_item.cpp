/*
 * Fills one row for a wounded stack; now_unit keeps the type and level, which chosen() joins with
 * the amount picked.
 */
#include "troops/windows/treat_soldier_item.h"

#include "foundation/icon_names.h"
#include "tables/troop_tables.h"

namespace ostrevan {

COMPONENT(TreatSoldierItem);

void TreatSoldierItem::InitialTreatData(const HurtArmyUnit& unit) {
    now_unit = unit;
    soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(unit.nExcelID1, unit.nLevel2));
    soldier_name->SetText(ZelCmn::GetSoldierDescFromMb(unit.nExcelID1, unit.nLevel2).Name);
    hurt_num->SetNumber(unit.nNum3);
    amount->SetRange(unit.nNum3, unit.nNum3);
}

}  // namespace ostrevan
