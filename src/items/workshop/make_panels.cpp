/*
 * Runs the workshop's panels for making props, diamonds and equipment. A RevealPanel fills in the
 * product, builds its Recipe and hands it to Choose together with the largest number that can be
 * made and the order to send. From then on the shared code works from recipe_, order_ and the
 * picker: RefreshResourceUI shows costs and time for the chosen number, and ReqMakeProps sends it.
 * For equipment the panel opens with nothing chosen, and SelectEquip calls Choose again for the
 * tapped piece.
 */
#include "items/workshop/make_panels.h"

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "items/items_manager.h"
#include "items/material_item.h"
#include "items/shop/equip_material_help_win.h"
#include "items/workshop/workshop_manager.h"

namespace ostrevan {
namespace {

uint32_t Held(uint32_t item) { return ItemsManager::instance().GetItem(item).nNum2; }
uint32_t Times(uint32_t held, uint32_t each) { return each > 0 ? held / each : 0; }

}  // namespace

COMPONENT(MakePropsPanel);
COMPONENT(MakeEquipPanel);

// on_toggled is fired on closing too and carries no state, so a listener has to find out for
// itself whether the panel is open.
void MakePanel::Reveal() {
    Show();
    opening->Restart();
    Fire(on_toggled);
}

void MakePanel::CloseMakePropsWin() {
    Hide();
    Fire(on_toggled);
}

// The scarcest material decides: holding 7 and 9 where one product takes 2 and 4 gives 3 and 2, so
// the result is 2. A recipe without materials gives 0, or else the starting maximum would come out
// as the answer.
uint32_t MakePanel::MostByMaterials(const Recipe& recipe) {
    uint32_t most = recipe.materials.empty() ? 0 : UINT32_MAX;
    for (const ItemUnit& each : recipe.materials) most = std::min(most, Times(Held(each.nExcelID1), each.nNum2));
    return most;
}

uint32_t MakePanel::MostByPrice(const Recipe& recipe) {
    return std::min(Times(CommonData::player_online_info.Gold, recipe.gold),
                    Times(ZelCmn::GetMedalNum(), recipe.medals));
}

// An empty `order` means that nothing is chosen yet. The button then stays live if allowed, and
// the picker stands at zero, so a tap reaches the warning in ReqMakeProps.
void MakePanel::Choose(Recipe recipe, uint32_t max_make_num, bool allowed, std::function<void(uint32_t)> order) {
    recipe_ = std::move(recipe);
    order_ = std::move(order);
    gold_label->Show(recipe_.gold > 0);
    medal_label->Show(recipe_.medals > 0);
    make_btn->SetEnabled(allowed && (max_make_num > 0 || !order_));
    if (max_make_num > 0 || !order_) return amount->SetRange(max_make_num);
    // Something is chosen but can't be made: the picker stands at one so that the costs of one are
    // shown, while the button is off.
    amount->SetRange(1, 1);
}

// Costs are multiplied in 64 bits, since number times unit cost may pass 32. The material rows are
// refilled too, because their needed counts depend on the number.
void MakePanel::RefreshResourceUI() {
    const uint32_t count = amount->value();
    gold_label->Set(ZelCmn::GetGoldIconName(), CommonData::player_online_info.Gold, uint64_t{count} * recipe_.gold);
    medal_label->Set(ZelCmn::GetItemInfo(ItemExcelID::MEDAL).IconName, ZelCmn::GetMedalNum(),
                     uint64_t{count} * recipe_.medals);
    FillRows<MaterialItem>(*material_root, *material_item, recipe_.materials,
                           [count](MaterialItem& row, const ItemUnit& unit) { row.InitialData(unit, count); });
    make_time_label->SetText(ZelCmn::GetTimeStrFromSec(recipe_.SecondsFor(count)));
}

void MakePanel::ReqMakeProps() {
    // Also stops a tap made before any piece was chosen, so the empty order_ isn't reached.
    if (amount->value() == 0) return Warn(MB_TEXT::MAKE_ITEM_NUM_IS_NULL);
    Fire(order_, amount->value());
}

void MakePropsPanel::RevealPanel(const WorkShopItem& item) {
    const ItemInfo& product = ZelCmn::GetItemInfo(item.ExcelID);
    props_icon->SetSprite(product.IconName);
    props_name->SetText(product.Name);
    props_desc->SetText(product.ItemDesc);
    have_label->SetText(Text(MB_TEXT::HAVE_NUMBER, Held(item.ExcelID)));
    const Recipe recipe = Recipe::Of(item);
    // The order keeps its own copy of the id, since it is sent on a later tap, after `item` may be
    // gone.
    Choose(recipe, MostByPrice(recipe), true,
           [id = item.ExcelID](uint32_t count) { WorkshopManager::instance().ReqMakeProps(id, count); });
    Reveal();
}

void MakePropsPanel::RevealPanel(const WorkShopCrystalItem& crystal) {
    props_icon->SetSprite(ZelCmn::GetDiamondIconName());
    props_name->SetText(Text(MB_TEXT::DIAMOND));
    props_desc->SetText(Text(MB_TEXT::GEM_COMBINE_DESC));
    have_label->SetText(Text(MB_TEXT::HAVE_NUMBER, CommonData::player_online_info.Diamond));
    // The recipe depends on the workshop's level as it is now, so it is built afresh at each
    // opening.
    const Recipe recipe = Recipe::Of(crystal, BuildingManager::WorkShopLevel);
    Choose(recipe, MostByMaterials(recipe), true,
           [](uint32_t count) { WorkshopManager::instance().ReqMakeGem(count); });
    Reveal();
}

// `group` must not be empty: its first piece sets the workshop level for the whole group. The
// outcome is kept in unlocked_ for the pieces tapped later.
void MakeEquipPanel::RevealPanel(const std::vector<EquipMakeInfo>& group) {
    unlocked_ = BuildingManager::WorkShopLevel >= group.front().WorkShopLevel;
    FillRows<Widget>(*equip_root, *equip_item, group, [this](Widget& row, const EquipMakeInfo& info) {
        row.object().FindInside("equip_icon")->Get<Sprite>()->SetSprite(ZelCmn::GetEquipDesc(info.ExcelID).IconName);
        // `info` is copied, as the group may not outlive this call; the row is held by reference,
        // which is sound because the handler belongs to that very row.
        row.on_tap = [this, info, &row] { SelectEquip(info, row.object()); };
    });
    props_icon->SetSprite("icon_forge");
    props_name->SetText(Text(MB_TEXT::MAKE_EQUIP_CHOOSE));
    have_label->SetText("");
    // No recipe and no order: the player has to pick a piece first.
    Choose({}, 0, unlocked_, nullptr);
    Reveal();
}

void MakeEquipPanel::SelectEquip(const EquipMakeInfo& info, const Object& row) {
    // Compared by address, so exactly the tapped row is marked and the mark on the others is
    // cleared.
    for (Object* each : equip_root->object().children()) each->FindInside("select_bg")->Show(each == &row);
    const EquipDescInfo& piece = ZelCmn::GetEquipDesc(info.ExcelID);
    props_icon->SetSprite(piece.IconName);
    props_name->SetText(piece.Name);
    have_label->SetText(Text(MB_TEXT::HAVE_NUMBER, ItemsManager::instance().GetEquipNum(info.ExcelID)));
    const Recipe recipe = Recipe::Of(info, BuildingManager::WorkShopLevel);
    // A piece of a locked group can still be looked at with its costs, but unlocked_ keeps the
    // button off. Both the price and the materials bound the number, and the smaller one holds.
    Choose(recipe, std::min(MostByPrice(recipe), MostByMaterials(recipe)), unlocked_,
           [id = info.ExcelID](uint32_t count) { WorkshopManager::instance().ReqMakeEquip(id, count); });
}

void MakeEquipPanel::ShowMaterialHelp() { EquipMaterialHelpWin::OpenWindow(); }

}  // namespace ostrevan
