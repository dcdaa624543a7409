/*
 * Asks the server for a lottery's prizes, files the answer under the kind of draw it names, and
 * has DrawInfoWin refill itself if it is open.
 */
#include "quests/events/draw_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/row_list.h"
#include "quests/events/draw_info_win.h"

namespace ostrevan {

void DrawManager::GetDrawLottery(DrawType draw_type) {
    SendAndAwait(CTS_GAMECMD_GET_LOTTERY_CONTENT_T{.nType3 = draw_type});
}

void DrawManager::GetDrawLotteryRst(const LotteryContent& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::DrawInfoWin}})) return;
    Prizes prizes{};  // a short list leaves boxes empty
    // The copy itself checks no bounds, so the cap keeps a tenth unit from being written past the
    // array.
    std::ranges::copy(AtMost(reply.units, box_num), prizes.begin());
    // The reply's own type picks the list, whatever the window shows by now.
    if (reply.head.nType2 == DrawType::NORMAL_DRAW) free_lottery_array = prizes;
    if (reply.head.nType2 == DrawType::HIGH_DRAW) spend_lottery_array = prizes;
    if (auto* window = DrawInfoWin::Find()) window->InitialData();
}

}  // namespace ostrevan
