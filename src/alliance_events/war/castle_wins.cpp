#include "alliance_events/war/castle_wins.h"

#include <fmt/format.h>

#include "alliance_events/war/alliance_war_manager.h"
#include "engine/clock.h"
#include "foundation/popups.h"
#include "tables/alliance_event_tables.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

constexpr uint32_t kNoPosition = 0;

}  // namespace

COMPONENT(AllianceWarCastleNpcWin);
COMPONENT(AllianceWarDefendWin);

void WarCastleWindow::ShowCastle(uint32_t x, uint32_t y, uint32_t number, uint32_t area_class, bool is_main) {
    const std::string caption = fmt::format("{} (#{})", CastleKindText(is_main), number);
    city_label->SetText(caption);
    picture->SetSprite(CastleSprite(is_main));
    production_label->SetText(ProductionText(area_class, is_main));
    ShowTile(x, y, caption);
}

// At the war's end the realm turns every march to a castle away, and answers for the castles no longer.
void WarCastleWindow::FollowWarEnd(std::function<void()> at_end) {
    at_end_ = std::move(at_end);
    if (ended_) return ShowWarEnded();
    AllianceWarManager& war = AllianceWarManager::instance();
    // An end that has passed may be that of an earlier war, or of none asked for.
    war.IsRunning() ? CountDownToEnd() : war.AskWarEnd(object());
}

void WarCastleWindow::FollowEventEnd() {
    if (ended_) return;
    AllianceWarManager::instance().IsRunning() ? CountDownToEnd() : ShowWarEnded();
}

void WarCastleWindow::CountDownToEnd() {
    StopRoutine("war_end");
    StartRoutine("war_end",
                 CountDown(
                     AllianceWarManager::instance().endtime, {}, [this] { ShowWarEnded(); }, CountdownEnd::kAtZero));
}

void WarCastleWindow::ShowWarEnded() {
    ended_ = true;
    StopRoutine("war_end");
    attack_btn->Show(false);
    // Neither is earned nor marched to any more.
    production_obj->Show(false);
    HideMarchTime();
    // Or the player would wonder where Defend and the award have gone.
    ended_label->SetText(Text(MB_TEXT::CHAMPION_EVENT_END));
    ended_label->Show();
    // What was opened from the window's controls goes with them.
    CloseDeploymentAtEnd();
    WithdrawConfirm(this);
    // Copied, since what it does may fill the window again.
    if (const std::function<void()> at_end = at_end_) at_end();
}

void WarCastleWindow::AttackTarget() {
    DeployThenClose([x = tile_x, y = tile_y](SoldierDeployWin& window) {
        window.InitialAllianceWarData(kNoPosition, x, y, COMBAT_TYPE::combat_type_guild_war);
    });
}

void AllianceWarDefendWin::InitialData(const STC_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T& castle) {
    const bool is_main = castle.bIsMain9 == 1;
    const bool own = IsOwnAlliance(castle.nGuildID5);
    ShowCastle(castle.nPosX2, castle.nPosY3, castle.nNumber10, castle.nClass8, is_main);
    attack_btn->Show(is_main && !own);
    recall_obj->Show(is_main && own && AllianceWarManager::instance().occupy_this_castle);
    alliance_label->SetLiteral(castle.szGuildName7);
    alliance_label->SetColor(own ? Ink::kGood : Ink::kBad);
    award_obj->Show(true);
    reward_time_label->Start(award_.Until(Clock::Now() + castle.nAwardLeftTime4, [this] {
        AllianceWarManager::instance().RefreshCityDefenderList(tile_x, tile_y);
    }));
    may_defend_ = own || !is_main;
    ShowDefenders(may_defend_);
    // Nothing more is awarded, and the realm answers for the castle no longer: the window stays for a last look.
    FollowWarEnd([this] {
        may_defend_ = false;
        ShowDefenders(false);
        recall_obj->Show(false);
        reward_time_label->Stop();
        award_obj->Show(false);
    });
}

void AllianceWarDefendWin::TroopsSentHome(uint32_t x, uint32_t y) {
    if (x != tile_x || y != tile_y) return;
    AllianceWarManager& war = AllianceWarManager::instance();
    war.ForgetOwnDefender();
    recall_obj->Show(false);
    // Whether to call them back, or to move them, is no longer his to answer.
    WithdrawConfirm(this);
    ShowDefenders(may_defend_);
    // While the war runs, somebody has beaten them out, or the area has been lost: the list shows who holds it now.
    // After its end the realm answers for the castle no longer.
    if (war.endtime > Clock::Now()) war.RefreshCityDefenderList(tile_x, tile_y);
}

void AllianceWarDefendWin::ShowDefenders(bool may_defend) {
    std::map<uint32_t, DefenderList::Defender> defenders;
    for (const auto& [position, lord] : AllianceWarManager::instance().CityDefenderMap) {
        if (lord.nCharID1 != 0)
            defenders[position] = {lord.szName3, lord.nHeadID4, lord.nArmyForce6, lord.nAddedScore7};
    }
    const DefenderList::Action look = [this](uint32_t position) {
        AllianceWarManager::instance().GetDefenderDeploy(position, tile_x, tile_y);
    };
    const DefenderList::Action defend = [this](uint32_t position) { DefendArmy(position); };
    // The realm shows no defender's army once the war is over: the last look names who held the castle, no more.
    defender_list->InitialData(defenders, war_ended() ? nullptr : look, may_defend ? defend : nullptr);
}

void AllianceWarDefendWin::DefendArmy(uint32_t position) {
    if (AllianceWarManager::instance().occupy_this_castle) {
        Confirm(this, Text(MB_TEXT::GUILDWAR_SURE_MOVE_POS),
                [this, position] { AllianceWarManager::instance().ChangeDefenderPos(tile_x, tile_y, position); });
    } else if (auto* window = OpenDeployment()) {
        window->InitialAllianceWarData(position, tile_x, tile_y, COMBAT_TYPE::combat_type_guild_war_defend);
    }
}

void AllianceWarDefendWin::RecallArmy() {
    Confirm(this, Text(MB_TEXT::SURE_ALLIANCE_CRYSTAL_RECALL),
            [this] { MarchManager::instance().RecallAllianceWarDefendToops(tile_x, tile_y); });
}

void AllianceWarCastleNpcWin::InitialData(const STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T& castle,
                                          std::span<const CombatArmyUnit> army) {
    ShowCastle(castle.nPosX2, castle.nPosY3, castle.nNumber7, castle.nClass4, true);
    force_label->SetText(ZelCmn::GetNumStr(castle.nArmyForce8) + "/" + ZelCmn::GetNumStr(castle.nTotalArmyForce9));
    force_slider->SetRatio(castle.nArmyForce8, castle.nTotalArmyForce9);
    troops_obj->SetArmy(army, ZelCmn::GetAllianceWarMainCastleInfo(castle.nLevel5).ArmyLevelNumStr);
    FollowWarEnd();
}

}  // namespace ostrevan
