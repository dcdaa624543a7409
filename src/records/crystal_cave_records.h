/*
 * Lays out the messages for caves that alliances fight over and hold with armies at numbered
 * positions. A client reads the state from the status, the cave list and the defender list, then
 * looks at one army by cave and position, or at the guard by cave alone. The orders to attack,
 * recall, rearrange or defend answer with result codes of their own. Requests of the same shape
 * share a template that takes the command, and the position orders share one reply template that
 * takes the result enum.
 */
#pragma once

#include "records/army_units.h"
#include "records/game_command.h"

namespace ostrevan {

// The replies to the plain queries share this enum. Orders use others, where the same number can
// mean something else: -1 is RST_ACTIVITY_CLOSED here but RST_NO_ARMY in CAVE_DEFEND_RST.
enum class GLOBAL_MINE_RST : int32_t { RST_OK = 0, RST_ACTIVITY_CLOSED = -1 };

struct GlobalMine {
    uint32_t nID1 = 0;
    uint32_t nLevel2 = 0;
    uint64_t nGuildID3 = 0;  // 0 while its guard holds it
    uint32_t nStatus4 = 0;
    float fAtkBuf5 = 0;  // the defenders' bonuses, as fractions
    float fDefBuf6 = 0;
    FixedText<32> szGuildName8;
    WIRE_FIELDS(nID1, nLevel2, nGuildID3, nStatus4, fAtkBuf5, fDefBuf6, szGuildName8);
};
// 4 + 4 + 8 + 4 + 4 + 4 + 32 = 60, where the fixed text takes its full 32 bytes however short the
// name is.
static_assert(WireSize<GlobalMine>() == 60);

// An empty position can have a record too, so the number of records is not the number of
// defenders; count those with a nonzero nCharID1.
struct GlobalMinePlayer {
    uint64_t nCharID1 = 0;  // 0 for an empty position
    FixedText<32> szName3;
    uint32_t nHeadID4 = 0;
    uint32_t nPosition5 = 0;
    uint32_t nArmyForce6 = 0;
    uint32_t nAwardItemNum7 = 0;  // crystals earned so far
    WIRE_FIELDS(nCharID1, szName3, nHeadID4, nPosition5, nArmyForce6, nAwardItemNum7);
};
static_assert(WireSize<GlobalMinePlayer>() == 56);

// The command is a template argument, so requests with the same layout are still different types,
// and the default of nGameCmd2 cannot disagree with the type's name.
template <GAME_MSG Command>
struct CaveRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3);
};

// The position follows the cave ID, which makes 1 + 4 + 4 + 4 = 13 bytes. Both numbers are needed,
// as a position only has meaning within its cave.
template <GAME_MSG Command>
struct CavePositionRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nID3 = 0;
    uint32_t nPosition4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3, nPosition4);
};

// The head matches CavePositionRequest, and the army follows as raw bytes. The vector's size is
// therefore a byte count and not a number of troop blocks.
template <GAME_MSG Command>
struct CaveStationRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nID3 = 0;
    uint32_t nPosition4 = 0;
    std::vector<uint8_t> nArmyData6;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3, nPosition4, nArmyData6);
};

// Result has to be an enum with a four-byte underlying type, or the reply no longer fits 4 + 4 + 4
// = 12 bytes. The alias enum_rst lets callers write the codes as they do for replies with a nested
// enum. The cave and position come back with the code, so an answer can be matched to its order.
template <class Result>
struct CavePositionReply {
    using enum_rst = Result;

    Result nRst1{};
    uint32_t nID2 = 0;
    uint32_t nPosition3 = 0;
    WIRE_FIELDS(nRst1, nID2, nPosition3);
};

using CTS_GAMECMD_GLOBAL_MINE_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GLOBAL_MINE_GET_STATUS>;
struct STC_GAMECMD_GLOBAL_MINE_GET_STATUS_T {
    GLOBAL_MINE_RST nRst1{};
    uint32_t nLeftTime2 = 0;
    uint32_t nID3 = 0;  // the cave where the player holds a position, or 0
    WIRE_FIELDS(nRst1, nLeftTime2, nID3);
};
static_assert(WireSize<STC_GAMECMD_GLOBAL_MINE_GET_STATUS_T>() == 12);

using CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T = BareRequest<GAME_MSG::GAMECMD_GLOBAL_MINE_GET_LIST>;
struct STC_GAMECMD_GLOBAL_MINE_GET_LIST_T {
    GLOBAL_MINE_RST nRst1{};
    uint32_t nRegenMineLeftTime2 = 0;
    uint32_t nRefreshBufLeftTime3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nRegenMineLeftTime2, nRefreshBufLeftTime3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_GLOBAL_MINE_GET_LIST_T>() == 16);
using CaveList = WireList<&STC_GAMECMD_GLOBAL_MINE_GET_LIST_T::nNum4, GlobalMine>;

using CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T = CaveRequest<GAME_MSG::GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST>;
static_assert(WireSize<CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T>() == 9);
struct STC_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T {
    GLOBAL_MINE_RST nRst1{};
    // This ID is signed, while the request's nID3 is unsigned. The width is the same, but a
    // comparison between them needs a cast to avoid mixing signs.
    int32_t nID2 = 0;
    uint32_t nAwardLeftTime3 = 0;
    uint64_t nGuildID4 = 0;
    FixedText<32> szGuildName6;
    uint32_t nMineLevel7 = 0;
    uint32_t nNum8 = 0;
    WIRE_FIELDS(nRst1, nID2, nAwardLeftTime3, nGuildID4, szGuildName6, nMineLevel7, nNum8);
};
static_assert(WireSize<STC_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T>() == 60);
using CaveDefenders = WireList<&STC_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T::nNum8, GlobalMinePlayer>;

using CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T = CavePositionRequest<GAME_MSG::GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY>;
static_assert(WireSize<CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T>() == 13);
struct STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T {
    GLOBAL_MINE_RST nRst1{};
    uint32_t nID2 = 0;
    uint32_t nPosition3 = 0;
    uint64_t nCharID4 = 0;
    uint32_t nArmyForce5 = 0;
    FixedText<32> szName7;
    uint32_t nNum8 = 0;
    WIRE_FIELDS(nRst1, nID2, nPosition3, nCharID4, nArmyForce5, szName7, nNum8);
};
// 4 + 4 + 4 + 8 + 4 + 32 + 4 = 60. The head of the defender list and GlobalMine are also 60 bytes,
// so size alone cannot tell these records apart.
static_assert(WireSize<STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T>() == 60);
using CaveDefenderArmy = WireList<&STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T::nNum8, ArmyDeploy>;

using CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T = CaveRequest<GAME_MSG::GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC>;
// Unlike the reply for a player's army, this one has no position, character or name, because the
// guard is asked for by cave alone.
struct STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T {
    GLOBAL_MINE_RST nRst1{};
    uint32_t nID2 = 0;
    uint32_t nArmyForce3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nID2, nArmyForce3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T>() == 16);
using CaveGuard = WireList<&STC_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T::nNum4, ArmyDeploy>;

struct CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_GLOBAL_MINE;
    uint32_t nID3 = 0;
    std::vector<uint8_t> nArmyData5;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3, nArmyData5);
};
struct STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T {
    // Here -10 is RST_ARMY_NOT_ENOUGH, whereas the recall, change and defend enums use -10 for
    // RST_IN_COMBAT.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ACTIVITY_CLOSED = -1,
        RST_NO_GUILD = -2,
        RST_IN_SAME_GUILD = -3,
        RST_NO_ARMY = -4,
        RST_ERR_ARMY_POSITION = -5,
        RST_MARCH_QUEUE_FULL = -6,
        RST_ARMY_NOT_ENOUGH = -10,
        RST_ADD_EVENT_ERR_1 = -11,
        RST_ADD_EVENT_ERR_2 = -12,
        RST_GUILD_HAVE_MINE = -20
    };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// The combat log follows, unless there is a reason why nobody fought.
struct STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T {
    // Only reason_none means that a combat log follows, so check this value before reading on.
    // These reasons count upward from 0, unlike the negative result codes.
    enum class Reason : uint32_t {
        reason_none = 0,
        reason_activity_closed = 1,
        reason_no_guild = 2,
        reason_self_guild = 3,
        reason_obj_not_exists = 4
    };

    Reason nNoCombatReason1{};
    WIRE_FIELDS(nNoCombatReason1);
};

// This enum and the two for changing and defending stand outside the replies because each is
// passed to CavePositionReply as its Result.
enum class CAVE_RECALL_RST : int32_t {
    RST_OK = 0,
    RST_IN_COMBAT = -10,
    RST_NOT_SELF_GUILD = -11,
    RST_NOT_EXISTS = -20,
    RST_ADD_ARMY_FAIL = -21,
    RST_INIT_ERR = -30
};
using CTS_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T = CavePositionRequest<GAME_MSG::GAMECMD_RECALL_ARMY_GLOBAL_MINE>;
using STC_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T = CavePositionReply<CAVE_RECALL_RST>;
static_assert(WireSize<STC_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T>() == 12);

// -11 is RST_NOT_SELF here, RST_NOT_SELF_GUILD in a recall and RST_OCCUPIED_ONE in a defence, so
// never carry a raw number from one enum to another.
enum class CAVE_CHANGE_RST : int32_t {
    RST_OK = 0,
    RST_NO_ARMY = -1,
    RST_ERR_ARMY_POSITION = -2,
    RST_IN_COMBAT = -10,
    RST_NOT_SELF = -11,
    RST_ADD_ARMY_FAIL = -12,
    RST_ARMY_NOT_ENOUGH = -13
};
using CTS_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T =
    CaveStationRequest<GAME_MSG::GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE>;
using STC_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T = CavePositionReply<CAVE_CHANGE_RST>;

enum class CAVE_DEFEND_RST : int32_t {
    RST_OK = 0,
    RST_NO_ARMY = -1,
    RST_ERR_ARMY_POSITION = -2,
    RST_ERR_POSITION = -3,
    RST_NOT_SELF_GUILD = -4,
    RST_POSITION_OCCUPIED = -5,
    RST_IN_COMBAT = -10,
    RST_OCCUPIED_ONE = -11,
    RST_ARMY_NOT_ENOUGH = -13
};
using CTS_GAMECMD_DEFEND_GLOBAL_MINE_T = CaveStationRequest<GAME_MSG::GAMECMD_DEFEND_GLOBAL_MINE>;
using STC_GAMECMD_DEFEND_GLOBAL_MINE_T = CavePositionReply<CAVE_DEFEND_RST>;

// The 1 agrees with combat_result_win, which is seen from the attacker's side and so is a loss for
// the player who gets this notice.
struct STC_GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE_T {
    uint32_t nCombatResult1 = 0;  // 1: the player's defence was beaten
    WIRE_FIELDS(nCombatResult1);
};

}  // namespace ostrevan
