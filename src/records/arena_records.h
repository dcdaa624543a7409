/*
 * Lays out what the arena sends and receives: its state with the opponents, pages of the ranking,
 * the uploaded army, fights, their logs and bought tries. Replies that carry a list pair a head
 * with a WireList over its count member. A start request is answered with a bare code, while the
 * fight's log has a record of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/army_units.h"
#include "records/game_command.h"

namespace ostrevan {

// A lord on the ladder.
struct ArenaUnit {
    uint32_t nRank1 = 0;
    uint64_t nAccountID2 = 0;
    FixedText<32> szName4;
    uint32_t nLevel5 = 0;
    uint32_t nHeadID6 = 0;
    uint32_t nTotalArmyForce7 = 0;
    WIRE_FIELDS(nRank1, nAccountID2, szName4, nLevel5, nHeadID6, nTotalArmyForce7);
};
// The 64-bit id follows the 32-bit rank without padding, which is why 4 + 8 + 32 + 3 * 4 gives 56.
static_assert(WireSize<ArenaUnit>() == 56);

using CTS_GAMECMD_GET_ARENA_INFO_T = BareRequest<GAME_MSG::GAMECMD_GET_ARENA_INFO>;

struct STC_GAMECMD_GET_ARENA_INFO_T {
    // The same -1 stands for a missing upload in the army, start and buy replies too, but in the
    // upload's own reply it means that there is no army.
    enum class enum_rst : int32_t { RST_OK = 0, NOT_UPLOAD = -1 };
    enum_rst nRst1{};
    uint32_t nRank2 = 0;
    uint32_t nTotalFightTimes3 = 0;
    uint32_t nLeftFightTimes4 = 0;
    uint32_t nBuyFightTimes5 = 0;
    uint32_t nFightLeftTime6 = 0;  // seconds of cool-down left
    uint32_t nFightCD7 = 0;        // and in all
    uint8_t EventOpen8 = 0;
    uint32_t Multiple9 = 0;
    uint32_t nNum10 = 0;
    WIRE_FIELDS(nRst1, nRank2, nTotalFightTimes3, nLeftFightTimes4, nBuyFightTimes5, nFightLeftTime6, nFightCD7,
                EventOpen8, Multiple9, nNum10);
};
static_assert(WireSize<STC_GAMECMD_GET_ARENA_INFO_T>() == 37);
using ArenaOpponents = WireList<&STC_GAMECMD_GET_ARENA_INFO_T::nNum10, ArenaUnit>;

struct CTS_GAMECMD_GET_ARENA_LIST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_ARENA_LIST;
    uint32_t nPage3 = 0;
    uint32_t nPageSize4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPage3, nPageSize4);
};
static_assert(WireSize<CTS_GAMECMD_GET_ARENA_LIST_T>() == 13);

struct STC_GAMECMD_GET_ARENA_LIST_T {
    int32_t nRst1 = 0;
    uint32_t TotalNum2 = 0;
    // Sizes ArenaRankPage. TotalNum2 does not, and a reader that took it for the count could run
    // past the records of this page.
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, TotalNum2, nNum3);
};
using ArenaRankPage = WireList<&STC_GAMECMD_GET_ARENA_LIST_T::nNum3, ArenaUnit>;

using CTS_GAMECMD_GET_ARENA_ARMY_DEPLOY_T = BareRequest<GAME_MSG::GAMECMD_GET_ARENA_ARMY_DEPLOY>;

struct STC_GAMECMD_GET_ARENA_ARMY_DEPLOY_T {
    enum class enum_rst : int32_t { RST_OK = 0, NOT_UPLOAD = -1 };
    enum_rst nRst1{};
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using ArenaMirror = WireList<&STC_GAMECMD_GET_ARENA_ARMY_DEPLOY_T::nNum2, ArmyDeploy>;

struct CTS_GAMECMD_UPLOAD_ARENA_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_UPLOAD_ARENA;
    // Holds raw bytes, so its length must be a multiple of the 20 bytes of an ArmyDeploy. Six
    // filled positions make 120.
    std::vector<uint8_t> nArmyData4;  // ArmyDeploy records, back to back
    WIRE_FIELDS(nCmd1, nGameCmd2, nArmyData4);
};
// The 9 is for an empty army: 1 + 4 for the command and 4 for a vector without content.
static_assert(WireSize<CTS_GAMECMD_UPLOAD_ARENA_T>() == 9);

struct STC_GAMECMD_UPLOAD_ARENA_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_ARMY = -1,
        RST_POS_TOO_MANY = -2,
        RST_ERR_POSITION = -3,
        RST_ARMY_NOT_ENOUGH = -4,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_START_COMBAT_ARENA_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_ARENA;
    uint64_t nObjID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_ARENA_T>() == 13);

struct STC_GAMECMD_START_COMBAT_ARENA_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_UPLOAD = -1,
        RST_NO_LEFT_NUM = -2,
        RST_IN_CD = -3,
        RST_NOT_IN_FIGHT_LIST = -4,
        RST_ADD_TE_ERR = -10,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// Has no result field, so a reader must not expect a code before Data2.
struct STC_GAMECMD_COMBAT_RESULT_ARENA_T {
    std::vector<uint8_t> Data2;  // a combat log
    WIRE_FIELDS(Data2);
};

struct ArenaCombatLog {
    uint32_t nID1 = 0;
    uint32_t nTime2 = 0;
    std::string Text4;
    std::vector<uint8_t> CombatLog6;
    WIRE_FIELDS(nID1, nTime2, Text4, CombatLog6);
};
// The least size, with text and log both empty. Records in ArenaCombatLogs can differ in length,
// so one cannot be found by multiplying its index.
static_assert(WireSize<ArenaCombatLog>() == 16);

using CTS_GAMECMD_GET_ARENA_COMBAT_LOG_ALL_T = BareRequest<GAME_MSG::GAMECMD_GET_ARENA_COMBAT_LOG_ALL>;

struct STC_GAMECMD_GET_ARENA_COMBAT_LOG_ALL_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using ArenaCombatLogs = WireList<&STC_GAMECMD_GET_ARENA_COMBAT_LOG_ALL_T::nNum2, ArenaCombatLog>;

using CTS_GAMECMD_BUY_ARENA_FIGHT_T = BareRequest<GAME_MSG::GAMECMD_BUY_ARENA_FIGHT>;

struct STC_GAMECMD_BUY_ARENA_FIGHT_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        NOT_UPLOAD = -1,
        FREE_FIGHT_LEFT = -2,
        DIAMOND_NOT_ENOUGH = -10,
        BUY_FAIL = -11,
    };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    WIRE_FIELDS(nRst1, nDiamond2);
};

}  // namespace ostrevan
