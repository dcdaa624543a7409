/*
 * Describes the exchange around a run of staged fights: asking how the run stands, starting a
 * fight, ending the run, and listing other lords' armies for hire. A fight takes two incoming
 * records: the start reply says whether it was accepted, and a separate result record brings the
 * enemy's remaining force. The hire list is a head whose nNum4 gives the number of ShadowUnit
 * records that go with it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "records/game_command.h"

namespace ostrevan {

enum class WC_STATUS : uint32_t { instance_status_none = 0, instance_status_start = 1, instance_status_combat = 2 };

using CTS_GAMECMD_GET_WORLD_CONQUEST_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_WORLD_CONQUEST_STATUS>;

struct STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nMaxStage2 = 0;  // the highest that has been won
    uint32_t nCurStage3 = 0;  // of the run
    WC_STATUS nStatus4{};
    uint32_t nLeftRetryTimes5 = 0;  // attacks left in the run
    uint32_t nLeftNum6 = 0;         // runs left
    uint32_t nResetNum7 = 0;
    uint32_t nLeftArmyForce8 = 0;  // 0 for an enemy that has not been fought
    WIRE_FIELDS(nRst1, nMaxStage2, nCurStage3, nStatus4, nLeftRetryTimes5, nLeftNum6, nResetNum7, nLeftArmyForce8);
};
// Eight fields of four bytes make 32; WC_STATUS counts as four because its underlying type is
// uint32_t.
static_assert(WireSize<STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T>() == 32);

struct CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_WORLDCONQUEST;
    uint32_t nStage3 = 0;
    uint8_t bAutoCreate4 = 1;
    uint64_t nShadowID5 = 0;          // 0 for the player's own troops
    // The size of this vector is a number of bytes, not of records, so divide it by the wire size
    // of one ArmyDeploy to count them.
    std::vector<uint8_t> nArmyData7;  // ArmyDeploy records, back to back
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3, bAutoCreate4, nShadowID5, nArmyData7);
};
// 1 + 4 + 4 + 1 + 8 + 4 = 22, with the army data counted as four bytes even when troops are
// present.
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T>() == 22);

struct STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ERR_STATUS = -1,
        RST_LEFT_RETRY_TIMES = -2,
        RST_NEED_ARMY = -3,
        RST_ERR_POSITION = -4,
        RST_NEED_CREATE_FIRST = -5,
        RST_ERR_STAGE = -6,
        RST_LOCK_FAIL = -10,
        RST_ADD_TE_ERR = -11,
        RST_CREATE_FAIL = -12,
        RST_ARMY_NOT_ENOUGH = -20,
        RST_HIRE_SHADOW_FAIL = -21,
    };
    // Empty braces give 0, which is RST_OK, so a refusal must set its code explicitly.
    enum_rst nRst1{};
    uint64_t nShadowID2 = 0;
    uint32_t nHireDiamond3 = 0;
    WIRE_FIELDS(nRst1, nShadowID2, nHireDiamond3);
};

// The combat log follows it.
struct STC_GAMECMD_COMBAT_RESULT_WORLDCONQUEST_T {
    uint32_t nLeftArmyForce1 = 0;
    WIRE_FIELDS(nLeftArmyForce1);
};

using CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T = BareRequest<GAME_MSG::GAMECMD_DESTROY_WORLD_CONQUEST>;

struct STC_GAMECMD_DESTROY_WORLD_CONQUEST_T {
    // The codes belong to this reply alone: -1 is NOT_CREATE here but RST_ERR_STATUS in the start
    // reply, so a number must be read through the enum of its own record.
    enum class enum_rst : int32_t { RST_OK = 0, NOT_CREATE = -1, IN_COMBAT = -2 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// Another lord's army, for hire.
struct ShadowUnit {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nArmyForce5 = 0;
    uint32_t nHeadID6 = 0;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nArmyForce5, nHeadID6);
};
static_assert(WireSize<ShadowUnit>() == 52);

using CTS_GAMECMD_GET_SHADOW_LIST_T = BareRequest<GAME_MSG::GAMECMD_GET_SHADOW_LIST>;

struct STC_GAMECMD_GET_SHADOW_LIST_T {
    int32_t nRst1 = 0;
    uint32_t nTotalTime2 = 0;
    uint32_t nLeftTime3 = 0;  // until the list is renewed
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nTotalTime2, nLeftTime3, nNum4);
};
using ShadowList = WireList<&STC_GAMECMD_GET_SHADOW_LIST_T::nNum4, ShadowUnit>;

using CTS_GAMECMD_REFRESH_SHADOW_LIST_T = BareRequest<GAME_MSG::GAMECMD_REFRESH_SHADOW_LIST>;

struct STC_GAMECMD_REFRESH_SHADOW_LIST_T {
    enum class enum_rst : int32_t { RST_OK = 0, DIAMOND_NOT_ENOUGH = -1 };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    WIRE_FIELDS(nRst1, nDiamond2);
};

}  // namespace ostrevan
