/*
 * Shows the item that pays for a new name and passes the typed name on to the item manager.
 * InitialCharData or InitialGuildData must run first, because now_excelid, which they set through
 * ShowItem, later tells UseItem whose name is to change.
 */
#include "foundation/windows/change_name_win.h"

#include "foundation/input_checks.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(ChangeNameWin);

void ChangeNameWin::InitialCharData() { ShowItem(ItemExcelID::MODIFY_CHAR_NAME, MB_TEXT::MODIFY_CHAR_NAME_TITLE); }

void ChangeNameWin::InitialGuildData() { ShowItem(ItemExcelID::MODIFY_GUILD_NAME, MB_TEXT::MODIFY_GUILD_NAME_TITLE); }

void ChangeNameWin::ShowItem(uint32_t item_id, MB_TEXT title) {
    now_excelid = item_id;
    const ItemInfo& item = ZelCmn::GetItemInfo(item_id);
    title_label->SetText(Text(title));
    item_icon->SetSprite(item.IconName);
    item_name_label->SetText(item.Name);
    item_desc_label->SetText(item.ItemDesc);
    have_num_label->SetText(Text(MB_TEXT::HAVE_NUMBER, ItemsManager::instance().GetItem(item_id).nNum2));
}

void ChangeNameWin::UseItem() {
    const std::string& name = new_name_input->text();
    if (ZelCmn::IsContainBadName(name)) return Warn(MB_TEXT::BAD_CHAR);
    // The limit is in bytes, so a name in characters of several bytes reaches it with fewer
    // characters.
    if (name.size() > kMaxNameBytes) return Warn(MB_TEXT::NAME_TOO_LONG);
    // Whatever is not the guild item counts as a change of the lord's name, including the initial
    // 0.
    const bool for_alliance = now_excelid == ItemExcelID::MODIFY_GUILD_NAME;
    ItemsManager::instance().UseModifyNameItem(for_alliance ? NameType::type_guild_name : NameType::type_char_name,
                                               name);
}

}  // namespace ostrevan
