#include "modes/reset_tries.h"

#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

void ResetTryNum(GAME_MSG command, bool buy_use) {
    SendAndAwait(ResetTriesRequest{.nGameCmd2 = command, .bUseDiamond3 = buy_use});
}

bool SettleReset(const ResetTriesReply& reply, uint32_t reset_item) {
    using enum ResetTriesHead::enum_rst;
    const auto result = reply.head.nRst1;
    // A reset that is done, not needed or no longer to be had closes the offer; after any other refusal the player may
    // try again from it.
    if (result == RST_OK || result == RST_HAVE_LEFT_NUM || result == RST_NO_RESET_NUM) {
        ZelCmn::SendMessage(PrefabName::UseItemWin, "DismissPanel");
    }
    if (result == RST_ITEM_NOT_ENOUGH) {
        Warn(MB_TEXT::NO_ITEM_USE, ZelCmn::GetItemInfo(reset_item).Name);
        return false;
    }
    if (Refused(result, {{RST_NO_RESET_NUM, MB_TEXT::VP_RESET_NUM_USEUP, Refusal::LackVip},
                         {RST_HAVE_LEFT_NUM, MB_TEXT::VP_TRYNUM_NOT_ZERO},
                         {RST_DIAMOND_NOT_ENOUGH, Refusal::Recharge}})) {
        return false;
    }
    if (reply.head.bUseDiamond2 != 0) {
        PlayerInfoManager::instance().SubDiamonds(reply.head.nDiamond3);
    } else {
        for (const ItemUnit& item : reply.units) ItemsManager::instance().SubItem(item.nExcelID1, item.nNum2);
    }
    Prompt(MB_TEXT::RESET_NUM_OK);
    return true;
}

}  // namespace ostrevan
