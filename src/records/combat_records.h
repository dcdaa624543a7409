#pragma once

#include "records/record.h"
#include "records/shared_types.h"

namespace ostrevan {

// Always as the attacker sees it.
enum class COMBAT_RST : uint32_t { combat_result_none = 0, combat_result_win = 1, combat_result_lose = 2 };

// The head of a combat log. The attacker's blocks, the defender's blocks and the loot follow it.
struct CombatLog {
    uint32_t nRand1 = 0;
    uint8_t bAttackerFirst2 = 0;
    COMBAT_TYPE nCombatType3{};
    COMBAT_RST nCombatResult4{};
    uint64_t AttackerAccountID5 = 0;
    uint32_t AttackerLevel6 = 0;
    uint32_t AttackerHeadID7 = 0;
    FixedText<32> AttackerName9;
    uint32_t nAttackerPosX10 = 0;
    uint32_t nAttackerPosY11 = 0;
    FixedText<32> AttackerGuildName13;
    uint64_t DefenderAccountID14 = 0;
    uint32_t DefenderLevel15 = 0;
    uint32_t DefenderHeadID16 = 0;
    FixedText<32> DefenderName18;
    uint32_t nDefenderPosX19 = 0;
    uint32_t nDefenderPosY20 = 0;
    FixedText<32> DefenderGuildName22;
    FixedText<32> szObjName24;
    FixedText<32> szObjGuildName26;
    float fAttackerCrit27 = 0;
    float fAttackerResist28 = 0;
    float fAttackerAvoid29 = 0;
    float fAttackerAccurate30 = 0;
    float fDefenderCrit31 = 0;
    float fDefenderResist32 = 0;
    float fDefenderAvoid33 = 0;
    float fDefenderAccurate34 = 0;
    uint32_t nAttackerUnitNum35 = 0;
    uint32_t nDefenderUnitNum36 = 0;
    uint32_t nLootNum37 = 0;
    WIRE_FIELDS(nRand1, bAttackerFirst2, nCombatType3, nCombatResult4, AttackerAccountID5, AttackerLevel6,
                AttackerHeadID7, AttackerName9, nAttackerPosX10, nAttackerPosY11, AttackerGuildName13,
                DefenderAccountID14, DefenderLevel15, DefenderHeadID16, DefenderName18, nDefenderPosX19,
                nDefenderPosY20, DefenderGuildName22, szObjName24, szObjGuildName26, fAttackerCrit27, fAttackerResist28,
                fAttackerAvoid29, fAttackerAccurate30, fDefenderCrit31, fDefenderResist32, fDefenderAvoid33,
                fDefenderAccurate34, nAttackerUnitNum35, nDefenderUnitNum36, nLootNum37);
};
static_assert(WireSize<CombatLog>() == 297);

// A stack of an enemy that can be looked at before the fight.
struct CombatArmyUnit {
    uint32_t nRow1 = 0;
    uint32_t nCol2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    float fAtk5 = 0;
    float fDef6 = 0;
    uint32_t nNum7 = 0;
    WIRE_FIELDS(nRow1, nCol2, nExcelID3, nLevel4, fAtk5, fDef6, nNum7);
};
static_assert(WireSize<CombatArmyUnit>() == 28);

// One block of troops. Attack and defence are those of one soldier, with every bonus applied.
struct CombatLogArmyUnit {
    uint32_t nRow1 = 0;
    uint32_t nCol2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    float fAtk5 = 0;
    float fDef6 = 0;
    uint32_t nNum7 = 0;  // at the start
    uint32_t nHurtNum8 = 0;
    uint32_t nDeadNum9 = 0;
    WIRE_FIELDS(nRow1, nCol2, nExcelID3, nLevel4, fAtk5, fDef6, nNum7, nHurtNum8, nDeadNum9);

    bool operator==(const CombatLogArmyUnit&) const = default;
};
static_assert(WireSize<CombatLogArmyUnit>() == 36);

}  // namespace ostrevan
