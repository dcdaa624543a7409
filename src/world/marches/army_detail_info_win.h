/*
 * Declares a window that shows the figures of a single troop. It holds no troop of its own:
 * whoever opens it passes one in.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/army_units.h"

namespace ostrevan {

// The figures of one troop, bonuses included.
class ArmyDetailInfoWin : public Window<ArmyDetailInfoWin> {
public:
    static constexpr auto kPath = PrefabName::ArmyDetailInfoWin;

    // Call it right after opening the window, since nothing else here fills the labels.
    void InitialData(const ArmyUnit& soldier_unit);

private:
    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, soldier_strong);
    WIDGET(Label, soldier_talent);
    WIDGET(Label, soldier_transport);
    WIDGET(Label, atk_label);
    WIDGET(Label, def_label);
    WIDGET(Label, accurate_label);
    WIDGET(Label, resist_label);
    WIDGET(Label, crit_label);
    WIDGET(Label, avoid_label);
    WIDGET(Label, death_rate_label);
};

}  // namespace ostrevan
