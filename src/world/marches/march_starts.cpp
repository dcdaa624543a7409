// How MarchManager sends armies off, and what it tells the player of a refusal.

#include <algorithm>
#include <utility>

#include "alliance_events/war/alliance_war_manager.h"
#include "connection/requests.h"
#include "connection/wire/codec.h"
#include "engine/clock.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "troops/soldier_manager.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/reports/pop_siege_warn_win.h"

namespace ostrevan {
namespace {

using DataConvert::StructArrayToByte;
using enum GAME_MSG;
using enum START_MARCH_RST;

// A notice that closes itself.
void Notice(const std::string& text) { ZelCmn::ShowPromptWindow(true, text); }

// The realm answers within moments on a live link. A window that holds off for a start's answer does so no longer
// than this, though a notice ended the wait before it ran out: twice the wait leaves a late answer as long again as
// the wait gave it.
constexpr double kLateAnswerSeconds = 2.0 * LoadingManager::TimeOut;

struct StartRefusal {
    START_MARCH_RST code;
    MB_TEXT text;
    void (*show)(const std::string&) = ZelCmn::ShowWarnWindow;
    // The target has changed as the army was chosen: the start's kind asks again for what its window shows.
    bool asks_again = false;
};

// What sets one kind of start apart.
struct StartKind {
    GAME_MSG command;
    std::vector<StartRefusal> refusals;
    // Any other failure means that the target is not as the client knows it: these windows of it close.
    std::vector<const char*> target_windows{};
    // Asks again for the target at (x, y), after a row that `asks_again`.
    void (*ask_again)(uint32_t x, uint32_t y) = nullptr;
    // An alliance war march that attacks the castle rather than defending one of its positions.
    bool storms = false;
    // The target's windows follow the event's end themselves and stay for a last look: its end closes none of them.
    bool windows_outlive_end = false;
};

std::vector<StartRefusal> With(std::vector<StartRefusal> refusals, const StartRefusal& more) {
    refusals.push_back(more);
    return refusals;
}

// The castle as it is now: its defenders, in a window of their own.
void ShowWarCastleAnew(uint32_t x, uint32_t y) {
    ZelCmn::SendMessage(PrefabName::AllianceWarCastleNpcWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::AllianceWarDefendWin, "DismissPanel");
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    AllianceWarManager::instance().GetCityDefenderList(x, y);
}

const StartKind& KindOf(GAME_MSG command, bool storms) {
    const StartRefusal full{RST_MARCH_QUEUE_FULL, MB_TEXT::MARCH_QUEUE_FULL, ZelCmn::ShowLackVipWin};
    const StartRefusal besieged{RST_CITY_OCCUPIED, MB_TEXT::NOT_MARCH_UNDER_SIEGE, PopSiegeWarnWin::OpenWindow};
    const StartRefusal alone{RST_NO_GUILD, MB_TEXT::JOIN_EVENT_NEED_ALLIANCE};
    // A lord may be helped only while he is an ally or a friend, and a rescue only while the siege lasts.
    const StartRefusal gone{RST_OBJ_NOT_EXIST, MB_TEXT::TARGET_NOT_EXIST};
    // A reinforcement is sent to the lord himself, wherever his city stands: refused, he is no longer one to help.
    const StartRefusal no_longer_helped{RST_OBJ_NOT_EXIST, MB_TEXT::HELP_NO_LONGER_FELLOW_OR_FRIEND};
    // An event's target is there only while the event runs.
    const StartRefusal ended{RST_OBJ_NOT_EXIST, MB_TEXT::ALREADY_ENDED};
    const std::vector<StartRefusal> war{full,
                                        besieged,
                                        alone,
                                        {RST_NOT_YOUR_GUILD, MB_TEXT::GUILDWAR_MUST_OCCUPY_CAPITAL},
                                        {RST_ALREADY_IN_AREA, MB_TEXT::GUILDWAR_ONETROOPS_AREA},
                                        // The castle's positions are the realm's own once the war is over.
                                        ended};
    static const std::vector<StartKind> kinds{
        {GAMECMD_START_COMBAT_PVP,
         {full,
          besieged,
          {RST_SAME_DEVICE_ID, MB_TEXT::YOU_CANNOT_ATTACK_ALTS},
          {RST_SAME_IP, MB_TEXT::YOU_CANNOT_ATTACK_ALTS},
          {RST_CANNOT_ATTACK_OCCUPIER, MB_TEXT::NOT_ATTACK_BESIEGER, PopSiegeWarnWin::OpenWindow},
          {RST_OBJ_OCCUPIED_BY_ALLY, MB_TEXT::CITY_BESIEGED_BY_ALLIANCE},
          {RST_OBJ_OCCUPIED_BY_SELF, MB_TEXT::CITY_BESIEGED_BY_YOU},
          {RST_CAN_NOT_ATTACK_GUILD, MB_TEXT::CAN_NOT_ATTACK_ALLIANCE},
          {RST_OBJ_IN_PROTECT, MB_TEXT::CAN_NOT_ATTACK_PROTECT},
          {RST_OBJ_NOT_EXIST, MB_TEXT::TARGET_NOT_EXIST}}},
        {GAMECMD_START_COMBAT_WORLDRES, {full, besieged}},
        {GAMECMD_START_COMBAT_CUP_WAR, {full, besieged, ended}},
        {GAMECMD_START_COMBAT_DIAMOND_ORE, {full, besieged}},
        {GAMECMD_START_COMBAT_ASSIST_DEFENDER,
         {full,
          besieged,
          {RST_SELF_CANNOT_ASSIST, MB_TEXT::ASSIST_LIMIT_WITHIN_TIME},
          {RST_OBJ_CANNOT_ASSIST, MB_TEXT::ASSISTED_LIMIT_WITHIN_TIME},
          no_longer_helped}},
        {GAMECMD_START_COMBAT_RESCUE, {{RST_RESCUE_QUEUE_FULL, full.text, full.show}, besieged, gone}},
        {GAMECMD_START_COMBAT_WORLD_BOSS, {full, besieged, ended}, {PrefabName::DragonInfoWin}},
        {GAMECMD_START_COMBAT_CALL_BOSS, {full, besieged, alone, ended}, {PrefabName::DragonInfoSummonWin}},
        {GAMECMD_START_COMBAT_WORLD_MONSTER, {full, {RST_MONSTER_CITY_OCCUPIED, besieged.text, besieged.show}, ended}},
        {GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY,
         {full, besieged, alone, {RST_CASTLE_READY, MB_TEXT::MUST_RESCUE_ALLIANCE_CASTLE_FIRST}, ended},
         {PrefabName::DarkKnightCityWin}},
        // An ally may have lifted the siege as the army was chosen: the castle is ready again.
        {GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE,
         {full, besieged, alone, ended, {RST_CASTLE_READY, MB_TEXT::ALREADY_ENDED}},
         {PrefabName::AllianceCastleSiegeWin}},
        // Another lord has taken the position as the army was chosen.
        {.command = GAMECMD_START_COMBAT_GUILD_WAR,
         .refusals = With(war, {RST_ERR_ARMY_POSITION, MB_TEXT::DEFENDER_PLACE_TAKEN, Notice, true}),
         .target_windows = {PrefabName::AllianceWarDefendWin},
         .ask_again = [](uint32_t x, uint32_t y) { AllianceWarManager::instance().RefreshCityDefenderList(x, y); },
         .windows_outlive_end = true},
        // The player's own alliance has taken the castle as the army was chosen.
        {.command = GAMECMD_START_COMBAT_GUILD_WAR,
         .refusals = With(war, {RST_ERR_ARMY_POSITION, MB_TEXT::WAR_CASTLE_HELD_BY_OWN_ALLIANCE, Notice, true}),
         .target_windows = {PrefabName::AllianceWarDefendWin, PrefabName::AllianceWarCastleNpcWin},
         .ask_again = ShowWarCastleAnew,
         .storms = true,
         .windows_outlive_end = true},
    };
    return *std::ranges::find_if(
        kinds, [&](const StartKind& kind) { return kind.command == command && kind.storms == storms; });
}

void ShowStartRefusal(const StartKind& kind, START_MARCH_RST result, uint32_t x, uint32_t y) {
    const auto refusal = std::ranges::find(kind.refusals, result, &StartRefusal::code);
    const bool known = refusal != kind.refusals.end();
    const bool ended = known && refusal->text == MB_TEXT::ALREADY_ENDED;
    ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "DismissPanel");
    if (!known || (ended && !kind.windows_outlive_end) || result == RST_ALREADY_IN_AREA) {
        for (const char* window : kind.target_windows) ZelCmn::SendMessage(window, "DismissPanel");
    }
    LoadingManager::instance().HideLoading();

    const bool map_is_stale = known ? refusal->text == MB_TEXT::CAN_NOT_ATTACK_PROTECT || ended
                                    : kind.command != GAMECMD_START_COMBAT_WORLDRES;
    if (map_is_stale) TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    // The map may still draw him as a fellow or a friend: his tile is asked again, so that his card follows.
    if (known && refusal->text == MB_TEXT::HELP_NO_LONGER_FELLOW_OR_FRIEND)
        TiledStorgeCacheData::instance().RenewUnitOf(static_cast<int32_t>(x), static_cast<int32_t>(y));
    if (!known) return Warn(MB_TEXT::REFUSED_NOW);
    refusal->show(Text(refusal->text));
    if (refusal->asks_again && kind.ask_again) kind.ask_again(x, y);
}

}  // namespace

template <class Request>
void MarchManager::SendStart(const Request& request, uint32_t x, uint32_t y, Army army) {
    if (!SendRequest(request)) return;
    LoadingManager::instance().ShowLoading();
    pending_starts_.push_back({.command = request.nGameCmd2,
                               .now_posx = x,
                               .now_posy = y,
                               .now_march_soldier = {army.begin(), army.end()},
                               .give_ups = LoadingManager::instance().GiveUps(),
                               .sent_at = Clock::FrameTime(),
                               .sender = SoldierDeployWin::Find(),
                               .allied = CommonData::player_online_info.AllianceID != 0,
                               .known_marches = {}});
    for (const auto& [id, march] : MarchMap) pending_starts_.back().known_marches.push_back(id);
    if constexpr (requires { request.nPosition5; }) pending_starts_.back().storms = request.nPosition5 == 0;
}

template <class Request>
void MarchManager::SendTileStart(uint32_t x, uint32_t y, Army army) {
    SendStart(Request{.nPosX3 = x, .nPosY4 = y, .nArmyData6 = StructArrayToByte(army)}, x, y, army);
}

void MarchManager::StartPvpMarch(PVP_TYPE type, uint32_t x, uint32_t y, Army army) {
    SendStart(
        CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = x, .nPosY4 = y, .nMode5 = type, .ArmyData7 = StructArrayToByte(army)},
        x, y, army);
}

void MarchManager::StartResMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_WORLDRES_T>(x, y, army);
}

void MarchManager::StartHolyCityMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_CUP_WAR_T>(x, y, army);
}

void MarchManager::StartCrystalMineMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_DIAMOND_ORE_T>(x, y, army);
}

void MarchManager::StartDragonMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_WORLD_BOSS_T>(x, y, army);
}

void MarchManager::StartDragonSummonMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_CALL_BOSS_T>(x, y, army);
}

void MarchManager::StartMonsterMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_WORLD_MONSTER_T>(x, y, army);
}

void MarchManager::StartDarkKnightCityMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY_T>(x, y, army);
}

void MarchManager::StartAllianceCastleMarch(uint32_t x, uint32_t y, Army army) {
    SendTileStart<CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE_T>(x, y, army);
}

void MarchManager::StartAssistMarch(uint32_t x, uint32_t y, uint64_t account_id, Army army) {
    SendStart(CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T{.nObjID3 = account_id, .nArmyData5 = StructArrayToByte(army)},
              x, y, army);
}

void MarchManager::StartRescueMarch(uint32_t x, uint32_t y, uint64_t account_id, Army army) {
    SendStart(
        CTS_GAMECMD_START_COMBAT_RESCUE_T{
            .nPosX3 = x, .nPosY4 = y, .nObjID5 = account_id, .nArmyData7 = StructArrayToByte(army)},
        x, y, army);
}

void MarchManager::StartAllianceWarCastleMarch(uint32_t pos, uint32_t x, uint32_t y, Army army) {
    SendStart(
        CTS_GAMECMD_START_COMBAT_GUILD_WAR_T{
            .nPosX3 = x, .nPosY4 = y, .nPosition5 = pos, .nArmyData7 = StructArrayToByte(army)},
        x, y, army);
}

bool MarchManager::GivenUp(const PendingStart& start) { return start.give_ups != LoadingManager::instance().GiveUps(); }

// A notice that shows ends the wait without its running out, and tells nothing: an answer long overdue is waited
// for no more all the same.
bool MarchManager::Overdue(const PendingStart& start) {
    return Clock::FrameTime() - start.sent_at > kLateAnswerSeconds;
}

bool MarchManager::AwaitsStartTo(uint32_t x, uint32_t y) const {
    return std::ranges::any_of(pending_starts_, [x, y](const PendingStart& start) {
        return start.now_posx == x && start.now_posy == y && !GivenUp(start) && !Overdue(start);
    });
}

// The server answers in order, so a reply belongs to the oldest start of its kind, however late it comes: one lost on
// a live link can't be told from one that is slow. A start whose wait ran out stays until its late reply comes, so
// that the reply is not taken for a later start's. A fall of the link leaves them to the march list of the next.
void MarchManager::StartMarchRst(GAME_MSG command, START_MARCH_RST result) {
    const auto pending = std::ranges::find(pending_starts_, command, &PendingStart::command);
    if (pending == pending_starts_.end()) return;
    const PendingStart start = std::move(*pending);
    pending_starts_.erase(pending);
    // The player was told that its answer had not come, and the windows have gone their own way since: a refusal
    // has nothing to add, and an army that went is news, as it is once nothing waits for it any more. What is open
    // now stays, but for the deployment that sent it, if the player is still there: it would offer to send an army
    // that has gone. A refusal that nothing told of beforehand is told, however late.
    if (result != RST_OK) {
        if (GivenUp(start)) return;
        // Refused for want of the alliance that he was in as he sent it: the notice of his leaving has said why.
        if (result == RST_NO_GUILD && start.allied && RefusedAfterLeavingTheAlliance(result)) {
            ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "DismissPanel");
            return LoadingManager::instance().HideLoading();
        }
        return ShowStartRefusal(KindOf(command, start.storms), result, start.now_posx, start.now_posy);
    }
    const bool given_up = GivenUp(start) || Overdue(start);

    bool sender_closed = !given_up;
    if (!given_up) {
        SoldierDeployWin::MarchStarted();
        refresh_march_ui = true;
    } else if (auto* sender = static_cast<SoldierDeployWin*>(start.sender.get())) {
        sender_closed = sender->MarchStartedLate(start.now_posx, start.now_posy);
    }
    GetAtkWarSituation();
    SoldierManager::instance().SubSoldier(start.now_march_soldier);
    Prompt(given_up ? MB_TEXT::MARCH_OK_AFTER_ALL : MB_TEXT::MARCH_OK, start.now_posx, start.now_posy);
    if (sender_closed && command == GAMECMD_START_COMBAT_GUILD_WAR)
        ZelCmn::SendMessage(PrefabName::AllianceWarDefendWin, "DismissPanel");
}

// A march to its place that he did not have when he sent it is the one that went; each march answers one start. One
// not found may still have gone, and he is told so where its deployment still offers it.
void MarchManager::SettleStartsOverTheNewLink() {
    const auto holds = [](const std::vector<uint64_t>& ids, uint64_t id) { return std::ranges::count(ids, id) > 0; };
    std::vector<uint64_t> claimed;
    for (const PendingStart& start : std::exchange(unsettled_starts_, {})) {
        const auto went = std::ranges::find_if(MarchMap, [&](const auto& entry) {
            const auto& [id, march] = entry;
            return march.nPosX6 == start.now_posx && march.nPosY7 == start.now_posy &&
                   !holds(start.known_marches, id) && !holds(claimed, id);
        });
        auto* sender = static_cast<SoldierDeployWin*>(start.sender.get());
        if (went == MarchMap.end()) {
            // It may not have gone, or it may have fought, or reached a friend and stayed, before the link came back:
            // marches that ended or stay are not in the list. A deployment closed since, at the end of its target or
            // by his hand, offers nothing to try again.
            if (sender && sender->MarchesOn(start.now_posx, start.now_posy)) Warn(MB_TEXT::MARCH_MAY_HAVE_GONE);
            continue;
        }
        claimed.push_back(went->first);
        if (sender) sender->MarchStartedLate(start.now_posx, start.now_posy);
        Prompt(MB_TEXT::MARCH_OK_AFTER_ALL, start.now_posx, start.now_posy);
    }
}

}  // namespace ostrevan
