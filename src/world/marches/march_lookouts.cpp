// How MarchManager asks for the troops that only the server knows, and shows them.

#include <functional>

#include "connection/requests.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/marches/march_detail_win.h"
#include "world/reports/assist_wins.h"
#include "world/reports/detect_result_win.h"
#include "world/reports/enemy_troop_win.h"
#include "world/reports/siege_wins.h"

namespace ostrevan {
namespace {

// A city that moved, or a tile emptied, since the map was drawn: the map around is asked again.
bool ScoutRefused(SCOUT_RST result) {
    return Refused(result,
                   {{SCOUT_RST::OBJ_CANNOT_SCOUT, MB_TEXT::CAN_NOT_DETECT},
                    {SCOUT_RST::GOLD_NOT_ENOUGH, MB_TEXT::GOLD_NOT_ENOUGH},
                    {SCOUT_RST::OBJ_NOT_EXIST, MB_TEXT::TARGET_NOT_EXIST, Refusal::Gone}},
                   {.ask_again = [] { TiledStorgeCacheData::instance().GPSRefreshAllUnit(); }});
}

template <class Report, class Fill>
void ShowScoutReport(const Report& report, Fill fill) {
    // A refused scout returns here, before any gold is taken off.
    if (ScoutRefused(report.head.nRst1)) return;
    // The gold falls by what the reply says was charged, whether or not the window opens. The fill
    // argument then picks the DetectResultWin method that suits the target, so the three kinds of
    // report share everything else.
    PlayerInfoManager::instance().SubRes(RESOURCE_TYPE::GOLD, report.head.nGoldCost2);
    if (auto* window = DetectResultWin::OpenWindow()) (window->*fill)(report.head, report.units);
}

// What the realm answers for troops that have arrived, come home or left.
constexpr int32_t kNoSuchArmy = -1;

bool ArmyRefused(int32_t result, const std::function<void()>& ask_again) {
    return Refused(result, {{kNoSuchArmy, Refusal::Gone}}, {.ask_again = ask_again});
}

// Null when the reply is a refusal, which says so and asks again where the troops are.
template <class Win, class Reply>
Win* ShowArmy(const Reply& reply, const std::function<void()>& ask_again) {
    // Tested before OpenWindow, so a refusal does not leave an empty window on the screen.
    if (ArmyRefused(reply.head.nRst1, ask_again)) return nullptr;
    Win* window = Win::OpenWindow();
    // The window may be null here as well, so a caller that uses the result has to test it.
    if (window) window->InitialData(reply.units);
    return window;
}

}  // namespace

// The lookouts come in pairs: this half only sends, and the half ending in Rst takes the reply.
// What the second half needs must be in the reply, on the manager or in the window's statics.
void MarchManager::DetectPlayer(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_SCOUT_PLAYER_T{.nPosX3 = x, .nPosY4 = y});
}

void MarchManager::DetectPlayerRst(const CityScoutReport& report) {
    ShowScoutReport(report, &DetectResultWin::InitialPlayerData);
}

void MarchManager::DetectWorldRes(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_SCOUT_WORLDRES_T{.nPosX3 = x, .nPosY4 = y});
}

void MarchManager::DetectWorldResRst(const ResourceScoutReport& report) {
    ShowScoutReport(report, &DetectResultWin::InitialResData);
}

void MarchManager::DetectCrystalMine(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_SCOUT_DIAMOND_ORE_T{.nPosX3 = x, .nPosY4 = y});
}

void MarchManager::DetectCrystalMineRst(const MineScoutReport& report) {
    ShowScoutReport(report, &DetectResultWin::InitialCrystalData);
}

void MarchManager::ReqMarchArmyInfo(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T{.nEventID3 = event_id});
}

void MarchManager::ReqMarchArmyInfoRst(const MarchArmy& reply) {
    // The id comes from the reply, not from memory of the request, and is set only on a window
    // that did open. The window's Recall button sends this id.
    if (auto* window = ShowArmy<MarchDetailWin>(reply, [this] { AskForTheMarches(); }))
        window->now_event_id = reply.head.nEventID2;
}

// The kind goes to the server only. The reply does not pass it on to the window, so
// MarchDetailWin's statics must describe this army before the reply arrives.
void MarchManager::ReqCollectArmyInfo(uint32_t x, uint32_t y, COMBAT_TYPE combat_type) {
    SendAndAwait(CTS_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T{.nPosX3 = x, .nPosY4 = y, .nCombatType5 = combat_type});
}

void MarchManager::ReqCollectArmyInfoRst(const CollectArmy& reply) {
    ShowArmy<MarchDetailWin>(reply, [this] { AskForTheMarches(); });
}

void MarchManager::ReqAssistArmyInfo(uint64_t account_id, uint32_t id) {
    SendAndAwait(CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY_T{.nObjID3 = account_id, .nID4 = id});
}

void MarchManager::ReqAssistArmyInfoRst(const AssistArmy& reply) {
    // Only the units are handed over, so here too the statics must already say that this is a
    // reinforcement.
    ShowArmy<MarchDetailWin>(reply, [this] { AskForTheMarches(); });
}

void MarchManager::ReqReceiveAssistArmyInfo(uint64_t account_id, uint32_t id) {
    SendAndAwait(CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY_T{.nDefenderID3 = account_id, .nID4 = id});
}

void MarchManager::ReqReceiveAssistArmyInfoRst(const AssistArmy& reply) {
    // Troops that came to help the player open in a window of their own, apart from the ones the
    // player sent out.
    ShowArmy<AssistTroopDetailWin>(reply, [this] { AskForTheMarches(); });
}

void MarchManager::ReqSiegeArmyInfo(uint64_t char_id, bool self) {
    // Set before the request goes out, because the reply handler picks its window by this flag
    // alone.
    self_siege_deploy = self;
    SendAndAwait(CTS_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T{.nObjID3 = char_id});
}

void MarchManager::ReqSiegeArmyInfoRst(const SiegeArmy& reply) {
    if (self_siege_deploy) {
        ShowArmy<SiegeDetailWin>(reply, [this] { AskForTheMarches(); });
    } else {
        // Both statics may still describe the last army shown, so they are set before InitialData
        // reads them. With combat_type_occupy the window takes the siege caption and shows what
        // the army can carry.
        MarchDetailWin::march_type = {};
        MarchDetailWin::combat_type = COMBAT_TYPE::combat_type_occupy;
        ShowArmy<MarchDetailWin>(reply, [this] { AskForTheMarches(); });
    }
}

void MarchManager::GetEnemyTroops(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH_T{.nEventID3 = event_id});
}

void MarchManager::GetEnemyTroopsRst(const MarchArmy& reply) {
    // The reply has the same type as for the player's own march, but the event id is not handed on
    // to this window.
    ShowArmy<EnemyTroopWin>(reply, [this] { AskForTheMarches(); });
}

}  // namespace ostrevan
