/*
 * Holds the records for a staged series of battles: a status query, the stars of one stage, and
 * the start of a fight. The start reply says only whether the fight was accepted; the stars won
 * arrive in a separate result record, ahead of the combat log.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// With 18 levels a stage and 3 stars a level, the whole path has 234 levels and 702 stars.
inline constexpr uint32_t kVictorPathStages = 13;
inline constexpr uint32_t kVictorPathLevels = 18;  // of a stage
inline constexpr uint32_t kVictorPathStars = 3;    // of a level

using CTS_GAMECMD_GET_VICTOR_PATH_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_VICTOR_PATH_STATUS>;

struct STC_GAMECMD_GET_VICTOR_PATH_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nLeftNum2 = 0;
    uint32_t nResetNum3 = 0;
    uint32_t nStage4 = 0;  // with nLevel5, the furthest level that is cleared
    uint32_t nLevel5 = 0;
    uint32_t nNum6 = 0;
    WIRE_FIELDS(nRst1, nLeftNum2, nResetNum3, nStage4, nLevel5, nNum6);
};
static_assert(WireSize<STC_GAMECMD_GET_VICTOR_PATH_STATUS_T>() == 24);

struct CTS_GAMECMD_GET_VICTOR_PATH_STAR_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_VICTOR_PATH_STAR;
    uint32_t nStage3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3);
};
static_assert(WireSize<CTS_GAMECMD_GET_VICTOR_PATH_STAR_T>() == 9);

struct STC_GAMECMD_GET_VICTOR_PATH_STAR_T {
    int32_t nRst1 = 0;
    uint32_t nStage2 = 0;
    int32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nStage2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_VICTOR_PATH_STAR_T>() == 12);

// At 8 bytes a record, one for each of the 18 levels would take 144 bytes after the 12-byte
// header.
struct VictorPathLevelStar {
    uint32_t nLevel1 = 0;  // from 1
    uint32_t nStar2 = 0;
    WIRE_FIELDS(nLevel1, nStar2);
};
static_assert(WireSize<VictorPathLevelStar>() == 8);

using VictorPathStars = WireList<&STC_GAMECMD_GET_VICTOR_PATH_STAR_T::nNum3, VictorPathLevelStar>;

struct CTS_GAMECMD_START_COMBAT_VICTORPATH_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_VICTORPATH;
    uint32_t nStage3 = 0;
    uint32_t nLevel4 = 0;
    // The asserted 17 is 13 for the fixed fields plus 4 for this vector while empty; the
    // deployment bytes come on top.
    std::vector<uint8_t> nArmyData6;  // ArmyDeploy records
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3, nLevel4, nArmyData6);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_VICTORPATH_T>() == 17);

struct STC_GAMECMD_START_COMBAT_VICTORPATH_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_LEVEL = -1,
        RST_CANNOT_ATTACK = -2,
        RST_NO_LEFT_NUM = -3,
        RST_NEED_ARMY = -4,
        RST_ERR_POSITION = -5,
        RST_ARMY_NOT_ENOUGH = -10,
        RST_ADD_TE_ERR = -11,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// The combat log follows.
struct STC_GAMECMD_COMBAT_RESULT_VICTORPATH_T {
    // Names neither stage nor level, so the receiver must remember which fight it started.
    uint32_t nStar1 = 0;
    WIRE_FIELDS(nStar1);
};

}  // namespace ostrevan
