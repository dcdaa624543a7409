#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "foundation/mb_text.h"
#include "foundation/widgets/amount_picker.h"
#include "foundation/widgets/wallet.h"
#include "items/material_item.h"
#include "tables/troop_prices.h"

namespace ostrevan {

// How many troops the player's resources, or his medals and runes, pay for. A part of the price that is 0 makes it 0.
uint32_t MostByResources(const TroopPrice& price);
uint32_t MostByItems(const TroopPrice& price);

// The number of troops to train, upgrade or summon, with what they cost and the buttons that order them:
// <include prefab="Army/TroopChooser"/>.
class TroopChooser : public Component, public Configurable {
public:
    void Configure(const Element& element) override;

    // Starts at 0.
    void Offer(const TroopPrice& price, uint32_t maximum);
    // With a maximum of 0, disables the main button and shows what a single troop would cost. The main button also
    // stays disabled for more than `orderable` troops, where only the other button can pay for them.
    void OfferOrShowShortage(const TroopPrice& price, uint32_t maximum, uint32_t orderable = kAny);
    // Chooses one part in `parts` of the maximum.
    void ChoosePart(uint32_t parts) { amount->SetValue(amount->maximum() / parts); }

    // The chosen number. When that is 0, the player has been shown the warning.
    uint32_t Require(MB_TEXT warning) const;

private:
    OPERATIONS(RefreshCosts);

    static constexpr uint32_t kAny = UINT32_MAX;

    void RefreshCosts();
    void RefreshResourceUI(uint32_t count);
    void RefreshMaterialUI(uint32_t count);

    TroopPrice price_;
    uint32_t orderable_ = kAny;
    bool mark_short_ = true;

    WIDGET(AmountPicker, amount);
    WIDGET(ResourceBar, resources);
    WIDGET(Object, materials);
    WIDGET(MaterialItem, medal_obj);
    WIDGET(MaterialItem, rune_obj);
    WIDGET(Button, order_btn);
    WIDGET(Label, train_time_label);
    WIDGET(Label, instant_diamond_label);
    WIDGET(Object, develop_point_obj);
    WIDGET(Label, develop_point_label);
};

}  // namespace ostrevan
