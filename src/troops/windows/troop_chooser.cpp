/*
 * Works out how many troops a price allows and keeps the shown costs in step with the number
 * picked. Offer and OfferOrShowShortage store the price and the limit of the main button before
 * they set the picker's range, because RefreshCosts reads both. Require then hands the picked
 * number to whoever places the order.
 */
#include "troops/windows/troop_chooser.h"

#include <algorithm>

#include "city/building_manager.h"
#include "engine/layout/element.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "items/items_manager.h"
#include "modes/ranking/riseof_empire_manager.h"

namespace ostrevan {
namespace {

// Rounds down: 1000 held at 300 each gives 3. A price of 0 or less gives 0 instead of a division
// by zero.
uint32_t Times(uint32_t held, int64_t each) { return each > 0 ? static_cast<uint32_t>(held / each) : 0; }

uint32_t InBag(const ItemUnit& item) { return ItemsManager::instance().GetItem(item.nExcelID1).nNum2; }

}  // namespace

// The scarcest resource decides: enough for 3, 7, 5 and 4 troops gives 3.
uint32_t MostByResources(const TroopPrice& price) {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    return std::min({Times(player.Food, price.Food), Times(player.Wood, price.Wood), Times(player.Ore, price.Ore),
                     Times(player.Gold, price.Gold)});
}

uint32_t MostByItems(const TroopPrice& price) {
    return std::min(Times(InBag(price.medals), price.medals.nNum2), Times(InBag(price.runes), price.runes.nNum2));
}

COMPONENT(TroopChooser);

void TroopChooser::Configure(const Element& element) { mark_short_ = !element.Flag("plain-costs"); }

void TroopChooser::Offer(const TroopPrice& price, uint32_t maximum) {
    // Lifts any limit left by an earlier OfferOrShowShortage; with kAny, RefreshCosts leaves
    // order_btn alone.
    orderable_ = kAny;
    price_ = price;
    amount->SetRange(maximum);
}

void TroopChooser::OfferOrShowShortage(const TroopPrice& price, uint32_t maximum, uint32_t orderable) {
    price_ = price;
    // Without `orderable` this is simply the maximum. With a maximum of 50 and 20 orderable, the
    // picker reaches 50 but order_btn works only up to 20.
    orderable_ = std::min(maximum, orderable);
    amount->SetRange(std::max(maximum, 1u));
    if (maximum == 0) amount->SetValue(1);
}

uint32_t TroopChooser::Require(MB_TEXT warning) const {
    if (amount->value() == 0) Warn(warning);
    return amount->value();
}

void TroopChooser::RefreshCosts() {
    // The test for 0 is needed because an amount of 0 would otherwise pass as 0 <= 0.
    if (orderable_ != kAny) order_btn->SetEnabled(orderable_ > 0 && amount->value() <= orderable_);
    RefreshResourceUI(amount->value());
    RefreshMaterialUI(amount->value());
}

void TroopChooser::RefreshResourceUI(uint32_t count) {
    // Widened before multiplying, as 5000 each for 1,000,000 troops is past 32 bits. Negative
    // prices count as 0, or they would turn into huge unsigned ones.
    const auto total = [count](int32_t each) { return static_cast<uint64_t>(std::max(each, 0)) * count; };
    resources->ShowCosts({total(price_.Food), total(price_.Wood), total(price_.Ore), total(price_.Gold)}, mark_short_);

    const uint32_t seconds = price_.Seconds(count, BuildingManager::BarrackLevel);
    train_time_label->SetText(seconds > 0 ? ZelCmn::GetTimeStrFromSec(seconds) : "00:00:00");
    instant_diamond_label->SetNumber(price_.Diamonds(count));

    develop_point_obj->Show(price_.develop_points > 0 && RiseofEmpireManager::instance().start_event &&
                            ZelCmn::IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::TRAINTROOPS));
    develop_point_label->SetText(Format("+{0}", price_.DevelopPoints(count)));
}

void TroopChooser::RefreshMaterialUI(uint32_t count) {
    // A price lacking either item hides the whole row, and its two entries are then left unfilled.
    materials->Show(price_.medals.nExcelID1 != 0 && price_.runes.nExcelID1 != 0);
    if (!materials->active()) return;
    medal_obj->InitialData(price_.medals, count);
    rune_obj->InitialData(price_.runes, count);
}

}  // namespace ostrevan
