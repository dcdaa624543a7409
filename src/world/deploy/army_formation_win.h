/*
 * Declares the window for saved placements, whose InitialData has to follow opening, since it sets
 * the type that decides which selection is saved or replaced.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

enum class FormationType : int32_t { MARCH = 1, DEFENSE = 2 };

// Five placements kept on this device, shared by marches and the wall.
class ArmyFormationWin : public Window<ArmyFormationWin> {
public:
    static constexpr auto kPath = PrefabName::ArmyFormationWin;

    void InitialData(FormationType formation_type);

private:
    OPERATIONS(SaveFormation, LoadFormation);
    WIDGET(Widget, formation_obj);
    WIDGET(Template, formation_item);
    WIDGET(TroopGrid, preview);

    void ShowDetail(int32_t slot);
    void SaveFormation();
    void LoadFormation();
    // A reference to the live selection, so assigning to it changes what the player is editing.
    Selection& placement() const;

    FormationType now_formation_type = FormationType::MARCH;
    // From 1 to 5, never 0.
    int32_t selected_slot_ = 1;
};

}  // namespace ostrevan
