/*
 * Carries the skills that a player has, raises one of them and resets them. The replies to an
 * upgrade and to a reset are heads with items behind them, those spent in the one case and those
 * given back in the other, so the stock can be adjusted from the list alone.
 */
#pragma once

#include "records/game_command.h"
#include "records/reward_records.h"

namespace ostrevan {

// Each arm has its attack on the odd number and its defence on the next even one. TECH_TYPE in
// research_records.h has the arms in the same order, but from 100 and with attack even, so
// SWORD_DEF is 2 here and 101 there.
enum class SKILL_TYPE : uint32_t {
    SWORD_ATK = 1,
    SWORD_DEF = 2,
    ARCHER_ATK = 3,
    ARCHER_DEF = 4,
    CAVALRY_ATK = 5,
    CAVALRY_DEF = 6,
    CATAPULT_ATK = 7,
    CATAPULT_DEF = 8,
    COM = 100,
};

struct SkillUnit {
    uint32_t nExcelID1 = 0;
    uint32_t nLevel2 = 0;
    WIRE_FIELDS(nExcelID1, nLevel2);
};
static_assert(WireSize<SkillUnit>() == 8);

using CTS_GAMECMD_GET_SKILL_T = BareRequest<GAME_MSG::GAMECMD_GET_SKILL>;

struct STC_GAMECMD_GET_SKILL_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_SKILL_T>() == 8);
using SkillList = WireList<&STC_GAMECMD_GET_SKILL_T::nNum2, SkillUnit>;

struct CTS_GAMECMD_UPGRADE_SKILL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_UPGRADE_SKILL;
    uint32_t nExcelID3 = 0;
    uint8_t bUseDiamond4 = 0;  // pays with diamonds in place of the items
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, bUseDiamond4);
};
static_assert(WireSize<CTS_GAMECMD_UPGRADE_SKILL_T>() == 10);

struct STC_GAMECMD_UPGRADE_SKILL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_SKILL_TOP = -1,
        RST_NO_ITEM = -2,
        RST_CHAR_LEVEL_LOW = -3,
        RST_LACK_DIAMOND = -20,
        RST_LACK_ITEM = -21,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint8_t bUseDiamond4 = 0;
    uint32_t nDiamond5 = 0;
    uint32_t nNum6 = 0;  // of the items spent
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, bUseDiamond4, nDiamond5, nNum6);
};
// 4 + 4 + 4 + 1 + 4 + 4, so the first spent item starts at byte 21.
static_assert(WireSize<STC_GAMECMD_UPGRADE_SKILL_T>() == 21);
using SkillUpgradeReply = WireList<&STC_GAMECMD_UPGRADE_SKILL_T::nNum6, ItemUnit>;

using CTS_GAMECMD_RESET_SKILL_T = BareRequest<GAME_MSG::GAMECMD_RESET_SKILL>;

struct STC_GAMECMD_RESET_SKILL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        DIAMOND_NOT_ENOUGH = -10,
        ADD_ITEM_FAIL = -11,
        RST_NOTHING_TO_FORGET = -12,  // no skill is learned but command, which a reset keeps
    };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    // Signed here and unsigned in the upgrade reply; WireList takes either.
    int32_t nNum3 = 0;  // of the items given back
    WIRE_FIELDS(nRst1, nDiamond2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_RESET_SKILL_T>() == 12);
using SkillResetReply = WireList<&STC_GAMECMD_RESET_SKILL_T::nNum3, ItemUnit>;

}  // namespace ostrevan
