/*
 * Shows an event's targets as a paged list, one target as a window on the map, and those who
 * fought there as standings. Both lists note the page they show once its rows have arrived, so
 * that a refused page can turn the pager back to what is still on screen. TargetWindow joins the
 * place, the deployment and the event's end: Attack opens the deployment, and OfferAttackUntil
 * takes the button away in time. Where a refusal means that the target is gone, the map's units
 * are loaded anew.
 */
#include "alliance_events/targets/target_window.h"

#include <algorithm>

#include "engine/clock.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/favorites/collect_pos_win.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {
namespace {

constexpr uint32_t kSecondsPerHour = 3600;

class TargetItem : public Component {
public:
    void InitialData(const TargetUnit& target, const TargetLook& look, const Template& prize_item) {
        city_icon->SetSprite(look.icon);
        city_name->SetLiteral(look.name);
        force_label->SetText(ShareText(target.nArmyForce6, target.nTotalArmyForce7));
        force_slider->SetRatio(target.nArmyForce6, target.nTotalArmyForce7);
        // The prize template has to hold a Sprite under the name "icon" and a Label under
        // "amount", since each row is filled through those names.
        FillRows<Object>(*prizes, prize_item, look.prizes,
                         [](Object& row, const std::pair<std::string, uint32_t>& prize) {
                             row.FindInside("icon")->Get<Sprite>()->SetSprite(prize.first);
                             row.FindInside("amount")->Get<Label>()->SetNumber(prize.second);
                         });
    }

private:
    WIDGET(Sprite, city_icon);
    WIDGET(Label, city_name);
    WIDGET(Label, force_label);
    WIDGET(ProgressBar, force_slider);
    WIDGET(Widget, prizes);
};

class StandingItem : public Component {
public:
    void InitialData(const Standing& standing) {
        rank_label->SetText(standing.rank);
        name_label->SetLiteral(standing.name);
        detail_label->SetLiteral(standing.detail);
        amount_label->SetText(standing.amount);
    }

private:
    WIDGET(Label, rank_label);
    WIDGET(Label, name_label);
    WIDGET(Label, detail_label);
    WIDGET(Label, amount_label);
};

}  // namespace

COMPONENT(TargetItem);
COMPONENT(TargetList);
COMPONENT(StandingItem);
COMPONENT(StandingList);

bool TargetStands(ByteView reply) {
    const auto result = DataConvert::ByteToStruct<BareReply>(reply);
    // A reply too short to hold even a result counts as no target, but nothing is said and the map
    // is not asked for again.
    if (!result) return false;
    // Killed or taken by another lord, or gone with its event, since the map was drawn.
    return !Refused(result->nRst1, {}, {.otherwise = MB_TEXT::TARGET_NOT_EXIST, .ask_again = [] {
                                            TiledStorgeCacheData::instance().GPSRefreshAllUnit();
                                        }});
}

void ShowStandingsRefusal(int32_t result, std::string_view window) {
    // The standings of a target that stands are always given; any other refusal leaves the page shown as it is.
    constexpr int32_t kTargetGone = -1;
    // Refused has to come first: it tells the player of any refusal, and with the comparison in
    // front it would be skipped for all results but -1. It also runs before the window that it is
    // shown in is closed.
    if (Refused(result, {{kTargetGone, MB_TEXT::TARGET_NOT_EXIST}}, {.shown_in = {window}}) && result == kTargetGone) {
        TiledStorgeCacheData::instance().GPSRefreshAllUnit();
        ZelCmn::SendMessage(window, "DismissPanel");
    }
}

// The button keeps its own copies of the place and name, since the tap comes after the reply that
// they were read from is gone.
void TargetWindow::ShowPlace(uint32_t x, uint32_t y, const std::string& name) {
    ShowTile(x, y, name);
    // Unlike other tiles' windows, this one stays open behind the favourite's.
    favorite_btn->on_tap = [x, y, name] {
        if (auto* window = CollectPosWin::OpenWindow()) window->InitialData(x, y, name);
    };
}

void TargetWindow::Attack(COMBAT_TYPE type) {
    DeployThenClose([this, type](SoldierDeployWin& window) {
        using enum COMBAT_TYPE;
        // These three types hand the deployment window its data one way, and every other type
        // takes the dragon's way. A new type of combat lands in the else branch unless it is added
        // here.
        if (type == combat_type_cup_war || type == combat_type_world_monster || type == combat_type_black_knight_city) {
            window.InitialHolyGrailWarData(tile_x, tile_y, type);
        } else {
            window.InitialDragonData(tile_x, tile_y, type);
        }
    });
}

// May be called again with a new end. The running countdown is stopped before anything else is
// decided, or an earlier end would still disable the button. An end equal to the present second
// already counts as over, and then a deployment is closed at once.
void TargetWindow::OfferAttackUntil(Button& attack, int64_t end) {
    const bool runs = end > Clock::Now();
    attack.SetEnabled(runs);
    StopRoutine("event_end");
    if (!runs) return CloseDeploymentAtEnd();
    // The button is the window's own, and the routine ends with the window.
    StartRoutine("event_end", CountDown(
                                  end, {},
                                  [this, &attack] {
                                      attack.SetEnabled(false);
                                      CloseDeploymentAtEnd();
                                  },
                                  CountdownEnd::kAtZero));
}

void GuardedCityWindow::ShowCity(const TargetDetail& city, std::span<const CombatArmyUnit> army, const Garrison& full,
                                 std::string_view icon) {
    ShowTarget(city);
    window_title->SetLiteral(city.szName3);
    picture->SetSprite(icon);
    troops_obj->SetArmy(army, full.ArmyLevelNumStr);
}

// An answered page replaces the rows, the total and the noted page together; a refused one touches
// only the note and the pager.
void TargetList::InitialData(std::span<const TargetUnit> targets, uint32_t total,
                             TargetLook (*look_of)(const TargetUnit&), bool answered) {
    if (!answered) {
        // The pager has already turned to the page that was asked for.
        empty_note->Show(false);
        pager->ShowPage(shown_page_);
        return;
    }
    // A reply longer than a page is cut: 12 targets give 10 rows, and 3 give 3. The minimum is
    // needed because first() must not be asked for more than the span holds.
    FillRows<TargetItem>(
        *city_panel, *city_item, targets.first(std::min<size_t>(targets.size(), kTargetPageSize)),
        [&](TargetItem& row, const TargetUnit& target) { row.InitialData(target, look_of(target), *prize_item); });
    city_panel->ScrollToStart();
    empty_note->Show(targets.empty());
    pager->SetTotal(total);
    // Noted only for an answered page, as this is where the branch above returns to.
    shown_page_ = pager->page();
}

// The division drops the rest: 5400 seconds are told as 1 hour, and anything under 3600 as 0.
void TargetList::SetRefreshTime(MB_TEXT text, uint32_t seconds) {
    refresh_label->SetText(Text(text, seconds / kSecondsPerHour));
}

void StandingList::SetRows(std::span<const Standing> rows) {
    FillRows<StandingItem>(*rank_panel, *rank_item, rows);
    rank_panel->ScrollToStart();
    empty_note->Show(rows.empty());
}

void StandingList::SetRows(std::vector<Standing> rows, Standing own) {
    // Taken before the player's own row is lifted out. If that row is the only one, the list below
    // ends up empty though somebody is ranked.
    const bool nobody = rows.empty();
    if (const auto found = std::ranges::find(rows, own.id, &Standing::id); found != rows.end()) {
        // Copied before the erase, which leaves `found` invalid. The row from the list replaces
        // what the caller passed, so its rank and amount are the ones shown.
        own = *found;
        rows.erase(found);
    }
    SetRows(rows);
    // Has to follow SetRows, which sets the note by the shortened list.
    empty_note->Show(nobody);
    // A caller without a line for the player passes a Standing with no name, which hides it.
    my_rank->Show(!own.name.empty());
    my_rank->Get<StandingItem>()->InitialData(own);
}

void StandingList::SetPage(std::vector<Standing> rows, Standing own, uint32_t total) {
    // Has to read `rows` before the last line moves them away.
    pager->Show(!rows.empty());
    pager->SetTotal(total);
    shown_page_ = pager->page();
    SetRows(std::move(rows), std::move(own));
}

void StandingList::SetAttackers(const EventRankPage& page, std::string (*amount_text)(uint32_t)) {
    std::vector<Standing> rows;
    for (const EventRankUnit& unit : page.units) {
        rows.push_back(
            {unit.nID2, std::to_string(unit.nRank1), unit.szName5, unit.szSecondName7, amount_text(unit.nScore3)});
    }
    const auto& player = CommonData::player_online_info;
    // The zeros are shown only when the player is not among this page's rows; otherwise SetRows
    // finds the same id and uses that row.
    SetPage(std::move(rows), {player.AccountID, "0", player.CharName, player.AllianceName, "0"}, page.head.nTotalNum2);
}

std::string ShareText(uint32_t part, uint32_t whole) {
    return ZelCmn::GetNumStr(part) + "/" + ZelCmn::GetNumStr(whole);
}

bool RequireAlliance() {
    const bool allied = CommonData::player_online_info.AllianceID != 0;
    if (!allied) Warn(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE);
    return allied;
}

// Both windows close before the map opens, so neither is left lying over the tile.
void LocateTarget(WindowBase& event_window, uint32_t x, uint32_t y) {
    ZelCmn::SendMessage(PrefabName::EventWin, "DismissPanel");
    event_window.DismissPanel();
    SceneManager::instance().OpenWorldMap();
    TiledStorgeCacheData::instance().GPSSetLocation(static_cast<int32_t>(x), static_cast<int32_t>(y));
    // The target may be newer than the tiles that the map has loaded.
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
}

}  // namespace ostrevan
