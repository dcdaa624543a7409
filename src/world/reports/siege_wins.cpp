/*
 * Serves both sides of a siege. The besieged lord's window reads MarchManager::Besieged_Info
 * afresh in each step that needs the enemy, and leads to the enemy's troops, a counterattack, help
 * from others or the map. The besieger's window works from the static siege_data, which must be
 * set before InitialData, and computes the plunder from the time elapsed rather than from a
 * reported amount. Recalling the army takes a confirmation first.
 */
#include "world/reports/siege_wins.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "foundation/widgets/countdown_label.h"
#include "tables/rule_tables.h"
#include "tables/server_tables.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/march_manager.h"
#include "world/reports/assist_wins.h"
#include "world/reports/battle_report.h"

namespace ostrevan {
namespace {

// Of each resource. Nothing while the server has named no time unit.
uint64_t PlunderIn(int64_t seconds, const SelfOccupy& siege) {
    const uint32_t time_unit = MarchManager::instance().siege_time_unit;
    if (time_unit == 0 || seconds <= 0) return 0;
    // Multiplying first keeps the part of a time unit: at 100 per 60 seconds, 90 seconds give 9000
    // / 60 = 150, where dividing first would give 100.
    return siege.nFoodProduce7 * static_cast<uint64_t>(seconds) / time_unit;
}

}  // namespace

COMPONENT(BesiegedWarnWin);
COMPONENT(SiegeDetailWin);

void BesiegedWarnWin::InitialData() {
    const MarchManager& marches = MarchManager::instance();
    help_label->SetText(Text(MB_TEXT::PEACE_SHIELD_REMOVE_SIEGE));
    debuff_label->SetText(Text(MB_TEXT::RES_DECREASE_UNDER_SIEGE, ToPercent(CommonMB::SiegeDebuff)));
    assistant_btn->Show(marches.GetRecievedAssist() != 0);

    const BesiegedInfo& enemy = marches.Besieged_Info;
    // With no enemy known, the general texts and the assistant button are set already, and the
    // enemy's labels are left alone.
    if (enemy.EnemyID == 0) return;
    name_label->SetText(NameWithAlliance(enemy.EnemyName, enemy.GuildName));
    force_label->SetText(ZelCmn::GetNumStr(enemy.ArmyForce));
    coords_label->SetText(CoordinatesText(enemy.PosX, enemy.PosY));
}

void BesiegedWarnWin::CheckArmyDetail() {
    MarchManager::instance().ReqSiegeArmyInfo(CommonData::player_online_info.AccountID, /*self=*/false);
}

void BesiegedWarnWin::BeatBack() {
    const BesiegedInfo& enemy = MarchManager::instance().Besieged_Info;
    if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialBeatBackSiegeData(enemy.PosX, enemy.PosY, COMBAT_TYPE::combat_type_counter);
    }
}

void BesiegedWarnWin::ShoweAssistantWin() { AssistCounterSiegeWin::OpenWindow(); }

void BesiegedWarnWin::LocatePlayer() {
    const BesiegedInfo& enemy = MarchManager::instance().Besieged_Info;
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(enemy.PosX), static_cast<int32_t>(enemy.PosY));
    ZelCmn::SendMessage(PrefabName::FavoriteWin, "DismissPanel");
    DismissPanel();
}

void SiegeDetailWin::InitialData(std::span<const ArmyDeploy> army_array) {
    constexpr int64_t kHour = 3600;
    const int32_t left = SecondsUntil(siege_data.nLeftTime11);
    // Elapsed time is the total less what is left: 7200 - 1800 gives 5400 seconds. In 64 signed
    // bits a remainder above the total turns negative, which PlunderIn answers with 0.
    const std::string plunder = ZelCmn::GetNumStr(PlunderIn(int64_t{siege_data.nTotalTime12} - left, siege_data));
    // One production figure serves all four resources.
    for (Label* label : {food_label.get(), wood_label.get(), ore_label.get(), gold_label.get()})
        label->SetText(plunder);
    speed_label->SetText(Text(MB_TEXT::EACH_RESOURCE_LOOT_SPEED, ZelCmn::GetNumStr(PlunderIn(kHour, siege_data)),
                              ZelCmn::GetSmpTimeStrFromSec(left)));
    position_obj->SetArmy(army_array);
}

void SiegeDetailWin::RecallTroops() {
    const int32_t price = ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM);
    // The id is copied into the check, so it keeps asking about this siege even if siege_data is
    // set for another.
    Confirm(
        this, Text(MB_TEXT::SURE_RECALL_TROOPS, price), [this] { SureRecallTroops(); },
        [besieged = siege_data.nCharID1] { return MarchManager::instance().SiegeMap.contains(besieged); });
}

void SiegeDetailWin::SureRecallTroops() {
    // It closes when the realm has called them back.
    MarchManager::instance().RecallSiegeArmy(siege_data.nCharID1);
}

}  // namespace ostrevan
