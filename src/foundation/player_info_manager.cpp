/*
 * Sends requests for the player's data and handles the replies in separate methods, which leave
 * everything as it was when the server refuses. Accepted data goes into the shared record first
 * and the refresh signal follows, so listeners read the new values. Between request and reply, a
 * few flags remember what the reply should lead to.
 */
#include "foundation/player_info_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "city/kingdom_status_manager.h"
#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/top_bar.h"
#include "items/equip_manager.h"
#include "items/items_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "quests/events/tapjoy_manager.h"
#include "quests/platform/ad_managers.h"
#include "social/chat_char_info_win.h"
#include "social/player_smp_info_win.h"
#include "tables/server_tables.h"
#include "troops/char_info_win.h"
#include "troops/soldier_manager.h"

namespace ostrevan {
namespace {

CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

// Takes off at most what is held, because unsigned subtraction would wrap: 30 held and 50 spent
// leave 0, not some four billion.
uint32_t Less(uint32_t held, uint32_t spent) { return held - std::min(held, spent); }

// Copies the full reply over the record. Levels are not compared here, so a level gained this way
// opens no level-up window; only the small reply does that.
void Store(const STC_GAMECMD_GET_CHAR_ATB_T& reply) {
    player.AccountID = reply.nAccountID2;
    player.CharName = reply.szName4;
    player.Exp = reply.nExp14;
    player.Level = reply.nLevel13;
    player.Diamond = reply.nDiamond11;
    player.Gold = reply.nGold10;
    player.Food = reply.nFood7;
    player.Wood = reply.nWood8;
    player.Ore = reply.nOre9;
    player.Vip = reply.nVip18;
    player.VipPoint = reply.nVipPoint19;
    player.nHeadID = reply.nHeadID15;
    player.PosX = reply.nPosX16;
    player.PosY = reply.nPosY17;
    player.AllianceID = reply.nGuildID25;
    player.AllianceName = reply.szGuildName27;
    player.Signature = reply.szSignature29;
    player.TotalDiamond = reply.nTotalDiamond12;
    player.BindMail = reply.bBinded21;
    player.ShowVip = reply.bVipDisplay20;
    player.NewbieGuideStep = static_cast<int32_t>(reply.nGuideStep23);
    player.AddBuildNum = reply.nAddBuildNum24;
    player.TotalBuildNum = reply.nTotalBuildNum30;
    player.FriendBuyTimes = reply.nFriendBuyTimes31;
    player.UIGuideID = reply.bGuideQuestFinished32;
    player.ShowScout = reply.bCloseSelfScoutMail33;
}

}  // namespace

COMPONENT(PlayerInfoManager);

void PlayerInfoManager::OnStart() {
    GetPlayerInfo();
    EquipManager::instance().ReqCharEquipInfo();
    KingdomStatusManager::instance().ReqStatusInfo();
    KingdomStatusManager::instance().ReqEventStatus();
}

void PlayerInfoManager::AddDiamonds(uint32_t num) {
    player.Diamond += num;
    RefreshPlayerDataUI();
}

// Changes only the local copy, without a request. The next full or small reply overwrites the
// result with the server's figure.
void PlayerInfoManager::SubDiamonds(uint32_t num) {
    player.Diamond = Less(player.Diamond, num);
    RefreshPlayerDataUI();
}

void PlayerInfoManager::SubRes(RESOURCE_TYPE type, uint32_t num) {
    player.SetResource(type, Less(player.Resource(type), num));
    RefreshPlayerDataUI();
}

void PlayerInfoManager::GetPlayerInfo() {
    SendRequest(CTS_GAMECMD_GET_CHAR_ATB_T{});
    // Lets the next accepted reply start the advertising services.
    showad = true;
}

void PlayerInfoManager::ProcessPlayerInfo(const STC_GAMECMD_GET_CHAR_ATB_T& reply) {
    if (Refused(reply.nRst1)) return;
    Store(reply);
    RefreshPlayerDataUI();
    BuildingManager::instance().ShowBuildingQueue();
    // The exchange clears the flag, so the services start once for each time it was set. A refused
    // reply returns before this and leaves it set for a later one.
    if (!std::exchange(showad, false)) return;
    if (ZelCmn::GetCmnDefNum(CMN_DEF::OPEN_ADCOLONY) == 1) AdColonyManager::InitialAdColony();
    if (ZelCmn::GetCmnDefNum(CMN_DEF::OPEN_TAPJOY) == 1) TapjoyManager::instance().InitialTapjoy();
}

void PlayerInfoManager::GetPlayerSmpInfo() { SendRequest(CTS_GAMECMD_GET_SIMPLE_CHAR_ATB_T{}); }

void PlayerInfoManager::GetPlayerSmpInfoRst(const STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T& reply) {
    if (Refused(reply.nRst1)) return;
    // The former level has to be kept before it is overwritten, as both checks below compare
    // against it.
    const uint32_t former_level = std::exchange(player.Level, reply.nLevel8);
    player.Exp = reply.nExp9;
    player.Diamond = reply.nDiamond7;
    player.Gold = reply.nGold6;
    player.Food = reply.nFood3;
    player.Wood = reply.nWood4;
    player.Ore = reply.nOre5;

    if (player.Level > former_level) {
        ZelCmn::ShowLevelUpWindow(player.Level);
        SoldierManager::instance().UploadArmyShadow();
    }
    const int64_t treasure_level = ZelCmn::GetCmnDefNum(CMN_DEF::WC_NEED_PLAYER_LEVEL);
    // True only for the reply that crosses the threshold, even by a jump: with a threshold of 10,
    // going from 9 to 11 prompts, and going from 11 to 12 does not.
    if (former_level < treasure_level && player.Level >= treasure_level) BTManager::instance().CheckPrompt();
    RefreshPlayerDataUI();
}

void PlayerInfoManager::ReqKickClientData() { SendRequest(CTS_GAMECMD_GET_KICK_CLIENT_ALL_T{}); }

void PlayerInfoManager::ReqKickClientDataRst(const STC_GAMECMD_GET_KICK_CLIENT_ALL_T& reply) {
    if (Refused(reply.nRst1)) return;
    const std::string this_client = fmt::format("{}*{}", CommonMB::AppID, CommonData::select_server.ClientVersion);
    // The reply lists clients as application and version joined by an asterisk, with commas
    // between them. A whole entry must match, so application 3 at version 1.2 is found only as
    // 3*1.2.
    if (std::ranges::count(SplitCell(reply.Buff3, ','), this_client) == 0) return;
    if (Object* window = ZelCmn::GetObjFromPrefab("NewVersionWin")) window->Call("RevealPanel");
}

void PlayerInfoManager::OpenPlayerCardWin(uint64_t account_id, bool smp) {
    // Kept until the reply arrives, where it picks the window to open. A second call before then
    // replaces the choice.
    SmpPlayerCardWin = smp;
    SendAndAwait(CTS_GAMECMD_GET_PLAYER_CARD_T{.nAccountID3 = account_id});
}

void PlayerInfoManager::OpenPlayerCardWinRst(const STC_GAMECMD_GET_PLAYER_CARD_T& reply) {
    if (Refused(reply.nRst1)) return;
    if (SmpPlayerCardWin) {
        if (auto* card = PlayerSmpInfoWin::OpenWindow()) card->InitialData(reply);
    } else {
        if (auto* card = ChatCharInfoWin::OpenWindow()) card->InitialData(reply);
    }
}

void PlayerInfoManager::ShowPlayerInfo() {
    CharInfoWin::OpenWindow();
    if (TopBar* bar = TopBar::existing()) bar->ShowEquipHint(false);
    // From here on RefreshEquipWarn keeps the hint off, until something sets the flag back to
    // false.
    show_equip_warn = true;
}

void PlayerInfoManager::CheckEquip() {
    // The first call raises the count to 1 and returns; the second reaches 2, resets it for the
    // next pair and refreshes the hint.
    if (++all_equip_ready < 2) return;
    all_equip_ready = 0;
    RefreshEquipWarn();
}

void PlayerInfoManager::RefreshEquipWarn() {
    TopBar* bar = TopBar::existing();
    // While the lord's window is open the hint is left as it is.
    if (!bar || Object::Find(PrefabName::CharInfoWin)) return;
    // The checks run left to right, so the search for possible upgrades is reached only if the
    // hint is unseen and there is equipment.
    bar->ShowEquipHint(!show_equip_warn && ItemsManager::instance().HasEquipment() &&
                       EquipManager::instance().CheckAllUpgradeOrSynth());
}

void PlayerInfoManager::CheckResStatus() {
    if (TopBar* bar = TopBar::existing()) bar->WatchStores();
}

}  // namespace ostrevan
