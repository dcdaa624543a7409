#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/amount_picker.h"

namespace ostrevan {

struct ItemInfo;

// Chooses how many eggs or horns to turn into troops, each for a price in medals.
class HatchWindow : public WindowBase {
public:
    void InitialData(const ItemInfo& item);

protected:
    // What the medals read until the player has chosen an amount.
    virtual std::string OpeningCost(uint32_t medals, uint32_t each) const;

private:
    OPERATIONS(ShowCost, Hatch);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_name_label);
    WIDGET(Label, item_desc_label);
    WIDGET(Label, medal_label);
    WIDGET(AmountPicker, amount);
    WIDGET(Button, hatch_btn);

    void ShowCost();
    void Hatch();

    uint32_t now_item = 0;
    uint32_t price = 0;
};

class UseDragonEggWin : public Window<UseDragonEggWin, HatchWindow> {
public:
    static constexpr auto kPath = PrefabName::UseDragonEggWin;

private:
    std::string OpeningCost(uint32_t medals, uint32_t each) const override;
};

class UsePegasusHornWin : public Window<UsePegasusHornWin, HatchWindow> {
public:
    static constexpr auto kPath = PrefabName::UsePegasusHornWin;
};

}  // namespace ostrevan
