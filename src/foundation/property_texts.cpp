/*
 * Turns the six bonuses of an equipment piece or a troop into titles, icons and percentages. Both
 * public functions pass their fields to Raised, which keeps the positive ones in order.
 */
#include "foundation/property_texts.h"

#include <array>

#include "foundation/icon_names.h"
#include "foundation/texts.h"
#include "tables/item_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan {
namespace {

// In the order of PropertyType.
constexpr std::array kTitles{MB_TEXT::ATK_TITLE,    MB_TEXT::DEF_TITLE,   MB_TEXT::CRIT_TITLE,
                             MB_TEXT::RESIST_TITLE, MB_TEXT::AVOID_TITLE, MB_TEXT::ACCURATE_TITLE};

// The values must come in the order of kTitles, since they are matched by position alone. A list
// that is too short would compile, with zeros filling the rest.
std::vector<PropertyIconInfo> Raised(const std::array<float, kTitles.size()>& bonuses) {
    std::vector<PropertyIconInfo> properties;
    for (uint32_t i = 0; i < bonuses.size(); ++i) {
        if (bonuses[i] <= 0) continue;
        const auto percent = static_cast<uint32_t>(ToPercent(bonuses[i]));
        // Icon names count properties from 1, the arrays from 0.
        properties.push_back({ZelCmn::GetPropertyIconName(i + 1), Text(kTitles[i]), percent});
    }
    return properties;
}

}  // namespace

std::vector<PropertyIconInfo> ZelCmn::GetEquipValidProperty(const EquipInfo& equip_info) {
    return Raised({equip_info.Attack, equip_info.Defense, equip_info.Crit, equip_info.Resist, equip_info.Avoid,
                   equip_info.Accurate});
}

std::string ZelCmn::GetSoldierTalentStr(const SoldierMBInfo& soldier) {
    const auto talents = Raised(
        {soldier.ATKAdd, soldier.DEFAdd, soldier.CritAdd, soldier.ResistAdd, soldier.AvoidAdd, soldier.AccurateAdd});
    if (talents.empty()) return Text(MB_TEXT::SOLDIER_TALENT);
    // With attack and crit both raised, the line names crit.
    return Text(MB_TEXT::TROOPS_GIFT_STR, talents.back().title, talents.back().num);
}

}  // namespace ostrevan
