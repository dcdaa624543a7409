/*
 * Draws the windows before a hunt: the stages, the teams of a stage, a team's members, the
 * player's own room and the loot preview. They keep little state of their own: InitialData reads
 * what BTManager last stored, and button presses go back to it as requests. Rows copy the team or
 * member they show, so a press acts on what was drawn even if the manager's lists have changed
 * since. Choosing a stage passes through now_stage, which the team list reads on creation.
 */
#include "modes/buried_treasure/bt_team_wins.h"

#include <fmt/format.h>

#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/widgets/pager.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/stage_card.h"
#include "tables/mode_tables.h"

namespace ostrevan {
namespace {

// Last stage listed when the server control's value is 0.
constexpr uint32_t kDefaultLastStage = 8;

// Sums the force of all levels of a stage. Levels count from 1, so the loop takes in
// kTreasureLevels itself.
uint32_t TargetForce(uint32_t stage) {
    uint32_t force = 0;
    for (uint32_t level = 1; level <= kTreasureLevels; ++level) {
        force += static_cast<uint32_t>(ZelCmn::GetBTLevelForce(ZelCmn::GetBTLevelInfoFromMb(stage, level)));
    }
    return force;
}

// A member of a team.
class BTTeamInfoItem : public Component {
public:
    void InitialData(const BuriedTreasureTeam& data) {
        // Must come before InfoIcon below, which reads the account from now_data.
        now_data = data;
        head_icon->SetSprite(ZelCmn::GetCharIconName(data.nHeadID5));
        name_label->SetLiteral(data.szName3);
        alliance_label->SetLiteral(data.szGuildName10);
        alliance_label->Show(!data.szGuildName10.empty());
        force_label->SetText(ZelCmn::GetNumStr(data.nArmyForce7));
        info_btn->SetIcon(InfoIcon());
    }

protected:
    // The room's row overrides this to put the player's own mark ahead of the captain's.
    virtual const char* InfoIcon() const { return Leads() ? "captain_icon" : "info_icon"; }
    bool Leads() const { return BTManager::instance().IsLeader(now_data.nAccountID1); }

    BuriedTreasureTeam now_data;

private:
    OPERATIONS(ShowPlayerInfo);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, alliance_label);
    WIDGET(Label, force_label);
    WIDGET(Button, info_btn);

    void ShowPlayerInfo() { PlayerInfoManager::instance().OpenPlayerCardWin(now_data.nAccountID1, /*smp=*/true); }
};

// The same in the player's own room, where it leads to the member's army.
class BTMemberItem : public BTTeamInfoItem {
public:
    void InitialData(size_t index, const BuriedTreasureTeam& data) {
        using enum BT_PLAYER_STATUS;
        BTTeamInfoItem::InitialData(data);
        rank_label->SetNumber(index + 1);
        // The caption rests on the order of BT_PLAYER_STATUS. The player's own row stays on
        // "Deploy" up to and including instance_player_status_ready, so an army already placed can
        // still be changed; past that it reads "Ready". Another member's row reads "Waiting" at
        // instance_player_status_none and "Ready" at any other status.
        const bool placed = data.nStatus6 != instance_player_status_none;
        const bool deploys = BTManager::IsMe(data.nAccountID1) && data.nStatus6 <= instance_player_status_ready;
        operate_btn->SetText(deploys ? "Deploy" : placed ? "Ready" : "Waiting");
        operate_btn->SetBackground(deploys ? "button_gold" : placed ? "button_blue" : "button_disabled");
    }

private:
    OPERATIONS(DeployTroops);
    WIDGET(Label, rank_label);
    WIDGET(Button, operate_btn);

    const char* InfoIcon() const override {
        return BTManager::IsMe(now_data.nAccountID1) ? "me_icon" : BTTeamInfoItem::InfoIcon();
    }
    void DeployTroops() { BTManager::instance().ReqArmyInfo(/*check=*/false, now_data.nAccountID1); }
};

// The members of a team in the list.
class BTTeamInfoWin : public Window<BTTeamInfoWin> {
public:
    static constexpr auto kPath = PrefabName::BTTeamInfoWin;

    void ReqMemberData(uint64_t instance) {
        // Rows of a team viewed earlier would otherwise stay up until the reply arrives.
        // InitialData fills the grid again from member_list.
        member_grid->Clear();
        BTManager::instance().ReqTeamInfo(/*open_room=*/false, instance, /*show_loading=*/true);
    }

private:
    OPERATIONS(InitialData);
    WIDGET(Widget, member_grid);
    WIDGET(Template, member_item);

    void InitialData() {
        const auto members = AtMost(BTManager::instance().member_list, BTManager::item_num_max);
        FillRows<BTTeamInfoItem>(*member_grid, *member_item, members);
    }
};

// One row of the team list, with buttons to join the team or look at its members.
class BTTeamItem : public Component {
public:
    void InitialData(const BuriedTreasureList& data) {
        now_data = data;
        captain_label->SetLiteral(data.szLeaderName6);
        force_label->SetText(ZelCmn::GetNumStr(data.nTeamArmyForce4));
        member_label->SetText(fmt::format("{}/{}", data.nPlayerNum2, CommonMB::BT_Cfg.MaxPlayerNum));
        join_btn->SetText(can_join() ? "Join" : "In battle");
        join_btn->SetBackground(can_join() ? "button_blue" : "button_red");
    }

private:
    OPERATIONS(JoinTeam, ShowTeamInfo);
    WIDGET(Label, captain_label);
    WIDGET(Label, force_label);
    WIDGET(Label, member_label);
    WIDGET(Button, join_btn);

    // Decides the caption, the colour and whether JoinTeam sends anything. It judges the row's
    // copy, so it is only as fresh as the list the row was drawn from.
    bool can_join() const { return now_data.nStatus3 == BT_STATUS::instance_status_none; }

    void JoinTeam() {
        if (!can_join()) return Warn(MB_TEXT::TEAM_IN_COMBAT);
        BTManager::instance().JoinTeam(now_data.nInstanceID1);
    }

    void ShowTeamInfo() {
        // The window has to exist first, since it sends the request itself; if none opens, nothing
        // is asked.
        if (auto* window = BTTeamInfoWin::OpenWindow()) window->ReqMemberData(now_data.nInstanceID1);
    }

    BuriedTreasureList now_data;
};

// The teams of the chosen stage.
class BTTeamListWin : public Window<BTTeamListWin> {
public:
    static constexpr auto kPath = PrefabName::BTTeamListWin;

private:
    static constexpr int32_t item_num_max = 5;

    OPERATIONS(InitialData, CreateTeam, FilterTeam);
    WIDGET(BTStagePanel, stage_panel);
    WIDGET(Widget, team_grid);
    WIDGET(Template, team_item);
    WIDGET(Widget, empty_note);
    WIDGET(Toggle, show_all_tab);
    WIDGET(Pager, pager);

    // The stage can be drawn at once from now_stage, while the teams have to be requested and are
    // drawn by InitialData.
    void OnCreated() override {
        stage_panel->InitialData(BTManager::instance().now_stage);
        BTManager::instance().ReqTeamList();
    }

    void InitialData() {
        // A copy, so that the filter leaves the manager's list whole.
        std::vector<BuriedTreasureList> team_list = BTManager::instance().team_list;
        if (!show_all_tab->checked()) {
            std::erase_if(team_list, [](const auto& team) { return team.nStatus3 != BT_STATUS::instance_status_none; });
        }
        // Filtering comes before paging, so pages have no gaps: of 12 teams with 7 still waiting,
        // the unticked view pages through 7. The note below also goes by the filtered list and can
        // appear while every team is fighting.
        FillRows<BTTeamItem>(*team_grid, *team_item, pager->PageOf(team_list, item_num_max));
        empty_note->Show(team_list.empty());
    }

    void CreateTeam() { BTManager::instance().CreateTeam(); }
    // Asks for the list afresh instead of filtering the one at hand again.
    void FilterTeam() { BTManager::instance().ReqTeamList(); }
};

// A stage opens for teams up to one past nMaxStage3; beyond that only its loot is shown. With
// nMaxStage3 at 3, stage 4 leads to the team list and stage 5 to the loot. The sum is made in 64
// bits so that it cannot wrap to 0.
void OpenStageInfoWin(uint32_t stage) {
    BTManager& hunt = BTManager::instance();
    if (stage > uint64_t{hunt.bt_status.nMaxStage3} + 1) return BTLootInfoWin::OpenFor(stage);
    // Set before the window opens, because its OnCreated reads it.
    hunt.now_stage = stage;
    BTTeamListWin::OpenWindow();
}

}  // namespace

COMPONENT(BTLootInfoWin);
COMPONENT(BTMemberItem);
COMPONENT(BTRoomWin);
COMPONENT(BTStagePanel);
COMPONENT(BTStageWin);
COMPONENT(BTTeamInfoItem);
COMPONENT(BTTeamInfoWin);
COMPONENT(BTTeamItem);
COMPONENT(BTTeamListWin);

void BTStageWin::InitialData() {
    const auto& status = BTManager::instance().bt_status;
    const auto offered = static_cast<uint32_t>(ZelCmn::GetServerControl(GAME_FEATURE::BURIEDTREASURE).Value);
    try_num_label->SetText(Text(MB_TEXT::WC_TRY_NUM, status.nLeftNum5));
    stage_grid->Clear();
    for (const auto& [id, stage] : CommonMB::BTDesc_Map) {
        // Stopping at the first ID past the limit relies on the map running in ascending order. A
        // value of 6 ends the list after stage 6, and 0 ends it after stage 8.
        if (id > (offered != 0 ? offered : kDefaultLastStage)) break;
        AddRow(*stage_grid, *stage_item)
            .Get<StageCard>()
            ->InitialData({id, stage.Name, stage.IconName, TargetForce(id)}, status.nMaxStage3, OpenStageInfoWin);
    }
}

void BTStageWin::ResetTryNum() { BTManager::instance().OpenResetTryNumWin(); }
void BTStageWin::ShowHelpInfo() { SettingWin::OpenHelp(HelpTopic::OpenHelpBT); }

void BTStagePanel::InitialData(uint32_t stage) {
    // Kept for OpenLootWin, which runs later on a button press.
    stage_ = stage;
    const BTDesc& desc = RowOrZero(CommonMB::BTDesc_Map, stage);
    stage_icon->SetSprite(desc.IconName);
    stage_name->SetText(desc.Name);
    target_force_label->SetText(Text(MB_TEXT::FORCE_TITLE, ZelCmn::GetNumStr(TargetForce(stage))));
}

void BTStagePanel::OpenLootWin() { BTLootInfoWin::OpenFor(stage_); }

void BTRoomWin::InitialData() {
    const BTManager& hunt = BTManager::instance();
    // The room shows the stage of the team's own status, not now_stage, which follows the player's
    // browsing.
    stage_panel->InitialData(hunt.bt_status.nStage7);
    member_grid->Clear();
    // Always fills item_num_max places: with 3 members, places 0 to 2 get rows and 3 and 4 get
    // vacancies.
    for (size_t place = 0; place < BTManager::item_num_max; ++place) {
        if (place < hunt.member_list.size()) {
            AddRow(*member_grid, *member_item).Get<BTMemberItem>()->InitialData(place, hunt.member_list[place]);
        } else {
            vacancy->Instantiate(member_grid->object());
        }
    }
    start_btn->Show(hunt.ILead());
    countdown_label->Start({.end = hunt.team_left_time, .text = ZelCmn::GetTimeStrFromSec});
}

void BTRoomWin::LeaveTeam() {
    // The request goes out only on confirmation. The lambda captures nothing, so it does not
    // depend on this window.
    Confirm(this, Text(MB_TEXT::SURE_QUIT_TEAM), [] { BTManager::instance().QuitBT(0); });
}

void BTRoomWin::StartBT() { BTManager::instance().ReqStartBT(); }

void BTLootInfoWin::OpenFor(uint32_t stage) {
    if (auto* window = OpenWindow()) window->InitialData(stage);
}

void BTLootInfoWin::InitialData(uint32_t stage) {
    drop_desc1->SetText(Text(MB_TEXT::BT_DROP_DESC1));
    drop_desc2->SetText(Text(MB_TEXT::BT_DROP_DESC2));
    drop_desc3->SetText(Text(MB_TEXT::BT_DROP_DESC3));
    std::vector<LootUnit> loot;
    // Passing kTreasureLevels picks the last level, as levels count from 1.
    for (const BTDrop& drop : ZelCmn::GetBTLevelInfoFromMb(stage, kTreasureLevels).Drops()) loot.push_back(drop.loot);
    equip_grid->SetRewards(loot);
}

}  // namespace ostrevan
