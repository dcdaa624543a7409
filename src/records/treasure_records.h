/*
 * Carries the talk about a buried treasure run, from the search for a team to the loot. A team is
 * found in a list or created, and its instance id is what the requests to join it and to see its
 * members hand back. Requests such as leaving, deploying and starting carry no team id, so the
 * team has to follow from the player who sends them. Members deploy armies, the leader starts the
 * run, and a fight sends out the army of one member. The records of a fight's result and of the
 * march back have no result code in front.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/army_units.h"
#include "records/combat_records.h"
#include "records/game_command.h"
#include "records/reward_records.h"

namespace ostrevan {

// Of a team: in its room, before a level, or with an army out.
enum class BT_STATUS : uint32_t { instance_status_none = 0, instance_status_start = 1, instance_status_combat = 2 };

// Has one step more than BT_STATUS, so the numbers shift: start is 1 for a team and 2 for a
// member, combat 2 and 3. A status must not be cast from one to the other.
enum class BT_PLAYER_STATUS : uint32_t {
    instance_player_status_none = 0,
    instance_player_status_ready = 1,
    instance_player_status_start = 2,
    instance_player_status_combat = 3,
};

enum class destroy_reason : uint32_t { destroy_reason_none = 0, destroy_reason_win = 1, destroy_reason_fail = 2 };

// A team.
struct BuriedTreasureList {
    uint64_t nInstanceID1 = 0;
    uint32_t nPlayerNum2 = 0;
    BT_STATUS nStatus3{};
    uint32_t nTeamArmyForce4 = 0;
    FixedText<32> szLeaderName6;
    WIRE_FIELDS(nInstanceID1, nPlayerNum2, nStatus3, nTeamArmyForce4, szLeaderName6);
};
// 8 + 4 + 4 + 4 + 32; in a list of two teams the units take 104 bytes behind a head of 8.
static_assert(WireSize<BuriedTreasureList>() == 52);

// A member of a team.
struct BuriedTreasureTeam {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nHeadID5 = 0;
    BT_PLAYER_STATUS nStatus6{};
    uint32_t nArmyForce7 = 0;
    uint32_t nLeftArmyForce8 = 0;
    FixedText<32> szGuildName10;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nHeadID5, nStatus6, nArmyForce7, nLeftArmyForce8, szGuildName10);
};
static_assert(WireSize<BuriedTreasureTeam>() == 92);

// What was found on one level.
struct BuriedTreasureLoot {
    // Has the fields of LootUnit behind a level, but an unsigned count where LootUnit has a signed
    // one.
    uint32_t nLevel1 = 0;
    LOOT_TYPE nType2{};
    uint32_t nExtData3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nLevel1, nType2, nExtData3, nNum4);
};
static_assert(WireSize<BuriedTreasureLoot>() == 16);

using CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_BURIED_TREASURE_STATUS>;

struct STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T {
    int32_t nRst1 = 0;
    uint64_t nInstanceID2 = 0;  // the player's team, or 0
    uint32_t nMaxStage3 = 0;
    BT_PLAYER_STATUS nStatus4{};
    uint32_t nLeftNum5 = 0;
    uint32_t nResetNum6 = 0;
    uint32_t nStage7 = 0;
    uint32_t nLevel8 = 0;
    BT_STATUS nInstanceStatus9{};
    uint64_t nCreatorID10 = 0;  // the leader
    WIRE_FIELDS(nRst1, nInstanceID2, nMaxStage3, nStatus4, nLeftNum5, nResetNum6, nStage7, nLevel8, nInstanceStatus9,
                nCreatorID10);
};
static_assert(WireSize<STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T>() == 48);

struct CTS_GAMECMD_GET_BURIED_TREASURE_LIST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_BURIED_TREASURE_LIST;
    uint32_t nStage3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3);
};
static_assert(WireSize<CTS_GAMECMD_GET_BURIED_TREASURE_LIST_T>() == 9);

struct STC_GAMECMD_GET_BURIED_TREASURE_LIST_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using TreasureTeams = WireList<&STC_GAMECMD_GET_BURIED_TREASURE_LIST_T::nNum2, BuriedTreasureList>;

struct CTS_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_BURIED_TREASURE_TEAM_DATA;
    uint64_t nInstanceID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nInstanceID3);
};
static_assert(WireSize<CTS_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T>() == 13);

// The head takes 20 bytes and a member 92, so a team of three comes as 20 + 3 * 92 = 296 bytes.
// The leader is known by nCreatorID2; the member units don't mark him.
struct STC_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T {
    int32_t nRst1 = 0;
    uint64_t nCreatorID2 = 0;
    uint32_t nEndLeftTime3 = 0;  // of the wait in the room
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nCreatorID2, nEndLeftTime3, nNum4);
};
using TreasureMembers = WireList<&STC_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T::nNum4, BuriedTreasureTeam>;

struct CTS_GAMECMD_CREATE_BURIED_TREASURE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CREATE_BURIED_TREASURE;
    uint32_t nStage3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3);
};
static_assert(WireSize<CTS_GAMECMD_CREATE_BURIED_TREASURE_T>() == 9);

struct STC_GAMECMD_CREATE_BURIED_TREASURE_T {
    // From -1001 down the codes are the same as in the join reply, so one table of messages can
    // serve both. The small ones differ: -10 is RST_CREATE_FAIL here and RST_TEAM_FULL_1 there.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_CREATE_FAIL = -10,
        RST_CHANGE_PLAYER_INFO = -11,
        RST_IN_INSTANCE = -1001,
        RST_STAGE_TOO_BIG = -1002,
        RST_NO_LEFT_NUM = -1003,
        RST_INSTANCE_NOT_EXISTS = -1010,
        RST_TEAM_FULL = -1011,
        RST_INSTANCE_START = -1012,
    };
    enum_rst nRst1{};
    uint64_t nInstanceID2 = 0;
    WIRE_FIELDS(nRst1, nInstanceID2);
};

struct CTS_GAMECMD_JOIN_BURIED_TREASURE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_JOIN_BURIED_TREASURE;
    uint64_t nInstanceID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nInstanceID3);
};
static_assert(WireSize<CTS_GAMECMD_JOIN_BURIED_TREASURE_T>() == 13);

// Every member gets it, like the replies to leaving, removing, deploying and starting.
struct STC_GAMECMD_JOIN_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NEED_CREATE = -1,
        RST_TEAM_FULL_1 = -10,
        RST_CHANGE_PLAYER_INFO = -11,
        RST_IN_INSTANCE = -1001,
        RST_STAGE_TOO_BIG = -1002,
        RST_NO_LEFT_NUM = -1003,
        RST_INSTANCE_NOT_EXISTS = -1010,
        RST_TEAM_FULL = -1011,
        RST_INSTANCE_START = -1012,
    };
    enum_rst nRst1{};
    // Since the whole team gets this, a client has to compare the id with its own to learn whether
    // it has joined itself or somebody else has.
    uint64_t nAccountID2 = 0;
    uint64_t nInstanceID3 = 0;
    WIRE_FIELDS(nRst1, nAccountID2, nInstanceID3);
};

struct CTS_GAMECMD_EXIT_BURIED_TREASURE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_EXIT_BURIED_TREASURE;
    uint8_t bForceExit3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bForceExit3);
};
static_assert(WireSize<CTS_GAMECMD_EXIT_BURIED_TREASURE_T>() == 6);

struct STC_GAMECMD_EXIT_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_IN_INSTANCE = -1,
        RST_IN_COMBAT = -2,
        RST_CHANGE_PLAYER_INFO = -10,
        RST_REVERT_ARMY = -11,
        RST_HEAL_HURT_ARMY = -12,
        RST_CHANGE_PLAYER_NUM = -20,
        RST_DESTROY_INSTANCE = -30,
        RST_CHANGE_LEADER = -40,
    };
    enum_rst nRst1{};
    // The member who left, who need not be the one reading, as the whole team gets this.
    uint64_t PlayerID2 = 0;
    uint64_t NewLeader3 = 0;  // 0 when the leader stays
    WIRE_FIELDS(nRst1, PlayerID2, NewLeader3);
};

struct CTS_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BURIED_TREASURE_KICK_PLAYER;
    uint64_t nObjID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};
static_assert(WireSize<CTS_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T>() == 13);

struct STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T {
    // Codes hold for one reply at a time: -2 is RST_INSTANCE_START here but RST_IN_COMBAT in the
    // reply to leaving.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_LEADER = -1,
        RST_INSTANCE_START = -2,
        RST_NOT_IN_TEAM = -3,
        RST_EXIT_FAIL = -10,
    };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};

struct STC_GAMECMD_DESTROY_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_IN_COMBAT = -1,
        RST_EXIT_FAIL = -10,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY;
    uint64_t nObjID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};
static_assert(WireSize<CTS_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T>() == 13);

// Names the member again, by id and by text, so the reply can be shown without the member list.
// The units follow as ArmyDeploy records, and nNum6 counts records, not bytes.
struct STC_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_IN_TEAM = -1,
    };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    FixedText<32> szObjName4;
    uint32_t nLeftArmyForce5 = 0;
    int32_t nNum6 = 0;
    WIRE_FIELDS(nRst1, nObjID2, szObjName4, nLeftArmyForce5, nNum6);
};
static_assert(WireSize<STC_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T>() == 52);
using TreasureMemberArmy = WireList<&STC_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T::nNum6, ArmyDeploy>;

struct CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BURIED_TREASURE_CONFIG_ARMY;
    // Counted in bytes, unlike the list in TreasureMemberArmy, since the element is uint8_t. The
    // sender has to write the units into it first, in the wire form of ArmyDeploy, so the length
    // comes out as a multiple of that record's wire size. Its ordinal is 4 because 3 belongs to
    // the length.
    std::vector<uint8_t> ArmyBuff4;  // ArmyDeploy records, back to back
    WIRE_FIELDS(nCmd1, nGameCmd2, ArmyBuff4);
};
// 1 + 4 + 4: the length is in the sum but the content isn't, so this is the size of an empty
// deployment.
static_assert(WireSize<CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T>() == 9);

struct STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_IN_INSTANCE = -1,
        RST_INSTANCE_START = -2,
        RST_ARMY_POS_ERR = -3,
        RST_REVERT_ARMY_FAIL = -10,
        RST_ARMY_NOT_ENOUGH = -11,
        RST_CHANGE_ARMY_DEPLOY = -12,
    };
    enum_rst nRst1{};
    uint64_t nAccountID2 = 0;
    uint32_t nArmyForce3 = 0;
    WIRE_FIELDS(nRst1, nAccountID2, nArmyForce3);
};

using CTS_GAMECMD_START_BURIED_TREASURE_T = BareRequest<GAME_MSG::GAMECMD_START_BURIED_TREASURE>;

// A successful start tells no level; that comes with
// STC_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T.
struct STC_GAMECMD_START_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_LEADER = -1,
        RST_INSTANCE_START = -2,
        RST_PLAYER_NOT_READY = -3,
        RST_CHANGE_INSTANCE_STATUS = -10,
        RST_GEN_LEVEL_FAIL = -11,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

using CTS_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS>;

// The request names neither team nor level, so the reply has to tell the level. Three finds make
// 24 + 3 * 16 = 72 bytes, and each carries its own level, so finds from several levels can share
// one list.
struct STC_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nMarchBackLeftTime2 = 0;
    BT_STATUS nInstanceStatus3{};
    uint32_t nLevel4 = 0;
    uint32_t nLeftArmyForce5 = 0;  // the guards'
    int32_t nNum6 = 0;
    WIRE_FIELDS(nRst1, nMarchBackLeftTime2, nInstanceStatus3, nLevel4, nLeftArmyForce5, nNum6);
};
static_assert(WireSize<STC_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T>() == 24);
using TreasureLevelStatus = WireList<&STC_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T::nNum6, BuriedTreasureLoot>;

using CTS_GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY_T =
    BareRequest<GAME_MSG::GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY>;

struct STC_GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY_T {
    int32_t nRst1 = 0;
    // Tells which level the guards belong to, as the request can't name one.
    uint32_t Level2 = 0;
    int32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, Level2, nNum3);
};
using TreasureGuards = WireList<&STC_GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY_T::nNum3, CombatArmyUnit>;

struct CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_BURIED_TREASURE;
    uint64_t nObjID3 = 0;  // the member whose army attacks
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T>() == 13);

struct STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_LEADER = -1,
        RST_INSTANCE_STATUS = -2,
        RST_OBJ_NOT_IN_TEAM = -3,
        RST_NO_ARMY_LEFT = -4,
        RST_CHG_INSTANCE_STATUS = -10,
        RST_ADD_TE = -11,
        RST_ADD_TE_1 = -12,
    };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};

struct STC_GAMECMD_COMBAT_RESULT_BURIED_TREASURE_T {
    // The outcome of the fight and not a result code, so a lost fight must not be treated as a
    // failed request. The force left after it is given for nObjID3 alone.
    COMBAT_RST nCombatResult1{};
    uint32_t nUseTime2 = 0;
    uint64_t nObjID3 = 0;
    uint32_t nLeftArmyForce4 = 0;
    WIRE_FIELDS(nCombatResult1, nUseTime2, nObjID3, nLeftArmyForce4);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_BURIED_TREASURE_T>() == 20);

struct STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T {
    uint8_t bDestroyed1 = 0;  // the run is over
    destroy_reason nDestroyReason2{};
    // The count stands before the id, the other way round from LootUnit, so the parts can't be
    // copied over in order. When read, the text ends at its first zero.
    std::string szLoot4;  // "type*count*id" for each level, joined by ","
    WIRE_FIELDS(bDestroyed1, nDestroyReason2, szLoot4);
};
static_assert(WireSize<STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T>() == 9);

using CTS_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T = BareRequest<GAME_MSG::GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE>;

struct STC_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_EXISTS = -1,
    };
    enum_rst nRst1{};
    // Raw bytes that this record doesn't interpret. With none, the reply is 8 bytes, 4 for the
    // result and 4 for a length of 0.
    std::vector<uint8_t> LogBuff3;
    WIRE_FIELDS(nRst1, LogBuff3);
};

}  // namespace ostrevan
