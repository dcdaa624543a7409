#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ui/widgets.h"
#include "records/reward_records.h"

namespace ostrevan {

// What the player holds of a resource or of diamonds, always up to date:
// <label component="WalletLabel" shows="food"/>, or with its icon <include prefab="Shared/Diamonds"/>.
class WalletLabel : public Label {
public:
    void Configure(const Element& element) override;
    // With a cost it reads "held/needed", the held amount in red when it falls short unless `mark_short` is false.
    void SetCost(std::optional<uint64_t> needed, bool mark_short = true);

private:
    void OnCreated() override;
    void Redraw();

    LOOT_TYPE shows_ = LOOT_TYPE::DIAMOND;
    std::optional<uint64_t> cost_;
    bool mark_short_ = true;
};

struct ResourceCosts {
    uint64_t food = 0;
    uint64_t wood = 0;
    uint64_t ore = 0;
    uint64_t gold = 0;
};

// The line of the four resources and the diamonds at the head of a window: <include prefab="Shared/ResourceBar"/>,
// with no-diamonds="true" for the four alone.
class ResourceBar : public Component {
public:
    void ShowCosts(const ResourceCosts& costs, bool mark_short = true);

private:
    WIDGET(WalletLabel, food_label);
    WIDGET(WalletLabel, wood_label);
    WIDGET(WalletLabel, ore_label);
    WIDGET(WalletLabel, gold_label);
};

// An icon and "held/needed", for anything else that is spent: <include prefab="Shared/CostLine" id="medal_cost"/>.
class CostLine : public Component {
public:
    void Set(std::string_view icon, uint64_t held, uint64_t needed);

private:
    WIDGET(Sprite, cost_icon);
    WIDGET(Label, cost_label);
};

}  // namespace ostrevan
