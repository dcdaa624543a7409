/*
 * Fills the window for one troop from its table row and the player's bonuses. The row is chosen
 * first, and the name, load, talent, attack, defence and death rate all follow from it, while the
 * icon and the bonuses go by the unit itself. Attack and defence show a base with the amount
 * added; the other four figures show only a percentage.
 */
#include "world/marches/army_detail_info_win.h"

#include "engine/text_format.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/property_texts.h"
#include "foundation/selected_server.h"
#include "foundation/texts.h"
#include "tables/troop_tables.h"
#include "troops/troop_stacks.h"

namespace ostrevan {
namespace {

// A table may keep the figures of the second special catapult under the level after its own.
const SoldierMBInfo& FiguresOf(const ArmyUnit& unit) {
    constexpr int32_t kSecondSpecialLevel = 105;
    const auto type = static_cast<int32_t>(unit.nExcelID1);
    const auto level = static_cast<int32_t>(unit.nLevel2);
    // A catapult of level 105 tries the row of level 106 first. An ExcelID of 0 marks a row that
    // does not exist, and then the row of level 105 is used like any other.
    if (static_cast<SoldierSort>(type) == SoldierSort::CATAPULT && level == kSecondSpecialLevel) {
        if (const auto& row = ZelCmn::GetSoldierInfoFromMb(type, level + 1); row.ExcelID != 0) return row;
    }
    return ZelCmn::GetSoldierInfoFromMb(type, level);
}

std::string RaisedText(int32_t base, float bonus) {
    // The bonus is a fraction of the base: a base of 200 with a bonus of 0.25 shows 50 added.
    return Format("{0}[007800]+{1}", base, ZelCmn::GetFloatStr(bonus * static_cast<float>(base), 2));
}

std::string PercentText(float bonus) { return Format("[007800]+{0}%", ToPercent(bonus)); }

}  // namespace

COMPONENT(ArmyDetailInfoWin);

void ArmyDetailInfoWin::InitialData(const ArmyUnit& soldier_unit) {
    const SoldierMBInfo& troop = FiguresOf(soldier_unit);
    soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(soldier_unit.nExcelID1, soldier_unit.nLevel2));
    soldier_name->SetText(troop.Name);
    int32_t strong_soldier = 0;
    int32_t weak_soldier = 0;
    // Fills both numbers from the troop's kind; they stay 0 if it sets nothing.
    ZelCmn::GetCounterSoldier(troop.ExcelID, strong_soldier, weak_soldier);
    soldier_strong->SetText(Text(MB_TEXT::STRONG_VS, ZelCmn::GetSoldierDescFromMb(weak_soldier, 1).Title));
    soldier_transport->SetText(Text(MB_TEXT::TRANSPORT, troop.Traffic));
    soldier_talent->SetText(ZelCmn::GetSoldierTalentStr(troop));

    // Depends on the kind of troop and the property, not on the level.
    const auto bonus = [&](PropertyType property) {
        return ZelCmn::CalSoldierTotalAdd(soldier_unit.nExcelID1, property);
    };
    atk_label->SetText(RaisedText(troop.ATK, bonus(PropertyType::ATK)));
    def_label->SetText(RaisedText(troop.DEF, bonus(PropertyType::DEF)));
    crit_label->SetText(PercentText(bonus(PropertyType::CRIT)));
    resist_label->SetText(PercentText(bonus(PropertyType::RESIST)));
    accurate_label->SetText(PercentText(bonus(PropertyType::ACCURATE)));
    avoid_label->SetText(PercentText(bonus(PropertyType::AVOID)));
    // Uses the ID and level of the row found, which may differ from the unit's own level for the
    // special catapult.
    const float death_rate = ZelCmn::GetSoldierDeathRateFromMb(troop.ExcelID, troop.Level).DeathRate;
    death_rate_label->SetText(Text(MB_TEXT::DEATH_RATE, ToPercent(death_rate)));
}

}  // namespace ostrevan
