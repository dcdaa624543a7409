/*
 * Shows what a chest holds by turning the item's ItemStr into rows. InitialData picks the parser
 * by the item's use type, AddContentRow makes a row from the template, and one of ChestItem's
 * Initial methods looks up an icon and a name and hands them to Fill.
 */
#include "items/chest_info_win.h"

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "tables/item_kinds.h"
#include "tables/reward_text.h"
#include "tables/troop_tables.h"

namespace ostrevan {

// One thing in a chest.
class ChestItem : public Component {
public:
    void InitialData(uint32_t excel_id, uint32_t num) {
        const ItemInfo goods = ZelCmn::GetItemDetailByID(excel_id);
        Fill(goods.IconName, goods.Name, num);
    }

    void InitialRandomChestData(const ChestPrize& prize, bool random) {
        const ItemInfo goods = ZelCmn::GetItemDetailByID(static_cast<uint32_t>(prize.type), prize.id);
        Fill(goods.IconName, goods.Name, prize.count);
        // Only rows of a random chest set this mark; the other two kinds leave it as the template
        // has it.
        random_icon->Show(random);
    }

    void InitialArmyChestData(uint32_t troop, uint32_t level, uint32_t num) {
        const SoldierMBInfo& soldier =
            ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(troop), static_cast<int32_t>(level));
        Fill(ZelCmn::GetIconFromSoldierID(troop, level), soldier.Name, num);
    }

private:
    WIDGET(Sprite, item_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, num_label);
    WIDGET(Sprite, random_icon);

    void Fill(std::string_view icon, std::string_view name, uint32_t num) {
        item_icon->SetSprite(icon);
        name_label->SetText(name);
        num_label->SetText("x" + ZelCmn::GetNumStr(num));
    }
};

COMPONENT(ChestItem);
COMPONENT(ChestInfoWin);

void ChestInfoWin::InitialData(const ItemInfo& chest) {
    chest_icon->SetSprite(chest.IconName);
    chest_name->SetText(chest.Name);
    chest_content->SetText(chest.ItemDesc);
    // Rows of the chest shown before go first. The note is hidden here because only the random
    // chest shows it again, and an item that is no chest stops below with just its icon, name and
    // description.
    item_root->Clear();
    random_note->Hide();
    if (TabOf(chest) != ItemType::Chest) return;

    switch (UseOf(chest)) {
        case UseItemType::RESOURCE:
        case UseItemType::CHEST:
            // Each group is an item and its count: 7 and 20 make a row for item 7 with a count of
            // 20.
            for (const auto& pair : ParseNumberGroups(chest.ItemStr, 2)) AddContentRow().InitialData(pair[0], pair[1]);
            break;
        case UseItemType::RANDOMCHEST: {
            const RandomChest prizes = ParseRandomChest(chest.ItemStr);
            for (const ChestPrize& prize : prizes.certain) AddContentRow().InitialRandomChestData(prize, false);
            for (const ChestPrize& prize : prizes.possible) AddContentRow().InitialRandomChestData(prize, true);
            random_note->Show(!prizes.possible.empty());
            break;
        }
        case UseItemType::ARMYCHEST:
            // Each group is a troop, its level and its count, in that order.
            for (const auto& troops : ParseNumberGroups(chest.ItemStr, 3)) {
                AddContentRow().InitialArmyChestData(troops[0], troops[1], troops[2]);
            }
            break;
        default: break;
    }
}

ChestItem& ChestInfoWin::AddContentRow() {
    // The name is built before the row is added, so it counts the rows already there: with two in
    // place the new one is Pos2.
    const std::string name = Format("Pos{0}", item_root->object().children().size());
    ChestItem& row = chest_item->Add<ChestItem>(*item_root);
    row.object().SetName(name);
    return row;
}

}  // namespace ostrevan
