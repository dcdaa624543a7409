// How MarchManager follows an army to its end: arrivals, returns, recalls and broken sieges.

#include <algorithm>

#include "alliance_events/war/alliance_war_manager.h"
#include "connection/requests.h"
#include "connection/wire/codec.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "tables/server_tables.h"
#include "troops/battle/battle_manager.h"
#include "troops/soldier_manager.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/reports/pop_siege_warn_win.h"
#include "world/reports/siege_wins.h"

namespace ostrevan {
namespace {

using enum COMBAT_RST;
using enum COMBAT_TYPE;

// A notice may concern either side of a fight, so the handlers below compare ids to learn which
// side the player is on.
bool IsMe(uint64_t account_id) { return account_id == CommonData::player_online_info.AccountID; }
void UploadArmy() { SoldierManager::instance().UploadArmyShadow(); }
void ReloadMap() { TiledStorgeCacheData::instance().GPSRefreshAllUnit(); }
void Dismiss(const char* window) { ZelCmn::SendMessage(window, "DismissPanel"); }

void FreeResourceTile(uint32_t x, uint32_t y) {
    TiledStorgeCacheData::instance().RefreshWorldRes(static_cast<int32_t>(x), static_cast<int32_t>(y), false);
}

// Callers deal with a win first, as it would get the defeat text here. Without a fight the troops
// are merely back; after a lost one the prompt speaks of a defeat.
void PromptSetback(COMBAT_RST result) {
    Prompt(result == combat_result_none ? MB_TEXT::TROOPS_BACK_CITY : MB_TEXT::MARCH_LOSE_RETURN_CITY);
}

// The three groups overlap: combat_type_occupy_assist_defender lays siege and is also against a
// reinforcement, so handlers test each group separately.
bool LaysSiege(COMBAT_TYPE type) {
    return type == combat_type_occupy || type == combat_type_occupy_assist_defender ||
           type == combat_type_occupy_occupier;
}

bool IsAgainstReinforcement(COMBAT_TYPE type) {
    return type == combat_type_pvp_assist_defender || type == combat_type_occupy_assist_defender ||
           type == combat_type_counter_assist_defender;
}

bool IsAgainstBesieger(COMBAT_TYPE type) {
    return type == combat_type_pvp_occupier || type == combat_type_occupy_occupier;
}

}  // namespace

// Arrivals.

void MarchManager::PvpMarchResult(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice) {
    const bool won = notice.nCombatResult2 == combat_result_win;
    // At most one branch runs. The city's owner is looked for before the owner of the beaten
    // troops, so a player who is both gets OwnCityBeaten. A defender who held out gets no branch,
    // only the steps below.
    if (IsMe(notice.nAttackerID4)) {
        PvpAttackerResult(notice);
    } else if (won && IsMe(notice.nObjID6)) {
        OwnCityBeaten(notice.nCombatType7);
    } else if (won && IsMe(notice.nDefenderID5)) {
        PvpDefenderBeaten(notice);
    }
    // Done for every outcome and either side, since this march has reached its end.
    DropMarch(notice.nEventID1);
    GetMarchesBothWays();
    UploadArmy();
}

void MarchManager::PvpAttackerResult(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice) {
    if (notice.nCombatResult2 != combat_result_win) return PromptSetback(notice.nCombatResult2);
    if (!LaysSiege(notice.nCombatType7)) return Prompt(MB_TEXT::WON_BATTLE_RETURN);
    // The win has just added a siege, which only the server's list can describe.
    GetSiegeSituation();
    Prompt(MB_TEXT::BESIEGED_OK_LOOT);
}

// The player's troops have lost somebody else's city.
void MarchManager::PvpDefenderBeaten(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice) {
    // The type tells which of the player's lists is out of date: the reinforcements he sent or the
    // sieges he holds. A plain combat_type_pvp matches neither and asks for nothing.
    if (IsAgainstReinforcement(notice.nCombatType7)) GetSentAssistSituation();
    if (IsAgainstBesieger(notice.nCombatType7)) GetSiegeSituation();
}

// A reinforcement that fell tells only of itself; the server reports a siege that follows.
void MarchManager::OwnCityBeaten(COMBAT_TYPE type) {
    if (IsAgainstReinforcement(type)) return GetReceiveAssistSituation();
    // A lost fight that neither starts a siege nor beats a besieger leaves the state of the siege
    // as it was.
    if (type != combat_type_occupy && !IsAgainstBesieger(type)) return;
    // With combat_type_pvp_occupier the besieger is beaten but nobody takes his place, so no new
    // siege is to be shown.
    if (type != combat_type_pvp_occupier) show_siege_ainim = true;
    GetBesiegedSitutation();
    // When one besieger beats another the city was under siege already, so only a first siege sets
    // the mark that RecallSiegeNotify takes off.
    if (type == combat_type_occupy) MarkOwnCity(true);
}

void MarchManager::ResMarchResult(const STC_GAMECMD_COMBAT_RESULT_WORLDRES_T& notice) {
    GatherMarchResult(notice, false);
}

void MarchManager::CrystalMineMarchResult(const STC_GAMECMD_COMBAT_RESULT_DIAMOND_ORE_T& notice) {
    GatherMarchResult(notice, true);
}

// Tiles and mines share these steps; is_mine only picks the prompt and the way the tile is
// refreshed.
void MarchManager::GatherMarchResult(const STC_GAMECMD_COMBAT_RESULT_WORLDRES_T& notice, bool is_mine) {
    const bool attacked = IsMe(notice.nAttackerID4);
    // The win is the attacker's. If that is the player, his troops begin to gather; if not, his
    // gatherers have lost the tile. The collect list is out of date both ways.
    if (notice.nCombatResult2 == combat_result_win) {
        DropMarch(notice.nEventID1);
        GetCollectSituation();
        if (attacked) {
            Prompt(is_mine ? MB_TEXT::START_COLLECT_CRYSTAL : MB_TEXT::MARCH_BEGIN_COLLECT);
        } else if (is_mine) {
            TiledStorgeCacheData::instance().RefreshOtherTileOccupy(static_cast<int32_t>(notice.nPosX5),
                                                                    static_cast<int32_t>(notice.nPosY6), false);
        } else {
            FreeResourceTile(notice.nPosX5, notice.nPosY6);
        }
    } else {
        if (attacked) PromptSetback(notice.nCombatResult2);
        // The march is not dropped after a failure; the new list tells what became of it.
        GetAtkWarSituation();
    }
    GetDefWarSituation();
    UploadArmy();
}

void MarchManager::RaidMarchResult(const RaidResult& notice) {
    if (notice.nCombatResult2 == combat_result_win) {
        // Only a win drops the march by hand. After a setback its entry stays until the attack
        // list asked for below arrives.
        DropMarch(notice.nEventID1);
        Prompt(MB_TEXT::WON_BATTLE_RETURN);
        ReloadMap();
    } else {
        PromptSetback(notice.nCombatResult2);
    }
    GetAtkWarSituation();
    UploadArmy();
}

void MarchManager::AssistMarchResult(const STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T& notice) {
    // Looked up before DropMarch, which takes the name and the tile away. An unknown id, or troops
    // that turned back, bring no arrival message.
    if (const auto march = MarchMap.find(notice.nEventID1); march != MarchMap.end() && notice.bBack2 == 0) {
        // Its details close with it, so the player is told where it now stands.
        const AttackMarchStatus& arrived = march->second;
        Prompt(MB_TEXT::REINFORCEMENT_ARRIVED, std::string(arrived.szName9), arrived.nPosX6, arrived.nPosY7);
    }
    DropMarch(notice.nEventID1);
    // Troops that turned back are still marching, so the attack list covers them. Otherwise they
    // now stand in the other city and belong to the sent reinforcements.
    if (notice.bBack2 == 1) return GetAtkWarSituation();
    GetSentAssistSituation();
    GetDefWarSituation();
}

void MarchManager::RescueMarchResult(const STC_GAMECMD_COMBAT_RESULT_RESCUE_T& notice) {
    if (notice.nCombatResult2 == combat_result_win) Prompt(MB_TEXT::WON_BATTLE_RETURN);
    // The march is not dropped by hand on either outcome; this list brings its new state.
    GetAtkWarSituation();
    UploadArmy();
}

void MarchManager::StartAllianceWarCastleMarchResult(const STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T& notice) {
    const COMBAT_RST result = notice.nCombatResult4;
    const bool mine = IsMe(notice.nCharID2);
    // No fight and no reason given means that the troops entered unopposed. It counts as taking
    // the castle, although the result itself says that there was no combat.
    const bool walked_in = result == combat_result_none && notice.nNoCombatReason5 == 0;
    // Results beyond combat_result_lose are taken out before the sides are looked at: the lists
    // are asked for again, but no march is dropped and no prompt appears.
    if (result > combat_result_lose) {
        GetAtkWarSituation();
        GetCollectSituation();
        GetAllianceWarSituation();
    } else if (mine) {
        DropMarch(notice.nEventID1);
        RefreshMarchWin();
        if (!walked_in && result != combat_result_lose) GetAtkWarSituation();
        if (walked_in || result == combat_result_win) {
            Prompt(MB_TEXT::WON_OCCUPY_GUILDWAR_CITY);
        } else if (result == combat_result_none) {
            // Turned away at the gate: the castle is not what it was when they set out.
            Prompt(MB_TEXT::WAR_MARCH_TURNED_AWAY);
            ReloadMap();
        } else {
            PromptSetback(result);
        }
    } else if (result == combat_result_lose) {
        // Somebody else's attack has failed, so the war lists are asked for but the map is not
        // reloaded.
        GetAllianceWarSituation();
    }
    // A won fight matters whoever attacked, so it refreshes the lists and the map for both sides.
    // Walking in counts only when the player's own troops did it.
    if (result == combat_result_win || (mine && walked_in)) {
        GetCollectSituation();
        GetAllianceWarSituation();
        ReloadMap();
    }
    UploadArmy();
}

// Returns.

void MarchManager::PvpMarchReturnCity(const STC_GAMECMD_MARCH_BACK_PVP_T& notice) {
    // Only the attacker is told that his troops are home; for anyone else the march just leaves
    // the list.
    if (IsMe(notice.nAttackerID2)) return MarchReturnCity({notice.nEventID1});
    DropMarch(notice.nEventID1);
    RefreshMarchWin();
}

void MarchManager::MarchReturnCity(const MarchEventNotice& notice) {
    // The entry goes first, because the march list is drawn from MarchMap and would still show it.
    DropMarch(notice.nEventID1);
    RefreshMarchWin();
    Prompt(MB_TEXT::MARCH_RETURN_CITY);
}

// Recalls.

void MarchManager::AnnounceReturn() {
    // Callers have already taken the army out of the map that held it. It is now a march home, and
    // only the server knows its times.
    GetMarchesBothWays();
    Prompt(MB_TEXT::MARCH_BEGIN_RETURN);
}

void MarchManager::RecallMarchTroops(uint64_t event_id) {
    // Checked before sending, so that a player who cannot pay gets no further. The diamonds
    // themselves come off only when the reply arrives.
    if (!RequireDiamonds(static_cast<uint64_t>(ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM)))) return;
    SendAndAwait(CTS_GAMECMD_RECALL_ARMY_T{.nEventID3 = event_id});
}

void MarchManager::RecallMarchTroopsRst(const STC_GAMECMD_RECALL_ARMY_T& reply) {
    using enum STC_GAMECMD_RECALL_ARMY_T::enum_rst;
    // A march that has arrived cannot be called back; one that has already turned is still walking home, and says so.
    if (Refused(reply.nRst1,
                {{RST_DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                 {RST_NO_EVENT, Refusal::Gone},
                 {RST_NOT_ADVANCE, MB_TEXT::MARCH_ALREADY_HOMEWARD, Refusal::Gone},
                 {RST_CANNOT_RECALL, Refusal::Gone}},
                {.ask_again = [this] { AskForTheMarches(); }})) {
        return;
    }
    // Uses the amount in the reply rather than the price in the table, which served only for the
    // check and the question.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    RefreshMarchWin();
    Dismiss(PrefabName::MarchDetailWin);
    // The march keeps its entry in MarchMap, since it has only changed direction; the new list
    // brings the details.
    GetAtkWarSituation();
}

void MarchManager::RecallCollectArmy(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_RECALL_ARMY_COLLECT_T{.nPosX3 = x, .nPosY4 = y});
}

void MarchManager::RecallCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_T& reply) {
    using enum STC_GAMECMD_RECALL_ARMY_COLLECT_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_NO_EVENT, Refusal::Gone}}, {.ask_again = [this] { AskForTheMarches(); }})) return;
    // The request named a tile, but CollectMap is keyed by event, so the id has to come from the
    // reply.
    CollectMap.erase(reply.nEventID4);
    FreeResourceTile(reply.PosX2, reply.PosY3);
    AnnounceReturn();
}

void MarchManager::RecallCrystalCollectArmy(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T{.nPosX3 = x, .nPosY4 = y});
}

void MarchManager::RecallCrystalCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T& reply) {
    using enum STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_NO_EVENT, Refusal::Gone}}, {.ask_again = [this] { AskForTheMarches(); }})) return;
    CollectMap.erase(reply.nEventID4);
    // A mine has the map around asked for again, where an ordinary resource tile is refreshed
    // alone.
    ReloadMap();
    AnnounceReturn();
}

void MarchManager::RecallAssistArmy(uint64_t account_id, uint32_t id) {
    SendAndAwait(CTS_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T{.nObjID3 = account_id, .nID4 = id});
}

void MarchManager::RecallAssistArmyRst(const STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T& reply) {
    using enum STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_OBJ_NOT_EXIST, Refusal::Gone}}, {.ask_again = [this] { AskForTheMarches(); }})) {
        return;
    }
    // The key joins the lord's id and the army's number, the same pair that the request carried.
    SentAssistMap.erase(AssistKey(reply.nObjID2, reply.nID3));
    AnnounceReturn();
}

void MarchManager::RecallAllianceWarDefendToops(uint32_t x, uint32_t y) {
    // Kept only if the request went out. The reply handler needs the tile when it turns out that
    // the troops have already left.
    if (SendAndAwait(CTS_GAMECMD_GUILD_WAR_FREE_POSITION_T{.nPosX3 = x, .nPosY4 = y})) recalled_castle_ = {x, y};
}

void MarchManager::RecallAllianceWarDefendToopsRst(const STC_GAMECMD_GUILD_WAR_FREE_POSITION_T& reply) {
    using enum STC_GAMECMD_GUILD_WAR_FREE_POSITION_T::enum_rst;
    // Beaten out of the castle, or sent home as the war ended, as the player tapped: the castle's list shows which.
    if (reply.nRst1 == NOT_EXISTS) {
        AskForTheMarches();
        return AllianceWarManager::instance().AskDefendersAgain(recalled_castle_.x, recalled_castle_.y,
                                                                MB_TEXT::WAR_TROOPS_ALREADY_LEFT);
    }
    // The one refusal with an answer of its own was dealt with above, so none is named here.
    if (Refused(reply.nRst1, {}, {.ask_again = [this] { AskForTheMarches(); }})) return;
    ReloadMap();
    GetAtkWarSituation();
    // No stay is erased by hand in this handler; the new list replaces what CollectMap held.
    GetCollectSituation();
    GetAllianceWarSituation();
    Dismiss(PrefabName::AllianceWarDefendWin);
    Prompt(MB_TEXT::MARCH_BEGIN_RETURN);
}

void MarchManager::RecallSiegeArmy(uint64_t char_id) {
    SendAndAwait(CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = char_id});
}

void MarchManager::RecallSiegeArmyRst(const STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T& reply) {
    using enum STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T::enum_rst;
    // The siege was broken, or has ended, as the player tapped.
    if (Refused(reply.nRst1, {{RST_NOT_OCCUPY, Refusal::Gone}}, {.ask_again = [this] { AskForTheMarches(); }})) return;
    Dismiss(PrefabName::SiegeDetailWin);
    // From here a recall by the player ends like one that the server ordered: the siege is dropped
    // and the return announced.
    SiegeArmyAutoBack({reply.nObjID2});
}

void MarchManager::EndSiege(uint64_t char_id) {
    DropSiege(char_id);
    // Closed only if it shows this very siege, so that the end of one siege leaves the details of
    // another open.
    if (SiegeDetailWin::siege_data.nCharID1 == char_id) Dismiss(PrefabName::SiegeDetailWin);
}

void MarchManager::SiegeArmyAutoBack(const STC_GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL_T& notice) {
    EndSiege(notice.nObjID1);
    AnnounceReturn();
}

void MarchManager::CrystalFinishCollectReturn(const STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T& notice) {
    // The same steps as after a recall from a mine, but without the prompt.
    CollectMap.erase(notice.nEventID1);
    ReloadMap();
    GetMarchesBothWays();
}

void MarchManager::AllianceWarDefendToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_STATION_RECALL_T& notice) {
    // The tile is read from the stay before the erase, which makes the iterator invalid. An
    // unknown id skips both, and the lists are still refreshed.
    if (const auto stay = CollectMap.find(notice.nEventID1); stay != CollectMap.end()) {
        AllianceWarManager::instance().TroopsSentHome(stay->second.nPosX4, stay->second.nPosY5);
        CollectMap.erase(stay);
    }
    RefreshMarchWarn();
    RefreshMarchWin();
    GetAtkWarSituation();
    GetAllianceWarSituation();
}

void MarchManager::AllianceWarMarchToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_ADVANCE_RECALL_T& notice) {
    // These troops were still on their way to the castle, so they leave as a march and not as a
    // stay.
    DropMarch(notice.nEventID1);
    RefreshMarchWin();
    GetAtkWarSituation();
}

void MarchManager::MarchAccRst(uint64_t event_id, uint32_t seconds) {
    if (const auto march = MarchMap.find(event_id); march != MarchMap.end()) {
        // The time is unsigned, so the cut is capped: 90 seconds off a time of 60 leaves 0 instead
        // of wrapping round to a huge number.
        march->second.nMarchTime4 -= std::min(seconds, march->second.nMarchTime4);
    }
    RefreshMarchWin();
}

// Reinforcements in the player's city.

void MarchManager::SetAssistTroops(uint32_t id, bool is_defender) {
    SendAndAwait(CTS_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T{.nID3 = id, .nStatus4 = is_defender});
}

void MarchManager::SetAssistTroopsRst(const STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T& reply) {
    using enum STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T::enum_rst;
    // Under siege the choice is turned down with a window of its own, and the received list is
    // neither changed nor asked for again.
    if (reply.nRst1 == RST_SELF_OCCUPIED) {
        PopSiegeWarnWin::OpenWindow(Text(MB_TEXT::NOT_ACCEPT_ASSIST_UNDER_SIEGE));
    } else if (Refused(reply.nRst1, {{RST_OBJ_NOT_EXIST, Refusal::Gone}},
                       {.ask_again = [this] { GetReceiveAssistSituation(); }})) {
        // Its lord has called it home as it was chosen: the list shows who stands in the city now.
    } else {
        ModifyAssistStatus(reply.nID2, reply.nStatus3);
    }
    // Reached after a refusal too, so the details close and the list is filled again whatever the
    // answer was.
    Dismiss(PrefabName::AssistTroopDetailWin);
    ZelCmn::SendMessage(PrefabName::AssistWarnWin, "InitialData");
}

void MarchManager::ModifyAssistStatus(uint32_t id, uint8_t status) {
    // Choosing one clears the others. With ids 4, 7 and 9, a status of 1 for id 7 leaves 0, 1, 0;
    // an id that is not in the list leaves all at 0.
    for (ReceivedAssistDefender& help : ReceivedAssistList) help.nStatus10 = help.nID2 == id ? status : 0;
}

void MarchManager::ReturnAssistTroops(uint64_t account_id, uint32_t id) {
    SendAndAwait(CTS_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T{.nDefenderID3 = account_id, .nID4 = id});
}

void MarchManager::ReturnAssistTroopsRst(const STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T& reply) {
    if (Refused(reply.nRst1)) return;
    // The entry is removed before the windows are told to fill themselves again, so they do so
    // after the list has changed.
    DeleteAssistTroops(reply.nDefenderID2, reply.nID3);
    RefreshDefenseWarn();
    Dismiss(PrefabName::AssistTroopDetailWin);
    ZelCmn::SendMessage(PrefabName::AssistWarnWin, "InitialData");
    ZelCmn::SendMessage(PrefabName::AssistCounterSiegeWin, "InitialData");
}

void MarchManager::DeleteAssistTroops(uint64_t account_id, uint32_t id) {
    std::erase_if(ReceivedAssistList, [&](const ReceivedAssistDefender& help) {
        // Both ids must match, so other troops of the same lord stay in the list.
        return help.nAccountID1 == account_id && help.nID2 == id;
    });
}

// Broken sieges.

void MarchManager::CounterSiege(uint32_t assist_id, uint64_t assist_char_id, Army army) {
    const CTS_GAMECMD_START_COMBAT_COUNTER_T request{
        .nID3 = assist_id, .nAssistID4 = assist_char_id, .ArmyData6 = DataConvert::StructArrayToByte(army)};
    // The loading screen has to outlast the first reply, so it is put up by hand: CounterSiegeRst
    // takes it down on a failure and CounterSiegeCombatLog after a fight. It appears only if the
    // request went out, since otherwise no reply would remove it.
    if (SendRequest(request)) LoadingManager::instance().ShowLoading();
}

// After a success the wait goes on until the combat log comes.
void MarchManager::CounterSiegeRst(const STC_GAMECMD_START_COMBAT_COUNTER_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_COUNTER_T::enum_rst;
    if (reply.nRst1 == RST_OK) return SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_counter);
    LoadingManager::instance().HideLoading();
    // The siege may have ended while the troops were chosen.
    Refused(reply.nRst1,
            {{RST_NO_ARMY, MB_TEXT::DEPLOY_TROOPS_FIRST}, {RST_OBJ_NOT_EXIST, MB_TEXT::COUNTER_SIEGE_ENDED}},
            MB_TEXT::UNKNOWN_ERR);
}

void MarchManager::CounterSiegeCombatLog(ByteView payload) {
    // Taken down before anything is read, so a log that cannot be read does not leave the player
    // waiting.
    LoadingManager::instance().HideLoading();
    WireReader reader(payload);
    const auto head = reader.Read<STC_GAMECMD_COMBAT_RESULT_COUNTER_T>();
    if (!head) return;
    // Any other reason means that there was no battle to show, so the rest of the payload is left
    // unread; the army is uploaded all the same.
    if (head->nNoCombatReason1 == NO_COMBAT_REASON::reason_none) {
        // What follows the head is the combat record. If it cannot be converted, only the battle
        // window is skipped.
        if (const auto combat = BattleManager::CombatDataConvert(reader.Rest())) {
            BattleManager::instance().LaunchCounterSiegeBattleWin(*combat);
        }
        // A nonzero id names a reinforcement that took part, so the list of those in the city has
        // to be asked for again.
        if (head->nAssistID2 != 0) GetReceiveAssistSituation();
    }
    UploadArmy();
}

void MarchManager::CounterSiegeSuccessNotify(const STC_GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER_T& notice) {
    // Here the player is the besieger, and the siege that was broken is one of his own.
    EndSiege(notice.nObjID1);
    GetDefWarSituation();
    RefreshMarchWin();
    UploadArmy();
}

void MarchManager::AssistCounterSiegeBack() {
    // The troops concerned are ones the player had sent to another lord, so the sent list is asked
    // for and not the received one.
    GetSentAssistSituation();
    UploadArmy();
}

void MarchManager::RecallSiegeNotify() {
    GetBesiegedSitutation();
    // Takes off the mark that OwnCityBeaten set when the siege began.
    MarkOwnCity(false);
}

void MarchManager::RescueBattleNotifyCity() {
    // For the city a rescue ends the siege just as a recall does; the reinforcements in it are
    // asked for on top of that.
    RecallSiegeNotify();
    GetReceiveAssistSituation();
}

void MarchManager::RescueSiegeSuccessNotify() {
    // The player was the besieger and has lost to the rescuers, hence the defeat prompt. No id
    // comes with this notice, so the whole siege list is asked for, where
    // CounterSiegeSuccessNotify can end a single siege.
    GetSiegeSituation();
    GetDefWarSituation();
    Prompt(MB_TEXT::MARCH_LOSE_RETURN_CITY);
    RefreshMarchWin();
}

}  // namespace ostrevan
