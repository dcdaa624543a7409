#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tables/property_type.h"
#include "tables/table_row.h"

namespace ostrevan {

// The one skill whose effect is an amount of troops and not a fraction.
inline constexpr uint32_t kCommandSkill = 100;

struct SkillInfo {
    uint32_t ExcelID = 0;
    uint32_t SkillLevel = 0;
    std::string Name;
    uint32_t CharLevel = 0;
    float Effect = 0;
    uint32_t Diamond = 0;
    uint32_t ItemID = 0;
    uint32_t ItemNum = 0;
    TABLE_COLUMNS(ExcelID, SkillLevel, Name, CharLevel, Effect, Diamond, Pair(ItemID, ItemNum));
};

struct SkillDesc {
    uint32_t SkillID = 0;
    std::string Name;
    std::string Desc;
    std::string IconName;
    TABLE_COLUMNS(SkillID, Name, Desc, IconName);
};

struct TechInfo {
    uint32_t ExcelID = 0;
    std::string Name;
    uint32_t TechLevel = 0;
    uint32_t UniversityLevel = 0;
    int32_t ResearchTime = 0;
    uint32_t Food = 0;
    uint32_t Wood = 0;
    uint32_t Ore = 0;
    uint32_t Gold = 0;
    float Effect = 0;
    uint32_t Diamond = 0;
    float DevelopPoint = 0;
    TABLE_COLUMNS(ExcelID, Name, TechLevel, UniversityLevel, ResearchTime, Food, Wood, Ore, Gold, Effect, Diamond,
                  DevelopPoint);
};

struct TechDesc {
    uint32_t ExcelID = 0;
    std::string Name;
    std::string Desc;
    std::string IconName;
    TABLE_COLUMNS(ExcelID, Name, Desc, IconName);
};

namespace CommonMB {

extern std::map<uint32_t, std::map<uint32_t, SkillInfo>> SkillInfo_Map;
extern std::map<uint32_t, SkillDesc> SkillDesc_Map;
extern uint32_t ResetSkillDiamond;
extern std::map<uint32_t, std::map<uint32_t, TechInfo>> TechInfo_Map;
extern std::map<uint32_t, TechDesc> TechDesc_Map;

}  // namespace CommonMB

namespace ZelCmn {

const SkillInfo& GetSkillInfoFromMb(uint32_t ID, uint32_t Level);
const TechInfo& GetTechInfoFromMb(uint32_t ID, uint32_t Level);
const TechDesc& GetTechDescFromMb(uint32_t ID);
uint32_t GetResearchSeconds(const TechInfo& target, uint32_t university_level);

// The skill or technology that raises a property of a troop type; 0, which names no row, when none does.
uint32_t GetBonusSkillID(uint32_t soldier_type, PropertyType property);
uint32_t GetBonusTechID(uint32_t soldier_type, PropertyType property);

// The force of `num` units with the given attack and defence bonuses from skills and technologies.
uint32_t CalcBaseForce(uint32_t soldier_type, uint32_t soldier_level, uint32_t num, float attack_add,
                       float defense_add);

}  // namespace ZelCmn
}  // namespace ostrevan
