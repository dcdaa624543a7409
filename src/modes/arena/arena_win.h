/*
 * Declares the arena window, whose three toggles decide which of three panels shows. GetArenaData
 * hides the panels and asks the manager, and InitialData shows the right one through ShowRanks,
 * ShowDefence or ShowChallenges. The window keeps no copy of the arena's data; its own state is
 * the two static members of the defence tab.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/pager.h"
#include "foundation/widgets/troop_grid.h"
#include "troops/troop_stacks.h"
#include "world/deploy/placement_panel.h"

namespace ostrevan {

// The arena's three tabs: the opponents, the ladder, and the player's own defence.
class ArenaWin : public Window<ArenaWin> {
public:
    static constexpr auto kPath = PrefabName::ArenaWin;

    // The defence tab shows what has been uploaded, and not the editor.
    static inline bool is_mirror = true;
    // What stands in the editor.
    static inline Selection select_soldier_map;

private:
    // Caps the rows drawn, however many opponents the manager's list holds.
    static constexpr size_t challenge_item_max = 5;

    OPERATIONS(InitialData, ChangePanel, GetRankPage, ChangeDeployPanel, BackToMirrorPanel, MaxForce, SaveMirrorData,
               AddCom, AccArenaCD, OpenChallengeLogWin, BuyChallenge, OpenHelpInfo);
    WIDGET(Toggle, challenge_tab);
    WIDGET(Toggle, rank_tab);
    WIDGET(Toggle, deploy_tab);

    WIDGET(Widget, challenge_obj);
    WIDGET(Label, my_rank_label);
    WIDGET(Label, my_name_label);
    WIDGET(Label, my_level_label);
    WIDGET(Label, my_point_label);
    // Serves two purposes: it counts down the cool-down, and otherwise shows the challenges left
    // as plain text.
    WIDGET(CountdownLabel, cd_label);
    // Shown during the cool-down only, unlike cd_label, which also shows without one.
    WIDGET(Widget, cd_obj);
    WIDGET(Button, buy_challenge_btn);
    WIDGET(Label, buy_challenge_label);
    WIDGET(ScrollView, challenge_grid);
    WIDGET(Template, challenge_item);

    WIDGET(Widget, rank_obj);
    WIDGET(ScrollView, rank_grid);
    WIDGET(Template, rank_item);
    WIDGET(Pager, pager);

    // Typed as the base class; MirrorEditor, which ties a placement panel to select_soldier_map,
    // is defined within the source file.
    WIDGET(PlacementPanel, deploy_obj);
    WIDGET(Widget, mirror_obj);
    WIDGET(TroopGrid, mirror_grid);
    WIDGET(Widget, editor_obj);
    WIDGET(Widget, operate_btn_obj);
    WIDGET(Button, deploy_btn);

    void OnStart() override;
    void ChangePanel();
    void GetArenaData();
    void GetRankPage();

    void InitialData();
    void ShowChallenges();
    void ShowChallengesLeft();
    void ShowRanks();
    void ShowDefence();

    void ChangeDeployPanel();
    void BackToMirrorPanel();
    void MaxForce();
    void SaveMirrorData();
    void AddCom();
    void AccArenaCD();
    void OpenChallengeLogWin();
    void BuyChallenge();
    void OpenHelpInfo();
};

}  // namespace ostrevan
