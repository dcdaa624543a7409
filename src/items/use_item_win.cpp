/*
 * Offers an item for a reset or for more command, and falls back to diamonds when too few are
 * held. Each Initial method fills the window through Offer and stores in use_ what the buttons
 * will do. The two buttons run the same action and differ only in the flag that says whether to
 * buy what is missing. Until an Initial method has run, use_ is empty and the buttons do nothing.
 */
#include "items/use_item_win.h"

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "modes/reset_tries.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "troops/skill_manager.h"

namespace ostrevan {

COMPONENT(UseItemWin);

void UseItemWin::InitialBTData() {
    OfferReset(Text(MB_TEXT::SURE_RESET_BT), ItemExcelID::BT_RESET, GAME_MSG::GAMECMD_RESET_BURIED_TREASURE);
}

void UseItemWin::InitialVPData() {
    OfferReset(Text(MB_TEXT::SURE_RESET_VP), ItemExcelID::VP_RESET, GAME_MSG::GAMECMD_RESET_VICTOR_PATH);
}

void UseItemWin::InitialWCData() {
    OfferReset(Text(MB_TEXT::RESET_WC_TITLE), ItemExcelID::BT_RESET, GAME_MSG::GAMECMD_RESET_WORLD_CONQUEST);
}

void UseItemWin::InitialComData() {
    // The number of items comes from the skill's row for the level after the present one.
    const uint32_t next_level = SkillManager::instance().GetSkillInfo(kCommandSkill).nLevel2 + 1;
    const uint32_t needed = ZelCmn::GetSkillInfoFromMb(kCommandSkill, next_level).ItemNum;
    Offer(Text(MB_TEXT::ADD_COM_TITLE), ItemExcelID::ADD_COM, needed);
    need_num_label->SetText(Text(MB_TEXT::NEED_NUM, needed));
    use_ = [](bool buy_use) { SkillManager::instance().AddComWithItem(buy_use); };
}

void UseItemWin::OfferReset(std::string_view title, uint32_t item_id, GAME_MSG command) {
    Offer(title, item_id, 1);
    // The command is captured by value, as the action runs on a later tap.
    use_ = [command](bool buy_use) { ResetTryNum(command, buy_use); };
}

void UseItemWin::Offer(std::string_view title, uint32_t item_id, uint32_t needed) {
    const ItemInfo& item = ZelCmn::GetItemInfo(item_id);
    title_label->SetText(title);
    item_icon->SetSprite(item.IconName);
    item_name_label->SetText(item.Name);
    item_desc_label->SetText(item.ItemDesc);

    const uint32_t owned = ItemsManager::instance().GetItem(item_id).nNum2;
    const bool enough = owned >= needed;
    const std::string count = std::to_string(owned);
    have_num_label->SetText(Text(MB_TEXT::HAVE_NUMBER, enough ? count : InRed(count)));
    // Only the shortfall is paid for: with 5 needed, 2 owned and a price of 10, it comes to 30.
    // The test for enough also keeps `needed - owned` from wrapping below zero.
    item_price = enough ? 0 : uint64_t{needed - owned} * ZelCmn::GetShopInfo(item_id).Price;
    diamond_num_label->SetText(std::to_string(item_price));
    use_btn->Show(enough);
    buy_use_btn->Show(!enough);
}

void UseItemWin::UseItem() {
    if (use_) use_(false);
}

// The diamonds are checked first, so a player who can't pay sends nothing.
void UseItemWin::BuyUseItem() {
    if (RequireDiamonds(item_price) && use_) use_(true);
}

}  // namespace ostrevan
