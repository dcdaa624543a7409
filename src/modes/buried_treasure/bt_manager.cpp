/*
 * Keeps the state of the treasure hunt and carries it between the server and the windows. Each
 * reply is routed to a method that first lets Refused deal with an error, then updates the shared
 * state (bt_status, member_list, level_status, loot_list) and last tells the windows to redraw.
 * Founding or joining a team leads through the status and the member list to the room, and the
 * start leads on to the battle window. The flags open_bt_win and open_room_win tell a reply that
 * may open a window from a mere refresh.
 */
#include "modes/buried_treasure/bt_manager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "city/building_manager.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "items/use_item_win.h"
#include "modes/buried_treasure/bt_battle_win.h"
#include "modes/buried_treasure/bt_level_troop_win.h"
#include "modes/buried_treasure/bt_team_wins.h"
#include "modes/reset_tries.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"
#include "tables/server_tables.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

// What the realm answers for the members of a team that is no more.
constexpr int32_t kTeamGone = -1;

using enum BT_PLAYER_STATUS;
using enum BT_STATUS;
using ZelCmn::SendMessage;

// Windows are addressed by name and so need an operation called InitialData. BTBattleWin has none
// and gets messages of its own for its levels, team and reward.
void Refresh(std::string_view window) { SendMessage(window, "InitialData"); }
void Dismiss(std::string_view window) { SendMessage(window, "DismissPanel"); }
void CloseBTWin() { Dismiss(PrefabName::BTBattleWin); }

// With whatever the player has opened from it.
void CloseRoom() {
    // The army window can also be opened from the battle window, so without a room nothing is
    // dismissed here.
    if (!BTRoomWin::Find()) return;
    for (const char* window : {PrefabName::SoldierDeployWin, PrefabName::BTArmyInfoWin, PrefabName::BTRoomWin}) {
        Dismiss(window);
    }
}

// An empty name takes the mark away.
void SetPromptIcon(std::string_view sprite) {
    // Without a city, or without the icon in it, there is nothing to mark and the call does
    // nothing.
    const BuildingManager* city = BuildingManager::existing();
    if (Object* icon = city ? city->object().FindInside("prompt_icon") : nullptr)
        icon->Get<Sprite>()->SetSprite(sprite);
}

}  // namespace

COMPONENT(BTManager);

// Join, exit, kick and deploy messages also come for what other members do. Their handlers compare
// the account id with the player's own before they touch his own state.
void AddTreasureRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_START_COMBAT_BURIED_TREASURE, &BTManager::AttackBTRst);
    routes.Add(GAMECMD_MARCH_BACK_BURIED_TREASURE, &BTManager::BattleCountDownEnd);
    routes.Add(GAMECMD_COMBAT_RESULT_BURIED_TREASURE, &BTManager::AttackResult);
    routes.Add(GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE, &BTManager::GetBattleLogRst);
    routes.Add(GAMECMD_CREATE_BURIED_TREASURE, &BTManager::CreateTeamRst);
    routes.Add(GAMECMD_JOIN_BURIED_TREASURE, &BTManager::JoinTeamRst);
    routes.Add(GAMECMD_EXIT_BURIED_TREASURE, &BTManager::QuitBTRst);
    routes.Add(GAMECMD_BURIED_TREASURE_KICK_PLAYER, &BTManager::FireMemberRst);
    routes.Add(GAMECMD_DESTROY_BURIED_TREASURE, &BTManager::DestroyBTRst);
    routes.Add(GAMECMD_BURIED_TREASURE_CONFIG_ARMY, &BTManager::ReqDeployTroopsRst);
    routes.Add(GAMECMD_START_BURIED_TREASURE, &BTManager::ReqStartBTRst);
    routes.Add(GAMECMD_RESET_BURIED_TREASURE, &BTManager::ResetTryNumRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_LIST, &BTManager::ReqTeamListRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_STATUS, &BTManager::ReqBTStatusRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_TEAM_DATA, &BTManager::ReqTeamInfoRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS, &BTManager::ReqLevelDataRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY, &BTManager::CheckLevelTroopsRst);
    routes.Add(GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY, &BTManager::ReqArmyInfoRst);
}

// What a reply is to open is noted only for a request that went out: the status is read again after a reconnect, and
// that reply must not open windows that nobody is waiting for.
void BTManager::OpenBTStageWin() {
    if (ReqBTStatus()) open_bt_win = true;
    // Opening the hunt takes away the mark that hints at tries left. A full team keeps its mark.
    if (IsWaiting() && member_list.size() != item_num_max) SetPromptIcon("");
}

// The result tells whether the request went out, which OpenBTStageWin needs before it sets its
// flag.
bool BTManager::ReqBTStatus() { return SendAndAwait(CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T{}); }

void BTManager::ReqBTStatusRst(const STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T& reply) {
    // Taken and cleared before the refusal check, so a refused reply cannot leave the flag set for
    // a later one.
    const bool opening = std::exchange(open_bt_win, false);
    // Asked also at login and after a reconnect, where only an open window of the hunt depends on it.
    if (Refused(reply.nRst1, {},
                opening ? Afterwards{}
                        : Afterwards{
                              .shown_in = {PrefabName::BTStageWin, PrefabName::BTRoomWin, PrefabName::BTBattleWin}})) {
        return;
    }
    bt_status = reply;
    const uint64_t team = bt_status.nInstanceID2;
    if (!opening) {
        // A plain refresh opens nothing. In a team, it goes on to read the members quietly; with
        // no team, a room or battle window that is still open belongs to a team that is gone and
        // is closed.
        if (team != 0) return ReqTeamInfo(/*open_room=*/false, team, /*show_loading=*/false);
        CloseRoom();
        CloseBTWin();
    } else if (IsUnderWay()) {
        // The team list, a new team and the loot window all go by now_stage, so it follows the
        // stage of the team he is in.
        now_stage = bt_status.nStage7;
        BTBattleWin::OpenWindow();
    } else if (IsWaiting() && team != 0) {
        now_stage = bt_status.nStage7;
        // The room is not opened here but by the reply with its members, so that it has something
        // to show.
        ReqTeamInfo(/*open_room=*/true, team, /*show_loading=*/true);
    } else if (auto* window = IsWaiting() ? BTStageWin::OpenWindow() : nullptr) {
        window->InitialData();
    }
}

// The first case that fits wins: a hunt under way, then a full team, then tries left. Where none
// fits the mark is left as it is and not cleared; ForgetTeam and OpenBTStageWin do that.
void BTManager::CheckPrompt() {
    if (int64_t{CommonData::player_online_info.Level} < ZelCmn::GetCmnDefNum(CMN_DEF::WC_NEED_PLAYER_LEVEL)) return;
    if (IsUnderWay()) return SetPromptIcon("prompt_battle");
    if (!IsWaiting()) return;
    // ReqTeamInfo accepts any team's id, so member_list may hold a team he only looked at. A full
    // list alone does not mean that it is his.
    if (member_list.size() == item_num_max && CheckMeInTeam()) return SetPromptIcon("prompt_full");
    if (bt_status.nLeftNum5 != 0) SetPromptIcon("prompt");
}

void BTManager::SureResetTryNum() {
    Confirm(this, Text(MB_TEXT::SURE_RESET_BATTLE_NUM), [this] { OpenResetTryNumWin(); });
}

void BTManager::OpenResetTryNumWin() {
    if (auto* window = UseItemWin::OpenWindow()) window->InitialBTData();
}

// Once the reset is settled, the single try it gives is noted here and the stage window redrawn,
// without reading the status again.
void BTManager::ResetTryNumRst(const ResetTriesReply& reply) {
    if (!SettleReset(reply, ItemExcelID::BT_RESET)) return;
    bt_status.nLeftNum5 = 1;
    Refresh(PrefabName::BTStageWin);
}

// Lists teams for now_stage, so that has to hold the stage picked before this is called.
void BTManager::ReqTeamList() { SendAndAwait(CTS_GAMECMD_GET_BURIED_TREASURE_LIST_T{.nStage3 = now_stage}); }

void BTManager::ReqTeamListRst(const TreasureTeams& reply) {
    if (Refused(reply.head.nRst1)) return;
    team_list = reply.units;
    Refresh(PrefabName::BTTeamListWin);
}

void BTManager::ReqTeamInfo(bool open_room, uint64_t instance, bool show_loading) {
    const CTS_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T request{.nInstanceID3 = instance};
    // The flag is only added to. A quiet refresh sent while an opening request is still unanswered
    // must not cancel the opening: true followed by false stays true. A request that did not go
    // out leaves it alone.
    if (show_loading ? SendAndAwait(request) : SendRequest(request)) open_room_win = open_room_win || open_room;
}

void BTManager::ReqTeamInfoRst(const TreasureMembers& reply) {
    // A team that has broken up: the status says where the lord stands now. Asked also by the hunt's pushes and at
    // login, where only an open window of the team depends on it.
    const bool opening = std::exchange(open_room_win, false);
    // Only this answer makes the status be read again; for other refusals ask_again stays null.
    const bool gone = reply.head.nRst1 == kTeamGone;
    if (Refused(reply.head.nRst1, {{kTeamGone, MB_TEXT::TEAM_DISBAND, Refusal::Gone}},
                {.ask_again = gone ? std::function<void()>([this] { ReqBTStatus(); }) : nullptr,
                 .shown_in = opening ? std::vector<std::string_view>{}
                                     : std::vector<std::string_view>{PrefabName::BTRoomWin, PrefabName::BTTeamInfoWin,
                                                                     PrefabName::BTBattleWin}})) {
        return;
    }
    bt_status.nCreatorID10 = reply.head.nCreatorID2;
    // The time left becomes an end time, which stays right however late a window reads it: 300
    // left at 1000 gives 1300.
    team_left_time = DataConvert::DateTimeToInt() + reply.head.nEndLeftTime3;
    member_list = reply.units;
    // By the time the reply is here the hunt may have begun, and then there is no room to open.
    if (IsWaiting() && opening) BTRoomWin::OpenWindow();
    Refresh(PrefabName::BTTeamInfoWin);
    RefreshMembers();
}

void BTManager::CreateTeam() { SendAndAwait(CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = now_stage}); }

void BTManager::CreateTeamRst(const STC_GAMECMD_CREATE_BURIED_TREASURE_T& reply) {
    using enum STC_GAMECMD_CREATE_BURIED_TREASURE_T::enum_rst;
    // Running out of tries is an offer and not an error, so it is caught before Refused and leads
    // to the reset, as it does in JoinTeamRst.
    if (reply.nRst1 == RST_NO_LEFT_NUM) return SureResetTryNum();
    // Already in a team, founded or joined on another device: the status leads to its room.
    if (Refused(reply.nRst1, {{RST_IN_INSTANCE, MB_TEXT::ALREADY_IN_TREASURE_TEAM, Refusal::Gone}},
                {.ask_again = [this] { EnterTeam(bt_status.nInstanceID2); }})) {
        return;
    }
    EnterTeam(reply.nInstanceID2);
}

void BTManager::JoinTeam(uint64_t instance_id) {
    SendAndAwait(CTS_GAMECMD_JOIN_BURIED_TREASURE_T{.nInstanceID3 = instance_id});
}

void BTManager::JoinTeamRst(const STC_GAMECMD_JOIN_BURIED_TREASURE_T& reply) {
    using enum STC_GAMECMD_JOIN_BURIED_TREASURE_T::enum_rst;
    if (reply.nRst1 == RST_NO_LEFT_NUM) return SureResetTryNum();
    if (Refused(reply.nRst1, {{RST_INSTANCE_START, MB_TEXT::TEAM_IN_COMBAT},
                              {RST_TEAM_FULL, MB_TEXT::TEAM_IS_FULL},
                              {RST_TEAM_FULL_1, MB_TEXT::TEAM_IS_FULL},
                              {RST_INSTANCE_NOT_EXISTS, MB_TEXT::TEAM_DISBAND}})) {
        return;
    }
    // The player's own join leads him into the team. Another lord's join only reads the members
    // again, without opening the room or showing the loading screen.
    if (IsMe(reply.nAccountID2)) return EnterTeam(reply.nInstanceID3);
    ReqTeamInfo(/*open_room=*/false, bt_status.nInstanceID2, /*show_loading=*/false);
}

void BTManager::QuitBT(uint8_t ForceExit) {
    SendAndAwait(CTS_GAMECMD_EXIT_BURIED_TREASURE_T{.bForceExit3 = ForceExit});
}

void BTManager::QuitBTRst(const STC_GAMECMD_EXIT_BURIED_TREASURE_T& reply) {
    using enum STC_GAMECMD_EXIT_BURIED_TREASURE_T::enum_rst;
    if (Refused(reply.nRst1,
                {{RST_IN_COMBAT, MB_TEXT::NOT_QUIT_WHEN_BATTLE},
                 {RST_NOT_IN_INSTANCE, MB_TEXT::TREASURE_TEAM_LEFT, Refusal::Gone}},
                {.ask_again = [this] { ReqBTStatus(); }})) {
        return;
    }
    if (IsMe(reply.PlayerID2)) {
        // ForgetTeam closes the army window only along with an open room. When it was opened from
        // the battle window it needs the dismissal below.
        ForgetTeam();
        Dismiss(PrefabName::BTArmyInfoWin);
        CloseBTWin();
        Refresh(PrefabName::SoldierDeployWin);
        Refresh(PrefabName::ArmyInfoWin);
        return;
    }
    // Zero means that the leader stays. A new one is noted before RefreshMembers, because the
    // redrawn rows mark the captain.
    if (reply.NewLeader3 != 0) bt_status.nCreatorID10 = reply.NewLeader3;
    DeleteTeamMember(reply.PlayerID2);
    RefreshMembers();
}

void BTManager::FireMember(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T{.nObjID3 = account_id});
}

void BTManager::FireMemberRst(const STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T& reply) {
    using enum STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T::enum_rst;
    // The hunt began, the member left, or the player was no longer the leader, as he tapped.
    if (Refused(reply.nRst1,
                {{RST_NOT_LEADER, MB_TEXT::TREASURE_TEAM_LEFT, Refusal::Gone},
                 {RST_INSTANCE_START, MB_TEXT::TREASURE_HUNT_BEGUN, Refusal::Gone},
                 {RST_NOT_IN_TEAM, Refusal::Gone}},
                {.ask_again = [this] { ReqBTStatus(); }})) {
        return;
    }
    if (IsMe(reply.nObjID2)) {
        ForgetTeam();
        CloseBTWin();
        // Emptied before RefreshMembers, so that neither the redraw nor CheckPrompt works with the
        // members of the team he was put out of.
        member_list.clear();
    } else {
        DeleteTeamMember(reply.nObjID2);
        // Once he is out of the team, his army must not stay on show with its buttons.
        Dismiss(PrefabName::BTArmyInfoWin);
    }
    RefreshMembers();
}

void BTManager::DestroyBTRst(const STC_GAMECMD_DESTROY_BURIED_TREASURE_T& notice) {
    // After a run that has ended, the battle window stays to show how.
    if (Refused(notice.nRst1) || bt_status.nInstanceID2 == 0) return;
    // Has to come before ForgetTeam, which closes the room that is looked for here.
    if (BTRoomWin::Find()) Prompt(MB_TEXT::TEAM_DISBAND);
    ForgetTeam();
    CloseBTWin();
}

void BTManager::ReqArmyInfo(bool check, uint64_t account_id) {
    // There is one flag for all requests of this kind, so the latest call decides how the next
    // reply is shown.
    check_or_deploy = check;
    SendAndAwait(CTS_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T{.nObjID3 = account_id});
}

void BTManager::ReqArmyInfoRst(const TreasureMemberArmy& reply) {
    const auto& member = reply.head;
    if (Refused(member.nRst1)) return;
    // Holds the army that was asked for last, which may be another member's.
    my_deploy_array = reply.units;
    // Only the player's own army can go to the deployment window. Any other is shown for viewing,
    // even if the flag says deploy.
    if (check_or_deploy || !IsMe(member.nObjID2)) {
        if (auto* window = BTArmyInfoWin::OpenWindow()) {
            window->InitialData(member.szObjName4, member.nObjID2, member.nLeftArmyForce5, reply.units);
        }
    } else if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialBTData(COMBAT_TYPE::combat_type_bt_deploy, reply.units);
    }
}

void BTManager::ReqDeployTroops(std::span<const ArmyDeploy> army_array) {
    SendAndAwait(CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = DataConvert::StructArrayToByte(army_array)});
}

void BTManager::ReqDeployTroopsRst(const STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T& reply) {
    using enum STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T::enum_rst;
    if (Refused(reply.nRst1,
                {{RST_NOT_IN_INSTANCE, MB_TEXT::TREASURE_TEAM_LEFT, Refusal::Gone},
                 {RST_INSTANCE_START, MB_TEXT::TREASURE_HUNT_BEGUN, Refusal::Gone}},
                {.ask_again = [this] { ReqBTStatus(); }})) {
        return;
    }
    // Comes for every member who has placed an army. Only the player's own reply changes his
    // status and calls StartTaken, while the list below is updated for whoever it was.
    if (IsMe(reply.nAccountID2)) {
        bt_status.nStatus4 = instance_player_status_ready;
        SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_bt_deploy);
    }
    ModifyTeamMemberInfo(reply.nAccountID2, instance_player_status_ready, reply.nArmyForce3);
    Refresh(PrefabName::BTRoomWin);
}

void BTManager::ReqStartBT() { SendAndAwait(CTS_GAMECMD_START_BURIED_TREASURE_T{}); }

void BTManager::ReqStartBTRst(const STC_GAMECMD_START_BURIED_TREASURE_T& reply) {
    using enum STC_GAMECMD_START_BURIED_TREASURE_T::enum_rst;
    if (Refused(reply.nRst1,
                {{RST_PLAYER_NOT_READY, MB_TEXT::SOME_MEMBER_NOT_DEPLOY},
                 {RST_NOT_LEADER, MB_TEXT::TREASURE_TEAM_LEFT, Refusal::Gone},
                 {RST_INSTANCE_START, MB_TEXT::TREASURE_HUNT_BEGUN, Refusal::Gone}},
                {.ask_again = [this] { ReqBTStatus(); }})) {
        return;
    }
    // Both fields are set before CheckPrompt below, which goes by nInstanceStatus9 to mark the
    // hunt as under way.
    bt_status.nStatus4 = instance_player_status_start;
    bt_status.nInstanceStatus9 = instance_status_start;
    // Only a player who has the room open is taken to the battle. Anyone elsewhere in the game is
    // not pulled out of it and gets just the mark in the city.
    if (BTRoomWin::Find()) {
        CloseRoom();
        BTBattleWin::OpenWindow();
    }
    CheckPrompt();
}

void BTManager::ReqLevelData() { SendAndAwait(CTS_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T{}); }

void BTManager::ReqLevelDataRst(const TreasureLevelStatus& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::BTBattleWin}})) return;
    level_status = reply.head;
    // Turned into an end time for the countdown on the current level's tile. It is set along with
    // the status and the loot before the message, since the window reads all three.
    march_back_time = DataConvert::DateTimeToInt() + reply.head.nMarchBackLeftTime2;
    loot_list = reply.units;
    SendMessage(PrefabName::BTBattleWin, "InitialLevelData");
}

void BTManager::CheckLevelTroops() { SendAndAwait(CTS_GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY_T{}); }

void BTManager::CheckLevelTroopsRst(const TreasureGuards& reply) {
    if (Refused(reply.head.nRst1)) return;
    if (auto* window = BTLevelTroopWin::OpenWindow()) {
        // The stage comes from the status and the level from the reply; together they pick the
        // table row that goes with the stacks.
        window->InitialBTArmy(bt_status.nStage7, reply.head.Level2, reply.units);
    }
}

void BTManager::AttackBT(uint64_t account_id) {
    // The loading screen is handled by hand here, because it has to outlast the reply and stay
    // until the result of the fight arrives.
    if (SendRequest(CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T{.nObjID3 = account_id})) {
        LoadingManager::instance().ShowLoading();
    }
}

void BTManager::AttackBTRst(const STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T::enum_rst;
    // An accepted attack leaves the loading screen up for AttackResult to take down. After a
    // refusal no result follows, so it has to go here.
    if (Refused(reply.nRst1, {{RST_NO_ARMY_LEFT, MB_TEXT::MEMBER_HAVE_NO_TROOP}})) {
        LoadingManager::instance().HideLoading();
    }
}

void BTManager::AttackResult(const STC_GAMECMD_COMBAT_RESULT_BURIED_TREASURE_T& notice) {
    LoadingManager::instance().HideLoading();
    ReqLevelData();
    // The member counts as fighting until BattleCountDownEnd sets the whole team back, and
    // meanwhile his button in the battle window reads "Watch".
    ModifyTeamMemberInfo(notice.nObjID3, instance_player_status_combat, notice.nLeftArmyForce4);
    // The leader is shown the fight at once; the others can open it with "Watch".
    if (ILead()) GetBattleLog();
    SendMessage(PrefabName::BTBattleWin, "InitialTeamData");
}

void BTManager::GetBattleLog() { SendAndAwait(CTS_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T{}); }

void BTManager::GetBattleLogRst(const STC_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T& reply) {
    if (Refused(reply.nRst1)) return;
    // A log that does not convert opens no battle window.
    if (const auto combat = BattleManager::CombatDataConvert(reply.LogBuff3)) {
        BattleManager::instance().LaunchBTBattleWin(*combat);
    }
}

void BTManager::BattleCountDownEnd(const STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T& notice) {
    // Set before ForgetTeam, which puts the status to none. The other way round, a destroyed team
    // would count as under way again.
    bt_status.nInstanceStatus9 = instance_status_start;
    ModifyTeamMemberStatus(instance_player_status_start);
    if (notice.bDestroyed1 != 0) ForgetTeam();
    SendMessage(PrefabName::BTBattleWin, "InitialTeamData");
    // The hunt goes on with fresh level data as long as the team stands. If it ended in a win the
    // battle window stays open for the loot; for any other end a warning shows, and its callback
    // closes the window.
    if (notice.bDestroyed1 == 0) return ReqLevelData();
    if (notice.nDestroyReason2 == destroy_reason::destroy_reason_win) return AnalyzeLootStr(notice.szLoot4);
    ZelCmn::ShowWarnWindowCallback(Text(MB_TEXT::YOU_LOST_TROOP_BT_CLOSE), CloseBTWin);
}

// Pieces are parted by commas, one for each level in order, each with three numbers parted by '*'.
// From "1*500*7,,1*20*9" come a piece of loot for level 1 with the amount 500 and one for level 3
// with the amount 20.
void BTManager::AnalyzeLootStr(std::string_view str) {
    loot_list.clear();
    for (uint32_t level = 1; !str.empty(); ++level) {
        const std::string_view piece = str.substr(0, str.find(','));
        // Drops the piece and its comma. The last piece has no comma, so the length is capped:
        // "1*5*7" is 5 long, and removing 6 would run past the end.
        str.remove_prefix(std::min(piece.size() + 1, str.size()));
        // A piece of another shape, such as an empty one, adds no loot but still counts as a
        // level, because the loop steps on.
        if (std::ranges::count(piece, '*') != 2) continue;
        for (const auto& parts : ParseNumberGroups(piece, 3)) {
            // The amount is the middle number in the text but the last field of the entry, hence
            // parts[2] before parts[1].
            loot_list.push_back({level, static_cast<LOOT_TYPE>(parts[0]), parts[2], parts[1]});
        }
    }
    SendMessage(PrefabName::BTBattleWin, "InitialRewardData");
    // Follows the message, so the loot is already on show when the warning appears.
    WarnOfWhatTheBagCannotCount();
}

// The items that his bag cannot count are not kept, and he is told which: those listed at none (the listing names
// what his bag took), and those listed at more than it can count (the listing names what the team found). The bag
// still holds what it did before the hunt: the loot's items follow this notice.
void BTManager::WarnOfWhatTheBagCannotCount() const {
    // Adds up each item over all levels, since the bag has to take the sum: 60 from one level and
    // 50 from another are judged as 110. The map also names each item just once.
    std::map<uint32_t, uint64_t> found;
    std::set<uint32_t> none_taken;
    for (const BuriedTreasureLoot& loot : loot_list) {
        if (loot.nType2 != LOOT_TYPE::ITEM) continue;
        // Runs for an amount of 0 as well, and so creates the entry by which the loop below finds
        // an item that was not taken at all.
        found[loot.nExtData3] += loot.nNum4;
        if (loot.nNum4 == 0) none_taken.insert(loot.nExtData3);
    }
    std::string names;
    for (const auto& [item, count] : found) {
        if (!none_taken.contains(item) && ItemsManager::instance().HasRoomFor(item, count)) continue;
        names += (names.empty() ? "" : ", ") + ZelCmn::GetItemInfo(item).Name;
    }
    if (!names.empty()) ZelCmn::ShowWarnWindow(Text(MB_TEXT::LOOT_HELD_TOO_MANY, names));
}

bool BTManager::IsMe(uint64_t account_id) { return account_id == CommonData::player_online_info.AccountID; }

// Covers the pause between two fights as well as a fight itself.
bool BTManager::IsUnderWay() const {
    return bt_status.nInstanceStatus9 == instance_status_start || bt_status.nInstanceStatus9 == instance_status_combat;
}

bool BTManager::CheckMeInTeam() const {
    return std::ranges::any_of(member_list, IsMe, &BuriedTreasureTeam::nAccountID1);
}

// The status reply leads on to the room.
void BTManager::EnterTeam(uint64_t instance_id) {
    // Noted at once and not left to the status reply, because quiet reads of the team in between
    // already go by this id.
    bt_status.nInstanceID2 = instance_id;
    Dismiss(PrefabName::BTStageWin);
    Dismiss(PrefabName::BTTeamListWin);
    OpenBTStageWin();
}

// Leaves the battle window, the member list and the loot alone, so a finished hunt can still be
// shown. Callers that want the window gone close it themselves.
void BTManager::ForgetTeam() {
    bt_status.nInstanceID2 = 0;
    bt_status.nStatus4 = instance_player_status_none;
    bt_status.nInstanceStatus9 = instance_status_none;
    SetPromptIcon("");
    CloseRoom();
}

void BTManager::RefreshMembers() {
    Refresh(PrefabName::BTRoomWin);
    SendMessage(PrefabName::BTBattleWin, "InitialTeamData");
    CheckPrompt();
}

// Sets the placed and the remaining force to the same figure. An account that is not in the list
// is passed over, as the notice may concern someone already removed.
void BTManager::ModifyTeamMemberInfo(uint64_t account_id, BT_PLAYER_STATUS status, uint32_t force) {
    const auto member = std::ranges::find(member_list, account_id, &BuriedTreasureTeam::nAccountID1);
    if (member == member_list.end()) return;
    member->nStatus6 = status;
    member->nArmyForce7 = force;
    member->nLeftArmyForce8 = force;
}

// Reaches the whole team at once, for the march back ends the fight for everyone.
void BTManager::ModifyTeamMemberStatus(BT_PLAYER_STATUS status) {
    for (BuriedTreasureTeam& member : member_list) member.nStatus6 = status;
}

void BTManager::DeleteTeamMember(uint64_t account_id) {
    std::erase_if(member_list, [account_id](const auto& member) { return member.nAccountID1 == account_id; });
}

}  // namespace ostrevan
