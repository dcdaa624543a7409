/*
 * Lays out the requests and replies of the alliance war as they go over the wire, from the war's
 * status down through areas, castles and defenders to the quests of a round. A reply with a list
 * is a head whose count member is named in a WireList, which ties it to the type of the records
 * counted. The WireSize asserts add up field sizes without padding, so they stop a build in which
 * a field was added or widened, but not one in which two fields of equal size changed places.
 */
#pragma once

#include "records/army_units.h"
#include "records/combat_records.h"
#include "records/game_command.h"
#include "records/march_records.h"

// The alliance war. Its rank lists are in event_rank_records.h, and its marches in march_records.h.
namespace ostrevan {

// The positions of a castle count from 1.
inline constexpr uint32_t kWarPositions = 5;

// Shared by the replies about a castle's defenders, a defender's army and the garrison. The change
// of position has its own codes, where -1 means a bad position and not a closed activity.
enum class GUILD_WAR_RST : int32_t {
    RST_OK = 0,
    RST_ACTIVITY_CLOSED = -1,
    RST_CASTLE_TAKEN = -2,  // this realm's own, for a garrison: lords hold the castle now
};

// An area's number counts row by row from 1, in a grid of that many rows and columns.
constexpr uint32_t WarAreaNumber(uint32_t row, uint32_t column, uint32_t grid_size) {
    // Row and column count from 0 here. In a grid of 5, row 0 column 0 gives 1, row 2 column 3
    // gives 3 + 10 + 1 = 14, and row 4 column 4 gives 25. A column of 5 in row 0 would give 6,
    // which belongs to row 1 column 0.
    return column + row * grid_size + 1;
}

// Status and medals.

using CTS_GAMECMD_GUILD_WAR_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_STATUS>;
struct STC_GAMECMD_GUILD_WAR_GET_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nScore2 = 0;
    uint32_t nLeftTime3 = 0;  // 0 while no war runs
    uint32_t nRoundLeftTime4 = 0;
    uint32_t nAddScoreLeftTime5 = 0;
    uint32_t nAddScoreTime6 = 0;
    uint8_t bFirstOpen7 = 0;  // 1 until the first war has begun
    WIRE_FIELDS(nRst1, nScore2, nLeftTime3, nRoundLeftTime4, nAddScoreLeftTime5, nAddScoreTime6, bFirstOpen7);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_GET_STATUS_T>() == 25);

using CTS_GAMECMD_GUILD_WAR_GET_SCORE_T = BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_SCORE>;
struct STC_GAMECMD_GUILD_WAR_GET_SCORE_T {
    int32_t nRst1 = 0;
    uint32_t nScore2 = 0;
    uint8_t bEventOpen3 = 0;
    WIRE_FIELDS(nRst1, nScore2, bEventOpen3);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_GET_SCORE_T>() == 9);

// The battlefield.

struct GuildWarListHead {
    // One head serves the replies for the map, an area, the quests and the quest log. Those names
    // are aliases of a single type, so an overload cannot tell them apart; the WireList aliases
    // differ by their record type.
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<GuildWarListHead>() == 8);

struct GuildWarArea {
    uint64_t nGuildID1 = 0;
    uint32_t nRow2 = 0;
    uint32_t nCol3 = 0;
    uint32_t nClass4 = 0;  // its stars; 0 for no area
    FixedText<32> szGuildName6;
    WIRE_FIELDS(nGuildID1, nRow2, nCol3, nClass4, szGuildName6);
};
static_assert(WireSize<GuildWarArea>() == 52);

using CTS_GAMECMD_GUILD_WAR_GET_MAP_T = BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_MAP>;
using STC_GAMECMD_GUILD_WAR_GET_MAP_T = GuildWarListHead;
using WarAreaList = WireList<&STC_GAMECMD_GUILD_WAR_GET_MAP_T::nNum2, GuildWarArea>;

struct GuildWarCity {
    enum class status_type : uint32_t { status_idle = 0, status_occupied = 1 };
    uint32_t nPosX1 = 0;
    uint32_t nPosY2 = 0;
    uint64_t nGuildID3 = 0;
    uint32_t nClass4 = 0;
    uint8_t bIsMain5 = 0;
    status_type nStatus6{};
    WIRE_FIELDS(nPosX1, nPosY2, nGuildID3, nClass4, bIsMain5, nStatus6);
};
// 4 + 4 + 8 + 4 + 1 + 4: the one-byte flag puts the status at an odd offset, so the bytes cannot
// simply be laid over the struct in memory.
static_assert(WireSize<GuildWarCity>() == 25);

struct CTS_GAMECMD_GUILD_WAR_GET_AREA_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_WAR_GET_AREA;
    uint32_t nRow3 = 0;
    uint32_t nCol4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nRow3, nCol4);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_WAR_GET_AREA_T>() == 13);
using STC_GAMECMD_GUILD_WAR_GET_AREA_T = GuildWarListHead;
using WarCastleList = WireList<&STC_GAMECMD_GUILD_WAR_GET_AREA_T::nNum2, GuildWarCity>;

// A castle's defenders.

struct GuildWarCityDefender {
    uint64_t nCharID1 = 0;  // 0 for a free position
    FixedText<32> szName3;
    uint32_t nHeadID4 = 0;
    // Runs from 1 to kWarPositions, so the 0 it starts with is no position.
    uint32_t nPosition5 = 0;
    uint32_t nArmyForce6 = 0;
    uint32_t nAddedScore7 = 0;
    WIRE_FIELDS(nCharID1, szName3, nHeadID4, nPosition5, nArmyForce6, nAddedScore7);
};
static_assert(WireSize<GuildWarCityDefender>() == 56);

using CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T = TileRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_DEFENDER_LIST>;
struct STC_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T {
    GUILD_WAR_RST nRst1{};
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint32_t nAwardLeftTime4 = 0;
    uint64_t nGuildID5 = 0;
    FixedText<32> szGuildName7;
    uint32_t nClass8 = 0;
    uint8_t bIsMain9 = 0;
    uint32_t nNumber10 = 0;
    // The count that WarDefenderList goes by; nNumber10 is a value of its own and does not size
    // the list.
    uint32_t nNum11 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nAwardLeftTime4, nGuildID5, szGuildName7, nClass8, bIsMain9, nNumber10, nNum11);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>() == 69);
using WarDefenderList = WireList<&STC_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T::nNum11, GuildWarCityDefender>;

// Two commands use this shape, to look at the army on a position and to change position. Its
// fields make 1 + 4 + 3 * 4 = 17 bytes.
template <GAME_MSG Command>
struct WarPositionRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    uint32_t nPosition5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nPosition5);
};

using CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T = WarPositionRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY>;
struct STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T {
    GUILD_WAR_RST nRst1{};
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint32_t nPosition4 = 0;
    uint64_t nCharID5 = 0;
    uint32_t nArmyForce6 = 0;
    FixedText<32> szName8;
    // Counts ArmyDeploy records of 20 bytes, so stacks on six positions make 64 + 120 = 184 bytes.
    uint32_t nNum9 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nPosition4, nCharID5, nArmyForce6, szName8, nNum9);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T>() == 64);
using WarDefenderArmy = WireList<&STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T::nNum9, ArmyDeploy>;

using CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T = TileRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC>;
struct STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T {
    GUILD_WAR_RST nRst1{};
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint32_t nClass4 = 0;
    uint32_t nLevel5 = 0;
    uint8_t bIsMain6 = 0;
    uint32_t nNumber7 = 0;
    uint32_t nArmyForce8 = 0;
    uint32_t nTotalArmyForce9 = 0;
    // Counts CombatArmyUnit records, while a lord's army comes as ArmyDeploy, so the two lists
    // cannot share a reader for one record type.
    uint32_t nNum10 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nClass4, nLevel5, bIsMain6, nNumber7, nArmyForce8, nTotalArmyForce9, nNum10);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T>() == 37);
using WarGarrison = WireList<&STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T::nNum10, CombatArmyUnit>;

using CTS_GAMECMD_GUILD_WAR_CHANGE_POSITION_T = WarPositionRequest<GAME_MSG::GAMECMD_GUILD_WAR_CHANGE_POSITION>;
struct STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T {
    enum class enum_rst : int32_t { RST_OK = 0, INVALID_POSITION = -1 };
    // Starts as RST_OK, so a reply that was not filled in reads as a success.
    enum_rst nRst1{};
    uint32_t nPosX2 = 0;  // given in a refusal too
    uint32_t nPosY3 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3);
};
static_assert(WireSize<STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T>() == 12);

// The quests of a round.

struct GuildWarQuest {
    uint32_t nClass1 = 0;
    uint32_t nCurNum2 = 0;
    uint32_t nTotalNum3 = 0;
    uint32_t nScore4 = 0;
    uint8_t bFetched5 = 0;
    WIRE_FIELDS(nClass1, nCurNum2, nTotalNum3, nScore4, bFetched5);
};
static_assert(WireSize<GuildWarQuest>() == 17);

using CTS_GAMECMD_GUILD_WAR_GET_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_QUEST>;
using STC_GAMECMD_GUILD_WAR_GET_QUEST_T = GuildWarListHead;
using WarQuestList = WireList<&STC_GAMECMD_GUILD_WAR_GET_QUEST_T::nNum2, GuildWarQuest>;

// Three numbers of the same type: a swap of class, row and column would pass the assert below.
struct GuildWarQuestAreaLog {
    uint32_t nClass1 = 0;
    uint32_t nRow2 = 0;
    uint32_t nCol3 = 0;
    WIRE_FIELDS(nClass1, nRow2, nCol3);
};
static_assert(WireSize<GuildWarQuestAreaLog>() == 12);

using CTS_GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG_T = BareRequest<GAME_MSG::GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG>;
using STC_GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG_T = GuildWarListHead;
using WarQuestAreaList = WireList<&STC_GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG_T::nNum2, GuildWarQuestAreaLog>;

}  // namespace ostrevan
