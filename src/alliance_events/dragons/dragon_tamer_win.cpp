/*
 * Draws the dragon hunt: the main window with its list, achievements and ranks, one dragon with
 * the alliances that hurt it, and the members of the player's alliance. The main window draws from
 * DragonTamerManager and asks it for lists, while the other two are given their records by its
 * replies. The record window is opened from the dragon's window, which passes on the position of
 * its tile.
 */
#include "alliance_events/dragons/dragon_tamer_win.h"

#include <algorithm>
#include <limits>

#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/windows/setting_win.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

// These are keys into DragonTamerDesc_Map, the table that also supplies the event's rules, so they
// must follow its numbering.
constexpr int32_t kDamageHintRow = 2;
constexpr int32_t kAlliesHintRow = 3;

TargetLook LookOf(const TargetUnit& dragon) {
    const float ratio = CommonMB::DragonMedalRatio;
    // A ratio of 0 or less gives no medals instead of a division by zero.
    const double medals = ratio > 0 ? static_cast<float>(dragon.nArmyForce6) / ratio : 0;
    // A tiny ratio can push the quotient past 32 bits, where the conversion would be undefined, so
    // it is capped first. The cast then drops the fraction: a force of 2500 at a ratio of 1000
    // shows 2.
    const auto whole = static_cast<uint32_t>(std::min<double>(medals, std::numeric_limits<uint32_t>::max()));
    return {dragon.szName2, "dragon_map_0", {{ZelCmn::GetDragonMedalIcon(), whole}}};
}

void ShowHint(Label& label, int32_t row) {
    const EventDescriptions& texts = CommonMB::DragonTamerDesc_Map;
    // A row missing from the table leaves the label's text as it was.
    if (const auto hint = texts.find(row); hint != texts.end()) label.SetText(hint->second.DescText);
}

}  // namespace

COMPONENT(DragonTamerWin);
COMPONENT(DragonInfoWin);
COMPONENT(DragonAllianceRecordWin);

void DragonTamerWin::AskStatus() {
    event().GetStatus();
    GetDragons();
}

void DragonTamerWin::ShowDetails() {
    const bool achieving = IsSelected("achieve_tab");
    // Each tab has its own status panel, and just the one in view is filled. The achievement tab
    // returns early, so the dragon list is drawn when the other is next shown.
    EventStatusPanel& panel = achieving ? *achieve_status : *status;
    panel.InitialData(event().endtime, event().score);
    panel.SetRules(CommonMB::DragonTamerDesc_Map);
    if (achieving) return achievements->InitialData(event().Tuning().AchieveRewardID, event().score);
    dragons->SetRefreshTime(MB_TEXT::DRAGON_REFRESH_TIME, CommonMB::DragonRefreshTime);
    const TargetPage& list = event().DragonList;
    // The last argument is false after a refusal, which keeps an unknown list apart from an empty
    // one.
    dragons->InitialData(list.units, list.head.nTotalNum2, LookOf, list.head.nRst1 == 0);
}

void DragonTamerWin::ShowRanks(RankKind kind) {
    RankEventWin::ShowRanks(kind);
    ShowRewards();
}

uint32_t DragonTamerWin::PageSize() const {
    return static_cast<uint32_t>(ZelCmn::GetCmnDefNum(CMN_DEF::DRAGON_TAMER_RANK));
}

void DragonTamerWin::GetDragons() { event().GetDragonList(dragons->page(), kTargetPageSize); }

void DragonTamerWin::OpenDragonTamerHelp() { SettingWin::OpenHelp(HelpTopic::OpenDragonTamer); }

void DragonInfoWin::InitialData(const WorldBossCityDetail& dragon) {
    ShowTarget(dragon);
    ShowHint(*desc_1_label, kDamageHintRow);
    ShowHint(*desc_2_label, kAlliesHintRow);
    FollowEventEnd();
    if (!DragonTamerManager::instance().IsRunning()) DragonTamerManager::instance().GetStatus();
}

void DragonInfoWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, DragonTamerManager::instance().endtime); }

void DragonInfoWin::InitialRankData(std::span<const WorldBossCityRankGuild> alliances) {
    const auto& player = CommonData::player_online_info;
    std::vector<Standing> rows;
    for (const WorldBossCityRankGuild& unit : alliances) {
        // to_string writes no plus sign, so it is added for gains: 5 reads +5 and 0 stays 0.
        const std::string bonus = (unit.Bonus6 > 0 ? "+" : "") + std::to_string(unit.Bonus6);
        rows.push_back(
            {unit.nGuildID2, std::to_string(unit.nRank1), unit.szName5, bonus, std::to_string(unit.nScore3)});
    }
    // The player's own alliance is passed beside the rows with an amount of 0, not as one of them.
    standings->SetRows(std::move(rows), {.id = player.AllianceID, .name = player.AllianceName, .amount = "0"});
}

void DragonInfoWin::CheckAllianceData() {
    // The window must be open before the request, as the reply fills it only if it can be found.
    DragonAllianceRecordWin::OpenWindow();
    DragonTamerManager::instance().GetRankForAllianceMember(tile_x, tile_y);
}

void DragonAllianceRecordWin::InitialData(std::span<const WorldBossCityRankGuildMember> members) {
    std::vector<Standing> rows;
    for (const WorldBossCityRankGuildMember& unit : members) {
        // Members carry no rank that is used here, so they are numbered as they arrive, unlike the
        // alliances above, which show nRank1.
        rows.push_back(
            {unit.nCharID1, std::to_string(rows.size() + 1), unit.szName4, "", std::to_string(unit.nScore2)});
    }
    standings->SetRows(rows);
}

}  // namespace ostrevan
