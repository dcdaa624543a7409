#pragma once

#include <cstdint>

#include "records/shared_types.h"
#include "tables/property_type.h"

// The table formulas, applied to the player's own lord, skills, technologies, equipment and stores.
namespace ostrevan::ZelCmn {

// How many troops the lord commands: by level, by skill, and in all.
uint32_t GetComOfChar();
uint32_t GetAddCom();
uint32_t GetTotalCom();

// Fractions added to one property of a troop type.
float CalcTechAdd(uint32_t soldier_type, PropertyType property);
float CalcSkillAdd(uint32_t soldier_type, PropertyType property);
float CalcEquipAdd(PropertyType property);
float CalSoldierTotalAdd(uint32_t soldier_type, PropertyType property);

uint32_t CalcBaseForce(uint32_t soldier_type, uint32_t soldier_level, uint32_t num);

// The experience that the piece worn in `now_slot` gains from being fed the given one.
uint32_t GetEquipSynthExp(uint32_t now_slot, uint32_t excel_id, uint32_t level, uint32_t extra_exp);

uint32_t GetOwnResNumByType(RESOURCE_TYPE res_type);
// The stock of what a type of building produces.
uint32_t GetOwnResNumByBuilding(uint32_t building_type);
uint32_t GetMedalNum();
// The room for what a type of building produces, and what the warehouse hides of each resource from plunder.
uint32_t GetResCapacity(uint32_t building_type);
uint32_t GetResProtected();

}  // namespace ostrevan::ZelCmn
