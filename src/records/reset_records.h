#pragma once

#include "records/game_command.h"
#include "records/reward_records.h"

// Buying new tries. The victor path, the buried treasure and world conquest differ only in the command number.
namespace ostrevan {

struct ResetTriesRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2{};
    uint8_t bUseDiamond3 = 0;  // in place of the item
    WIRE_FIELDS(nCmd1, nGameCmd2, bUseDiamond3);
};
static_assert(WireSize<ResetTriesRequest>() == 6);

struct ResetTriesHead {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_HAVE_LEFT_NUM = -1,
        RST_NO_RESET_NUM = -2,
        RST_ITEM_NOT_ENOUGH = -10,
        RST_RESET_FAIL = -11,
        RST_DIAMOND_NOT_ENOUGH = -20,
    };
    enum_rst nRst1{};
    uint8_t bUseDiamond2 = 0;
    uint32_t nDiamond3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, bUseDiamond2, nDiamond3, nNum4);
};
static_assert(WireSize<ResetTriesHead>() == 13);

// With the items that were spent.
using ResetTriesReply = WireList<&ResetTriesHead::nNum4, ItemUnit>;

}  // namespace ostrevan
