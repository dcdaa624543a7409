/*
 * Shows amounts the player holds, alone or against a cost. A WalletLabel reads the shared player
 * record in Redraw, which runs on creation, on each player data refresh and after SetCost.
 * ResourceBar passes its costs on to four such labels, while CostLine writes a text once and must
 * be set again when the amount changes.
 */
#include "foundation/widgets/wallet.h"

#include "engine/layout/element.h"
#include "foundation/formats.h"
#include "foundation/player_info_manager.h"

namespace ostrevan {

COMPONENT(WalletLabel);
COMPONENT(ResourceBar);
COMPONENT(CostLine);

void WalletLabel::Configure(const Element& element) {
    Label::Configure(element);
    // The words follow the order of the LOOT_TYPE values, with "" in place 0, so a new word must
    // go where its value is. Without the attribute the label keeps its default, diamonds.
    shows_ = element.Choice("shows", {"", "food", "wood", "ore", "gold", "diamond"}, shows_);
}

void WalletLabel::SetCost(std::optional<uint64_t> needed, bool mark_short) {
    cost_ = needed;
    mark_short_ = mark_short;
    Redraw();
}

void WalletLabel::OnCreated() {
    Label::OnCreated();
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { Redraw(); });
    Redraw();
}

void WalletLabel::Redraw() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const bool diamonds = shows_ == LOOT_TYPE::DIAMOND;
    // Diamonds have a field of their own; for the rest LOOT_TYPE and RESOURCE_TYPE must agree on
    // the numbers.
    const uint32_t held = diamonds ? player.Diamond : player.Resource(static_cast<RESOURCE_TYPE>(shows_));
    // This tests whether a cost was given, not whether it is above 0: a cost of 0 still shows both
    // amounts, and std::nullopt brings back the held amount alone.
    if (cost_) return SetText(HeldOfNeeded(held, *cost_, mark_short_));
    SetText(diamonds ? std::to_string(held) : ZelCmn::GetNumStr(held));
}

void ResourceBar::ShowCosts(const ResourceCosts& costs, bool mark_short) {
    food_label->SetCost(costs.food, mark_short);
    wood_label->SetCost(costs.wood, mark_short);
    ore_label->SetCost(costs.ore, mark_short);
    gold_label->SetCost(costs.gold, mark_short);
}

void CostLine::Set(std::string_view icon, uint64_t held, uint64_t needed) {
    cost_icon->SetSprite(icon);
    cost_label->SetText(HeldOfNeeded(held, needed));
}

}  // namespace ostrevan
