/*
 * Fills the dark knight's windows from the manager's state and from the replies that the manager
 * hands over. A list or a rank table asks for its page through the manager, and the answer comes
 * back later into InitialData or InitialRankData. Medal figures rest on the ratio that the manager
 * stores from an accepted city or list reply before it passes that reply on, so that order must
 * hold.
 */
#include "alliance_events/dark_knight/dark_knight_win.h"

#include <fmt/format.h>

#include "engine/text_direction.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/windows/setting_win.h"
#include "modes/buried_treasure/bt_level_troop_win.h"

namespace ostrevan {
namespace {

// With a ratio of 3, a city of 200 prosperity comes to 600 medals. The ratio starts at 0, and so
// does every result until a reply has brought one.
uint32_t MedalsOf(const DarkKnightCityInfo& city) {
    return city.Prospority * DarkKnightManager::instance().prosperity_medal_ratio;
}

// Given to the list to describe its rows. The level alone picks the table entry, so two cities of
// one level get the same name, icon and gains.
TargetLook LookOf(const TargetUnit& city) {
    const DarkKnightCityInfo& info = ZelCmn::GetDarkKnightCityInfo(city.nLevel5);
    return {info.Name,
            ZelCmn::GetDarkCityIcon(info.CityType),
            {{"darkmedal", MedalsOf(info)}, {"prosperity_icon", info.Prospority}}};
}

}  // namespace

COMPONENT(DarkKnightWin);
COMPONENT(DarkCityListWin);
COMPONENT(DarkKnightCityWin);
COMPONENT(AllianceCastleWin);
COMPONENT(AllianceCastleSiegeWin);

void DarkKnightWin::ShowDetails() {
    const auto& state = event().status;
    info_obj->Show(event().IsRunning());
    fire_obj->Show(state.nStatus11 != 0);
    // Without an alliance there is no castle: the status holds zeros for it.
    const bool allied = CommonData::player_online_info.AllianceID != 0;
    // The note takes the place of the level and coordinates. Those are still set from the zeros
    // below, but into labels that are hidden by then.
    castle_level_label->Show(allied);
    coords_label->Show(allied);
    no_alliance_note->Show(!allied);
    no_alliance_note->SetText(allied ? "" : Text(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE));
    castle_level_label->SetText(fmt::format("Lv.{}", state.nLevel5));
    total_prosperity_label->SetNumber(state.nTotalDev8);
    coords_label->SetLiteral(CoordinatesText(state.nCastlePosX9, state.nCastlePosY10));
    darkcity_num_label->SetNumber(state.nCityNum4);
    status->InitialData(event().endtime, event().score, [this] { AskStatus(); });
    status->SetRules(CommonMB::DarkKnightDesc_Map);
}

void DarkKnightWin::OpenDarkCityListWin() {
    if (auto* window = DarkCityListWin::OpenWindow()) window->GetCities();
}

void DarkKnightWin::LocateCastle() {
    // The check comes first because the coordinates are zeros without an alliance, and the map
    // would be sent to tile 0, 0.
    if (RequireAlliance()) LocateTarget(*this, event().status.nCastlePosX9, event().status.nCastlePosY10);
}

void DarkKnightWin::OpenHelpWin() { SettingWin::OpenHelp(HelpTopic::OpenDarkKnight); }

void DarkCityListWin::GetCities() {
    DarkKnightManager::instance().GetDarkKnightCityList(cities->page(), kTargetPageSize);
}

void DarkCityListWin::InitialData(const DarkCityPage& page) {
    cities->SetRefreshTime(MB_TEXT::DARKCITY_REFRESH_TIME, CommonMB::DarkCityRefreshTime);
    // The last argument tells the list whether the page was granted; a result other than 0 leaves
    // it on the page that it shows.
    cities->InitialData(page.units, page.head.nTotalNum2, LookOf, page.head.nRst1 == 0);
}

void DarkKnightCityWin::InitialData(const DarkCity& city) {
    const DarkKnightCityInfo& info = ZelCmn::GetDarkKnightCityInfo(city.head.nLevel6);
    ShowCity(city.head, city.units, info, ZelCmn::GetDarkCityIcon(info.CityType));
    prosperity_label->SetNumber(info.Prospority);
    medal_label->SetNumber(MedalsOf(info));
    FollowEventEnd();
    // The button has just been set by the end time known so far. If the event does not count as
    // running, that time may be out of date, so the status is asked for.
    if (!DarkKnightManager::instance().IsRunning()) DarkKnightManager::instance().GetStatus();
}

void DarkKnightCityWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, DarkKnightManager::instance().endtime); }

void AllianceCastleWin::InitialData(const AllianceCastle::Head& castle) {
    ShowTarget(castle);
    const bool own = castle.szName3 == CommonData::player_online_info.AllianceName;
    // The colour codes need SetText, which reads markup, so the name has to be escaped or brackets
    // in it could pass for codes. The player's own alliance gets 009900 and another gets FF0000.
    window_title->SetText(
        fmt::format("Alliance Castle([{}]{}[-])", own ? "009900" : "FF0000", EscapeMarkup(SetApart(castle.szName3))));
    level_label->SetText(fmt::format("Lv.{}", castle.nLevel6));
    // The bar that shows other targets' strength shows its prosperity.
    force_slider->SetRatio(castle.nDev10, castle.nMaxDev11);
    force_label->SetText(fmt::format("{}/{}", castle.nDev10, castle.nMaxDev11));
}

void AllianceCastleWin::InitialRankData(const ProsperityPage& page) {
    // Leaves before any rows are built, so that a refusal does not replace the shown standings
    // with an empty page.
    if (page.head.nRst1 != 0) return standings->KeepShownPage();
    std::vector<Standing> rows;
    for (const BlackKnightRankStageDev& unit : page.units) {
        rows.push_back(
            {unit.nCharID2, std::to_string(unit.nRank1), unit.szName5, "", ZelCmn::GetNumStr(unit.nStageDev3)});
    }
    standings->SetPage(std::move(rows), {.id = CommonData::player_online_info.AccountID}, page.head.nTotalNum2);
}

void AllianceCastleWin::GetRankData() {
    // The manager asks for page 0 itself when it opens the castle; this asks for whichever page
    // the standings have been turned to.
    DarkKnightManager::instance().GetRankForDarkKnightCity(tile_x, tile_y, standings->page(), kTargetPageSize);
}

void AllianceCastleSiegeWin::InitialData(const AllianceCastle& castle) {
    // Copied whole, because the reply is gone by the time CheckDarkKnightArmy needs the army's
    // level and units.
    now_info = castle;
    ShowTarget(castle.head);
    window_title->SetLiteral("Alliance Castle(" + SetApart(castle.head.szName3) + ")");
    FollowEventEnd();
    if (!DarkKnightManager::instance().IsRunning()) DarkKnightManager::instance().GetStatus();
}

void AllianceCastleSiegeWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, DarkKnightManager::instance().endtime); }

void AllianceCastleSiegeWin::InitialRankData(const EventRankPage& attackers) {
    if (attackers.head.nRst1 != 0) return standings->KeepShownPage();
    standings->SetAttackers(attackers, [](uint32_t medals) { return ZelCmn::GetNumStr(medals); });
}

void AllianceCastleSiegeWin::GetRankData() {
    DarkKnightManager::instance().GetRankForAllianceCastle(tile_x, tile_y, standings->page(), kTargetPageSize);
}

void AllianceCastleSiegeWin::CheckDarkKnightArmy() {
    if (auto* window = BTLevelTroopWin::OpenWindow())
        window->InitialDarkKnightArmy(now_info.head.nCastleArmyLevel12, now_info.units);
}

}  // namespace ostrevan
