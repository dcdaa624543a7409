#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "records/army_units.h"

// The two tabs that the army overview and the deployment window have in common.
namespace ostrevan {

class MarchSituationItem;
class TreatSoldierItem;

// Everything that the player has out in the world.
class SituationPanel : public Component {
public:
    // The overview counts sieges among the marches; the deployment window does not.
    void InitialData(bool overview);

private:
    MarchSituationItem& NewRow();

    WIDGET(Label, march_label);
    WIDGET(ScrollView, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, no_marches);
};

// The wounded, and the price of healing them.
class TreatPanel : public Component {
public:
    void InitialData();

private:
    OPERATIONS(GoldTreatSoldier, DiamondTreatSoldier);

    void GoldTreatSoldier() { Treat(false); }
    void DiamondTreatSoldier() { Treat(true); }
    void Treat(bool use_diamond);
    void RefreshTreaGoldAndDiamond();
    std::vector<ArmyUnit> Chosen() const;

    std::vector<Handle<TreatSoldierItem>> treat_item_list;

    WIDGET(ScrollView, treat_grid);
    WIDGET(Template, treat_item);
    WIDGET(Object, no_wounded);
    WIDGET(Label, gold_treat_label);
    WIDGET(Label, diamond_treat_label);
    WIDGET(Button, gold_treat_btn);
    WIDGET(Button, diamond_treat_btn);
};

}  // namespace ostrevan
