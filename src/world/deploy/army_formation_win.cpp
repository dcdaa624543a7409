/*
 * Stores troop placements by slot and copies them to and from the selection being edited.
 * InitialData notes whether it serves a march or the wall, builds the slot items and selects the
 * first; ShowDetail then changes the slot that SaveFormation and LoadFormation act on. Both reach
 * the live selection through placement().
 */
#include "world/deploy/army_formation_win.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/services/services.h"
#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "world/defense_manager.h"
#include "world/deploy/placement.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

constexpr int32_t kSlots = 5;

// Saved formations are found by this key, such as formation_head3, so changing its form would lose
// those already stored.
std::string StoreKey(int32_t slot) { return fmt::format("formation_head{}", slot); }
std::string ItemName(int32_t slot) { return fmt::format("item{}", slot); }

Selection StoredFormation(int32_t slot) { return ParseFormation(Services().store.GetString(StoreKey(slot))); }

std::string IconOf(const Selection& formation) {
    // An empty slot gets the default icon, as there is no first stack to read.
    if (formation.empty()) return "formation_icon";
    const ArmyUnit& first = formation.begin()->second;
    return ZelCmn::GetIconFromSoldierID(first.nExcelID1, first.nLevel2);
}

}  // namespace

COMPONENT(ArmyFormationWin);

void ArmyFormationWin::InitialData(FormationType formation_type) {
    now_formation_type = formation_type;
    // Without this, a second call would add another five items under the same names.
    formation_obj->Clear();
    for (int32_t slot = 1; slot <= kSlots; ++slot) {
        Object& item = formation_item->Instantiate(formation_obj->object());
        item.SetName(ItemName(slot));
        item.FindInside("Icon")->Get<Sprite>()->SetSprite(IconOf(StoredFormation(slot)));
        item.FindInside("number")->Get<Label>()->SetNumber(slot);
        // The slot is captured by value, so each item keeps its own number after the loop moves
        // on.
        item.Get<Widget>()->on_tap = [this, slot] { ShowDetail(slot); };
    }
    // Comes last because ShowDetail finds all the items by name.
    ShowDetail(1);
}

void ArmyFormationWin::ShowDetail(int32_t slot) {
    selected_slot_ = slot;
    for (int32_t other = 1; other <= kSlots; ++other) {
        formation_obj->object().FindInside(ItemName(other))->FindInside("SelectBg")->Show(other == slot);
    }
    preview->SetArmy(StoredFormation(slot));
}

void ArmyFormationWin::SaveFormation() {
    // Checked before storing, so an empty placement never overwrites a saved one.
    if (placement().empty()) return PromptUntilTapped(MB_TEXT::DEPLOY_TROOPS_FIRST);
    Services().store.SetString(StoreKey(selected_slot_), FormationText(placement()));
    Prompt(MB_TEXT::SAVE_FORMATION_OK);
    DismissPanel();
}

void ArmyFormationWin::LoadFormation() {
    Selection formation = StoredFormation(selected_slot_);
    if (formation.empty()) return Warn(MB_TEXT::FORMATION_IS_EMPTY);
    // Each stack is cut to the present limit: one saved with 5000 becomes 3000 when GetTotalCom
    // gives 3000.
    for (auto& [position, stack] : formation) stack.nNum3 = std::min(stack.nNum3, ZelCmn::GetTotalCom());
    // Replaced before the message goes out, so that the window it reaches finds the new placement.
    placement() = std::move(formation);
    const bool for_wall = now_formation_type == FormationType::DEFENSE;
    ZelCmn::SendMessage(for_wall ? PrefabName::CityWallWin : PrefabName::SoldierDeployWin, "LoadFormation");
    DismissPanel();
}

Selection& ArmyFormationWin::placement() const {
    return now_formation_type == FormationType::DEFENSE ? DefenseManager::instance().select_soldier_map
                                                        : SoldierDeployWin::select_soldier_map;
}

}  // namespace ostrevan
