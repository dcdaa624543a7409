#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/mb_text.h"
#include "foundation/prefab_name.h"
#include "records/shared_types.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// Where the troops are placed before any march or fight. The opener sets one mode, and may ask to hear of the start:
//
//     if (auto* window = SoldierDeployWin::OpenWindow()) {
//         window->InitialMarchData(x, y, COMBAT_TYPE::combat_type_pvp);
//         SoldierDeployWin::CallAtStart(this, [this] { DismissPanel(); });
//     }
class SoldierDeployWin : public Window<SoldierDeployWin> {
public:
    static constexpr auto kPath = PrefabName::SoldierDeployWin;

    // Called once the realm has taken the start. Closing the window empties it.
    using StartBattleDelegate = std::function<void()>;
    static inline StartBattleDelegate StartBattleCallBack;
    // Sets the callback such that it does nothing once the opener is gone.
    static void CallAtStart(Component* opener, StartBattleDelegate callback);

    // The placement being built.
    static inline Selection select_soldier_map;

    // With nothing placed.
    static SoldierDeployWin* OpenWindow();
    // The realm has sent off the march that the window asked for: it closes, and its opener does what it asked.
    static void MarchStarted();
    // The realm has taken a start of another mode (a fight, a deployment): the window closes if it is in that mode.
    static void StartTaken(COMBAT_TYPE mode);
    // What the window in this mode was for has gone: it closes, and its opener hears nothing.
    static void CloseIn(COMBAT_TYPE mode);
    // He has left his alliance: troops readied to reinforce or rescue a former fellow close as in CloseIn, while those
    // for a friend, whom no alliance is needed to help, stay. The friendship may have begun or ended since the map
    // was drawn, so the window waits for the map that leaving asks for, and reads it in FollowMap.
    static void CloseHelpForFormerFellows();
    // A block of the map has come.
    void FollowMap();
    void DismissPanel() override;

    void InitialMarchData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialSiegeData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialRescueData(uint32_t PosX, uint32_t PosY, uint64_t AccountID, COMBAT_TYPE CombatType);
    void InitialBeatBackSiegeData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialAssistData(uint32_t PosX, uint32_t PosY, uint64_t AccountID, COMBAT_TYPE CombatType);
    void InitialVPData(uint32_t stage, uint32_t level, COMBAT_TYPE CombatType);
    void InitialWCData(uint32_t stage, COMBAT_TYPE CombatType);
    void InitialGuildInstanceData(uint32_t stage, COMBAT_TYPE CombatType);
    void InitialHolyGrailWarData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialDragonData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialAllianceWarData(uint32_t pos, uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType);
    void InitialAllianceCrystalAttackData(uint32_t CaveID, COMBAT_TYPE CombatType);
    void InitialAllianceCrystalDefendData(uint32_t CaveID, uint32_t Position, COMBAT_TYPE CombatType);
    // These two begin with the troops that stand there already.
    void InitialBTData(COMBAT_TYPE CombatType, std::span<const ArmyDeploy> army_array);
    void InitialAllianceCrystalDeployData(uint32_t CaveID, uint32_t Position, COMBAT_TYPE CombatType,
                                          std::span<const ArmyDeploy> army_array);

    // Whether the placement is shown, rather than the marches or the wounded.
    bool ShowsDeployment() const { return deploy_tab->checked(); }
    // Whether the march it sent is waiting for the realm's answer, which will close it.
    bool AwaitsMarch() const;
    // The realm has taken a march that this window sent, after its answer was given up on: if the window still shows
    // that target, it closes, and its opener does what it asked, as at an answer in time. True if it closed.
    bool MarchStartedLate(uint32_t x, uint32_t y);
    // Whether it still offers to march on that target.
    bool MarchesOn(uint32_t x, uint32_t y) const;

private:
    friend class SoldierDeployPanel;

    OPERATIONS(FollowMap, InitialData, ChangePage, LoadFormation, StartBattle, MaxForce, OpenFormationWin,
               OpenEnhanceAtkPanel, OpenEnhanceDefPanel, AddCom, OpenVPTroopsDetailWin);
    WIDGET(Toggle, deploy_tab);
    WIDGET(Toggle, situation_tab);
    WIDGET(Object, march_icon);
    WIDGET(Object, treat_icon);
    // As objects, to spare this header's many users their classes.
    WIDGET(Object, deploy_panel);
    WIDGET(Object, situation_panel);
    WIDGET(Object, treat_panel);
    WIDGET(Object, atk_status_label);
    WIDGET(Object, def_status_label);
    WIDGET(Object, enemy_obj);
    WIDGET(Button, march_btn);

    void OnLateFrame() override;

    void InitialData();
    // Another tab: the guide's arrow on the placement is out of sight, or back in it.
    void ChangePage();
    void InitialEnhanceStatus();
    void RereshWarnUI();
    void SetCaption(MB_TEXT caption);

    void LoadFormation();
    void MaxForce();
    void OpenFormationWin();
    void OpenEnhanceAtkPanel();
    void OpenEnhanceDefPanel();
    void AddCom();
    void OpenVPTroopsDetailWin();

    static bool CheckMarchTroops();
    bool CheckPvp() const;
    void StartBattle();
    void SureStartBattle();
    void Started();
    // False for a mode in which nothing can be started.
    bool SendStart(const std::vector<ArmyDeploy>& army) const;

    COMBAT_TYPE now_combat_type{};
    uint32_t now_posx = 0;
    uint32_t now_posy = 0;
    uint32_t now_pos = 0;  // of a station in the alliance war
    uint64_t now_account_id = 0;
    // He has left his alliance since the window opened: the lord reinforced or rescued is to be helped only while
    // the map, asked for anew, names him a friend.
    bool friendship_in_doubt_ = false;
    uint32_t vp_stage = 0;
    uint32_t vp_level = 0;
    uint32_t wc_stage = 0;
    uint32_t guild_instance_stage = 0;
    uint32_t alliance_crystal_cave_id = 0;
    uint32_t alliance_crystal_postion_id = 0;
    bool initial_ui = false;
};

}  // namespace ostrevan
