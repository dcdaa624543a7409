/*
 * Sends the dragon summon's requests and takes their replies: the egg's status, donations, the
 * donors' record, and the dragon with its standings. The status is kept between replies, and the
 * window is refreshed after it changes. An accepted donation either updates its two resource
 * counts or, once the boss is out, has the whole status asked for again.
 */
#include "alliance_events/dragons/dragon_summon_manager.h"

#include "alliance_events/dragons/dragon_summon_win.h"
#include "connection/requests.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"

namespace ostrevan {

void DragonSummonManager::GetDragonStatus() {
    // Noted before the request goes out, since the player may leave the alliance before the reply
    // comes. The reply's handler uses it to tell that case from having had no alliance at all.
    asked_in_alliance_ = CommonData::player_online_info.AllianceID != 0;
    SendAndAwait(CTS_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T{});
}

void DragonSummonManager::GetDragonStatusRst(const STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T& reply) {
    using enum STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T::enum_rst;
    // Kept even when refused, since the donation's button answers by it.
    status = reply;
    RefreshWindow();
    // A lord in no alliance is told as the window opens that the egg is not his; one who has left his since he asked
    // has been told so already.
    if (asked_in_alliance_ && RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    Refused(reply.nRst1,
            {{NOT_IN_GUILD, MB_TEXT::JOIN_EVENT_NEED_ALLIANCE}, {ACTIVITY_NOT_OPEN, MB_TEXT::EVENT_NOT_START}});
}

void DragonSummonManager::DonateResource(RESOURCE_TYPE res_type, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_CALL_BOSS_DONATE_T{.nResType3 = res_type, .nResNum4 = num});
}

void DragonSummonManager::DonateResourceRst(const STC_GAMECMD_CALL_BOSS_DONATE_T& reply) {
    using enum STC_GAMECMD_CALL_BOSS_DONATE_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1,
                {{DONATION_FULL, MB_TEXT::DRAGON_BEEN_SUMMONED},
                 {BOSS_NOT_DEAD, MB_TEXT::DRAGON_BEEN_SUMMONED},
                 {ACTIVITY_NOT_OPEN, Refusal::Gone},
                 {NOT_IN_GUILD, Refusal::NotInAlliance},
                 {SUB_RES_FAIL, MB_TEXT::RES_NOT_ENOUGH}},
                {.ask_again = [this] { GetStatus(); }})) {
        // A refusal can mean that the egg is full or the event closed, so the kept status is
        // fetched again rather than patched.
        return GetDragonStatus();
    }
    ZelCmn::SendMessage(PrefabName::DragonSummonDonateWin, "DismissPanel");
    score = reply.nScore3;
    // More than the two counts changes when the boss appears. The new status reply does the
    // refresh, so this path skips the one below.
    if (reply.bIsBossGen2 == 1) return GetDragonStatus();
    // A reply with 400 of 1000 changes just these two figures, and the rest of the status stands.
    status.nCurResNum8 = reply.nCurResNum4;
    status.nMaxResNum7 = reply.nMaxResNum5;
    RefreshWindow();
}

void DragonSummonManager::GetDragonDonationRecord() { SendAndAwait(CTS_GAMECMD_CALL_BOSS_GET_DONATION_RANK_T{}); }

void DragonSummonManager::GetDragonDonationRecordRst(const DonorList& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.head.nRst1)) return;
    if (Refused(reply.head.nRst1)) return;
    if (auto* record = DragonDonationRecordWin::OpenWindow()) record->InitialData(reply.units);
}

void DragonSummonManager::GetDragonInfo(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_CALL_BOSS_GET_CITY_T{.nPosX3 = x, .nPosY4 = y});
}

void DragonSummonManager::GetDragonInfoRst(ByteView reply) {
    const auto dragon = ReadTarget<CallBossCityDetail>(reply);
    if (!dragon) return;
    if (auto* detail = DragonInfoSummonWin::OpenWindow()) detail->InitialData(*dragon);
    // Asked for after the window has been opened, because the standings' handler only looks for an
    // open window and does not open one.
    GetRankForDragon(dragon->nPosX4, dragon->nPosY5, 0, kTargetPageSize);
}

void DragonSummonManager::GetRankForDragon(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER_T{
        .nPosX3 = x, .nPosY4 = y, .nPage5 = page, .nPageSize6 = page_size});
}

void DragonSummonManager::GetRankForDragonRst(const EventRankPage& reply) {
    // A refused page is given to the window as well, which then stays on the page that it shows.
    ShowStandingsRefusal(reply.head.nRst1, PrefabName::DragonInfoSummonWin);
    if (auto* detail = DragonInfoSummonWin::Find()) detail->InitialRankData(reply);
}

}  // namespace ostrevan
