/*
 * Holds the player's arena standing, opponents, rankings, troops and fight log as the server last
 * sent them. Each request has a matching handler, which stores the reply and has the window
 * concerned redrawn. After a fight or a purchase the standing is asked for anew instead of being
 * worked out here. A fight gets two messages: the reply to the challenge and, separately, the
 * combat result that opens the battle and ends the loading screen.
 */
#include "modes/arena/arena_manager.h"

#include <algorithm>

#include "city/speed_up/accelerate_win.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"
#include "modes/arena/arena_win.h"
#include "tables/event_tables.h"
#include "troops/battle/battle_manager.h"

namespace ostrevan {
namespace {

void RefreshArena() { ZelCmn::SendMessage(PrefabName::ArenaWin, "InitialData"); }

}  // namespace

void AddArenaRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_UPLOAD_ARENA, &ArenaManager::UploadMirrorDataRst);
    routes.Add(GAMECMD_BUY_ARENA_FIGHT, &ArenaManager::BuyChallengeTimeRst);
    routes.Add(GAMECMD_GET_ARENA_INFO, &ArenaManager::GetChallengeDataRst);
    routes.Add(GAMECMD_GET_ARENA_ARMY_DEPLOY, &ArenaManager::GetMirrorDataRst);
    routes.Add(GAMECMD_GET_ARENA_LIST, &ArenaManager::GetRankDataRst);
    routes.Add(GAMECMD_GET_ARENA_COMBAT_LOG_ALL, &ArenaManager::GetChallengeLogRst);
    routes.Add(GAMECMD_START_COMBAT_ARENA, &ArenaManager::ChallengeTargetRst);
    routes.Add(GAMECMD_COMBAT_RESULT_ARENA, &ArenaManager::ComplexCombatLogRst);
}

void ArenaManager::GetChallengeData() { SendAndAwait(CTS_GAMECMD_GET_ARENA_INFO_T{}); }

void ArenaManager::GetChallengeDataRst(const ArenaOpponents& reply) {
    using enum STC_GAMECMD_GET_ARENA_INFO_T::enum_rst;
    const auto& info = reply.head;
    // Asked by the window's tabs, and by its cool-down, a speed-up and a fight's end.
    if (info.nRst1 != NOT_UPLOAD && Refused(info.nRst1, {}, {.shown_in = {PrefabName::ArenaWin}})) return;
    // Having no troops uploaded is a normal answer, not a refusal. The flag is then cleared, and
    // the other fields keep their earlier values.
    upload_troops = info.nRst1 == RST_OK;
    if (upload_troops) {
        my_rank = info.nRank2;
        left_challenge_times = info.nLeftFightTimes4;
        buy_challenge_times = info.nBuyFightTimes5;
        // This is the full length of the cool-down, which the speed-up window needs as its total;
        // the time still left is set apart, by SetCoolDown.
        challenge_cd = info.nFightCD7;
        event_open = info.EventOpen8;
        challenge_multiple = info.Multiple9;
        arena_list = reply.units;
        SetCoolDown(info.nFightLeftTime6);
    }
    RefreshArena();
}

void ArenaManager::GetRankData(uint32_t page_num, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_GET_ARENA_LIST_T{.nPage3 = page_num, .nPageSize4 = page_size});
}

void ArenaManager::GetRankDataRst(const ArenaRankPage& reply) {
    if (Refused(reply.head.nRst1)) return;
    total_rank_num = reply.head.TotalNum2;
    // The page replaces the one before it and is not added to it; the total counts the whole
    // ranking.
    rank_list = reply.units;
    RefreshArena();
}

void ArenaManager::GetMirrorData() { SendAndAwait(CTS_GAMECMD_GET_ARENA_ARMY_DEPLOY_T{}); }

void ArenaManager::GetMirrorDataRst(const ArenaMirror& reply) {
    using enum STC_GAMECMD_GET_ARENA_ARMY_DEPLOY_T::enum_rst;
    if (reply.head.nRst1 != NOT_UPLOAD && Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::ArenaWin}})) return;
    mirror_list = reply.units;
    RefreshArena();
}

void ArenaManager::UploadMirrorData(std::span<const ArmyDeploy> army_array) {
    SendAndAwait(CTS_GAMECMD_UPLOAD_ARENA_T{.nArmyData4 = DataConvert::StructArrayToByte(army_array)});
}

void ArenaManager::UploadMirrorDataRst(const STC_GAMECMD_UPLOAD_ARENA_T& reply) {
    using enum STC_GAMECMD_UPLOAD_ARENA_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_ERR_POSITION, MB_TEXT::NO_ARMY_SELECT, Refusal::PromptUntilTapped}})) return;
    // Set before GetMirrorData is asked, so that it already holds when the reply redraws the
    // window. The troops shown come from that reply, not from the array that was sent.
    ArenaWin::is_mirror = true;
    upload_troops = true;
    Prompt(MB_TEXT::UPLOAD_TROOP_OK);
    GetMirrorData();
}

void ArenaManager::ChallengeTarget(uint64_t account_id) {
    // The loading screen is shown only if the request went out, since it takes an answer to hide
    // it again.
    if (SendRequest(CTS_GAMECMD_START_COMBAT_ARENA_T{.nObjID3 = account_id})) LoadingManager::instance().ShowLoading();
}

void ArenaManager::ChallengeTargetRst(const STC_GAMECMD_START_COMBAT_ARENA_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_ARENA_T::enum_rst;
    // The list of opponents was renewed, or the cool-down had not quite ended, as the player tapped.
    if (Refused(reply.nRst1,
                {{RST_NOT_IN_FIGHT_LIST, MB_TEXT::ARENA_OPPONENTS_RENEWED, Refusal::Gone},
                 {RST_IN_CD, MB_TEXT::ARENA_STILL_COOLING, Refusal::Gone}},
                {.ask_again = [this] { GetChallengeData(); }})) {
        // No combat follows a refusal, so the loading screen has to be ended here. On success it
        // stays until the combat result arrives.
        return LoadingManager::instance().HideLoading();
    }
    GetChallengeData();
}

void ArenaManager::ComplexCombatLogRst(const STC_GAMECMD_COMBAT_RESULT_ARENA_T& notice) {
    if (const auto combat = BattleManager::CombatDataConvert(notice.Data2)) {
        BattleManager::instance().LaunchArenaBattleWin(*combat);
    }
    // Stands outside the condition, so that the loading screen ends even when the combat data
    // cannot be converted.
    LoadingManager::instance().HideLoading();
}

void ArenaManager::GetChallengeLog() { SendAndAwait(CTS_GAMECMD_GET_ARENA_COMBAT_LOG_ALL_T{}); }

void ArenaManager::GetChallengeLogRst(const ArenaCombatLogs& reply) {
    if (Refused(reply.head.nRst1)) return;
    challenge_log_list = reply.units;
    ZelCmn::SendMessage(PrefabName::ChallengeLogWin, "InitialData");
}

void ArenaManager::BuyChallengeTime() { SendAndAwait(CTS_GAMECMD_BUY_ARENA_FIGHT_T{}); }

void ArenaManager::BuyChallengeTimeRst(const STC_GAMECMD_BUY_ARENA_FIGHT_T& reply) {
    using enum STC_GAMECMD_BUY_ARENA_FIGHT_T::enum_rst;
    // Free fights left: a new day has renewed them since the arena was drawn.
    if (Refused(
            reply.nRst1,
            {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}, {FREE_FIGHT_LEFT, MB_TEXT::FREE_FIGHTS_RENEWED, Refusal::Gone}},
            {.ask_again = [this] { GetChallengeData(); }})) {
        return;
    }
    // Takes off the price named in the reply; the new number of fights comes with the answer to
    // the next request.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    GetChallengeData();
}

void ArenaManager::AccCD() {
    if (auto* window = AccelerateWin::OpenWindow()) {
        // The cool-down has no event of its own, so the account id is passed where a workshop job
        // would give its event id.
        window->InitialData(challenge_cd_end, challenge_cd, CommonData::player_online_info.AccountID,
                            TIME_EVENT::te_type_arena);
    }
}

void ArenaManager::AccCDRst(uint32_t sub_time) {
    const auto left = static_cast<uint32_t>(SecondsUntil(challenge_cd_end));
    // The min keeps the unsigned subtraction from wrapping: with 40 seconds left, a cut of 60
    // leaves 0.
    SetCoolDown(left - std::min(left, sub_time));
    RefreshArena();
}

void ArenaManager::InstanceAcc() {
    SetCoolDown(0);
    RefreshArena();
}

// Empty when no event is on, which differs from a score of zero. Otherwise the rank's score is
// multiplied in 64 bits: 50 with a multiple of 2 gives 100.
std::optional<uint64_t> ArenaManager::EventScoreOf(uint32_t rank) const {
    if (event_open != 1) return std::nullopt;
    return uint64_t{ZelCmn::GetArenaEventScore(rank)} * challenge_multiple;
}

// Sets both forms together so that they agree: 90 seconds at clock time 1000 gives 90 left and an
// end of 1090. The first does not run down by itself; later sums use the end.
void ArenaManager::SetCoolDown(uint32_t seconds) {
    challenge_left_time = seconds;
    challenge_cd_end = DataConvert::DateTimeToInt() + seconds;
}

}  // namespace ostrevan
