/*
 * Shows the army window, whose three tabs are the troops at home, the armies outside and the
 * wounded. Opening it asks again for lists that went unanswered, then draws what is already known;
 * MarchManager sends InitialData again as answers arrive. Each refill draws only the chosen tab,
 * then the warning icons.
 */
#include "world/marches/army_info_win.h"

#include <algorithm>

#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/widgets/row_list.h"
#include "tables/troop_tables.h"
#include "troops/soldier_manager.h"
#include "world/march_manager.h"
#include "world/marches/army_detail_info_win.h"

namespace ostrevan {

// One stack of the troops at home.
class ArmyInfoItem : public Component {
public:
    void InitialData(const ArmyUnit& unit) {
        // Kept as a copy, because the click that needs it comes long after this call.
        now_unit = unit;
        soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(unit.nExcelID1, unit.nLevel2));
        soldier_name->SetText(
            ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(unit.nExcelID1), static_cast<int32_t>(unit.nLevel2))
                .Name);
        soldier_num->SetText(std::to_string(unit.nNum3));
    }

private:
    OPERATIONS(ShowDetailInfo);

    void ShowDetailInfo() {
        // The window may fail to open, and then the click does nothing.
        if (auto* window = ArmyDetailInfoWin::OpenWindow()) window->InitialData(now_unit);
    }

    ArmyUnit now_unit;

    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, soldier_num);
};

COMPONENT(ArmyInfoItem);
COMPONENT(ArmyInfoWin);

void ArmyInfoWin::OnCreated() {
    // The answers come later and refill the window, so the first drawing may show old or empty
    // lists.
    MarchManager::instance().AskForUnansweredMarches();
    InitialData();
}

void ArmyInfoWin::InitialData() {
    if (army_tab->checked()) {
        ShowTroops();
    } else if (situation_tab->checked()) {
        situation_panel->InitialData(/*overview=*/true);
    } else {
        treat_panel->InitialData();
    }
    // Runs for every tab, since the icons tell of the tabs that are not open.
    RereshWarnUI();
}

void ArmyInfoWin::ShowTroops() {
    com_label->SetText(std::to_string(ZelCmn::GetTotalCom()));
    std::vector<ArmyUnit> stacks;
    for (const auto& [key, stack] : SoldierManager::instance().SoldierMap) {
        // The map can hold stacks with no soldiers left, and these get no row.
        if (stack.nNum3 > 0) stacks.push_back(stack);
    }
    std::ranges::sort(stacks, SoldierCompare());
    FillRows<ArmyInfoItem>(*army_obj, *army_item, stacks);
    no_troops->Show(stacks.empty());
}

void ArmyInfoWin::RereshWarnUI() {
    const MarchManager& marches = MarchManager::instance();
    // The same four maps that light the army badge in RefreshMarchWarn; keep the two in step.
    march_icon->Show(!marches.MarchMap.empty() || !marches.CollectMap.empty() || !marches.SentAssistMap.empty() ||
                     !marches.SiegeMap.empty());
    treat_icon->Show(!SoldierManager::instance().HurtSoldierMap.empty());
}

}  // namespace ostrevan
