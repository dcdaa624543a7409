/*
 * Gives the numbers for kinds of building and for the guide's targets, and lays out the records
 * that list, build, cancel, destroy and convert buildings. In them nExcelID stands for the kind,
 * nAutoID for the single building and nEventID for a running build or upgrade. A timed build is
 * answered with an event id, which the event list, the cancel request and the push at the end also
 * carry; a direct build has none. Kind and building id are both 32-bit and their order changes
 * from record to record, so they are best filled by name.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// The kinds of building, as plain numbers like the tables' keys. Those from 300 on are the guide's other targets.
namespace BuildingSort {

inline constexpr uint32_t CASTLE = 1;
inline constexpr uint32_t UNIVERSITY = 2;
inline constexpr uint32_t WAREHOUSE = 3;
inline constexpr uint32_t BARRACK = 4;
inline constexpr uint32_t EMBASSY = 5;
inline constexpr uint32_t WORKSHOP = 6;
inline constexpr uint32_t MARKET = 7;
inline constexpr uint32_t CITYWALL = 8;
inline constexpr uint32_t ALTAROFSTORM = 9;
// These three must keep adjoining numbers, because IsPlotSort tests the range between the first
// and the last and not the members of kPlotSorts.
inline constexpr uint32_t FARM = 100;
inline constexpr uint32_t SAWMILL = 101;
inline constexpr uint32_t SMELTER = 102;
inline constexpr uint32_t MINT = 200;

inline constexpr uint32_t BUILD_MINT_PANEL = 300;
inline constexpr uint32_t BUILD_MINT_BTN = 301;
inline constexpr uint32_t ENTER_VP_BTN = 302;
inline constexpr uint32_t ENTER_VP_STAGE = 303;
inline constexpr uint32_t ENTER_VP_LEVEL = 304;
inline constexpr uint32_t MARCH_MAX_FORCE = 305;
inline constexpr uint32_t MARCH_START = 306;
inline constexpr uint32_t TRAIN_SOLDIER_TAB = 307;
inline constexpr uint32_t SELECT_SOLDIER_TRAIN = 308;
// A farm in the name does not make it a plot sort: 309 lies outside 100 to 102, so IsPlotSort is
// false for it.
inline constexpr uint32_t BUILD_FARM_PANEL = 309;
inline constexpr uint32_t BUILD_FARM_BTN = 310;
inline constexpr uint32_t BUILD_SAWMILL_PANEL = 311;
inline constexpr uint32_t BUILD_SAWMILL_BTN = 312;
inline constexpr uint32_t BUILD_SMELTER_PANEL = 313;
inline constexpr uint32_t BUILD_SMELTER_BTN = 314;
inline constexpr uint32_t CHAR_EQUIP_ENTER = 315;
inline constexpr uint32_t CHAR_SELECT_EQUIP = 316;
inline constexpr uint32_t CHAR_EQUIP_BTN = 317;
inline constexpr uint32_t CHAR_SKILL_ENTER = 318;
inline constexpr uint32_t CHAR_SKILL_TAB = 319;
inline constexpr uint32_t CHAR_SKILL_BTN = 320;
inline constexpr uint32_t TECH_TAB = 321;
inline constexpr uint32_t SELECT_TECH = 322;
inline constexpr uint32_t TECH_BTN = 323;
inline constexpr uint32_t ORE_ITEM_ENTER = 324;
inline constexpr uint32_t ORE_ITEM_SELECT = 325;
inline constexpr uint32_t ORE_ITEM_USE = 326;
inline constexpr uint32_t TRAIN_SOLDIER_BTN = 327;
inline constexpr uint32_t TRAIN_QUIT_BARRACK = 328;
inline constexpr uint32_t CLOSE_VP_LOG_WIN = 329;
inline constexpr uint32_t CLOSE_VP_STAGE_WIN = 330;
inline constexpr uint32_t CLOSE_VP_STAGE_SCENE = 331;
inline constexpr uint32_t UPGRADE_CASTLE_BTN = 332;
inline constexpr uint32_t CLOSE_KING_INFO_WIN = 333;
// The ways back to a step that the player has left, where its own control is out of sight.
inline constexpr uint32_t BACK_TO_CITY_BTN = 334;
inline constexpr uint32_t MARCH_DEPLOY_TAB = 335;
inline constexpr uint32_t BUILD_BACK_BTN = 336;
inline constexpr uint32_t CHAR_EQUIP_TAB = 337;
inline constexpr uint32_t TECH_BACK_BTN = 338;
inline constexpr uint32_t STATUS_BACK_BTN = 339;
inline constexpr uint32_t EQUIP_BACK_BTN = 340;
inline constexpr uint32_t KINGDOM_RES_TAB = 341;
inline constexpr uint32_t QUEST_MENU = 400;

}  // namespace BuildingSort

// What can stand on a plot of the farm.
inline constexpr uint32_t kPlotSorts[] = {BuildingSort::FARM, BuildingSort::SAWMILL, BuildingSort::SMELTER};
// Both ends count: 100, 101 and 102 pass, 99 and the mint's 200 do not. A new plot sort has to be
// added to kPlotSorts and also fall in this range.
constexpr bool IsPlotSort(uint32_t sort) { return sort >= BuildingSort::FARM && sort <= BuildingSort::SMELTER; }

// TILE is a plot or a mint on which nothing is built.
enum class BuildingState : uint32_t { NORMAL = 0, BUILDING = 1, UPGRADING = 2, TILE = 3 };

// Numbered like the state that it puts its building in.
enum class te_type_building : uint32_t { te_subtype_building_build = 1, te_subtype_building_upgrade = 2 };

// The id of the building comes first here, while the build request puts the kind first. Both are
// uint32_t, so a swap compiles and keeps the size.
struct BuildingUnit {
    uint32_t nAutoID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    WIRE_FIELDS(nAutoID1, nExcelID2, nLevel3);
};
static_assert(WireSize<BuildingUnit>() == 12);

using CTS_GAMECMD_GET_BUILDING_LIST_T = BareRequest<GAME_MSG::GAMECMD_GET_BUILDING_LIST>;

struct STC_GAMECMD_GET_BUILDING_LIST_T {
    int32_t nRst1 = 0;
    // Signed, unlike the counts of the war and arena lists, so a negative value would turn into a
    // huge one when compared with an unsigned index.
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using BuildingList = WireList<&STC_GAMECMD_GET_BUILDING_LIST_T::nNum2, BuildingUnit>;

// A running construction or upgrade.
struct BuildingTEUnit {
    uint64_t nEventID1 = 0;
    uint32_t nLeftTime2 = 0;
    uint32_t nTotalTime3 = 0;
    uint32_t nAutoID4 = 0;
    uint32_t nExcelID5 = 0;
    uint32_t nLevel6 = 0;  // the present one
    // Starts at 0, which is neither build (1) nor upgrade (2), so an unfilled record matches no
    // enumerator.
    te_type_building nType7{};
    WIRE_FIELDS(nEventID1, nLeftTime2, nTotalTime3, nAutoID4, nExcelID5, nLevel6, nType7);
};
static_assert(WireSize<BuildingTEUnit>() == 32);

using CTS_GAMECMD_GET_BUILDING_TE_LIST_T = BareRequest<GAME_MSG::GAMECMD_GET_BUILDING_TE_LIST>;

struct STC_GAMECMD_GET_BUILDING_TE_LIST_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using BuildingTEList = WireList<&STC_GAMECMD_GET_BUILDING_TE_LIST_T::nNum2, BuildingTEUnit>;

using CTS_GAMECMD_GET_SERVER_TIME_T = BareRequest<GAME_MSG::GAMECMD_GET_SERVER_TIME>;

// Has no result field: the first value is the time itself.
struct STC_GAMECMD_GET_SERVER_TIME_T {
    uint32_t nTime1 = 0;
    // Signed, since local time can lie on either side of GMT.
    int32_t nTimeIntervalLocalToGMT2 = 0;
    WIRE_FIELDS(nTime1, nTimeIntervalLocalToGMT2);
};
static_assert(WireSize<STC_GAMECMD_GET_SERVER_TIME_T>() == 8);

// Does not say whether it builds or upgrades; the reply tells that in nType7.
struct CTS_GAMECMD_BUILD_BUILDING_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BUILD_BUILDING;
    uint32_t nExcelID3 = 0;
    uint32_t nAutoID4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nAutoID4);
};
static_assert(WireSize<CTS_GAMECMD_BUILD_BUILDING_T>() == 13);

struct STC_GAMECMD_BUILD_BUILDING_T {
    // Codes from 0 down to -10 mean the same in the direct build, but -11 is a full queue here and
    // too few diamonds there, so a number must be read with the enum of its own reply.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_EVENT_EXIST = -1,
        RST_BUILDING_NUM_MAX = -2,
        RST_CANNOT_BUILD = -3,
        RST_EXCEL_ID_ERR = -4,
        RST_BUILDING_LEVEL_MAX = -5,
        RST_BUILDING_LEVEL_ERR = -10,
        RST_BUILD_QUEUE_FULL = -11,
        RST_RES_NOT_ENOUGH = -20,
        RST_ADD_TE_DATA_ERR = -21,
        RST_ADD_TE_ERR = -22,
    };
    enum_rst nRst1{};
    // Cancelling names the build by an event id alone, which comes from here or from the list of
    // running builds.
    uint64_t nEventID2 = 0;
    uint32_t nUseTime3 = 0;
    uint32_t nExcelID4 = 0;
    uint32_t nAutoID5 = 0;
    uint32_t nLevel6 = 0;  // the present one
    te_type_building nType7{};
    uint32_t nFood8 = 0;
    uint32_t nWood9 = 0;
    uint32_t nOre10 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nUseTime3, nExcelID4, nAutoID5, nLevel6, nType7, nFood8, nWood9, nOre10);
};
static_assert(WireSize<STC_GAMECMD_BUILD_BUILDING_T>() == 44);

// Has the same fields as the timed request, so the command number is what sets the two apart.
struct CTS_GAMECMD_DIRECT_BUILD_BUILDING_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DIRECT_BUILD_BUILDING;
    uint32_t nExcelID3 = 0;
    uint32_t nAutoID4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nAutoID4);
};
static_assert(WireSize<CTS_GAMECMD_DIRECT_BUILD_BUILDING_T>() == 13);

// Carries no event id or time, so it cannot be matched by event with the list of running builds or
// with the push at the end.
struct STC_GAMECMD_DIRECT_BUILD_BUILDING_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_EVENT_EXIST = -1,
        RST_BUILDING_NUM_MAX = -2,
        RST_CANNOT_BUILD = -3,
        RST_EXCEL_ID_ERR = -4,
        RST_BUILDING_LEVEL_MAX = -5,
        RST_BUILDING_LEVEL_ERR = -10,
        RST_DIAMOND_NOT_ENOUGH = -11,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nAutoID3 = 0;
    uint32_t nDiamond4 = 0;
    te_type_building nType5{};
    WIRE_FIELDS(nRst1, nExcelID2, nAutoID3, nDiamond4, nType5);
};
static_assert(WireSize<STC_GAMECMD_DIRECT_BUILD_BUILDING_T>() == 20);

// Names the building alone; the reply adds its kind.
struct CTS_GAMECMD_DESTROY_BUILDING_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DESTROY_BUILDING;
    uint32_t nAutoID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nAutoID3);
};
static_assert(WireSize<CTS_GAMECMD_DESTROY_BUILDING_T>() == 9);

struct STC_GAMECMD_DESTROY_BUILDING_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_CANNOT_DESTROY = -1,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nAutoID3 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nAutoID3);
};
static_assert(WireSize<STC_GAMECMD_DESTROY_BUILDING_T>() == 12);

struct CTS_GAMECMD_CANCEL_BUILD_BUILDING_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_BUILD_BUILDING;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_BUILD_BUILDING_T>() == 13);

struct STC_GAMECMD_CANCEL_BUILD_BUILDING_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        EVENT_NOT_EXIST = -1,
        // Follows kReturnHeldTooMany, which must stay unlike 0 and -1, or a switch with a case for
        // each code would not compile.
        RST_HELD_TOO_MANY = kReturnHeldTooMany,
    };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nAutoID4 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nExcelID3, nAutoID4);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_BUILD_BUILDING_T>() == 20);

using CTS_GAMECMD_BUY_BUILD_QUEUE_T = BareRequest<GAME_MSG::GAMECMD_BUY_BUILD_QUEUE>;

struct STC_GAMECMD_BUY_BUILD_QUEUE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        CANNOT_BUY = -10,
        DIAMOND_NOT_ENOUGH = -11,
    };
    enum_rst nRst1{};
    uint32_t nBuildQueue2 = 0;  // the new total
    uint32_t nDiamond3 = 0;
    WIRE_FIELDS(nRst1, nBuildQueue2, nDiamond3);
};
static_assert(WireSize<STC_GAMECMD_BUY_BUILD_QUEUE_T>() == 12);

struct CTS_GAMECMD_TRANSFER_RESOURCE_BUILDING_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_TRANSFER_RESOURCE_BUILDING;
    uint32_t nAutoID3 = 0;
    // The kind wanted, not the present one: to turn a farm (100) into a sawmill (101) it holds
    // 101, and 100 would be the case that DST_SRC_SAME names.
    uint32_t nDstExcelID4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nAutoID3, nDstExcelID4);
};
static_assert(WireSize<CTS_GAMECMD_TRANSFER_RESOURCE_BUILDING_T>() == 13);

struct STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T {
    // Here -10 means too few diamonds, but in the purchase of a build queue -10 is CANNOT_BUY and
    // -11 stands for the diamonds.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        DST_NOT_RESOURCE = -1,
        BUILDING_NOT_EXISTS = -2,
        SRC_NOT_RESOURCE = -3,
        DST_SRC_SAME = -4,
        DIAMOND_NOT_ENOUGH = -10,
    };
    enum_rst nRst1{};
    uint32_t nAutoID2 = 0;
    uint32_t nDstExcelID3 = 0;
    uint32_t nDiamond4 = 0;
    WIRE_FIELDS(nRst1, nAutoID2, nDstExcelID3, nDiamond4);
};
static_assert(WireSize<STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T>() == 16);

// Pushed when a build has finished.
struct STC_GAMECMD_BUILDING_TE_T {
    // The event comes first, with no result code before it, and then building, kind and level, the
    // order that BuildingUnit has too.
    uint64_t nEventID1 = 0;
    uint32_t nAutoID2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    // Tells a finished construction (1) from a finished upgrade (2).
    te_type_building nType5{};
    WIRE_FIELDS(nEventID1, nAutoID2, nExcelID3, nLevel4, nType5);
};
static_assert(WireSize<STC_GAMECMD_BUILDING_TE_T>() == 24);

}  // namespace ostrevan
