/*
 * Shortens a running task, either with diamonds or with a number of items. The task is named by
 * its event id together with its kind; both requests send the two and both replies return them, so
 * a reply can be matched to its task without remembering the request.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// The kinds of task that can be sped up.
enum class TIME_EVENT : uint32_t {
    // The numbers go over the wire, so they stay as they are, gaps included, when a kind is added.
    te_type_building = 1,
    te_type_research = 4,
    te_type_train_army = 5,
    te_type_combat = 6,
    te_type_arena = 9,
    te_type_make_equipment = 10,
    te_type_make_diamond = 22,
};

struct CTS_GAMECMD_ACCELERATE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ACCELERATE;
    uint64_t nEventID3 = 0;
    // Starts as 0, which is none of the kinds, so the sender must set it.
    TIME_EVENT nType4{};
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3, nType4);
};
static_assert(WireSize<CTS_GAMECMD_ACCELERATE_T>() == 17);

struct STC_GAMECMD_ACCELERATE_T {
    enum class enum_rst : int32_t { RST_OK = 0, NO_NEED_ACCE = -1, DIAMOND_NOT_ENOUGH = -10 };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    TIME_EVENT nType3{};
    uint32_t nDiamond4 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nType3, nDiamond4);
};
static_assert(WireSize<STC_GAMECMD_ACCELERATE_T>() == 20);

struct CTS_GAMECMD_USE_ITEM_ACCELERATE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_ACCELERATE;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    uint64_t nEventID5 = 0;
    TIME_EVENT nTEType6{};
    uint8_t bBuyFirst7 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4, nEventID5, nTEType6, bBuyFirst7);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_ACCELERATE_T>() == 26);

struct STC_GAMECMD_USE_ITEM_ACCELERATE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ITEM_NOT_EXIST = -1,
        ITEM_TYPE_ERR = -2,
        NO_NEED_ACCE = -3,
        ITEM_NUM_NOT_ENOUGH = -10,
        RST_LACK_DIAMOND = -20
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint64_t nEventID4 = 0;
    TIME_EVENT nTEType5{};
    uint32_t nTime6 = 0;  // the seconds taken off
    uint8_t bBuyFirst7 = 0;
    uint32_t nDiamond8 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nEventID4, nTEType5, nTime6, bBuyFirst7, nDiamond8);
};
// 4 + 4 + 4 + 8 + 4 + 4 + 1 + 4: nDiamond8 lies at byte 29, right behind a one-byte flag.
static_assert(WireSize<STC_GAMECMD_USE_ITEM_ACCELERATE_T>() == 33);

}  // namespace ostrevan
