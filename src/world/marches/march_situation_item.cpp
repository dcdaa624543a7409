/*
 * Fills one row for an army that is out, and ties its two buttons to the managers that recall,
 * hurry or describe it. The filling methods pick an icon and a text, then either start a countdown
 * that redraws the label and bar, or settle for a fixed description. Button and countdown
 * callbacks keep copies of what they need, so they act on the data the row was filled with. Detail
 * taps for marches, gathering, help and sieges first write to static fields of a detail window and
 * then send the request.
 */
#include "world/marches/march_situation_item.h"

#include <algorithm>

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "connection/server_time.h"
#include "engine/text_direction.h"
#include "engine/text_format.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/countdown_label.h"
#include "modes/buried_treasure/bt_manager.h"
#include "tables/reward_text.h"
#include "tables/server_tables.h"
#include "tables/table_row.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"
#include "world/marches/march_detail_win.h"
#include "world/reports/siege_wins.h"

namespace ostrevan {
namespace {

using enum COMBAT_TYPE;

constexpr int64_t kMinute = 60;
constexpr float kHour = 3600;
constexpr float kResourcesPlundered = 4;
constexpr uint32_t kMainCastle = 1;

std::string PlaceText(const std::string& name, uint32_t x, uint32_t y) {
    return SetApart(name) + ' ' + CoordinatesText(x, y);
}

std::string DepositText(uint32_t resource, uint32_t level, uint32_t x, uint32_t y) {
    return Text(MB_TEXT::MARCH_TARGET, ZelCmn::GetWorldResName(static_cast<RESOURCE_TYPE>(resource)), level, x, y);
}

std::string TargetText(const AttackMarchStatus& march) {
    switch (march.nCombatType2) {
        case combat_type_worldres: {
            // For a resource tile this field holds numbers instead of a name: one group of
            // resource and level, so (3, 5) means resource 3 at level 5. Anything but exactly one
            // group falls back to zeros, and the coordinates still show.
            const auto groups = ParseNumberGroups(march.szName9, 2);
            if (groups.size() != 1) return DepositText(0, 0, march.nPosX6, march.nPosY7);
            return DepositText(groups[0][0], groups[0][1], march.nPosX6, march.nPosY7);
        }
        default: return IsMarch(march.nCombatType2) ? PlaceText(march.szName9, march.nPosX6, march.nPosY7) : "";
    }
}

bool IsHelp(COMBAT_TYPE type) { return type == combat_type_assist_defender || type == combat_type_rescue; }

const char* IconOf(const AttackMarchStatus& march) {
    // Tested first, so an army on its way back gets the return icon whatever it was sent for.
    if (march.nMarchType3 != MARCH_TYPE::march_type_advance) return "march_return";
    if (IsHelp(march.nCombatType2)) return "march_assist";
    return march.nCombatType2 == combat_type_occupy ? "march_siege" : "march_go";
}

float Fraction(uint64_t part, uint32_t whole) {
    // A zero whole counts as complete, which avoids the division and fills the bar. Otherwise 30
    // of 120 gives 0.25, and 150 of 120 is held at 1.
    return whole == 0 ? 1 : std::min(static_cast<float>(part) / static_cast<float>(whole), 1.f);
}

// Of `total` seconds.
float Elapsed(uint32_t total, int32_t left) { return static_cast<float>(std::max<int64_t>(int64_t{total} - left, 0)); }

void SpeedUp(const AttackMarchStatus& march) {
    if (auto* window = AccelerateWin::OpenWindow()) {
        window->InitialData(march.nMarchTime4, march.nTotalTime5, march.nEventID1, TIME_EVENT::te_type_combat);
    }
}

void ShowMarchDetail(const AttackMarchStatus& march) {
    const COMBAT_TYPE type = march.nCombatType2;
    MarchDetailWin::march_type = march.nMarchType3;
    // Help and occupation keep their own type; every other kind of march is shown as a player
    // attack.
    MarchDetailWin::combat_type = IsHelp(type) || type == combat_type_occupy ? type : combat_type_pvp;
    MarchManager::instance().ReqMarchArmyInfo(march.nEventID1);
}

void ShowCollectDetail(const CollectMarchStatus& stay) {
    const bool mining = stay.nCombatType11 == combat_type_diamond_ore;
    MarchDetailWin::combat_type = stay.nCombatType11;
    MarchDetailWin::posx = stay.nPosX4;
    MarchDetailWin::posy = stay.nPosY5;
    // A mine's rate goes over unchanged because it is counted by the minute, as the haul in
    // InitialCollectData does. The others are per second, so 0.5 becomes 1800 an hour.
    MarchDetailWin::collect_rate = ToCount(mining ? stay.fProduction8 : stay.fProduction8 * kHour);
    // Worked out at the tap, so the window gets the time left now and not the time left when the
    // row was filled.
    MarchDetailWin::collect_left_time = SecondsUntil(stay.nLeftTime6);
    MarchManager::instance().ReqCollectArmyInfo(stay.nPosX4, stay.nPosY5, stay.nCombatType11);
}

void RecallTroops(const CollectMarchStatus& stay) {
    MarchManager& marches = MarchManager::instance();
    switch (stay.nCombatType11) {
        case combat_type_diamond_ore: marches.RecallCrystalCollectArmy(stay.nPosX4, stay.nPosY5); break;
        case combat_type_guild_war_defend: marches.RecallAllianceWarDefendToops(stay.nPosX4, stay.nPosY5); break;
        default: marches.RecallCollectArmy(stay.nPosX4, stay.nPosY5);
    }
}

}  // namespace

COMPONENT(MarchSituationItem);

void MarchSituationItem::InitialMarchData(const AttackMarchStatus& march_data) {
    ShowTarget(IconOf(march_data), TargetText(march_data));
    operate_btn->SetText(Text(MB_TEXT::SPEED_UP));
    operate_btn->SetBackground("button_green");
    operate_btn->on_tap = [march_data] { SpeedUp(march_data); };
    detail_btn->on_tap = [march_data] { ShowMarchDetail(march_data); };

    const bool outward = march_data.nMarchType3 == MARCH_TYPE::march_type_advance;
    // Runs later from the routine, so direction and total are captured by value. With a total of
    // 120 and 30 seconds left, 90 have passed and the bar stands at 0.75; at zero the text empties
    // and the bar is full.
    const auto show = [this, outward, total = march_data.nTotalTime5](int32_t left) {
        const MB_TEXT way = outward ? MB_TEXT::MARCH_GO : MB_TEXT::MARCH_RETURN;
        progress_label->SetText(left > 0 ? Text(way, ZelCmn::GetFullTimeStrFromSec(left)) : "");
        progress_slider->SetValue(Fraction(ToCount(Elapsed(total, left)), total));
    };
    StartRoutine("MarchCountdown", CountDown(march_data.nMarchTime4, show));
}

void MarchSituationItem::InitialCollectData(const CollectMarchStatus& collect_data) {
    // Only a shorter name: capturing this reference by value in the lambdas below still copies the
    // whole record.
    const CollectMarchStatus& stay = collect_data;
    operate_btn->on_tap = [stay] { RecallTroops(stay); };
    detail_btn->on_tap = [stay] { ShowCollectDetail(stay); };
    if (stay.nCombatType11 == combat_type_guild_war_defend) {
        // The record's fields change meaning with the combat type: this one tells the main castle
        // from the others here, but is the resource on a resource tile.
        const std::string castle = Text(stay.nType2 == kMainCastle ? MB_TEXT::MAIN_CASTLE : MB_TEXT::SUB_CASTLE);
        // The load field serves as a number in the text here, so 3 reads "#3"; nothing is counted.
        ShowPost("march_guildwar",
                 Text(MB_TEXT::MARCH_GUILDWAR_STATUS, Format("#{0}", stay.nLoad10), castle, stay.nPosX4, stay.nPosY5));
    } else if (stay.nCombatType11 == combat_type_diamond_ore) {
        ShowTarget("collect_crystal",
                   Text(MB_TEXT::MARCH_TARGET, Text(MB_TEXT::CRYSTAL_MINE), stay.nLevel3, stay.nPosX4, stay.nPosY5));
        ShowHaul(MB_TEXT::MARCH_MINING, stay.nLeftTime6, stay.nLoad10, [stay](int32_t) {
            // For a mine this field is the moment from which mining counts, not a duration, so the
            // seconds left are ignored. Only whole minutes count: after 150 seconds at 3 a minute,
            // 10 already held become 10 + 3 * 2 = 16. A start ahead of the clock counts as zero
            // minutes.
            const int64_t minutes = std::max<int64_t>(DataConvert::DateTimeToInt() - stay.nTotalTime7, 0) / kMinute;
            return stay.nLootResNum9 + ToCount(stay.fProduction8) * static_cast<uint64_t>(minutes);
        });
    } else if (stay.nCombatType11 == combat_type_worldres) {
        ShowTarget("march_collect", DepositText(stay.nType2, stay.nLevel3, stay.nPosX4, stay.nPosY5));
        ShowHaul(MB_TEXT::MARCH_COLLECT, stay.nLeftTime6, stay.nLoad10, [stay](int32_t left) {
            // Here the total is a duration. With 3600 in all and 3000 left, 600 seconds at 0.5 add
            // 300 to what was held. The rate is multiplied before it becomes a count, so its
            // fraction is not lost, and the sum is made in 64 bits.
            return uint64_t{stay.nLootResNum9} + ToCount(stay.fProduction8 * Elapsed(stay.nTotalTime7, left));
        });
    }
}

void MarchSituationItem::InitialAssistData(const SentAssistDefender& assist_data) {
    ShowPost("march_assist",
             Text(MB_TEXT::ASSIST_TARGET, std::string(assist_data.szName4), assist_data.nPosX5, assist_data.nPosY6));
    operate_btn->on_tap = [assist_data] {
        MarchManager::instance().RecallAssistArmy(assist_data.nAccountID1, assist_data.nID2);
    };
    detail_btn->on_tap = [assist_data] {
        // The field is static and would otherwise keep the direction of the march last looked at.
        MarchDetailWin::march_type = {};
        MarchDetailWin::combat_type = combat_type_assist_defender;
        MarchManager::instance().ReqAssistArmyInfo(assist_data.nAccountID1, assist_data.nID2);
    };
}

void MarchSituationItem::InitialSiegeData(const SelfOccupy& siege_data) {
    ShowTarget("march_siege", PlaceText(siege_data.szName3, siege_data.nPosX4, siege_data.nPosY5));
    // Recalling asks first. The callbacks run after this tap has returned, so they carry their own
    // copy of the ID.
    operate_btn->on_tap = [this, besieged = siege_data.nCharID1] {
        // The question goes as the siege ends.
        Confirm(
            this, Text(MB_TEXT::SURE_RECALL_TROOPS, ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM)),
            [besieged] { MarchManager::instance().RecallSiegeArmy(besieged); },
            [besieged] { return MarchManager::instance().SiegeMap.contains(besieged); });
    };
    detail_btn->on_tap = [siege_data] {
        SiegeDetailWin::siege_data = siege_data;
        MarchManager::instance().ReqSiegeArmyInfo(siege_data.nCharID1, /*self=*/true);
    };

    const auto time_unit = static_cast<float>(MarchManager::instance().siege_time_unit);
    // Loot per second: 900 food with a unit of 3600 gives 900 * 4 / 3600 = 1. A unit of zero gives
    // a rate of zero instead of a division by zero. The unit is read once, so a later change does
    // not reach this row.
    const float rate =
        time_unit > 0 ? static_cast<float>(siege_data.nFoodProduce7) * kResourcesPlundered / time_unit : 0;
    ShowHaul(MB_TEXT::MARCH_LOOTING, siege_data.nLeftTime11, siege_data.nLoad6,
             [rate, total = siege_data.nTotalTime12](int32_t left) { return ToCount(rate * Elapsed(total, left)); });
}

void MarchSituationItem::InitialDefenseData() {
    ShowPost("march_defense", Text(MB_TEXT::MARCH_DEFENSE_TITLE));
    operate_btn->on_tap = [] { DefenseManager::instance().RecallDefense(); };
    detail_btn->on_tap = [] { DefenseManager::instance().GetDefenseData(true); };
}

void MarchSituationItem::InitialBTData() {
    ShowPost("march_bt", Text(MB_TEXT::BT_TITLE));
    // This army can't be recalled from its row; only the detail button acts.
    operate_btn->SetEnabled(false);
    detail_btn->on_tap = [] { BTManager::instance().OpenBTStageWin(); };
}

void MarchSituationItem::InitialAllianceCrystalData() {
    ShowPost("collect_crystal", Text(MB_TEXT::ALLIANCE_CRYSTAL_TITLE));
    operate_btn->SetEnabled(false);
    detail_btn->on_tap = [] { AllianceCrystalManager::instance().GetCrystalCave(true); };
}

void MarchSituationItem::ShowTarget(std::string_view sprite, const std::string& target) {
    icon->SetSprite(sprite);
    target_label->SetLiteral(target);
}

void MarchSituationItem::ShowPost(std::string_view sprite, const std::string& description) {
    icon->SetSprite(sprite);
    // ShowTarget does not bring these widgets back, which is one reason why a row is filled only
    // once.
    target_label->Hide();
    progress_slider->Hide();
    defense_label->SetLiteral(description);
    defense_label->Show(true);
}

void MarchSituationItem::ShowHaul(MB_TEXT text, uint32_t end, uint32_t load, std::function<uint64_t(int32_t)> amount) {
    progress_slider->SetBar("bar_fill_gold");
    StartRoutine("CollectCountdown", CountDown(end, [this, text, load, amount](int32_t left) {
                     // When time is up the full load is shown whatever `amount` would say, so an
                     // estimate that falls short still ends at the load.
                     const uint64_t carried = left > 0 ? amount(left) : load;
                     progress_label->SetText(Text(text, ZelCmn::GetNumStr(carried), ZelCmn::GetNumStr(load)));
                     progress_slider->SetValue(Fraction(carried, load));
                 }));
}

}  // namespace ostrevan
