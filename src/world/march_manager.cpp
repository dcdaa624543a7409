// The lists. The other operations are in marches/.

#include "world/march_manager.h"

#include <algorithm>
#include <iterator>

#include "city/building_manager.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "troops/soldier_manager.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/marches/march_detail_win.h"
#include "world/marches/march_warnings.h"

namespace ostrevan {
namespace {

using enum COMBAT_TYPE;

// The lists of marches are asked at login, after a reconnect, and as marches start, arrive and return: a refusal is
// said only while one of `windows` lists them. False for a refusal.
bool Listed(int32_t result, std::initializer_list<const char*> windows) {
    return !Refused(result, {}, {.shown_in = {windows.begin(), windows.end()}});
}

// The same, for a list that the army window shows: `answered` remembers whether the last answer came, since a refusal
// that no window saw leaves the list empty, and the window asks again as it opens.
bool Listed(int32_t result, bool& answered, std::initializer_list<const char*> windows) {
    // Overwritten by each answer, so a refusal after an earlier success marks the list as
    // unanswered again.
    answered = Listed(result, windows);
    return answered;
}

constexpr uint32_t kMinute = 60;

uint32_t Now() { return static_cast<uint32_t>(DataConvert::DateTimeToInt()); }

// Turns seconds left into an end time, which stays right however long the record is kept. The sum
// is made in 64 bits and capped, so a huge wait ends at UINT32_MAX instead of wrapping round to a
// time long past.
uint32_t EndTime(uint32_t seconds_left) {
    return static_cast<uint32_t>(std::min<int64_t>(int64_t{Now()} + seconds_left, UINT32_MAX));
}

// The window reads the lists again when it gets this, so send it after a list has changed, not
// before.
void Refill(const char* window) { ZelCmn::SendMessage(window, "InitialData"); }

// Sets or clears the map's mark for a stay. Two kinds have one, mines and resource tiles; a stay
// of another kind, such as a station in the alliance war, passes through without effect.
void MarkTile(const CollectMarchStatus& stay, bool held) {
    const auto x = static_cast<int32_t>(stay.nPosX4);
    const auto y = static_cast<int32_t>(stay.nPosY5);
    if (stay.nCombatType11 == combat_type_diamond_ore)
        TiledStorgeCacheData::instance().RefreshOtherTileOccupy(x, y, held);
    if (stay.nCombatType11 == combat_type_worldres) TiledStorgeCacheData::instance().RefreshWorldRes(x, y, held);
}

void MarkCity(uint32_t x, uint32_t y, bool besieged) {
    TiledStorgeCacheData::instance().RefreshSiegeCity(static_cast<int32_t>(x), static_cast<int32_t>(y), besieged);
}

// Counts only armies on their way out in MarchMap; those already gathering, stationed or besieging
// are in other maps.
uint32_t CountMarches(const MarchManager& marches, COMBAT_TYPE type) {
    const auto is_meant = [type](const auto& entry) { return entry.second.nCombatType2 == type; };
    return static_cast<uint32_t>(std::ranges::count_if(marches.MarchMap, is_meant));
}

}  // namespace

bool IsMarch(COMBAT_TYPE type) {
    switch (type) {
        case combat_type_pvp:
        case combat_type_occupy:
        case combat_type_worldres:
        case combat_type_cup_war:
        case combat_type_diamond_ore:
        case combat_type_assist_defender:
        case combat_type_rescue:
        case combat_type_world_boss:
        case combat_type_call_boss:
        case combat_type_world_monster:
        case combat_type_black_knight_city:
        case combat_type_black_knight_castle:
        case combat_type_guild_war:
        case combat_type_guild_war_defend: return true;
        // A kind added to the enum counts as no march until it is listed above, and the default
        // keeps the compiler quiet about it.
        default: return false;
    }
}

COMPONENT(MarchManager);

void MarchManager::Start() {
    // What was asked over a lost link will never be answered: the march list tells what the realm made of it.
    std::ranges::move(pending_starts_, std::back_inserter(unsettled_starts_));
    // Moving the elements out leaves hollow entries in the deque, so it still has to be emptied.
    // The starts were appended, so any left unsettled by an earlier reconnect stay ahead of them.
    pending_starts_.clear();
    AskForEveryList();
    // Every warning pulses anew, as if the player had not looked at it yet.
    show_defense_ainim = show_siege_ainim = show_alliancewar_ainim = true;
}

void MarchManager::GetAtkWarSituation() { SendRequest(CTS_GAMECMD_GET_ATTACK_MARCH_STATUS_T{}); }

// A refusal leaves the old marches in place and only marks the list as unanswered. The steps after
// the first block run either way, so a refusal also ends the wait for a start.
void MarchManager::GetAtkWarSituationRst(const OwnMarchList& reply) {
    if (Listed(reply.head.nRst1, marches_answered_, {PrefabName::ArmyInfoWin, PrefabName::SoldierDeployWin})) {
        MarchMap.clear();
        // Taken by value because the reply is const and the time has to be rewritten before the
        // march is stored.
        for (AttackMarchStatus march : reply.units) {
            march.nMarchTime4 = EndTime(march.nMarchTime4);
            MarchMap[march.nEventID1] = march;
        }
        RefreshMarchWin();
        // Needs the new MarchMap, since the starts are judged by which marches it now holds.
        SettleStartsOverTheNewLink();
    }
    // Reads the flag and clears it in one step, so one start closes the deployment window once and
    // later lists leave it alone.
    if (std::exchange(refresh_march_ui, false)) {
        ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "DismissPanel");
        LoadingManager::instance().HideLoading();
    }
    RefreshMarchWarn();
}

void MarchManager::GetDefWarSituation() { SendRequest(CTS_GAMECMD_GET_DEFEND_MARCH_STATUS_T{}); }

void MarchManager::GetDefWarSituationRst(const IncomingMarchList& reply) {
    if (Listed(reply.head.nRst1, {PrefabName::DefenseWarnWin})) {
        const auto& player = CommonData::player_online_info;
        DefList.clear();
        for (const DefendMarchStatus& march : reply.units) {
            // An alliance ID of 0 means no alliance. Without that test, a player outside any
            // alliance would take every other such player for an ally, and their attacks would be
            // left out.
            const bool is_ally = player.AllianceID != 0 && march.nGuildID14 == player.AllianceID;
            if (is_ally || march.szName11 == player.CharName) continue;
            // emplace_back returns the stored copy, so the end time is written there and the reply
            // stays as it came.
            DefList.emplace_back(march).nMarchTime4 = EndTime(march.nMarchTime4);
        }
    }
    RefreshDefenseWarn();
    Refill(PrefabName::DefenseWarnWin);
}

void MarchManager::GetCollectSituation() { SendRequest(CTS_GAMECMD_GET_COLLECT_MARCH_STATUS_T{}); }

void MarchManager::GetCollectSituationRst(const CollectList& reply) {
    // Unlike most of the other lists, a refusal ends here: the old stays, their marks on the map
    // and the badge are left as they are.
    if (!Listed(reply.head.nRst1, stays_answered_, {PrefabName::ArmyInfoWin})) return;
    // The old marks are cleared before the new ones are set. The other way round, a tile held in
    // both lists would end up unmarked.
    for (const auto& [id, stay] : std::exchange(CollectMap, {})) MarkTile(stay, false);
    for (CollectMarchStatus stay : reply.units) {
        if (stay.nCombatType11 == combat_type_diamond_ore) {
            // For a mine, nTotalTime7 stops being a duration and becomes the time at which the
            // current minute of digging began. With a total of 600 and 430 left, 170 seconds have
            // passed, 50 of them in this minute, so it becomes now minus 50. This must come before
            // nLeftTime6 is turned into an end time below.
            stay.nTotalTime7 = Now() - (stay.nTotalTime7 - stay.nLeftTime6) % kMinute;
        }
        stay.nLeftTime6 = EndTime(stay.nLeftTime6);
        MarkTile(stay, true);
        CollectMap[stay.nEventID1] = stay;
    }
    RefreshMarchWin();
    RefreshMarchWarn();
}

void MarchManager::GetSentAssistSituation() { SendRequest(CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_T{}); }

void MarchManager::GetSentAssistSituationRst(const SentAssistList& reply) {
    if (Listed(reply.head.nRst1, sent_assists_answered_, {PrefabName::ArmyInfoWin})) {
        SentAssistMap.clear();
        // One lord can have several reinforcements from the player, so the account alone would not
        // do as a key.
        for (const SentAssistDefender& help : reply.units) SentAssistMap[AssistKey(help.nAccountID1, help.nID2)] = help;
        RefreshMarchWin();
    }
    RefreshMarchWarn();
}

void MarchManager::GetReceiveAssistSituation() { SendRequest(CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T{}); }

void MarchManager::GetReceiveAssistSituationRst(const ReceivedAssistReply& reply) {
    if (Listed(reply.head.nRst1,
               {PrefabName::AssistCounterSiegeWin, PrefabName::AssistWarnWin, PrefabName::BesiegedWarnWin})) {
        ReceivedAssistList = reply.units;
        // Changed in place, by reference; a copy in the loop would leave seconds left in the
        // stored list.
        for (ReceivedAssistDefender& help : ReceivedAssistList) help.nLeftTime6 = EndTime(help.nLeftTime6);
    }
    RefreshDefenseWarn();
    Refill(PrefabName::AssistCounterSiegeWin);
    Refill(PrefabName::AssistWarnWin);
    Refill(PrefabName::BesiegedWarnWin);
}

void MarchManager::GetSiegeSituation() { SendRequest(CTS_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T{}); }

void MarchManager::GetSiegeSituationRst(const SiegeList& reply) {
    if (Listed(reply.head.nRst1, sieges_answered_, {PrefabName::ArmyInfoWin})) {
        siege_time_unit = reply.head.nProduceTimeUnit2;
        // One that the list no longer holds was broken, by a rescue or a sally: its details close with it.
        while (!SiegeMap.empty()) {
            // Each pass takes the first entry afresh, because the calls below remove it and would
            // spoil an iterator. The key is copied for the same reason. The loop ends only if both
            // calls erase the siege they are given.
            const uint64_t besieged = SiegeMap.begin()->first;
            if (std::ranges::find(reply.units, besieged, &SelfOccupy::nCharID1) != reply.units.end()) {
                // Still held: only the entry and its mark go, and both come back from the new
                // record below, so open details are not closed.
                DropSiege(besieged);
            } else {
                EndSiege(besieged);
            }
        }
        for (SelfOccupy siege : reply.units) {
            siege.nLeftTime11 = EndTime(siege.nLeftTime11);
            MarkCity(siege.nPosX4, siege.nPosY5, true);
            SiegeMap[siege.nCharID1] = siege;
        }
        RefreshMarchWin();
    }
    RefreshMarchWarn();
}

void MarchManager::GetBesiegedSitutation() { SendRequest(CTS_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T{}); }

void MarchManager::GetBesiegedSitutationRst(const STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T& reply) {
    if (Listed(reply.nRst1, {PrefabName::BesiegedWarnWin, PrefabName::BattleLogWin})) {
        // Filled by position, so the order must match the fields of BesiegedInfo. The seconds left
        // become an end time like those in the lists.
        Besieged_Info = {
            reply.nOccupierID2,       reply.szName4, reply.nPosX5, reply.nPosY6, reply.nArmyForce7, reply.szGuildName9,
            EndTime(reply.LeftTime10)};
        // An occupier of 0 means that nobody besieges the city, and this takes the mark off.
        MarkOwnCity(reply.nOccupierID2 != 0);
        ZelCmn::SendMessage(PrefabName::BattleLogWin, "FollowSiege");
    }
    RefreshDefenseWarn();
}

void MarchManager::GetAllianceWarSituation() { SendRequest(CTS_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T{}); }

void MarchManager::GetAllianceWarSituationRst(const WarMarchList& reply) {
    if (Listed(reply.head.nRst1, {PrefabName::AllianceWarWarnWin})) {
        AllianceWarWarnList = reply.units;
        for (auto& march : AllianceWarWarnList) march.nMarchTime4 = EndTime(march.nMarchTime4);
        // Marches already in the area come first. The sort is stable, so within each group the
        // server's order is kept.
        std::ranges::stable_sort(AllianceWarWarnList, std::greater(), &GuildWarDefendMarchStatus::bIsInArea15);
    }
    RefreshDefenseWarn();
    ZelCmn::SendMessage(PrefabName::AllianceWarBattlefield, "CheckWarWarn");
    Refill(PrefabName::AllianceWarWarnWin);
}

void MarchManager::ForgetIncomingAttacks() {
    DefList.clear();
    RefreshDefenseWarn();
}

void MarchManager::PVPAttackNotify() {
    // The notice only tells that the list is stale; the attack itself appears in DefList when the
    // answer comes.
    GetDefWarSituation();
    show_defense_ainim = true;
}

void MarchManager::RecallArmyNotify(const STC_GAMECMD_RECALL_ARMY_NOTIFY_T& notice) {
    // Asks again for the one list that could hold the recalled army: alliance war, reinforcements,
    // or, for any other kind, the incoming attacks.
    switch (notice.nCombatType2) {
        case combat_type_guild_war: GetAllianceWarSituation(); break;
        case combat_type_assist_defender: GetReceiveAssistSituation(); break;
        default: GetDefWarSituation();
    }
}

void MarchManager::AllianceWarDefendChangeAutoReturn(const STC_GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER_T& notice) {
    const uint64_t me = CommonData::player_online_info.AccountID;
    // Nothing is asked when the player is one of the two named in the notice. For anyone else, the
    // change may have sent his stationed troops or marches home, so three lists are asked again.
    if (notice.nCharID1 == me || notice.nObjID2 == me) return;
    GetCollectSituation();
    GetAtkWarSituation();
    GetAllianceWarSituation();
}

void MarchManager::AllianceWarDefWarn() {
    show_alliancewar_ainim = true;
    GetAllianceWarSituation();
}

void MarchManager::AllianceWarRefreshWarSituation(const STC_GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS_T& notice) {
    if (notice.nObjID1 != CommonData::player_online_info.AccountID) GetAllianceWarSituation();
}

void MarchManager::RefreshMarchWarn() {
    const bool all_home = MarchMap.empty() && SiegeMap.empty() && CollectMap.empty() && SentAssistMap.empty();
    // The badge also stays lit with no army out, as long as there are wounded to treat.
    CityMenu::ShowBadge(MenuBadge::kArmy, !all_home || !SoldierManager::instance().HurtSoldierMap.empty());
}

void MarchManager::RefreshDefenseWarn() {
    // The warnings may not exist at the moment, and they are not created for this.
    if (auto* warnings = MarchWarnings::existing()) warnings->Refresh();
    // This only ever shows the button; an empty list leaves it as it was.
    if (!AllianceWarWarnList.empty()) BuildingManager::instance().ShowAllianceWarBtn(true);
}

void MarchManager::RefreshMarchWin() {
    Refill(PrefabName::SoldierDeployWin);
    Refill(PrefabName::ArmyInfoWin);
}

// CollectMap is keyed by event, so a tile has to be searched for one stay at a time.
uint64_t MarchManager::GetCollectEvent(uint32_t posx, uint32_t posy) const {
    for (const auto& [id, stay] : CollectMap) {
        if (stay.nPosX4 == posx && stay.nPosY5 == posy) return id;
    }
    return 0;
}

uint32_t MarchManager::GetPVPStatusNum() const { return CountMarches(*this, combat_type_pvp); }

uint32_t MarchManager::GetSiegeStatusNum() const {
    // One siege on the road and two cities held give 3.
    return CountMarches(*this, combat_type_occupy) + static_cast<uint32_t>(SiegeMap.size());
}

uint32_t MarchManager::GetRescueStatusNum() const { return CountMarches(*this, combat_type_rescue); }

uint32_t MarchManager::GetRecievedAssist() const {
    return static_cast<uint32_t>(std::ranges::count_if(ReceivedAssistList, [](const ReceivedAssistDefender& help) {
        // Entries of another type, or with an ID of 0, are in the same list but are not counted.
        return help.nType11 == ASSIST_TYPE::kReinforcement && help.nID2 != 0;
    }));
}

bool MarchManager::CheckStationArea(uint32_t num) const {
    return std::ranges::any_of(CollectMap, [num](const auto& entry) {
        // For a station in the alliance war, nLoad10 is compared with the station's number, not
        // read as a load, so the kind must be checked along with it.
        return entry.second.nCombatType11 == COMBAT_TYPE::combat_type_guild_war_defend && entry.second.nLoad10 == num;
    });
}

bool MarchManager::CheckStationCastle(uint32_t posx, uint32_t posy) const {
    // With no stay on the tile this looks up 0, which is found nowhere as long as no event has
    // that ID, and the answer is false.
    const auto stay = CollectMap.find(GetCollectEvent(posx, posy));
    return stay != CollectMap.end() && stay->second.nCombatType11 == combat_type_guild_war_defend;
}

std::string MarchManager::AssistKey(uint64_t account_id, uint32_t id) {
    // The dash keeps pairs apart: 1 and 23 give "1-23", 12 and 3 give "12-3", where plain joining
    // would give "123" for both.
    return std::to_string(account_id) + "-" + std::to_string(id);
}

void MarchManager::MarkOwnCity(bool besieged) {
    MarkCity(CommonData::player_online_info.PosX, CommonData::player_online_info.PosY, besieged);
}

void MarchManager::DropMarch(uint64_t event_id) {
    // An ID that is not in the map is no error: nothing is erased, and the rest still runs.
    MarchMap.erase(event_id);
    // Its details close, and any question asked from them.
    if (auto* details = MarchDetailWin::Find(); details && details->now_event_id == event_id) details->DismissPanel();
    RefreshMarchWarn();
}

void MarchManager::DropSiege(uint64_t char_id) {
    // extract takes the entry out but keeps it alive, so its position can still be read to clear
    // the mark. For an unknown lord it comes back empty and the map is not touched.
    if (const auto siege = SiegeMap.extract(char_id)) MarkCity(siege.mapped().nPosX4, siege.mapped().nPosY5, false);
}

void MarchManager::GetMarchesBothWays() {
    GetAtkWarSituation();
    GetDefWarSituation();
}

void MarchManager::AskForUnansweredMarches() {
    // The flags start as false, so a list that was never answered is asked for just like a refused
    // one.
    if (!marches_answered_) GetAtkWarSituation();
    if (!stays_answered_) GetCollectSituation();
    if (!sent_assists_answered_) GetSentAssistSituation();
    if (!sieges_answered_) GetSiegeSituation();
}

void MarchManager::AskForEveryList() {
    GetAtkWarSituation();
    GetDefWarSituation();
    GetCollectSituation();
    GetSentAssistSituation();
    GetReceiveAssistSituation();
    GetSiegeSituation();
    GetBesiegedSitutation();
    GetAllianceWarSituation();
}

void MarchManager::AskForTheMarches() {
    AskForEveryList();
    // The lists alone would leave the tiles around and the soldiers at home as they were before
    // the refusal.
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    SoldierManager::instance().GetSoldierInfo();
}

}  // namespace ostrevan
