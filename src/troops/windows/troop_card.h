#pragma once

#include "engine/ui/widgets.h"
#include "tables/troop_tables.h"

namespace ostrevan {

// A troop's portrait, figures, counters and reach: <include prefab="Army/TroopCard"/>. Its children go last.
class TroopCard : public Component {
public:
    void InitialData(const SoldierMBInfo& troop);

private:
    // Marks the enemy positions that one blow strikes.
    void ShowAttackView(uint32_t type);
    static void SetSoldierIcon(Sprite& position, bool marked);

    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_atk);
    WIDGET(Label, soldier_def);
    WIDGET(Label, transport_label);
    WIDGET(Label, strong_label);
    WIDGET(Label, weak_label);
    WIDGET(Label, soldier_talent_label);
    WIDGET(Object, defender_obj);
};

// The portrait and the name of a troop.
void ShowTroop(const SoldierMBInfo& troop, Sprite& icon, Label& name);

// How many of that troop the player has at home, and the same as "Owned: 12".
uint32_t HeldOf(const SoldierMBInfo& troop);
std::string OwnedText(const SoldierMBInfo& troop);

}  // namespace ostrevan
