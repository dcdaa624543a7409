/*
 * Keeps the player's side of the crystal cave event: it sends the requests, and its Rst methods
 * take the answers, store what the windows draw from and tell them to redraw. Attack, defence and
 * recall note the cave in now_cave_id first, since a refusal or a finished battle leads to a fresh
 * request for that cave. occupy_cave_id, 0 for none, says where the player holds a position;
 * GetCrystalCave clears it and asks the realm again, and LeavePosition runs when the position is
 * lost or given up.
 */
#include "alliance_events/crystal/alliance_crystal_manager.h"

#include "alliance_events/crystal/cave_wins.h"
#include "connection/requests.h"
#include "engine/text_direction.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/marches/march_detail_win.h"

namespace ostrevan {
namespace {

bool IsPlayer(uint64_t account_id) { return account_id == CommonData::player_online_info.AccountID; }

bool InAnAlliance() { return CommonData::player_online_info.AllianceID != 0; }

// The operation is named by a string, so renaming DismissPanel would go unnoticed by the compiler.
// The deployment window is closed by mode, once for attacking a cave and once for defending it.
void DismissCaveWindows() {
    ZelCmn::SendMessage(PrefabName::AllianceCaveNPCWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::AllianceCaveDefenderWin, "DismissPanel");
    SoldierDeployWin::CloseIn(COMBAT_TYPE::combat_type_global_mine);
    SoldierDeployWin::CloseIn(COMBAT_TYPE::combat_type_alliance_crystal_deploy);
}

// Sent in an alliance that he has left since: the notice of his leaving has said why, and the caves, which are for
// alliances, close with it rather than offer the troops again.
bool RefusedAfterLeavingItsAlliance(bool sent_in_alliance, int32_t result) {
    // True means that the refusal has been dealt with and the caller should stop; false leaves it
    // to the usual handling. A request sent outside an alliance is left to the caller too.
    if (!sent_in_alliance || !RefusedAfterLeavingTheAlliance(result)) return false;
    DismissCaveWindows();
    ZelCmn::SendMessage(PrefabName::AllianceCrystalScene, "DismissPanel");
    return true;
}

}  // namespace

COMPONENT(AllianceCrystalManager);

void AllianceCrystalManager::GetStatus() { SendRequest(CTS_GAMECMD_GLOBAL_MINE_GET_STATUS_T{}); }

void AllianceCrystalManager::GetStatusRst(const STC_GAMECMD_GLOBAL_MINE_GET_STATUS_T& reply) {
    // A refused status leaves the last known cave in place.
    if (!Refused(reply.nRst1)) occupy_cave_id = reply.nID3;
}

// Forgets the player's cave and the alliance seen last, then asks for the list. The status is
// requested alongside, so that GetStatusRst can fill occupy_cave_id in again.
void AllianceCrystalManager::GetCrystalCave(bool show_loading) {
    GetStatus();
    occupy_cave_id = 0;
    now_alliance_name.clear();
    now_alliance_id = 0;
    const CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T request;
    show_loading ? SendAndAwait(request) : SendRequest(request);
}

void AllianceCrystalManager::GetCrystalCaveRst(const CaveList& reply) {
    // Without a list there is nothing to show, so the cave windows and the scene close together.
    if (Refused(reply.head.nRst1)) {
        PromptUntilTapped(MB_TEXT::EVENT_NOT_START);
        DismissCaveWindows();
        return ZelCmn::SendMessage(PrefabName::AllianceCrystalScene, "DismissPanel");
    }
    // The realm sends the time left; it is turned into an end time here, so a countdown started
    // later still ends at the right moment.
    reset_time = EndTimeIn(reply.head.nRegenMineLeftTime2);
    buff_time = EndTimeIn(reply.head.nRefreshBufLeftTime3);
    CrystalCaveList = reply.units;
    // An open scene stays behind whatever has been opened over it.
    auto* scene = AllianceCrystalScene::Find();
    // An open scene is filled again rather than opened twice, and a null result from opening is
    // tolerated.
    if (!scene) scene = AllianceCrystalScene::OpenWindow();
    if (scene) scene->InitialData();
}

void AllianceCrystalManager::GetCaveDefenderList(uint32_t cave_id) {
    SendAndAwait(CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T{.nID3 = cave_id});
}

void AllianceCrystalManager::GetCaveDefenderListRst(const CaveDefenders& reply) {
    // Cleared first, so that a player who has lost his position no longer counts as an occupant;
    // the loop sets it again if he is among the defenders.
    occupy_this_cave = false;
    if (Refused(reply.head.nRst1)) return GetCrystalCave(false);
    now_alliance_name = reply.head.szGuildName6;
    now_alliance_id = reply.head.nGuildID4;
    reward_time = EndTimeIn(reply.head.nAwardLeftTime3);
    CaveDefenderMap.clear();
    for (const GlobalMinePlayer& defender : reply.units) {
        // The player's own row fixes the cave and position used later: if he stands at 3,
        // defender_postion becomes 3, and viewing or recalling his troops asks for position 3.
        if (IsPlayer(defender.nCharID1)) {
            occupy_cave_id = static_cast<uint32_t>(reply.head.nID2);
            occupy_this_cave = true;
            defender_postion = defender.nPosition5;
        }
        CaveDefenderMap[defender.nPosition5] = defender;
    }
    // With no defenders left the overview is reloaded, and the defender window closes itself when
    // it finds the map empty.
    if (reply.units.empty()) GetCrystalCave(false);
    ZelCmn::SendMessage(PrefabName::AllianceCaveDefenderWin, "InitialData");
}

void AllianceCrystalManager::GetDefenderDeploy(uint32_t cave_id, uint32_t position) {
    SendAndAwait(CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T{.nID3 = cave_id, .nPosition4 = position});
}

// One answer serves two views: the player's own troops open the deployment window, where they can
// be changed, and another defender's open the march window under his name.
void AllianceCrystalManager::GetDefenderDeployRst(const CaveDefenderArmy& reply) {
    constexpr auto kMode = COMBAT_TYPE::combat_type_alliance_crystal_deploy;
    if (Refused(reply.head.nRst1)) return;
    if (IsPlayer(reply.head.nCharID4)) {
        my_deploy_array = reply.units;
        if (auto* window = SoldierDeployWin::OpenWindow()) {
            window->InitialAllianceCrystalDeployData(reply.head.nID2, reply.head.nPosition3, kMode, reply.units);
        }
        return;
    }
    // The mode is static, so it is set before the window opens.
    MarchDetailWin::combat_type = kMode;
    if (auto* window = MarchDetailWin::OpenWindow()) {
        window->march_status_title->SetLiteral(Text(MB_TEXT::DEFENDER_TITLE) + " " + SetApart(reply.head.szName7));
        window->InitialData(reply.units);
    }
}

void AllianceCrystalManager::GetCaveNPC(uint32_t cave_id) {
    SendAndAwait(CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T{.nID3 = cave_id});
}

void AllianceCrystalManager::GetCaveNPCRst(const CaveGuard& reply) {
    if (Refused(reply.head.nRst1)) return GetCrystalCave(false);
    if (auto* window = AllianceCaveNPCWin::OpenWindow()) window->InitialData(reply.units);
}

void AllianceCrystalManager::StartCombat(uint32_t cave_id, std::span<const ArmyDeploy> army_array) {
    now_cave_id = cave_id;
    // Noted now because the alliance may be lost before the answer comes; a refusal is then judged
    // by what held at sending.
    sent_in_alliance_ = InAnAlliance();
    const CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T request{.nID3 = cave_id,
                                                         .nArmyData5 = DataConvert::StructArrayToByte(army_array)};
    // Loading is shown only if the request went out, as otherwise no answer would come to hide it.
    if (SendRequest(request)) LoadingManager::instance().ShowLoading();
}

void AllianceCrystalManager::StartBattleRst(const STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T::enum_rst;
    // The attack has been taken but not yet fought. Loading stays up on purpose until
    // ComplexCombatLogRst brings the battle and hides it.
    if (reply.nRst1 == RST_OK) return SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_global_mine);
    LoadingManager::instance().HideLoading();
    // A lord in no alliance is told that the caves are for alliances.
    if (RefusedAfterLeavingItsAlliance(sent_in_alliance_, static_cast<int32_t>(reply.nRst1))) return;
    // Kept out of the table below because the cave windows have to close as well.
    if (reply.nRst1 == RST_GUILD_HAVE_MINE) {
        Warn(MB_TEXT::CAN_NOT_ATTACK_OTHER_CAVE);
        return DismissCaveWindows();
    }
    // An ally beat the cave's defenders, or the event closed, as the troops were chosen.
    Refused(reply.nRst1,
            {{RST_NO_GUILD, MB_TEXT::ALLIANCE_CRYSTAL_NO_ALLIANCE},
             {RST_IN_SAME_GUILD, MB_TEXT::CAVE_DEFENDERS_BEATEN, Refusal::Gone},
             {RST_ACTIVITY_CLOSED, Refusal::Gone},
             {RST_NO_ARMY, MB_TEXT::NO_ARMY_SELECT},
             {RST_ARMY_NOT_ENOUGH, MB_TEXT::TROOPS_PLACED_GONE},
             {RST_MARCH_QUEUE_FULL, MB_TEXT::MARCH_QUEUE_FULL, Refusal::LackVip}},
            {.ask_again = [this] { ReloadCave(); }});
}

// Takes raw bytes because combat data follows the fixed head; the head must be read first, so that
// Rest gives what comes after it.
void AllianceCrystalManager::ComplexCombatLogRst(ByteView buff) {
    using enum STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T::Reason;
    LoadingManager::instance().HideLoading();
    WireReader reader(buff);
    const auto head = reader.Read<STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T>();
    // A buffer too short for the head ends here, with loading already hidden.
    if (!head) return;
    // The realm took the attack and then found nobody to fight: the player hears why, and but for a lord who has lost
    // his alliance, the cave's windows close and the caves are asked again.
    const auto reason = head->nNoCombatReason1;
    if (reason != reason_none && reason != reason_no_guild) DismissCaveWindows();
    if (Refused(reason,
                {{reason_no_guild, MB_TEXT::ALLIANCE_CRYSTAL_NO_ALLIANCE},
                 {reason_activity_closed, Refusal::Gone},
                 {reason_self_guild, MB_TEXT::CAVE_DEFENDERS_BEATEN, Refusal::Gone},
                 {reason_obj_not_exists, MB_TEXT::TARGET_NOT_EXIST, Refusal::Gone}},
                {.ask_again = [this] { ReloadCave(); }})) {
        return;
    }
    // If the data cannot be converted no battle is shown, but the defenders are still asked for.
    if (const auto combat = BattleManager::CombatDataConvert(reader.Rest())) {
        BattleManager::instance().LaunchAllianceCrystalBattleWin(*combat);
    }
    GetCaveDefenderList(now_cave_id);
}

void AllianceCrystalManager::DefendArmy(uint32_t cave_id, uint32_t position, std::span<const ArmyDeploy> army_array) {
    now_cave_id = cave_id;
    sent_in_alliance_ = InAnAlliance();
    // The two requests are separate types with the same field names, so one generic lambda fills
    // either.
    const auto send = [&](auto request) {
        request.nID3 = cave_id;
        request.nPosition4 = position;
        request.nArmyData6 = DataConvert::StructArrayToByte(army_array);
        SendAndAwait(request);
    };
    // CaveDefenderMap describes the cave listed last, so cave_id has to be that cave. If the
    // player himself stands at the position, his troops are changed; a free position leads to a
    // defend request.
    const auto held = CaveDefenderMap.find(position);
    if (held != CaveDefenderMap.end() && IsPlayer(held->second.nCharID1)) {
        send(CTS_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T{});
    } else {
        send(CTS_GAMECMD_DEFEND_GLOBAL_MINE_T{});
    }
}

void AllianceCrystalManager::DefendArmyRst(const STC_GAMECMD_DEFEND_GLOBAL_MINE_T& reply) {
    // Order matters: a lost alliance closes the windows, a position held elsewhere only warns, and
    // what else is refused reloads the cave.
    if (RefusedAfterLeavingItsAlliance(sent_in_alliance_, static_cast<int32_t>(reply.nRst1))) return;
    if (reply.nRst1 == CAVE_DEFEND_RST::RST_OCCUPIED_ONE) return Warn(MB_TEXT::CAN_NOT_ATTACK_OTHER_CAVE);
    if (Refused(reply.nRst1)) return ReloadCave();
    // Set at once, so that OpenDeployment turns down a second deployment before the defender list
    // arrives.
    occupy_cave_id = reply.nID2;
    SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_alliance_crystal_deploy);
    GetCaveDefenderList(reply.nID2);
}

// The player already held the position, so occupy_cave_id stays as it is.
void AllianceCrystalManager::ChangeDefendArmyRst(const STC_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T& reply) {
    if (Refused(reply.nRst1)) return;
    SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_alliance_crystal_deploy);
    GetCaveDefenderList(reply.nID2);
}

void AllianceCrystalManager::RecallArmy(uint32_t cave_id, uint32_t position) {
    now_cave_id = cave_id;
    SendAndAwait(CTS_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T{.nID3 = cave_id, .nPosition4 = position});
}

void AllianceCrystalManager::RecallArmyRst(const STC_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T& reply) {
    // Beaten out, or sent home as the caves were reset, as the player tapped: the cave shows who holds it now.
    if (Refused(reply.nRst1, {{CAVE_RECALL_RST::RST_NOT_EXISTS, Refusal::Gone}},
                {.ask_again = [this] { ReloadCave(); }})) {
        return;
    }
    // The row goes first, then LeavePosition clears my_deploy_array. The deployment window is told
    // after that, since it counts those troops as at hand and would otherwise draw them still.
    CaveDefenderMap.erase(reply.nPosition3);
    LeavePosition();
    ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "InitialData");
    ZelCmn::SendMessage(PrefabName::ArmyInfoWin, "InitialData");
}

void AllianceCrystalManager::BattleNotify(const STC_GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE_T& notice) {
    // A result of 1 costs the player his position; other results change nothing here.
    if (notice.nCombatResult1 == 1) LeavePosition();
}

void AllianceCrystalManager::EventOverNotify() { LeavePosition(); }

// The first call clears the alliance's name and ID, which the defender list then fills in again,
// so that request goes second. now_cave_id must already name the cave of the act that was refused.
void AllianceCrystalManager::ReloadCave() {
    GetCrystalCave(false);
    GetCaveDefenderList(now_cave_id);
}

// GetCrystalCave also sets occupy_cave_id back to 0, which lets the player deploy to a cave again.
void AllianceCrystalManager::LeavePosition() {
    my_deploy_array.clear();
    GetCrystalCave(false);
    ZelCmn::SendMessage(PrefabName::AllianceCaveDefenderWin, "DismissPanel");
}

}  // namespace ostrevan
