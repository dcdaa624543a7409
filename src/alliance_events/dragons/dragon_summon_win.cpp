/*
 * Draws the windows of an alliance's egg and summoned dragon: the state of the event, one dragon
 * with its attackers, a donation and the list of donors. The status, score and end time are read
 * from DragonSummonManager, and requests go out through it, so the windows keep little state of
 * their own. Attackers and donors are instead handed in as finished pages. The donation window
 * works in a chain: choosing a resource sets the range of the amount, and the amount decides the
 * medals shown and what is sent.
 */
#include "alliance_events/dragons/dragon_summon_win.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/formats.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/windows/setting_win.h"

namespace ostrevan {

COMPONENT(DragonSummonWin);
COMPONENT(DragonInfoSummonWin);
COMPONENT(DragonSummonDonateWin);
COMPONENT(DragonDonationRecordWin);

void DragonSummonWin::AskStatus() {
    event().GetStatus();
    event().GetDragonStatus();
}

void DragonSummonWin::ShowDetails() {
    const auto& nest = event().status;
    // One status serves both stages: the egg and the dragon are shown in turn by HasDragon, while
    // the widgets of both are filled either way.
    egg_obj->Show(!nest.HasDragon());
    donation_progress->SetRatio(nest.nCurResNum8, nest.nMaxResNum7);
    res_need_label->SetText(ShareText(nest.nCurResNum8, nest.nMaxResNum7));
    dragon_obj->Show(nest.HasDragon());
    blood_progress->SetRatio(nest.nArmyForce5, nest.nTotalArmyForce6);
    coords_label->SetText(CoordinatesText(nest.nPosX2, nest.nPosY3));
    status->InitialData(event().endtime, event().score, [this] { AskStatus(); });
    status->SetRules(CommonMB::DragonSummonDesc_Map);
}

void DragonSummonWin::OpenDragonDontionWin() {
    using enum STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T::enum_rst;
    if (!RequireAlliance()) return;
    if (event().status.nRst1 == NOT_IN_GUILD) return Warn(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE);
    // Any other result falls through and opens the window, so a new result that should bar
    // donations needs its own line here.
    if (event().status.nRst1 == ACTIVITY_NOT_OPEN) return Warn(MB_TEXT::EVENT_NOT_START);
    if (auto* window = DragonSummonDonateWin::OpenWindow()) window->InitialData();
}

void DragonSummonWin::OpenRecordWin() {
    if (RequireAlliance()) event().GetDragonDonationRecord();
}

void DragonSummonWin::LocateDragon() {
    if (RequireAlliance()) LocateTarget(*this, event().status.nPosX2, event().status.nPosY3);
}

void DragonSummonWin::OpenHelpWin() { SettingWin::OpenHelp(HelpTopic::OpenDragonSummon); }

void DragonInfoSummonWin::InitialData(const CallBossCityDetail& dragon) {
    ShowTarget(dragon);
    medal_label->SetText(ZelCmn::GetNumStr(dragon.nLeftScore9));
    FollowEventEnd();
    // The button is first set from the end time already held. If the event is not known to run,
    // the status is asked for, and FollowEventEnd is there to set the button again.
    if (!DragonSummonManager::instance().IsRunning()) DragonSummonManager::instance().GetStatus();
}

void DragonInfoSummonWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, DragonSummonManager::instance().endtime); }

void DragonInfoSummonWin::InitialRankData(const EventRankPage& attackers) {
    if (attackers.head.nRst1 != 0) return standings->KeepShownPage();
    standings->SetAttackers(attackers, [](uint32_t medals) { return std::to_string(medals); });
}

void DragonInfoSummonWin::GetRankData() {
    DragonSummonManager::instance().GetRankForDragon(tile_x, tile_y, standings->page(), kTargetPageSize);
}

void DragonSummonDonateWin::InitialData() {
    const auto& egg = DragonSummonManager::instance().status;
    res_progress_slider->SetRatio(egg.nCurResNum8, egg.nMaxResNum7);
    res_progress_label->SetText(ShareText(egg.nCurResNum8, egg.nMaxResNum7));
    SelectResource(0);
}

void DragonSummonDonateWin::SelectResource(int index) {
    donate_res_type = kResources.at(static_cast<size_t>(index));
    const auto& egg = DragonSummonManager::instance().status;
    // The inner min keeps the unsigned subtraction from wrapping when the egg holds more than its
    // maximum: with 1200 of 1000, room is 1000 - 1000 = 0.
    const uint32_t room = egg.nMaxResNum7 - std::min(egg.nCurResNum8, egg.nMaxResNum7);
    const uint32_t res_max = std::min(room, ZelCmn::GetOwnResNumByType(donate_res_type));
    const uint32_t rate = CommonMB::DragonMedalResRate;
    amount->SetStep(rate);
    // With room for 950 and 700 owned, the range ends at 700. A rate of 0 puts no price on a
    // medal, so the range is then closed at 0.
    amount->SetRange(rate > 0 ? res_max : 0);
}

void DragonSummonDonateWin::ShowMedals() {
    // The division drops the remainder: 250 at 100 a medal reads 2. The floor of 1 avoids dividing
    // by a rate of 0.
    medal_label->SetNumber(amount->value() / std::max(CommonMB::DragonMedalResRate, 1u));
}

// Only whole medals' worth is given, and the window closes once the realm has it: a figure typed between two of them
// is shown as it would go, and goes at the next tap.
void DragonSummonDonateWin::DonateResource() {
    // Settling comes before the test for 0, so a figure that settles to nothing gets the warning
    // and not the notice of a changed amount.
    const bool changed = amount->Settle();
    if (amount->value() == 0) return Warn(MB_TEXT::RES_DONATE_IS_NULL);
    if (changed) return amount->SaySettled(ZelCmn::GetResName(donate_res_type));
    DragonSummonManager::instance().DonateResource(donate_res_type, amount->value());
}

void DragonDonationRecordWin::InitialData(std::span<const CallBossDonationRank> donors) {
    std::vector<Standing> rows;
    for (const CallBossDonationRank& donor : donors) {
        // The size is read before the row is added, so places run 1, 2, 3 in the order the donors
        // arrive.
        rows.push_back({donor.nCharID1, std::to_string(rows.size() + 1), donor.szName5, std::to_string(donor.nLevel2),
                        ZelCmn::GetNumStr(donor.nResNum3)});
    }
    standings->SetRows(rows);
}

}  // namespace ostrevan
