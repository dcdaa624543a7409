/*
 * Loads skills and technologies with their descriptions, and derives bonus ids, troop force and
 * research time from them. Levelled rows sit in maps of maps, first by id and then by level. A
 * caller gets an id from GetBonusSkillID or GetBonusTechID and looks up its row at a level.
 */
#include "tables/skill_tables.h"

#include <cmath>

#include "tables/city_tables.h"
#include "tables/table_reader.h"
#include "tables/troop_tables.h"

namespace ostrevan {
namespace CommonMB {

std::map<uint32_t, std::map<uint32_t, SkillInfo>> SkillInfo_Map;
TABLE(InitialSkillInfo, "skill") { table.Fill(SkillInfo_Map, &SkillInfo::ExcelID, &SkillInfo::SkillLevel); }

std::map<uint32_t, SkillDesc> SkillDesc_Map;
TABLE(InitialSkillDesc, "skill_desc") { table.Fill(SkillDesc_Map, &SkillDesc::SkillID); }

uint32_t ResetSkillDiamond = 0;
TABLE(InitialResetSkillDiamond, "skill_cfg") { table.FirstRow().Read({ResetSkillDiamond}); }

std::map<uint32_t, std::map<uint32_t, TechInfo>> TechInfo_Map;
TABLE(InitialTechInfo, "technology") { table.Fill(TechInfo_Map, &TechInfo::ExcelID, &TechInfo::TechLevel); }

std::map<uint32_t, TechDesc> TechDesc_Map;
TABLE(InitialTechDesc, "technology_desc") { table.Fill(TechDesc_Map, &TechDesc::ExcelID); }

}  // namespace CommonMB

namespace {

// Types 1 to 4 have bonus ids, so each id range below spans eight ids.
constexpr uint32_t kBasicTroopTypes = 4;
constexpr uint32_t kFirstBonusSkill = 1;
constexpr uint32_t kFirstBonusTech = 100;

// Bonus ids run in pairs, attack then defence, through the basic troop types.
uint32_t BonusID(uint32_t first, uint32_t soldier_type, PropertyType property) {
    // Type 0 has to stop here, because the unsigned subtraction below would wrap around.
    if (soldier_type < 1 || soldier_type > kBasicTroopTypes) return 0;
    // For skills, type 3 gives 1 + 2 * 2 = 5 for attack and 6 for defence; for technologies, 104
    // and 105.
    const uint32_t attack = first + 2 * (soldier_type - 1);
    if (property == PropertyType::ATK) return attack;
    return property == PropertyType::DEF ? attack + 1 : 0;
}

}  // namespace

namespace ZelCmn {

const SkillInfo& GetSkillInfoFromMb(uint32_t ID, uint32_t Level) {
    // An unknown ID gives a shared empty inner map, where the level is not found either, so the
    // result is a zero record and nothing is inserted.
    return RowOrZero(RowOrZero(CommonMB::SkillInfo_Map, ID), Level);
}

const TechInfo& GetTechInfoFromMb(uint32_t ID, uint32_t Level) {
    return RowOrZero(RowOrZero(CommonMB::TechInfo_Map, ID), Level);
}

const TechDesc& GetTechDescFromMb(uint32_t ID) { return RowOrZero(CommonMB::TechDesc_Map, ID); }

uint32_t GetBonusSkillID(uint32_t soldier_type, PropertyType property) {
    return BonusID(kFirstBonusSkill, soldier_type, property);
}

uint32_t GetBonusTechID(uint32_t soldier_type, PropertyType property) {
    return BonusID(kFirstBonusTech, soldier_type, property);
}

uint32_t CalcBaseForce(uint32_t soldier_type, uint32_t soldier_level, uint32_t num, float attack_add,
                       float defense_add) {
    const float force =
        GetSoldierInfoFromMb(static_cast<int32_t>(soldier_type), static_cast<int32_t>(soldier_level)).Force;
    // The two bonuses are added together before they multiply the force, and a fraction rounds up:
    // force 1.5, bonuses of 0.25 each and 3 units give 6.75, so 7.
    return ToCount(std::ceil(force * (attack_add + 1.0f + defense_add) * static_cast<float>(num)));
}

}  // namespace ZelCmn
uint32_t ZelCmn::GetResearchSeconds(const TechInfo& target, uint32_t university_level) {
    // ResearchAcc divides the time: 1000 seconds at 0.25 become 1000 / 1.25 = 800.
    return ToCount(static_cast<float>(target.ResearchTime) / (1 + GetUniversityInfo(university_level).ResearchAcc));
}

}  // namespace ostrevan
