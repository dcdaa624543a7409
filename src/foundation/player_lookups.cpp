/*
 * Joins the managers' current state to the table formulas: each lookup fetches the player's level,
 * skill, piece or stock and hands it on. Nothing is cached here, so results follow the managers
 * and the shared record at the time of the call.
 */
#include "foundation/player_lookups.h"

#include "alliance/guild_bonus.h"
#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "foundation/common_data.h"
#include "items/equip_manager.h"
#include "items/items_manager.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/skill_tables.h"
#include "troops/skill_manager.h"

namespace ostrevan::ZelCmn {
namespace {

// The rate is a fraction: 0.2 turns 1000 into about 1200. Capacity and protected amount both pass
// through here, so one technology raises both.
uint32_t WithStorageBonus(uint32_t amount) {
    const float bonus = TechnologyManager::instance().GetTechAddRate(static_cast<uint32_t>(TECH_TYPE::STORAGE_TECH));
    return ToCount(static_cast<float>(amount) * (1 + bonus));
}

}  // namespace

uint32_t GetComOfChar() { return GetComOfChar(CommonData::player_online_info.Level); }

uint32_t GetAddCom() { return GetAddCom(SkillManager::instance().GetSkillInfo(kCommandSkill).nLevel2); }

uint32_t GetTotalCom() { return GetComOfChar() + GetAddCom(); }

float CalcTechAdd(uint32_t soldier_type, PropertyType property) {
    return TechnologyManager::instance().GetTopTechDetail(GetBonusTechID(soldier_type, property)).Effect;
}

float CalcSkillAdd(uint32_t soldier_type, PropertyType property) {
    // The player's skill entry supplies the table row and level from which the effect is read.
    const SkillUnit skill = SkillManager::instance().GetSkillInfo(GetBonusSkillID(soldier_type, property));
    return GetSkillInfoFromMb(skill.nExcelID1, skill.nLevel2).Effect;
}

float CalcEquipAdd(PropertyType property) {
    float sum = 0;
    // Adds up all worn pieces, whatever the troop type; with nothing worn the sum is 0.
    for (const auto& [slot, worn] : EquipManager::instance().MyEquipMap) {
        sum += GetEquipInfo(worn.nExcelID3, worn.nLevel4).Bonus(property);
    }
    return sum;
}

float CalSoldierTotalAdd(uint32_t soldier_type, PropertyType property) {
    // The fractions are added, not compounded: 0.1, 0.05, 0.2 and 0.05 make 0.4.
    return CalcEquipAdd(property) + CalcSkillAdd(soldier_type, property) + CalcTechAdd(soldier_type, property) +
           CalcGuildTechAdd(property);
}

uint32_t CalcBaseForce(uint32_t soldier_type, uint32_t soldier_level, uint32_t num) {
    // Counts technology and skill only. Equipment and guild bonuses, which CalSoldierTotalAdd
    // includes, do not enter this force.
    const auto bonus = [&](PropertyType property) {
        return CalcTechAdd(soldier_type, property) + CalcSkillAdd(soldier_type, property);
    };
    return CalcBaseForce(soldier_type, soldier_level, num, bonus(PropertyType::ATK), bonus(PropertyType::DEF));
}

uint32_t GetEquipSynthExp(uint32_t now_slot, uint32_t excel_id, uint32_t level, uint32_t extra_exp) {
    // The slot serves only to find the worn piece's table ID; the other values describe the piece
    // being fed.
    return CalcSynthExp(EquipManager::instance().GetEquipBySlot(now_slot).nExcelID3, excel_id, level, extra_exp);
}

uint32_t GetOwnResNumByType(RESOURCE_TYPE res_type) { return CommonData::player_online_info.Resource(res_type); }

uint32_t GetOwnResNumByBuilding(uint32_t building_type) { return GetOwnResNumByType(GetResOfBuilding(building_type)); }

uint32_t GetResCapacity(uint32_t building_type) {
    return WithStorageBonus(BuildingManager::instance().CalResCapacity(building_type));
}

uint32_t GetResProtected() { return WithStorageBonus(GetWareHouseInfo(BuildingManager::WareHouseLevel).Protect); }

uint32_t GetMedalNum() { return ItemsManager::instance().GetItem(ItemExcelID::MEDAL).nNum2; }

}  // namespace ostrevan::ZelCmn
