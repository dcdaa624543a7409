/*
 * Lays out the records that follow troops from start to return: lists of marches and garrisons,
 * requests to start and recall them, notices of arrival and homecoming, the troops of one army,
 * and scouting reports. An event ID ties a march's records together, while sieges go by lord and
 * garrisons by lord and number. Templates and aliases let many commands share one layout; replies
 * and notices hold no command number, so the command must pick the type. Several records are
 * equally long but ordered differently, which the size assertions cannot catch.
 */
#pragma once

#include "records/army_units.h"
#include "records/combat_records.h"
#include "records/game_command.h"

namespace ostrevan {

// Where troops are. Times arrive as seconds left; the march manager stores them as end times.

enum class MARCH_TYPE : uint32_t { march_type_advance = 1, march_type_back = 2, march_type_back_no_combat = 3 };

// Numbered from 1, so a value-initialized nType11 in ReceivedAssistDefender is neither kind.
enum class ASSIST_TYPE : uint8_t { kReinforcement = 1, kRescue = 2 };

// One of the player's own marches.
struct AttackMarchStatus {
    // The key of the march: recalls, arrival results, notices of the way back and requests for its
    // troops carry an event ID too. Match on this, not on the position, which several marches can
    // share.
    uint64_t nEventID1 = 0;
    COMBAT_TYPE nCombatType2{};
    MARCH_TYPE nMarchType3{};
    // Together with nTotalTime5 it gives the progress: 30 seconds left of 120 means that three
    // quarters of the leg are done. Once it is stored as an end time, subtract the current time
    // before doing this sum.
    uint32_t nMarchTime4 = 0;
    uint32_t nTotalTime5 = 0;  // of this leg
    uint32_t nPosX6 = 0;
    uint32_t nPosY7 = 0;
    // The text has two forms, so check nCombatType2 before showing or splitting it: "2*5" for a
    // resource tile means type 2 at level 5.
    FixedText<32> szName9;  // the target, or "type*level" for a resource tile
    WIRE_FIELDS(nEventID1, nCombatType2, nMarchType3, nMarchTime4, nTotalTime5, nPosX6, nPosY7, szName9);
};
static_assert(WireSize<AttackMarchStatus>() == 64);

// A march that comes at the player.
struct DefendMarchStatus {
    uint64_t nEventID1 = 0;
    COMBAT_TYPE nCombatType2{};
    MARCH_TYPE nMarchType3{};
    uint32_t nMarchTime4 = 0;
    uint32_t nTotalTime5 = 0;
    // Where the march comes from, while nCombatPosX8 and nCombatPosY9 tell where it will fight.
    // Mixing up the pairs would mark the wrong end of the march.
    uint32_t nPeerPosX6 = 0;  // the attacker's city
    uint32_t nPeerPosY7 = 0;
    uint32_t nCombatPosX8 = 0;
    uint32_t nCombatPosY9 = 0;
    FixedText<32> szName11;  // the attacker
    FixedText<32> szDstName13;
    uint64_t nGuildID14 = 0;
    WIRE_FIELDS(nEventID1, nCombatType2, nMarchType3, nMarchTime4, nTotalTime5, nPeerPosX6, nPeerPosY7, nCombatPosX8,
                nCombatPosY9, szName11, szDstName13, nGuildID14);
};
// 8 for the event, 4 * 8 for the two types, two times and four coordinates, 32 * 2 for the names
// and 8 for the guild: 112.
static_assert(WireSize<DefendMarchStatus>() == 112);

// A march on a war position of the player's alliance.
struct GuildWarDefendMarchStatus : DefendMarchStatus {
    uint8_t bIsInArea15 = 0;
    // Repeats the inherited fields because this list replaces the one in DefendMarchStatus. With
    // bIsInArea15 alone the size would be 1 and not 112 + 1 = 113. A field added to the base has
    // to be added here as well, in the same place.
    WIRE_FIELDS(nEventID1, nCombatType2, nMarchType3, nMarchTime4, nTotalTime5, nPeerPosX6, nPeerPosY7, nCombatPosX8,
                nCombatPosY9, szName11, szDstName13, nGuildID14, bIsInArea15);
};
static_assert(WireSize<GuildWarDefendMarchStatus>() == 113);

// Troops that gather, mine or hold a war castle.
struct CollectMarchStatus {
    uint64_t nEventID1 = 0;
    // Has two meanings, so nCombatType11 must be checked first: a 1 can be a resource or the main
    // war castle.
    uint32_t nType2 = 0;  // the resource, or 1 for the main war castle
    uint32_t nLevel3 = 0;
    uint32_t nPosX4 = 0;
    uint32_t nPosY5 = 0;
    uint32_t nLeftTime6 = 0;
    // In a mine the stored value is a point in time and not a duration, so a progress sum that
    // divides by it works only for the other kinds.
    uint32_t nTotalTime7 = 0;  // of a mine, stored as the time at which its current minute began
    // The unit depends on the place. At 2.5, a minute brings 150 from a resource tile but 2.5 from
    // a mine.
    float fProduction8 = 0;    // a second, or a minute in a mine
    uint32_t nLootResNum9 = 0;
    // A limit on what the troops can carry, except at a war castle, where comparing it with
    // nLootResNum9 makes no sense.
    uint32_t nLoad10 = 0;  // of a war castle, its area
    COMBAT_TYPE nCombatType11{};
    WIRE_FIELDS(nEventID1, nType2, nLevel3, nPosX4, nPosY5, nLeftTime6, nTotalTime7, fProduction8, nLootResNum9,
                nLoad10, nCombatType11);
};
static_assert(WireSize<CollectMarchStatus>() == 48);

// The player's reinforcement in another lord's city.
struct SentAssistDefender {
    uint64_t nAccountID1 = 0;
    // Recalling this garrison or asking for its troops takes both numbers: the lord's ID goes into
    // nObjID3 of SentAssistRequest and this one into nID4.
    uint32_t nID2 = 0;
    FixedText<32> szName4;
    uint32_t nPosX5 = 0;
    uint32_t nPosY6 = 0;
    WIRE_FIELDS(nAccountID1, nID2, szName4, nPosX5, nPosY6);
};
static_assert(WireSize<SentAssistDefender>() == 52);

// Help that is in the player's city, or on its way there.
struct ReceivedAssistDefender {
    uint64_t nAccountID1 = 0;
    // Several helpers on their way can all have 0 here, so this is no key until they arrive.
    // Requests that name a reinforcement by nID4 or nID3 need the number that it has after
    // arrival.
    uint32_t nID2 = 0;  // 0 until it has arrived
    FixedText<32> szName4;
    uint32_t nArmyForce5 = 0;
    uint32_t nLeftTime6 = 0;
    uint32_t nTotalTime7 = 0;
    uint32_t nPosX8 = 0;
    uint32_t nPosY9 = 0;
    // CTS_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T carries the same one-byte status together with
    // nID2, so this is the field to update once that request succeeds.
    uint8_t nStatus10 = 0;  // 1 for the one that defends the city
    ASSIST_TYPE nType11{};
    uint64_t nEventID12 = 0;
    WIRE_FIELDS(nAccountID1, nID2, szName4, nArmyForce5, nLeftTime6, nTotalTime7, nPosX8, nPosY9, nStatus10, nType11,
                nEventID12);
};
static_assert(WireSize<ReceivedAssistDefender>() == 74);

// A city that the player besieges.
struct SelfOccupy {
    uint64_t nCharID1 = 0;
    FixedText<32> szName3;
    uint32_t nPosX4 = 0;
    uint32_t nPosY5 = 0;
    uint32_t nLoad6 = 0;
    // The length of a time unit is not in this record but in nProduceTimeUnit2 of the list's head,
    // so keep the head as long as the entries. 50 with a unit of 600 seconds is 300 an hour.
    uint32_t nFoodProduce7 = 0;  // in each time unit
    uint32_t nWoodProduce8 = 0;
    uint32_t nOreProduce9 = 0;
    uint32_t nGoldProduce10 = 0;
    uint32_t nLeftTime11 = 0;
    uint32_t nTotalTime12 = 0;
    WIRE_FIELDS(nCharID1, szName3, nPosX4, nPosY5, nLoad6, nFoodProduce7, nWoodProduce8, nOreProduce9, nGoldProduce10,
                nLeftTime11, nTotalTime12);
};
static_assert(WireSize<SelfOccupy>() == 76);

using CTS_GAMECMD_GET_ATTACK_MARCH_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_ATTACK_MARCH_STATUS>;
using CTS_GAMECMD_GET_DEFEND_MARCH_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_DEFEND_MARCH_STATUS>;
using CTS_GAMECMD_GET_COLLECT_MARCH_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_COLLECT_MARCH_STATUS>;
using CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_T = BareRequest<GAME_MSG::GAMECMD_GET_SENT_ASSIST_DEFENDER>;
using CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T = BareRequest<GAME_MSG::GAMECMD_GET_RECEIVED_ASSIST_DEFENDER>;
using CTS_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T =
    BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS>;
using CTS_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T = BareRequest<GAME_MSG::GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY>;
using CTS_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T = BareRequest<GAME_MSG::GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS>;

// The shared head of six lists and two troop replies. Their aliases all name this one type, so
// overloads or type traits cannot tell the replies apart; the command decides which units follow.
struct MarchListHead {
    int32_t nRst1 = 0;
    // The number of units behind the head. It is unsigned, while some other heads in these records
    // use a signed count.
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<MarchListHead>() == 8);

using STC_GAMECMD_GET_ATTACK_MARCH_STATUS_T = MarchListHead;
using STC_GAMECMD_GET_DEFEND_MARCH_STATUS_T = MarchListHead;
using STC_GAMECMD_GET_COLLECT_MARCH_STATUS_T = MarchListHead;
using STC_GAMECMD_GET_SENT_ASSIST_DEFENDER_T = MarchListHead;
using STC_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T = MarchListHead;
using STC_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T = MarchListHead;

using OwnMarchList = WireList<&STC_GAMECMD_GET_ATTACK_MARCH_STATUS_T::nNum2, AttackMarchStatus>;
using IncomingMarchList = WireList<&STC_GAMECMD_GET_DEFEND_MARCH_STATUS_T::nNum2, DefendMarchStatus>;
using CollectList = WireList<&STC_GAMECMD_GET_COLLECT_MARCH_STATUS_T::nNum2, CollectMarchStatus>;
using SentAssistList = WireList<&STC_GAMECMD_GET_SENT_ASSIST_DEFENDER_T::nNum2, SentAssistDefender>;
using ReceivedAssistReply = WireList<&STC_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T::nNum2, ReceivedAssistDefender>;
using WarMarchList = WireList<&STC_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T::nNum2, GuildWarDefendMarchStatus>;

struct STC_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T {
    int32_t nRst1 = 0;
    // Starts at 0, so make sure that it has been filled in before dividing by it.
    uint32_t nProduceTimeUnit2 = 0;  // seconds
    // Third here and not second as in MarchListHead, because the time unit comes between. Decoding
    // this reply with the shared head would take the time unit for the count.
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nProduceTimeUnit2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T>() == 12);

using SiegeList = WireList<&STC_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T::nNum3, SelfOccupy>;

struct STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T {
    int32_t nRst1 = 0;
    // When it is 0 the names, position, force and time below describe nobody, so test this field
    // and not an empty name.
    uint64_t nOccupierID2 = 0;  // 0 for nobody
    FixedText<32> szName4;
    uint32_t nPosX5 = 0;
    uint32_t nPosY6 = 0;
    uint32_t nArmyForce7 = 0;
    FixedText<32> szGuildName9;
    uint32_t LeftTime10 = 0;
    WIRE_FIELDS(nRst1, nOccupierID2, szName4, nPosX5, nPosY6, nArmyForce7, szGuildName9, LeftTime10);
};
static_assert(WireSize<STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T>() == 92);

// Shapes that many commands share.

template <GAME_MSG Command>
struct TileRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    // Identifies the target by its tile alone. The record takes 1 + 4 + 4 + 4 = 13 bytes, as many
    // as MarchEventRequest and SiegeRequest, whose last eight bytes are a single ID instead.
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4);
};

// For commands about one march. The event ID comes from the march lists, and the argument presets
// the command, so nEventID3 is all that the caller sets.
template <GAME_MSG Command>
struct MarchEventRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};

// A siege goes by the lord and not by an event ID: nCharID1 of SelfOccupy belongs here. An event
// ID would fit the field just as well, and the compiler would not object.
template <GAME_MSG Command>
struct SiegeRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint64_t nObjID3 = 0;  // the besieged lord
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};

// The helper's side of a reinforcement. ReceivedAssistRequest has the same layout but names the
// other lord, so choosing the wrong template sends the wrong ID without any error in size.
template <GAME_MSG Command>
struct SentAssistRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint64_t nObjID3 = 0;  // the lord who is helped
    uint32_t nID4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3, nID4);
};

// The side of the city's lord: nAccountID1 and nID2 of a ReceivedAssistDefender fill the two
// fields.
template <GAME_MSG Command>
struct ReceivedAssistRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint64_t nDefenderID3 = 0;  // the lord who helps
    uint32_t nID4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nDefenderID3, nID4);
};

// The march alone, with no outcome or time. Many notices are aliases of it, from a return home to
// a rescue setting out, so the command has to tell what happened to the march.
struct MarchEventNotice {
    uint64_t nEventID1 = 0;
    WIRE_FIELDS(nEventID1);
};
static_assert(WireSize<MarchEventNotice>() == 8);

// Adds the kind of combat, so the receiver can sort the march without looking it up. Its first
// eight bytes are those of MarchEventNotice.
struct MarchKindNotice {
    uint64_t nEventID1 = 0;
    COMBAT_TYPE nCombatType2{};
    WIRE_FIELDS(nEventID1, nCombatType2);
};
static_assert(WireSize<MarchKindNotice>() == 12);

// Eight bytes like MarchEventNotice, but the number is a lord's. Looking it up among the event IDs
// would find nothing or the wrong march.
struct MarchLordNotice {
    uint64_t nObjID1 = 0;
    WIRE_FIELDS(nObjID1);
};
static_assert(WireSize<MarchLordNotice>() == 8);

// Starting. The army data is ArmyDeploy blocks, back to back.

enum class PVP_TYPE : uint32_t { combat_pvp_mode_loot = 1, combat_pvp_mode_occupy = 2 };

// The results of every kind of start. The kinds give some numbers meanings of their own.
enum class START_MARCH_RST : int32_t {
    // -5, -6, -20 and -21 have more than one name, so a result can be read only together with the
    // command that it answers: -5 is a protected city after GAMECMD_START_COMBAT_PVP but a full
    // queue after GAMECMD_START_COMBAT_RESCUE. C++ allows enumerators with equal values, but a
    // switch with a case for two of them does not compile.
    RST_OK = 0,
    RST_NO_ARMY = -1,
    RST_OBJ_NOT_EXIST = -2,
    RST_ERR_ARMY_POSITION = -3,
    RST_MARCH_QUEUE_FULL = -4,
    RST_ARMY_NOT_ENOUGH = -10,
    RST_CITY_OCCUPIED = -99,
    // Against a city.
    RST_OBJ_IN_PROTECT = -5,
    RST_CAN_NOT_ATTACK_GUILD = -6,
    RST_OBJ_OCCUPIED_BY_SELF = -8,
    RST_OBJ_OCCUPIED_BY_ALLY = -9,
    RST_CANNOT_ATTACK_OCCUPIER = -98,
    // From here on the refusals concern who the two players are and not the state of the city or
    // the army.
    RST_SAME_IP = -100,
    RST_SAME_DEVICE_ID = -101,
    // A crystal mine.
    RST_ACTIVITY_NOT_VALID = -5,
    // A reinforcement.
    RST_SELF_CANNOT_ASSIST = -20,
    // Shares its number with RST_ALREADY_IN_AREA, as RST_SELF_CANNOT_ASSIST does with
    // RST_NOT_YOUR_GUILD.
    RST_OBJ_CANNOT_ASSIST = -21,
    // A rescue.
    RST_RESCUE_QUEUE_FULL = -5,
    // A world monster.
    RST_MONSTER_CITY_OCCUPIED = -97,
    // The alliance's events.
    RST_NO_GUILD = -5,
    // The same number as RST_CAN_NOT_ATTACK_GUILD, which applies to an attack on a city.
    RST_CASTLE_READY = -6,
    RST_NOT_YOUR_GUILD = -20,
    RST_ALREADY_IN_AREA = -21,
};

// Serves the eight starts for which tile and troops are enough. Starts that also need a mode, a
// lord or a station have records of their own below, as one more field would move the army data.
template <GAME_MSG Command>
struct TileMarchRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Already encoded bytes, so the record cannot check them: encode the ArmyDeploy blocks first
    // and then store them here. Unlike the troop replies, it gives no number of blocks.
    std::vector<uint8_t> nArmyData6;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nArmyData6);
};

using CTS_GAMECMD_START_COMBAT_WORLDRES_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_WORLDRES>;
using CTS_GAMECMD_START_COMBAT_DIAMOND_ORE_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_DIAMOND_ORE>;
using CTS_GAMECMD_START_COMBAT_CUP_WAR_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_CUP_WAR>;
using CTS_GAMECMD_START_COMBAT_WORLD_BOSS_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_WORLD_BOSS>;
using CTS_GAMECMD_START_COMBAT_CALL_BOSS_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_CALL_BOSS>;
using CTS_GAMECMD_START_COMBAT_WORLD_MONSTER_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_WORLD_MONSTER>;
using CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY_T = TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY>;
using CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE_T =
    TileMarchRequest<GAME_MSG::GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE>;

struct CTS_GAMECMD_START_COMBAT_PVP_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_PVP;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Value-initialized to 0, which is neither looting nor occupying, so the caller has to choose.
    // The choice decides whether the troops turn back with loot or stay for a siege.
    PVP_TYPE nMode5{};
    std::vector<uint8_t> ArmyData7;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nMode5, ArmyData7);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_PVP_T>() == 21);

struct CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_ASSIST_DEFENDER;
    // The only start here that names its target by lord and not by tile. The ID therefore takes
    // the eight bytes in which the others have x and y.
    uint64_t nObjID3 = 0;
    std::vector<uint8_t> nArmyData5;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3, nArmyData5);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T>() == 17);

struct CTS_GAMECMD_START_COMBAT_RESCUE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_RESCUE;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Sent along with the tile, so the request says both where the troops go and whom they are to
    // free.
    uint64_t nObjID5 = 0;  // the besieged lord
    std::vector<uint8_t> nArmyData7;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nObjID5, nArmyData7);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_RESCUE_T>() == 25);

struct CTS_GAMECMD_START_COMBAT_GUILD_WAR_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_GUILD_WAR;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // The same offset and width as nMode5 in the start against a city, and both records have 21
    // bytes. Only nGameCmd2 tells a station from a mode.
    uint32_t nPosition5 = 0;  // 0 to attack, else the station to hold
    std::vector<uint8_t> nArmyData7;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nPosition5, nArmyData7);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_GUILD_WAR_T>() == 21);

// How every reply to a start begins.
struct MarchStartResult {
    using enum_rst = START_MARCH_RST;
    // {} makes this RST_OK, so an unfilled result looks like a successful start. As the first four
    // bytes of the longer reply too, it can be decoded and tested alone before the rest is read.
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<MarchStartResult>() == 4);

using STC_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T = MarchStartResult;
using STC_GAMECMD_START_COMBAT_GUILD_WAR_T = MarchStartResult;

struct MarchStartReply {
    using enum_rst = START_MARCH_RST;
    enum_rst nRst1{};
    // A reinforcement and an alliance war get no such field in their replies, so code that handles
    // all starts alike cannot count on a march time.
    uint32_t nMarchTime2 = 0;
    WIRE_FIELDS(nRst1, nMarchTime2);
};
static_assert(WireSize<MarchStartReply>() == 8);

using STC_GAMECMD_START_COMBAT_PVP_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_WORLDRES_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_DIAMOND_ORE_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_RESCUE_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_CUP_WAR_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_WORLD_BOSS_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_CALL_BOSS_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_WORLD_MONSTER_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY_T = MarchStartReply;
using STC_GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE_T = MarchStartReply;

// Arriving, and coming home.

struct STC_GAMECMD_COMBAT_RESULT_PVP_T {
    uint64_t nEventID1 = 0;
    COMBAT_RST nCombatResult2{};
    // After the battle the same march goes on under its event ID, now with this time for the leg
    // home. A timer that is still set for the way out has to be replaced.
    uint32_t nMarchTime3 = 0;  // of the way back
    uint64_t nAttackerID4 = 0;
    // Differs from nObjID6 when someone else's troops stood in the city, for example a
    // reinforcement: then this is the helper and nObjID6 the lord. Use nObjID6 to find the city.
    uint64_t nDefenderID5 = 0;  // whose troops defended
    uint64_t nObjID6 = 0;       // whose city it was
    COMBAT_TYPE nCombatType7{};
    WIRE_FIELDS(nEventID1, nCombatResult2, nMarchTime3, nAttackerID4, nDefenderID5, nObjID6, nCombatType7);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_PVP_T>() == 44);

// Has a tile in place of the defender and the city's lord, since a resource tile has neither field
// to fill. Its first 24 bytes match the result against a city; after that the two differ.
struct STC_GAMECMD_COMBAT_RESULT_WORLDRES_T {
    uint64_t nEventID1 = 0;
    COMBAT_RST nCombatResult2{};
    uint32_t nMarchTime3 = 0;  // of the way back
    uint64_t nAttackerID4 = 0;
    uint32_t nPosX5 = 0;
    uint32_t nPosY6 = 0;
    WIRE_FIELDS(nEventID1, nCombatResult2, nMarchTime3, nAttackerID4, nPosX5, nPosY6);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_WORLDRES_T>() == 32);

using STC_GAMECMD_COMBAT_RESULT_DIAMOND_ORE_T = STC_GAMECMD_COMBAT_RESULT_WORLDRES_T;

// The part that the battle results against cities and resource tiles also begin with: event,
// outcome and way back. The raids need no more, so they all share it.
struct RaidResult {
    uint64_t nEventID1 = 0;
    COMBAT_RST nCombatResult2{};
    uint32_t nMarchTime3 = 0;  // of the way back
    WIRE_FIELDS(nEventID1, nCombatResult2, nMarchTime3);
};
static_assert(WireSize<RaidResult>() == 16);

using STC_GAMECMD_COMBAT_RESULT_CUP_WAR_T = RaidResult;
using STC_GAMECMD_COMBAT_RESULT_WORLD_BOSS_T = RaidResult;
using STC_GAMECMD_COMBAT_RESULT_CALL_BOSS_T = RaidResult;
using STC_GAMECMD_COMBAT_RESULT_WORLD_MONSTER_T = RaidResult;
using STC_GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CITY_T = RaidResult;
using STC_GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CASTLE_T = RaidResult;

struct STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T {
    uint64_t nEventID1 = 0;
    // Tells whether the troops turn round instead of staying. There is no outcome beside it,
    // because a reinforcement arrives without a battle of its own.
    uint8_t bBack2 = 0;
    WIRE_FIELDS(nEventID1, bBack2);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T>() == 9);

struct STC_GAMECMD_COMBAT_RESULT_RESCUE_T {
    uint64_t nEventID1 = 0;
    COMBAT_RST nCombatResult2{};
    // Sits where RaidResult has the march time, and both records have 16 bytes. Reading this as a
    // RaidResult would turn a reason into seconds.
    uint32_t nNoCombatReason3 = 0;
    WIRE_FIELDS(nEventID1, nCombatResult2, nNoCombatReason3);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_RESCUE_T>() == 16);

struct STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T {
    uint64_t nEventID1 = 0;
    uint64_t nCharID2 = 0;  // who marched
    uint64_t nObjID3 = 0;
    COMBAT_RST nCombatResult4{};
    // Because 0 stands for a place taken without a fight, it must not be treated as "nothing to
    // report" before nCombatResult4 has been looked at.
    uint32_t nNoCombatReason5 = 0;  // 0 when the place was taken without a fight
    WIRE_FIELDS(nEventID1, nCharID2, nObjID3, nCombatResult4, nNoCombatReason5);
};
// As long as the result for a resource tile, but here the outcome comes after three IDs: at byte
// 24 and not at byte 8.
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T>() == 32);

struct STC_GAMECMD_MARCH_BACK_PVP_T {
    uint64_t nEventID1 = 0;
    // Sent in addition to the event because the notice can concern either side; compare it with
    // the player's own ID to tell one's own troops from an attacker's.
    uint64_t nAttackerID2 = 0;
    WIRE_FIELDS(nEventID1, nAttackerID2);
};
static_assert(WireSize<STC_GAMECMD_MARCH_BACK_PVP_T>() == 16);

using STC_GAMECMD_MARCH_BACK_WORLDRES_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_DIAMOND_ORE_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_ASSIST_DEFENDER_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_RESCUE_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_GUILD_WAR_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_CUP_WAR_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_WORLD_BOSS_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_CALL_BOSS_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_WORLD_MONSTER_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_BLACK_KNIGHT_CITY_T = MarchEventNotice;
using STC_GAMECMD_MARCH_BACK_BLACK_KNIGHT_CASTLE_T = MarchEventNotice;

// Recalls.

using CTS_GAMECMD_RECALL_ARMY_T = MarchEventRequest<GAME_MSG::GAMECMD_RECALL_ARMY>;

using CTS_GAMECMD_RECALL_ARMY_COLLECT_T = TileRequest<GAME_MSG::GAMECMD_RECALL_ARMY_COLLECT>;
using CTS_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T = TileRequest<GAME_MSG::GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE>;
using CTS_GAMECMD_GUILD_WAR_FREE_POSITION_T = TileRequest<GAME_MSG::GAMECMD_GUILD_WAR_FREE_POSITION>;

using CTS_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T = SentAssistRequest<GAME_MSG::GAMECMD_RECALL_ARMY_ASSIST_DEFENDER>;

using CTS_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T = ReceivedAssistRequest<GAME_MSG::GAMECMD_RETURN_ARMY_ASSIST_DEFENDER>;

using CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T = SiegeRequest<GAME_MSG::GAMECMD_CITY_OCCUPY_RECALL_ARMY>;

struct STC_GAMECMD_RECALL_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_EVENT = -1,
        RST_NOT_ADVANCE = -2,
        RST_CANNOT_RECALL = -3,
        RST_RECALL_FAIL = -10,
        // A recall can cost diamonds, so it can fail for lack of them; the recalls of gatherers
        // and miners have no such result.
        RST_DIAMOND_NOT_ENOUGH = -11,
    };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    // The time of the way home, which replaces the one kept for the way out. Use it only when
    // nRst1 is RST_OK.
    uint32_t nMarchTime3 = 0;
    uint32_t nDiamond4 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nMarchTime3, nDiamond4);
};
static_assert(WireSize<STC_GAMECMD_RECALL_ARMY_T>() == 20);

struct STC_GAMECMD_RECALL_ARMY_COLLECT_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_EVENT = -1 };
    enum_rst nRst1{};
    // The request named a tile and not a march, so the position finds the gathering troops, and
    // nEventID4 below is the march that they have now become.
    uint32_t PosX2 = 0;
    uint32_t PosY3 = 0;
    uint64_t nEventID4 = 0;
    uint32_t nMarchTime5 = 0;
    WIRE_FIELDS(nRst1, PosX2, PosY3, nEventID4, nMarchTime5);
};
static_assert(WireSize<STC_GAMECMD_RECALL_ARMY_COLLECT_T>() == 24);

struct STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T {
    // The same layout as the recall from a resource tile, but a missing event is -21 here and -1
    // there. Merging the two types would lose that result.
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_EVENT = -21 };
    enum_rst nRst1{};
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint64_t nEventID4 = 0;
    uint32_t nMarchTime5 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nEventID4, nMarchTime5);
};
static_assert(WireSize<STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T>() == 24);

struct STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T {
    // Also used for sending a helper home, so both sides of a reinforcement read -20 and -21
    // alike. These are not the -20 and -21 of START_MARCH_RST.
    enum class enum_rst : int32_t { RST_OK = 0, RST_OBJ_NOT_EXIST = -20, RST_OBJ_LOCKED = -21 };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    uint32_t nID3 = 0;
    WIRE_FIELDS(nRst1, nObjID2, nID3);
};
static_assert(WireSize<STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T>() == 16);

struct STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T {
    using enum_rst = STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T::enum_rst;
    enum_rst nRst1{};
    // The helper, where the reply to the other recall has the lord who was helped. It echoes
    // nDefenderID3 of the request, so the entry in the list of received help can be found with it
    // and nID3.
    uint64_t nDefenderID2 = 0;
    uint32_t nID3 = 0;
    WIRE_FIELDS(nRst1, nDefenderID2, nID3);
};
static_assert(WireSize<STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T>() == 16);

struct STC_GAMECMD_GUILD_WAR_FREE_POSITION_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        // The position cannot be given up during a fight. The reply has no tile or event, so the
        // client has to remember which position it asked about.
        IN_COMBAT = -10,
        NOT_EXISTS = -20,
        ADD_ARMY_FAIL = -21,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_FREE_POSITION_T>() == 4);

struct STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_OCCUPY = -1 };
    enum_rst nRst1{};
    // The besieged lord again, as in the request. There is no event ID or march time, so this
    // reply alone cannot start a timer for the way home.
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};
static_assert(WireSize<STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T>() == 12);

// Comes without a request, so it has no result. It gives both the event and the tile, because the
// miners may be known by either.
struct STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T {
    uint64_t nEventID1 = 0;
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    WIRE_FIELDS(nEventID1, nPosX2, nPosY3);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T>() == 16);

struct STC_GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER_T {
    uint64_t nCharID1 = 0;
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nCharID1, nObjID2);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER_T>() == 16);

using STC_GAMECMD_RECALL_ARMY_NOTIFY_T = MarchKindNotice;
using STC_GAMECMD_GUILD_WAR_ADVANCE_RECALL_T = MarchKindNotice;

using STC_GAMECMD_GUILD_WAR_STATION_RECALL_T = MarchEventNotice;
using STC_GAMECMD_MARCH_ADVANCE_NOTIFY_RESCUE_DEFEND_T = MarchEventNotice;

using STC_GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL_T = MarchLordNotice;
using STC_GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS_T = MarchLordNotice;
using STC_GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER_T = MarchLordNotice;

// Defending the city with reinforcements, and breaking its siege.

struct CTS_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ASSIST_DEFENDER_SET_STATUS;
    // The nID2 of a ReceivedAssistDefender. No lord is needed, as the city is the sender's own.
    uint32_t nID3 = 0;
    uint8_t nStatus4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3, nStatus4);
};
static_assert(WireSize<CTS_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T>() == 10);

struct STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_OBJ_NOT_EXIST = -1,
        RST_SELF_OCCUPIED = -2,
        RST_OBJ_LOCKED = -10,
    };
    enum_rst nRst1{};
    uint32_t nID2 = 0;
    // Repeats the requested status, so the client can update the entry from the reply alone. An
    // nRst1 other than RST_OK means that the old status stands.
    uint8_t nStatus3 = 0;
    WIRE_FIELDS(nRst1, nID2, nStatus3);
};
static_assert(WireSize<STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T>() == 9);

struct CTS_GAMECMD_START_COMBAT_COUNTER_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_COUNTER;
    // nAssistID4 and this field belong together: with 0 here the lord's own troops fight,
    // otherwise the pair points at one reinforcement.
    uint32_t nID3 = 0;  // the reinforcement that fights, or 0 for the lord's own troops
    uint64_t nAssistID4 = 0;
    std::vector<uint8_t> ArmyData6;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3, nAssistID4, ArmyData6);
};
static_assert(WireSize<CTS_GAMECMD_START_COMBAT_COUNTER_T>() == 21);

struct STC_GAMECMD_START_COMBAT_COUNTER_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_OBJ_NOT_EXIST = -1,
        RST_NO_ARMY = -2,
        RST_ERR_ARMY_POSITION = -3,
        // Results for the chosen reinforcement, this one and RST_LOCK_ASSIST_FAIL, stand beside
        // those for the lord's own army, because the request can use either. The numbers differ
        // from START_MARCH_RST: no army is -2 here and -1 there.
        RST_ASSIT_NOT_EXISTS = -4,
        RST_ARMY_NOT_ENOUGH = -10,
        RST_LOCK_ASSIST_FAIL = -11,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_START_COMBAT_COUNTER_T>() == 4);

// The reason can be that the besieger is already gone. Test it first, since without a battle the
// log has nothing to tell.
enum class NO_COMBAT_REASON : uint32_t { reason_none = 0, reason_occupier_not_exists = 1 };

// Followed by the combat log.
struct STC_GAMECMD_COMBAT_RESULT_COUNTER_T {
    NO_COMBAT_REASON nNoCombatReason1{};
    // The helper whose troops fought, with the same meaning as nAssistID4 in the request.
    uint64_t nAssistID2 = 0;
    WIRE_FIELDS(nNoCombatReason1, nAssistID2);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_COUNTER_T>() == 12);

// The troops of one army.

using CTS_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T = MarchEventRequest<GAME_MSG::GAMECMD_GET_ARMY_DEPLOY_IN_MARCH>;
using CTS_GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH_T =
    MarchEventRequest<GAME_MSG::GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH>;

using CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY_T =
    SentAssistRequest<GAME_MSG::GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY>;

using CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY_T =
    ReceivedAssistRequest<GAME_MSG::GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY>;

using CTS_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T = SiegeRequest<GAME_MSG::GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY>;

struct CTS_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Needed beside the tile because gatherers, miners and castle holders are all listed as
    // CollectMarchStatus. Copy it from nCombatType11 together with the position; its initial value
    // names nothing that was chosen.
    COMBAT_TYPE nCombatType5{};
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nCombatType5);
};
static_assert(WireSize<CTS_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T>() == 17);

struct STC_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T {
    int32_t nRst1 = 0;
    // Tells which march the troops belong to, so replies can be matched when several have been
    // asked for. The attacker's troops come in the same type.
    uint64_t nEventID2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T>() == 16);

using STC_GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH_T = STC_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T;

using MarchArmy = WireList<&STC_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T::nNum3, ArmyDeploy>;

// 16 bytes like the reply for a march, but with the tile where that one has its event ID. The
// count is last in both, followed by the ArmyDeploy units.
struct STC_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T {
    int32_t nRst1 = 0;
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T>() == 16);

using CollectArmy = WireList<&STC_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T::nNum4, ArmyDeploy>;

using STC_GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY_T = MarchListHead;
using STC_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY_T = MarchListHead;

using AssistArmy = WireList<&MarchListHead::nNum2, ArmyDeploy>;

struct STC_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T {
    int32_t nRst1 = 0;
    // The army's total force, which comes before the count. Reading this reply as a MarchListHead
    // would take the force for the number of units.
    uint32_t nArmyForce2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nArmyForce2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T>() == 12);

using SiegeArmy = WireList<&STC_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T::nNum3, ArmyDeploy>;

// Scouting. A scout's mail carries the same report as the reply.

enum class SCOUT_RST : int32_t { RST_OK = 0, OBJ_NOT_EXIST = -1, GOLD_NOT_ENOUGH = -2, OBJ_CANNOT_SCOUT = -3 };

// Whose troops hold a city.
enum class CityHolder : uint8_t { kUnknown = 0, kOwner = 1, kReinforcement = 2, kBesieger = 3 };

using CTS_GAMECMD_SCOUT_PLAYER_T = TileRequest<GAME_MSG::GAMECMD_SCOUT_PLAYER>;
using CTS_GAMECMD_SCOUT_WORLDRES_T = TileRequest<GAME_MSG::GAMECMD_SCOUT_WORLDRES>;
using CTS_GAMECMD_SCOUT_DIAMOND_ORE_T = TileRequest<GAME_MSG::GAMECMD_SCOUT_DIAMOND_ORE>;

struct STC_GAMECMD_SCOUT_PLAYER_T {
    using enum_rst = SCOUT_RST;
    enum_rst nRst1{};
    // Comes right after the result in all three scouting replies, so result and cost can be
    // handled alike. The fields after the position differ.
    uint32_t nGoldCost2 = 0;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // The holder and the city's lord can be two people. If B besieges the city of A, this and
    // szName7 are B, szObjName19 is A, and bAssistDefender17 is kBesieger.
    uint64_t nAccountID5 = 0;  // whose troops hold the city
    FixedText<32> szName7;
    uint32_t nLevel8 = 0;
    FixedText<32> szGuildName10;
    uint32_t nFood11 = 0;
    uint32_t nWood12 = 0;
    uint32_t nOre13 = 0;
    uint32_t nGold14 = 0;
    uint8_t OpenHolyGrailWar15 = 0;
    uint32_t nHolyGrailNum16 = 0;
    // Has four values despite the b in its name. Compare it with CityHolder and never test it as
    // true or false, because kOwner is 1.
    CityHolder bAssistDefender17{};
    FixedText<32> szObjName19;  // whose city it is
    int32_t nNum20 = 0;
    WIRE_FIELDS(nRst1, nGoldCost2, nPosX3, nPosY4, nAccountID5, szName7, nLevel8, szGuildName10, nFood11, nWood12,
                nOre13, nGold14, OpenHolyGrailWar15, nHolyGrailNum16, bAssistDefender17, szObjName19, nNum20);
};
static_assert(WireSize<STC_GAMECMD_SCOUT_PLAYER_T>() == 150);

using CityScoutReport = WireList<&STC_GAMECMD_SCOUT_PLAYER_T::nNum20, ArmyDeploy>;

struct STC_GAMECMD_SCOUT_WORLDRES_T {
    using enum_rst = SCOUT_RST;
    enum_rst nRst1{};
    uint32_t nGoldCost2 = 0;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Type, level and amount stand here where the report on a mine has level, amount and capacity.
    // Both heads have 108 bytes, so decoding one as the other passes every size check and gives
    // wrong numbers.
    RESOURCE_TYPE nResType5{};
    uint32_t nResLevel6 = 0;
    uint32_t nResNum7 = 0;  // gathered by the holder
    uint64_t nAccountID8 = 0;
    FixedText<32> szName10;
    uint32_t nLevel11 = 0;
    FixedText<32> szGuildName13;
    int32_t nNum14 = 0;
    WIRE_FIELDS(nRst1, nGoldCost2, nPosX3, nPosY4, nResType5, nResLevel6, nResNum7, nAccountID8, szName10, nLevel11,
                szGuildName13, nNum14);
};
static_assert(WireSize<STC_GAMECMD_SCOUT_WORLDRES_T>() == 108);

using ResourceScoutReport = WireList<&STC_GAMECMD_SCOUT_WORLDRES_T::nNum14, ArmyDeploy>;

struct STC_GAMECMD_SCOUT_DIAMOND_ORE_T {
    using enum_rst = SCOUT_RST;
    enum_rst nRst1{};
    uint32_t nGoldCost2 = 0;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    uint32_t nLevel5 = 0;
    uint32_t nItemNum6 = 0;  // mined by the holder
    // The mine's own limit, to compare with nItemNum6: 30 mined with a capacity of 120 is a
    // quarter. The report on a resource tile has no such field.
    uint32_t nCapacity7 = 0;
    uint64_t nAccountID8 = 0;
    FixedText<32> szName10;
    uint32_t nPlayerLevel11 = 0;
    FixedText<32> szGuildName13;
    // Counts the ArmyDeploy units of the holder's troops. It is signed, unlike the count in the
    // troop replies, so mind the type when comparing it with a size.
    int32_t nNum14 = 0;
    WIRE_FIELDS(nRst1, nGoldCost2, nPosX3, nPosY4, nLevel5, nItemNum6, nCapacity7, nAccountID8, szName10,
                nPlayerLevel11, szGuildName13, nNum14);
};
static_assert(WireSize<STC_GAMECMD_SCOUT_DIAMOND_ORE_T>() == 108);

using MineScoutReport = WireList<&STC_GAMECMD_SCOUT_DIAMOND_ORE_T::nNum14, ArmyDeploy>;

}  // namespace ostrevan
