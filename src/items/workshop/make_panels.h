#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/widgets.h"
#include "foundation/widgets/amount_picker.h"
#include "foundation/widgets/wallet.h"
#include "tables/recipes.h"

namespace ostrevan {

// Chooses how many to make of a recipe, shows what that takes, and orders them.
class MakePanel : public Component {
public:
    // The panel has shown or hidden itself.
    std::function<void()> on_toggled;

protected:
    void Reveal();
    // Starts at none; or, when not even one can be paid for, at one, so that the shortage shows.
    void Choose(Recipe recipe, uint32_t max_make_num, bool allowed, std::function<void(uint32_t)> order);
    // For a recipe with no prices in gold or medals, only the materials count.
    static uint32_t MostByMaterials(const Recipe& recipe);
    static uint32_t MostByPrice(const Recipe& recipe);

    WIDGET(Sprite, props_icon);
    WIDGET(Label, props_name);
    WIDGET(Label, have_label);

private:
    OPERATIONS(RefreshResourceUI, ReqMakeProps, CloseMakePropsWin);

    void RefreshResourceUI();
    void ReqMakeProps();
    void CloseMakePropsWin();

    WIDGET(AmountPicker, amount);
    WIDGET(CostLine, gold_label);
    WIDGET(CostLine, medal_label);
    WIDGET(Widget, material_root);
    WIDGET(Template, material_item);
    WIDGET(Label, make_time_label);
    WIDGET(Button, make_btn);
    WIDGET(Tween, opening);

    Recipe recipe_;
    std::function<void(uint32_t)> order_;
};

// For an item, or for diamonds.
class MakePropsPanel : public MakePanel {
public:
    void RevealPanel(const WorkShopItem& item);
    void RevealPanel(const WorkShopCrystalItem& crystal);

private:
    WIDGET(Label, props_desc);
};

// For the pieces of one grade of equipment.
class MakeEquipPanel : public MakePanel {
public:
    void RevealPanel(const std::vector<EquipMakeInfo>& group);

private:
    OPERATIONS(ShowMaterialHelp);

    void SelectEquip(const EquipMakeInfo& info, const Object& row);
    void ShowMaterialHelp();

    WIDGET(Widget, equip_root);
    WIDGET(Template, equip_item);

    bool unlocked_ = false;
};

}  // namespace ostrevan
