#include "alliance_events/war/alliance_war_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "alliance_events/war/alliance_war_battlefield.h"
#include "alliance_events/war/castle_wins.h"
#include "alliance_events/war/war_info_wins.h"
#include "city/building_manager.h"
#include "connection/requests.h"
#include "engine/clock.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/marches/march_detail_win.h"

namespace ostrevan {
namespace {

// An asker that has closed, or that the player can no longer see (the city's button on the map), hears no more.
bool StillThere(const Handle<Object>& asker) { return asker && asker.get()->ActiveInScene(); }

int32_t Period(uint32_t seconds) { return static_cast<int32_t>(std::min<uint32_t>(seconds, INT32_MAX - 1)); }

// A castle that the server does not answer for is gone from the map, with the war as a rule: its windows close, the
// player is told, and the map is asked for again.
bool CastleIsGone(GUILD_WAR_RST result) {
    if (result == GUILD_WAR_RST::RST_OK) return false;
    ZelCmn::SendMessage(PrefabName::AllianceWarDefendWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::AllianceWarCastleNpcWin, "DismissPanel");
    Refused(result, {{GUILD_WAR_RST::RST_ACTIVITY_CLOSED, Refusal::Gone}},
            {.ask_again = [] { TiledStorgeCacheData::instance().GPSRefreshAllUnit(); }});
    return true;
}

}  // namespace

void AllianceWarManager::GetStatus(Object* asker) { AskStatus(asker, true); }

void AllianceWarManager::AskWarEnd(Object& asker) { AskStatus(&asker, false); }

void AllianceWarManager::AskStatus(Object* asker, bool leads) {
    if (!RankEvent::GetStatus()) return;
    const uint32_t number = ++status_asks_made_;
    status_asks_.push_back({asker, leads, LoadingManager::instance().GiveUps(), number});
    After(static_cast<float>(LoadingManager::TimeOut), [this, number] { StatusNeverCame(number); });
}

// The realm answers in order, and its reply does not say which ask it answers: an ask is known to be lost only by the
// time it has waited. One still waiting then is given up on, as the loading wait gives up on its request, so that the
// next reply goes to an ask that is still waiting for one.
void AllianceWarManager::StatusNeverCame(uint32_t number) {
    const auto ask = std::ranges::find(status_asks_, number, &StatusAsk::number);
    if (ask == status_asks_.end()) return;
    // Told already by the loading wait's own time-out, or by the fall of the link; or the asker has gone.
    const bool told = ask->give_ups != LoadingManager::instance().GiveUps() || !StillThere(ask->asker);
    // While the wait still shows for the status, restarted since the ask, the player waits for the answer still: the
    // ask is kept for it, and goes when the wait gives up, which tells.
    const LoadingManager& wait = LoadingManager::instance();
    const bool wait_tells =
        wait.IsShown() &&
        std::ranges::find(wait.Awaited(), GAME_MSG::GAMECMD_GUILD_WAR_GET_STATUS) != wait.Awaited().end();
    if (!told && wait_tells) {
        After(1.f, [this, number] { StatusNeverCame(number); });
        return;
    }
    status_asks_.erase(ask);
    if (!told) Warn(MB_TEXT::NET_REQ_TIMEOUT);
}

// The reply is the oldest ask's that has not been given up on. An ask given up on may still be answered late: the
// next ask then takes that reply, which tells the same, and its own reply finds none waiting and leads nowhere, as a
// reply should that the player was told had not come.
std::optional<AllianceWarManager::StatusAsk> AllianceWarManager::NextStatusAsk() {
    const uint32_t give_ups = LoadingManager::instance().GiveUps();
    while (!status_asks_.empty() && status_asks_.front().give_ups != give_ups) status_asks_.pop_front();
    if (status_asks_.empty()) return std::nullopt;
    const StatusAsk ask = status_asks_.front();
    status_asks_.pop_front();
    return ask;
}

void AllianceWarManager::GetStatusRst(const STC_GAMECMD_GUILD_WAR_GET_STATUS_T& reply) {
    const std::optional<StatusAsk> ask = NextStatusAsk();
    // Whoever asked has gone, or nobody waits for it: the reply opens nothing and tells nothing over what the player
    // has turned to, though what it tells of the war is kept.
    const bool heard = ask && StillThere(ask->asker);
    const bool leads = heard && ask->leads;
    if (reply.nRst1 != 0) {
        // A castle's window keeps what it shows when refused.
        if (leads) Refused(reply.nRst1);
        return;
    }
    // The castles' windows follow the end from here.
    SetStatus(reply.nScore2, reply.nLeftTime3);
    medal_refresh_time = Period(reply.nAddScoreTime6);
    roundendtime = Clock::Now() + reply.nRoundLeftTime4;

    const bool runs = reply.nLeftTime3 != 0;
    // Only the battlefield shows the medals, and only an ask that leads opens it.
    if (leads) BuildingManager::instance().OpenAllianceWarMedalRefresh(Period(reply.nAddScoreLeftTime5));
    BuildingManager::instance().ShowAllianceWarBtn(runs);
    if (!runs) {
        AllianceWarBattlefield::CloseAll();
        if (!leads) return;
        if (reply.bFirstOpen7 == 1) return Warn(MB_TEXT::EVENT_NOT_START);
        AllianceWarRankWin::OpenWindow();
    } else if (auto* battlefield = AllianceWarBattlefield::Find()) {
        battlefield->InitiaArealData();
    } else if (leads) {
        AllianceWarBattlefield::OpenWindow();
    }
}

void AllianceWarManager::GetAllianceWarMedal() { SendRequest(CTS_GAMECMD_GUILD_WAR_GET_SCORE_T{}); }

void AllianceWarManager::GetAllianceWarMedalRst(const STC_GAMECMD_GUILD_WAR_GET_SCORE_T& reply) {
    // Asked by the city's timer: only the battlefield shows the medals.
    if (Refused(reply.nRst1, {}, {.shown_in = {PrefabName::AllianceWarBattlefield}})) return;
    if (reply.bEventOpen3 != 1) return BuildingManager::instance().CloseAllianceWarMedalRefresh();
    score = reply.nScore2;
    ZelCmn::SendMessage(AllianceWarBattlefield::kPath, "RefreshMedal");
}

void AllianceWarManager::AreaChangeNoticeAll() {
    if (AllianceWarBattlefield::Find()) GetMapData(false);
}

void AllianceWarManager::GetMapData(bool loading) {
    const CTS_GAMECMD_GUILD_WAR_GET_MAP_T request;
    loading ? SendAndAwait(request) : SendRequest(request);
}

void AllianceWarManager::GetMapDataRst(const WarAreaList& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::AllianceWarBattlefield}})) return;
    AreaList = reply.units;
    AreaRowNum = static_cast<uint32_t>(std::sqrt(static_cast<float>(AreaList.size())));
    ZelCmn::SendMessage(AllianceWarBattlefield::kPath, "InitiaArealData");
}

void AllianceWarManager::GetAreaCityInfo(uint32_t row, uint32_t col) {
    SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_AREA_T{.nRow3 = row, .nCol4 = col});
}

void AllianceWarManager::GetAreaCityInfoRst(const WarCastleList& reply) {
    // The war ended as the area was tapped: the status closes the battlefield.
    if (Refused(reply.head.nRst1, {{GUILD_WAR_RST::RST_ACTIVITY_CLOSED, Refusal::Gone}}, {.ask_again = [this] {
                    auto* battlefield = AllianceWarBattlefield::Find();
                    GetStatus(battlefield ? &battlefield->object() : nullptr);
                }})) {
        return;
    }
    AreaCityList = reply.units;
    if (auto* area = AllianceWarAreaWin::OpenWindow()) area->InitialData();
}

bool AllianceWarManager::GetCityDefenderList(uint32_t posx, uint32_t posy) {
    const bool sent = SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T{.nPosX3 = posx, .nPosY4 = posy});
    if (sent) open_defend_win = true;
    return sent;
}

bool AllianceWarManager::RefreshCityDefenderList(uint32_t posx, uint32_t posy) {
    const bool sent = GetCityDefenderList(posx, posy);
    open_defend_win = false;
    return sent;
}

void AllianceWarManager::AskDefendersAgain(uint32_t posx, uint32_t posy, MB_TEXT why, bool open_window) {
    // Told with the list that this asks for, and with no other.
    const bool sent = open_window ? GetCityDefenderList(posx, posy) : RefreshCityDefenderList(posx, posy);
    if (sent) told_with_list_ = why;
}

void AllianceWarManager::TroopsSentHome(uint32_t x, uint32_t y) {
    if (auto* defence = AllianceWarDefendWin::Find()) defence->TroopsSentHome(x, y);
}

void AllianceWarManager::ForgetOwnDefender() {
    std::erase_if(CityDefenderMap,
                  [](const auto& entry) { return entry.second.nCharID1 == CommonData::player_online_info.AccountID; });
    occupy_this_castle = false;
}

void AllianceWarManager::GetCityDefenderListRst(const WarDefenderList& reply) {
    const auto& castle = reply.head;
    std::optional<MB_TEXT> why = std::exchange(told_with_list_, std::nullopt);
    const bool move_refused = std::exchange(move_refused_, false);
    if (CastleIsGone(castle.nRst1)) return;
    ShowDefenders(reply);
    if (move_refused && !occupy_this_castle) why = MB_TEXT::WAR_TROOPS_ALREADY_LEFT;
    if (why) Prompt(*why);
}

void AllianceWarManager::ShowDefenders(const WarDefenderList& reply) {
    const auto& castle = reply.head;
    CityDefenderMap.clear();
    occupy_this_castle = false;
    for (const GuildWarCityDefender& defender : reply.units) {
        if (defender.nCharID1 == CommonData::player_online_info.AccountID) occupy_this_castle = true;
        CityDefenderMap[defender.nPosition5] = defender;
    }
    if (castle.bIsMain9 == 1 && reply.units.empty()) {
        ZelCmn::SendMessage(AllianceWarDefendWin::kPath, "DismissPanel");
        return GetCastleNPC(castle.nPosX2, castle.nPosY3);
    }
    if (auto* defence = open_defend_win ? AllianceWarDefendWin::OpenWindow() : AllianceWarDefendWin::Find()) {
        defence->InitialData(castle);
    }
}

void AllianceWarManager::GetDefenderDeploy(uint32_t position, uint32_t posx, uint32_t posy) {
    if (SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T{.nPosX3 = posx, .nPosY4 = posy, .nPosition5 = position})) {
        defender_castle_ = {posx, posy};
    }
}

void AllianceWarManager::GetDefenderDeployRst(const WarDefenderArmy& reply) {
    // The defender has left the castle as he was tapped, or the war is over: the castle's list shows which. A refusal
    // names no castle, so the one tapped is asked for.
    if (reply.head.nRst1 != GUILD_WAR_RST::RST_OK) {
        const bool left = reply.head.nRst1 == GUILD_WAR_RST::RST_ACTIVITY_CLOSED;
        return AskDefendersAgain(defender_castle_.x, defender_castle_.y,
                                 left ? MB_TEXT::DEFENDER_PLACE_TAKEN : MB_TEXT::REFUSED_NOW);
    }
    MarchDetailWin::combat_type = COMBAT_TYPE::combat_type_guild_war_defend;
    MarchDetailWin::posx = reply.head.nPosX2;
    MarchDetailWin::posy = reply.head.nPosY3;
    if (auto* detail = MarchDetailWin::OpenWindow()) detail->InitialData(reply.units);
}

void AllianceWarManager::GetCastleNPC(uint32_t PosX, uint32_t PosY) {
    if (SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T{.nPosX3 = PosX, .nPosY4 = PosY})) {
        garrison_castle_ = {PosX, PosY};
    }
}

void AllianceWarManager::GetCastleNPCRst(const WarGarrison& reply) {
    // Lords have taken the castle from its garrison since the map was drawn: its defenders are shown instead.
    if (reply.head.nRst1 == GUILD_WAR_RST::RST_CASTLE_TAKEN) {
        ZelCmn::SendMessage(AllianceWarCastleNpcWin::kPath, "DismissPanel");
        TiledStorgeCacheData::instance().GPSRefreshAllUnit();
        return AskDefendersAgain(garrison_castle_.x, garrison_castle_.y, MB_TEXT::WAR_CASTLE_TAKEN_FROM_GARRISON, true);
    }
    if (CastleIsGone(reply.head.nRst1) || reply.head.bIsMain6 != 1) return;
    if (auto* garrison = AllianceWarCastleNpcWin::OpenWindow()) garrison->InitialData(reply.head, reply.units);
}

void AllianceWarManager::ChangeDefenderPos(uint32_t PosX, uint32_t PosY, uint32_t NewPos) {
    SendAndAwait(CTS_GAMECMD_GUILD_WAR_CHANGE_POSITION_T{.nPosX3 = PosX, .nPosY4 = PosY, .nPosition5 = NewPos});
}

// A refusal means that the list was out of date, so either way it is asked again.
void AllianceWarManager::ChangeDefenderPosRst(const STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T& reply) {
    using enum STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T::enum_rst;
    if (reply.nRst1 == RST_OK) {
        RefreshCityDefenderList(reply.nPosX2, reply.nPosY3);
        return;
    }
    const MB_TEXT why = reply.nRst1 == INVALID_POSITION ? MB_TEXT::DEFENDER_PLACE_TAKEN : MB_TEXT::REFUSED_NOW;
    AskDefendersAgain(reply.nPosX2, reply.nPosY3, why);
    move_refused_ = told_with_list_.has_value();
}

void AllianceWarManager::GetAllianceWarQuest() { SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_QUEST_T{}); }

void AllianceWarManager::GetAllianceWarQuestRst(const WarQuestList& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::AllianceWarBattlefield}})) return;
    QuestStatusMap.clear();
    for (const GuildWarQuest& quest : reply.units) QuestStatusMap[quest.nClass1] = quest;
}

GuildWarQuest AllianceWarManager::GetQuestStatus(uint32_t star) const {
    const auto quest = QuestStatusMap.find(star);
    return quest == QuestStatusMap.end() ? GuildWarQuest{} : quest->second;
}

void AllianceWarManager::GetFinishQuestArea() { SendAndAwait(CTS_GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG_T{}); }

void AllianceWarManager::GetFinishQuestAreaRst(const WarQuestAreaList& reply) {
    // Asked as the battlefield opens and as a round ends.
    if (Refused(reply.head.nRst1, {},
                {.shown_in = {PrefabName::AllianceWarBattlefield, PrefabName::AllianceWarQuestWin}})) {
        return;
    }
    QuestFinishAreaList = reply.units;
    ZelCmn::SendMessage(AllianceWarBattlefield::kPath, "RereshQuestFinishData");
    ZelCmn::SendMessage(AllianceWarQuestWin::kPath, "InitialData");
}

}  // namespace ostrevan
