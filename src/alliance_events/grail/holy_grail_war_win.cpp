/*
 * Draws the grail war's main window and the window of one holy city. Both look up a city's type
 * and grails by its level in the same table, so list and detail agree. The list comes from
 * HolyGrailWarManager, while the detail is handed in.
 */
#include "alliance_events/grail/holy_grail_war_win.h"

#include <fmt/format.h>

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "tables/reward_text.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

constexpr int32_t kHelpRow = 2;

TargetLook LookOf(const TargetUnit& city) {
    const HolyCityInfo& info = ZelCmn::GetHolyCityInfo(city.nLevel5);
    std::string name = city.szName2;
    // Coordinates join the name only when the setting is exactly 1.
    if (ZelCmn::GetCmnDefNum(CMN_DEF::SHOW_HOLYGRAIL_POS) == 1) name += ' ' + CoordinatesText(city.nPosX3, city.nPosY4);
    return {name, ZelCmn::GetHolyCityIcon(info.CityType), {{ZelCmn::GetHolyGrailIcon(), info.GrailNum}}};
}

}  // namespace

COMPONENT(HolyGrailWarWin);
COMPONENT(HolyCityWin);

void HolyGrailWarWin::AskStatus() {
    event().GetStatus();
    GetCities();
}

void HolyGrailWarWin::ShowDetails() {
    status->InitialData(event().endtime, event().score);
    status->SetRules(CommonMB::HolyGrailWarDesc_Map);
    const TargetPage& list = event().CupWarCityList;
    cities->InitialData(list.units, list.head.nTotalNum2, LookOf, list.head.nRst1 == 0);
}

void HolyGrailWarWin::GetCities() { event().GetGrailList(cities->page(), kTargetPageSize); }

void HolyGrailWarWin::OpenChampionHelp() { ShowHelp(CommonMB::HolyGrailWarDesc_Map, kHelpRow); }

void HolyCityWin::InitialData(const GuardedCity& city) {
    const HolyCityInfo& info = ZelCmn::GetHolyCityInfo(city.head.nLevel6);
    ShowCity(city.head, city.units, info, ZelCmn::GetHolyCityIcon(info.CityType));
    std::vector<LootUnit> rewards = ParseRewardsByTypeID(info.RewardStr);
    // Grails have a column of their own outside RewardStr, so they are put in front by hand: two
    // parsed rewards make three rows, grails first.
    rewards.insert(rewards.begin(), LootUnit{LOOT_TYPE::GRAIL, 0, static_cast<int32_t>(info.GrailNum)});
    reward_obj->SetRewards(rewards, RewardRows::Amounts::kShort);
    FollowEventEnd();
    // Asked only when the event is not known to run, as the end time used just above may then be
    // missing or past.
    if (!HolyGrailWarManager::instance().IsRunning()) HolyGrailWarManager::instance().GetStatus();
}

void HolyCityWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, HolyGrailWarManager::instance().endtime); }

}  // namespace ostrevan
