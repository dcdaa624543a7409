/*
 * Fills one window from three kinds of scout report: a lord's city, a resource tile or a crystal
 * mine. Each of the three Initial methods first stores the target through SetTarget, which also
 * chooses between the loot panel and the yield text, and then writes its picture, title and
 * numbers. AttackTarget later takes the stored position and combat type to the deploy window. It
 * closes nothing itself; that is left to the callback it hands over.
 */
#include "world/reports/detect_result_win.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text_direction.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "tables/rule_tables.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/map/tile_info_wins.h"
#include "world/reports/battle_report.h"

namespace ostrevan {
namespace {

// A crystal mine's line is red even while nobody holds it.
template <class Report>
std::string HolderLine(const Report& report, bool red_when_free) {
    // Account 0 stands for a tile that nobody holds.
    if (report.nAccountID8 == 0) {
        const std::string nobody = Text(MB_TEXT::DEFEND_PLAYER, Text(MB_TEXT::NULL_));
        return red_when_free ? InRed(nobody) : nobody;
    }
    return InRed(Text(MB_TEXT::DEFEND_PLAYER, NameWithAlliance(report.szName10, report.szGuildName13)));
}

std::string CityTitle(const STC_GAMECMD_SCOUT_PLAYER_T& report, const std::string& place) {
    const auto held_by = [&](MB_TEXT role) {
        return place + '\n' + InRed(Text(role) + ' ' + NameWithAlliance(report.szName7, report.szGuildName10));
    };
    switch (report.bAssistDefender17) {
        // The city's name already stands in the place, so the owner adds only the alliance and no
        // name.
        case CityHolder::kOwner: return place + NameWithAlliance("", report.szGuildName10);
        case CityHolder::kReinforcement: return held_by(MB_TEXT::ASSISTANT_TITLE);
        case CityHolder::kBesieger: return held_by(MB_TEXT::BESIEGER_TITLE);
        // A holder of another kind yields an empty title, without the place.
        default: return {};
    }
}

}  // namespace

COMPONENT(DetectResultWin);

void DetectResultWin::InitialPlayerData(const STC_GAMECMD_SCOUT_PLAYER_T& report, std::span<const ArmyDeploy> army) {
    // This has to come before the title, since Coordinates reads the position stored here.
    SetTarget(report.nPosX3, report.nPosY4, COMBAT_TYPE::combat_type_pvp, army);
    place_icon->SetSprite("cityCard_0");
    // The name is escaped before it joins the title, so markup characters in it show as text.
    result_title->SetText(CityTitle(report, EscapeMarkup(SetApart(report.szObjName19)) + Coordinates()));
    food_label->SetText(ZelCmn::GetNumStr(report.nFood11));
    wood_label->SetText(ZelCmn::GetNumStr(report.nWood12));
    ore_label->SetText(ZelCmn::GetNumStr(report.nOre13));
    gold_label->SetText(ZelCmn::GetNumStr(report.nGold14));
    // The points stay hidden unless the flag is 1 and the count is not zero; the label is filled
    // either way.
    champion_point->Show(report.OpenHolyGrailWar15 == 1 && report.nHolyGrailNum16 != 0);
    champion_point_label->SetText(ZelCmn::GetNumStr(report.nHolyGrailNum16));
}

void DetectResultWin::InitialResData(const STC_GAMECMD_SCOUT_WORLDRES_T& report, std::span<const ArmyDeploy> army) {
    SetTarget(report.nPosX3, report.nPosY4, COMBAT_TYPE::combat_type_worldres, army);
    place_icon->SetSprite(ResourcePicture(report.nResType5));
    result_title->SetText(Text(MB_TEXT::WORLD_RES_TITLE, ZelCmn::GetWorldResName(report.nResType5), report.nResLevel6) +
                          Coordinates() + '\n' + HolderLine(report, false));

    const std::string resource = ZelCmn::GetResName(report.nResType5);
    std::string yield = Text(MB_TEXT::WORLD_RES_COLLECT, HourlyYield(report.nResType5, report.nResLevel6), resource);
    // A free tile has no collector, so the line with the amount gathered is left out.
    if (report.nAccountID8 != 0) {
        yield += '\n' + Text(MB_TEXT::DEFENDER_COLLECT_NUM, InRed(ZelCmn::GetNumStr(report.nResNum7)), resource);
    }
    collect_label->SetText(yield);
}

void DetectResultWin::InitialCrystalData(const STC_GAMECMD_SCOUT_DIAMOND_ORE_T& report,
                                         std::span<const ArmyDeploy> army) {
    SetTarget(report.nPosX3, report.nPosY4, COMBAT_TYPE::combat_type_diamond_ore, army);
    place_icon->SetSprite(ZelCmn::GetCrystalMineIcon());
    result_title->SetText(Text(MB_TEXT::WORLD_RES_TITLE, Text(MB_TEXT::CRYSTAL_MINE), report.nLevel5) + Coordinates() +
                          '\n' + HolderLine(report, true));

    const uint32_t production = ZelCmn::GetCrystalMineInfo(report.nLevel5).Production;
    const std::string unit = Text(MB_TEXT::CRYSTAL_FRAGMENTS);
    if (report.nAccountID8 == 0) {
        return collect_label->SetText(Text(MB_TEXT::CRYSTAL_RES_COLLECT, production, unit, report.nCapacity7));
    }
    // The amount taken is capped at the capacity, because the unsigned subtraction would wrap
    // below zero. With a capacity of 500, 200 taken leaves 300, and 520 taken leaves 0.
    const uint32_t remaining = report.nCapacity7 - std::min(report.nItemNum6, report.nCapacity7);
    collect_label->SetText(
        Text(MB_TEXT::CRYSTAL_MINING_DESC, production, unit) + '\n' +
        Text(MB_TEXT::PLAYER_CRYSTAL_COLLECT, InRed(ZelCmn::GetNumStr(report.nItemNum6)), unit, remaining));
}

void DetectResultWin::SetTarget(uint32_t x, uint32_t y, COMBAT_TYPE march, std::span<const ArmyDeploy> army) {
    target_posx = x;
    target_posy = y;
    combat_type = march;
    // A city shows its stores and the other two targets show their yield, so exactly one of these
    // is visible.
    loot_obj->Show(march == COMBAT_TYPE::combat_type_pvp);
    collect_label->Show(march != COMBAT_TYPE::combat_type_pvp);
    defense_obj->SetArmy(army);
}

std::string DetectResultWin::Coordinates() const { return ' ' + CoordinatesText(target_posx, target_posy); }

void DetectResultWin::AttackTarget() {
    if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialMarchData(target_posx, target_posy, combat_type);
        SoldierDeployWin::CallAtStart(this, [this] { AttackTargetRst(); });
    }
}

void DetectResultWin::AttackTargetRst() {
    DismissPanel();
    // All three tile windows are told to close, whichever kind of target was scouted.
    for (const char* tile_window :
         {PrefabName::WorldResInfoWin, PrefabName::WorldPlayerInfoWin, PrefabName::WorldCrystalMineInfoWin}) {
        ZelCmn::SendMessage(tile_window, "DismissPanel");
    }
}

}  // namespace ostrevan
