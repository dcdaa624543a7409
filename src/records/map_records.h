/*
 * Lays out the records for browsing the world map and for keeping favourite positions. A browse
 * request names a rectangle of tiles; the reply is a head with three counts, followed by three
 * runs of units. Favourites are added, changed and deleted by position, and PositionMarkList
 * brings them back as one counted list. Coordinates are unsigned while the world and block sizes
 * are signed, so take care with subtraction near 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/game_command.h"
#include "records/shared_types.h"

namespace ostrevan {

// The world is this many tiles wide and high.
inline constexpr int32_t kWorldTiles = 400;
// It is browsed in square blocks with this edge.
inline constexpr int32_t kBlockTiles = 20;

// What stands on a tile that is no lord's city.
enum class TileKind : uint8_t {
    // The numbers start at 2, so a value-initialized nType3 of ExtTileUnit, 0, is no named kind.
    kResource = 2,  // travels as WorldResSimpleInfo; the others as ExtTileUnit
    kHolyCity = 3,
    kCrystalMine = 4,
    kTamerDragon = 5,
    kSummonedDragon = 6,
    kPegasusCity = 7,
    kDarkKnightCity = 8,
    kAllianceCastle = 9,
    kAllianceWarCity = 10,
};

// The ends are excluded.
struct CTS_GAMECMD_BROWSE_WORLD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BROWSE_WORLD;
    // The first block runs from 0 to 20 on an axis and covers tiles 0 to 19; its neighbour begins
    // at 20. The last ends at 400, and 400 / 20 gives 20 blocks a side.
    uint32_t nPosXBegin3 = 0;
    uint32_t nPosYBegin4 = 0;
    uint32_t nPosXEnd5 = 0;
    uint32_t nPosYEnd6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosXBegin3, nPosYBegin4, nPosXEnd5, nPosYEnd6);
};
static_assert(WireSize<CTS_GAMECMD_BROWSE_WORLD_T>() == 21);

// Followed by the cities, the resource tiles and the special tiles.
struct STC_GAMECMD_BROWSE_WORLD_T {
    int32_t nRst1 = 0;
    uint32_t nPosXBegin2 = 0;
    uint32_t nPosYBegin3 = 0;
    uint32_t nPosXEnd4 = 0;
    uint32_t nPosYEnd5 = 0;
    // The three counts size runs of SimpleCityCard, WorldResSimpleInfo and ExtTileUnit, which must
    // be read in this order because nothing marks where one run ends. Counts of 2, 3 and 1 mean 2
    // * 91 + 3 * 17 + 15 = 248 bytes after the head.
    uint32_t nCityNum6 = 0;
    uint32_t nResNum7 = 0;
    uint32_t nExtTileUnitNum8 = 0;
    WIRE_FIELDS(nRst1, nPosXBegin2, nPosYBegin3, nPosXEnd4, nPosYEnd5, nCityNum6, nResNum7, nExtTileUnitNum8);
};
static_assert(WireSize<STC_GAMECMD_BROWSE_WORLD_T>() == 32);

struct SimpleCityCard {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    FixedText<32> szGuildName5;
    uint32_t nPosX6 = 0;
    uint32_t nPosY7 = 0;
    uint8_t bProtected8 = 0;
    uint32_t CharLevel9 = 0;
    uint32_t nTotalArmyForce10 = 0;
    uint8_t bOccupied11 = 0;  // besieged
    uint8_t Friend12 = 0;
    WIRE_FIELDS(nAccountID1, szName3, szGuildName5, nPosX6, nPosY7, bProtected8, CharLevel9, nTotalArmyForce10,
                bOccupied11, Friend12);
};
static_assert(WireSize<SimpleCityCard>() == 91);

struct WorldResSimpleInfo {
    uint32_t nPosX1 = 0;
    uint32_t nPosY2 = 0;
    // Four bytes wide, while the TileKind in ExtTileUnit takes one. The two enumerations number
    // different things and must not be compared.
    RESOURCE_TYPE nType3{};
    uint32_t nLevel4 = 0;
    uint8_t State5 = 0;  // 1 while the player's own troops hold it
    WIRE_FIELDS(nPosX1, nPosY2, nType3, nLevel4, State5);
};
static_assert(WireSize<WorldResSimpleInfo>() == 17);

struct ExtTileUnit {
    uint32_t nPosX1 = 0;
    uint32_t nPosY2 = 0;
    TileKind nType3{};
    int16_t nExtData4 = 0;
    int16_t nExtData5 = 0;
    int16_t nExtData6 = 0;
    WIRE_FIELDS(nPosX1, nPosY2, nType3, nExtData4, nExtData5, nExtData6);
};
static_assert(WireSize<ExtTileUnit>() == 15);

enum class mark_type : uint32_t { none = 0, res = 1, friend_ = 2, enemy = 3 };

struct PositionMark {
    uint32_t nPosX1 = 0;
    uint32_t nPosY2 = 0;
    mark_type nType3{};
    std::string szName5;
    WIRE_FIELDS(nPosX1, nPosY2, nType3, szName5);

    // The position is the key of a favourite: adding at a taken tile changes the entry, and
    // deleting sends x and y alone. Type and name therefore take no part in the match.
    bool IsAt(uint32_t x, uint32_t y) const { return nPosX1 == x && nPosY2 == y; }
};
static_assert(WireSize<PositionMark>() == 16);

// Also changes the favourite that is already at that position.
struct CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_POSITION_MARK_ADD_RECORD;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // Starts as mark_type::none, so a caller that wants a category has to set it.
    mark_type nType5{};
    std::string szName7;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nType5, szName7);
};
static_assert(WireSize<CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T>() == 21);

struct STC_GAMECMD_POSITION_MARK_ADD_RECORD_T {
    // -1 is a full list here but a plain failure in the reply to a deletion, so use the
    // enumeration of the record that was decoded.
    enum class enum_rst : int32_t { RST_OK = 0, RST_FULL = -1, RST_PROMPT_TOO_LONG = -220 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_POSITION_MARK_DEL_RECORD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_POSITION_MARK_DEL_RECORD;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4);
};
static_assert(WireSize<CTS_GAMECMD_POSITION_MARK_DEL_RECORD_T>() == 13);

struct STC_GAMECMD_POSITION_MARK_DEL_RECORD_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_FAIL = -1, RST_PROMPT_TOO_LONG = -220 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

using CTS_GAMECMD_POSITION_MARK_GET_RECORD_T = BareRequest<GAME_MSG::GAMECMD_POSITION_MARK_GET_RECORD>;

struct STC_GAMECMD_POSITION_MARK_GET_RECORD_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_DB_ERR = -200, RST_SQL_ERR = -201 };
    enum_rst nRst1{};
    // The number of PositionMark entries that follow. Their names are strings, so the entries
    // differ in length and must be decoded one after another.
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_POSITION_MARK_GET_RECORD_T>() == 8);
using PositionMarkList = WireList<&STC_GAMECMD_POSITION_MARK_GET_RECORD_T::nNum2, PositionMark>;

}  // namespace ostrevan
