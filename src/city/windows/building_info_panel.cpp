/*
 * Shows one building, what its level gives, what the next level needs, and two buttons whose
 * meaning depends on whether work is running. InitialBuildingData stores the state and Fill
 * redraws everything from it; a refresh of the player's data runs Fill again, so the marks follow
 * what the player holds. Fill settles can_upgrade before anything that reads it. The panel sends
 * no request itself: a tap fires a callback that its owner has set.
 */
#include "city/windows/building_info_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "city/building_manager.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/marks.h"
#include "modes/ranking/riseof_empire_manager.h"
#include "tables/city_tables.h"

namespace ostrevan {
namespace {

using namespace BuildingSort;
using ZelCmn::GetNumStr;

constexpr uint32_t kDefaultTopLevel = 60;

// A server value of 0 counts as not set and gives the default.
uint32_t TopLevel() {
    const uint32_t level = ZelCmn::GetServerControl(GAME_FEATURE::CITYHALL).Value;
    return level == 0 ? kDefaultTopLevel : level;
}

}  // namespace

COMPONENT(BuildTerm);
COMPONENT(BuildTerms);
COMPONENT(BuildingInfoPanel);

// Hands `met` back unchanged, so that a caller can draw a term and collect its result in one
// expression.
bool BuildTerm::Set(const std::string& needed, const std::string& held, bool met) {
    need_label->SetText(needed);
    now_label->SetText(held);
    now_label->SetColor(met ? Ink::kGood : Ink::kBad);
    ZelCmn::ShowIsOkIcon(*accord_icon, met);
    return met;
}

// Holding exactly what is needed is enough: 500 against 500 is met.
bool BuildTerm::Require(uint32_t needed, uint32_t held) {
    return Set(GetNumStr(needed), GetNumStr(held), held >= needed);
}

// The castle must already have the level that the building is going to. A building at level 4
// shows Lv5 as needed: a castle at 4 fails, one at 5 passes. The castle itself has no such term,
// so its row is hidden and met.castle stays as Met sets it.
BuildTerms::Met BuildTerms::RefreshResource(const BuildingStateInfo& building, const BuildingInfo& next) {
    Met met;
    castle_term->Show(building.ExcelID != CASTLE);
    if (building.ExcelID != CASTLE) {
        const uint32_t castle = BuildingManager::CastleLevel;
        met.castle = castle_term->Set(fmt::format("Lv{}", building.Level + 1), fmt::format("Lv{}", castle),
                                      castle > building.Level);
    }
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    // With &= each Require runs even after one has failed, so all three rows are redrawn; && would
    // skip the later ones.
    met.resources &= food_term->Require(next.Food, player.Food);
    met.resources &= wood_term->Require(next.Wood, player.Wood);
    met.resources &= ore_term->Require(next.Ore, player.Ore);
    return met;
}

void BuildingInfoPanel::OnCreated() {
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] {
        // An ExcelID of 0 means that no building has been given yet, so there is nothing to
        // redraw.
        if (now_unit.ExcelID != 0) Fill();
    });
}

void BuildingInfoPanel::InitialBuildingData(const BuildingStateInfo& unit) {
    // A sort without a row in the table leaves the panel on the building it showed before.
    if (!CommonMB::BuildingInfo_Map.contains(unit.ExcelID)) return;
    now_unit = unit;
    Fill();
}

void BuildingInfoPanel::Fill() {
    // At the top level no row is looked up beyond it, and `next` is an empty BuildingInfo. With a
    // top of 60, level 59 still reads the row for 60, and level 60 reads none.
    can_upgrade = now_unit.Level < TopLevel();
    const BuildingInfo next =
        can_upgrade ? ZelCmn::GetBuildingInfoFromMb(now_unit.ExcelID, now_unit.Level + 1) : BuildingInfo{};

    develop_point_obj->Show(RiseofEmpireManager::instance().start_event &&
                            ZelCmn::IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::BUILD));
    develop_point_label->SetText(fmt::format("+{}", ToCount(next.DevelopPoint)));

    building_icon->SetSprite(ZelCmn::GetBuildingIcon(now_unit.ExcelID));
    building_desc->SetText(ZelCmn::GetBuildingDescFromMb(now_unit.ExcelID).Desc);
    // What is not built yet is described by its first level.
    building_next_desc->SetText(GetBuildingDesc(now_unit.ExcelID, std::max(now_unit.Level, 1U)));
    works_icon->Show(now_unit.IsRunning());
    time_bar->Show(now_unit.IsRunning());

    // The terms are redrawn while work runs too; only ShowIdle uses the result, to enable its
    // buttons.
    const BuildTerms::Met met = terms->RefreshResource(now_unit, next);
    now_unit.IsRunning() ? ShowRunning() : ShowIdle(next, met);
}

void BuildingInfoPanel::ShowIdle(const BuildingInfo& next, BuildTerms::Met met) {
    // A building not yet built is built, not upgraded. What the first button needs is listed under the header; the
    // second takes the diamonds written under it and none of those resources.
    const bool builds = now_unit.Level == 0;
    button_1->SetText(Text(builds ? MB_TEXT::BUILD : MB_TEXT::UPGRADE));
    button_1->SetBackground("button_green");
    // At the top level both buttons stay enabled whatever the terms say, so that a tap reaches
    // Upgrade and its warning.
    button_1->SetEnabled(!can_upgrade || (met.castle && met.resources));
    // The callback is read at the tap, not here, so the owner may set it after the panel has been
    // filled.
    button_1->on_tap = [this] { Upgrade(UpgradeCallBack); };
    button_2->SetText(Text(builds ? MB_TEXT::INSTANT_BUILD : MB_TEXT::INSTANT_UPGRADE));
    button_2->SetEnabled(!can_upgrade || met.castle);
    button_2->on_tap = [this] { Upgrade(InstantUpgradeCallBack); };
    // Takes the first button's text, so it has to come after that text is set.
    terms_title->SetText(Text(MB_TEXT::NEEDS, button_1->text()));
    time_label->Stop(ZelCmn::GetFullTimeStrFromSec(BuildingManager::ShownBuildTime(next)));
    price_label->SetNumber(next.DiamondPrice);
}

void BuildingInfoPanel::ShowRunning() {
    button_1->SetText(Text(MB_TEXT::CANCEL));
    button_1->SetBackground("button_red");
    // ShowIdle may have left the buttons disabled, so both are enabled again here.
    button_1->SetEnabled(true);
    // Fired directly, not through Upgrade: cancelling and speeding up do not depend on
    // can_upgrade.
    button_1->on_tap = [this] { Fire(CancelsUpgradeCallBack); };
    button_2->SetText(Text(MB_TEXT::SPEED_UP));
    button_2->SetEnabled(true);
    button_2->on_tap = [this] { Fire(SpeedUpCallBack); };
    terms_title->SetText(Text(MB_TEXT::REQUIREMENTS));
    time_label->Start({.end = now_unit.BuildEndTime, .bar = time_bar, .total = now_unit.BuildTotalTime});
    // The price comes from the seconds left at the moment of this redraw.
    price_label->SetNumber(ZelCmn::GetInstantFinishPrice(SecondsUntil(now_unit.BuildEndTime)));
}

void BuildingInfoPanel::Upgrade(const std::function<void()>& action) const {
    can_upgrade ? Fire(action) : Warn(MB_TEXT::BUILDING_TOP_LEVEL);
}

// Puts the figures of one level into the sort's own text pattern. Each case has to pass as many
// values as its pattern takes, in the pattern's order.
std::string BuildingInfoPanel::GetBuildingDesc(uint32_t sort, uint32_t level) {
    const std::string& pattern = ZelCmn::GetBuildingDescFromMb(sort).NextLevelDesc;
    switch (sort) {
        case CASTLE: return Format(pattern, level);
        case UNIVERSITY: return Format(pattern, ToPercent(ZelCmn::GetUniversityInfo(level).ResearchAcc));
        case WAREHOUSE: return Format(pattern, GetNumStr(ZelCmn::GetWareHouseInfo(level).Storage));
        case BARRACK: return Format(pattern, ToPercent(ZelCmn::GetBarrackInfo(level).TrainAcc));
        case WORKSHOP: return Format(pattern, ToPercent(ZelCmn::GetWorkshopInfo(level).Acc));
        case CITYWALL: return Format(pattern, ToPercent(RowOrZero(CommonMB::CityWallInfo_Map, level).DefenseEnhance));
        case MARKET: {
            const MarketInfo& market = ZelCmn::GetMarketInfo(level);
            return Format(pattern, market.CaravanNum, GetNumStr(market.Capacity), ToPercent(market.SpeedUp));
        }
    }
    // The plot sorts and the mint share one table of yields; any other sort without a case above
    // gets an empty text.
    if (!IsPlotSort(sort) && sort != MINT) return {};
    const CityResInfo& yield = ZelCmn::GetCityResInfo(sort, level);
    return Format(pattern, GetNumStr(yield.PerHour()), GetNumStr(yield.Capacity));
}

}  // namespace ostrevan
