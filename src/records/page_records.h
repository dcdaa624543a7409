#pragma once

#include "records/game_command.h"

namespace ostrevan {

// Asks for one page of a long list.
template <GAME_MSG Command>
struct PageRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nPage3 = 0;  // from 0
    uint32_t nPageSize4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPage3, nPageSize4);
};

// The head of that page.
struct PageReply {
    int32_t nRst1 = 0;
    uint32_t nTotalNum2 = 0;  // in the whole list
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nTotalNum2, nNum3);
};
static_assert(WireSize<PageReply>() == 12);

}  // namespace ostrevan
