#pragma once

#include <span>
#include <string>
#include <vector>

#include "alliance_events/targets/target_replies.h"
#include "foundation/texts.h"
#include "foundation/widgets/enemy_troops.h"
#include "foundation/widgets/pager.h"
#include "tables/alliance_event_tables.h"
#include "world/map/tile_window.h"

namespace ostrevan {

// "1.2K/5K".
std::string ShareText(uint32_t part, uint32_t whole);

// The base of the window about an event's target on the map. Its layout includes Raid/Target.
class TargetWindow : public TileWindow {
protected:
    void ShowTarget(const auto& detail) {
        ShowPlace(detail.nPosX4, detail.nPosY5, detail.szName3);
        force_slider->SetRatio(detail.nArmyForce7, detail.nTotalArmyForce8);
        force_label->SetText(ShareText(detail.nArmyForce7, detail.nTotalArmyForce8));
    }
    // Opens the deployment window, whose start closes this one.
    void Attack(COMBAT_TYPE type);
    // Attack is offered while the target's event runs, and taken away at `end`, when the realm starts to turn attacks
    // away; a deployment opened from the window closes then. The window asks for the event itself (the reply calls
    // FollowEventEnd) where it does not know it to run.
    void OfferAttackUntil(Button& attack, int64_t end);

    WIDGET(Label, window_title);
    WIDGET(ProgressBar, force_slider);
    WIDGET(Label, force_label);

private:
    void ShowPlace(uint32_t x, uint32_t y, const std::string& name);
};

// A target with a name and six positions of defenders.
class GuardedCityWindow : public TargetWindow {
protected:
    void ShowCity(const TargetDetail& city, std::span<const CombatArmyUnit> army, const Garrison& full,
                  std::string_view icon);

private:
    WIDGET(Sprite, picture);
    WIDGET(EnemyTroops, troops_obj);
};

// What a target is called in its event's list, and what there is to win.
struct TargetLook {
    std::string name;
    std::string icon;
    std::vector<std::pair<std::string, uint32_t>> prizes;  // by icon
};

// "Raid/Targets": a page of an event's targets with their strength.
class TargetList : public Component {
public:
    // `answered` is false while the realm has refused the list: what is shown stays, on the page that it is of, and
    // none shown is then not "none there".
    void InitialData(std::span<const TargetUnit> targets, uint32_t total, TargetLook (*look_of)(const TargetUnit&),
                     bool answered = true);
    // `text` tells in whole hours how often new ones appear.
    void SetRefreshTime(MB_TEXT text, uint32_t seconds);
    uint32_t page() const { return pager->index(); }

private:
    WIDGET(ScrollView, city_panel);
    WIDGET(Template, city_item);
    WIDGET(Template, prize_item);
    WIDGET(Object, empty_note);
    WIDGET(Label, refresh_label);
    WIDGET(Pager, pager);

    // The page of the targets shown.
    int32_t shown_page_ = 1;
};

// One line of those who have fought at a target or given to it.
struct Standing {
    uint64_t id = 0;
    std::string rank;
    std::string name;
    std::string detail;
    std::string amount;
};

// "Raid/Standings": such lines, and under them the player's own and a pager where the list has them.
class StandingList : public Component {
public:
    void SetRows(std::span<const Standing> rows);
    // Takes the first row with `own`'s id out of the list, wherever it stands; without one, `own` is shown.
    void SetRows(std::vector<Standing> rows, Standing own);
    void SetPage(std::vector<Standing> rows, Standing own, uint32_t total);
    // After a refused page: what is shown stays, on the page that it is of.
    void KeepShownPage() { pager->ShowPage(shown_page_); }
    // Lords with their alliances and medals.
    void SetAttackers(const EventRankPage& page, std::string (*amount_text)(uint32_t));
    uint32_t page() const { return pager->index(); }

private:
    WIDGET(ScrollView, rank_panel);
    WIDGET(Template, rank_item);
    WIDGET(Object, empty_note);
    WIDGET(Object, my_rank);
    WIDGET(Pager, pager);

    // The page of the rows shown.
    int32_t shown_page_ = 1;
};

// Warns a player who has none.
bool RequireAlliance();
// Closes the events window and `event_window`, and centres the world map on the tile.
void LocateTarget(WindowBase& event_window, uint32_t x, uint32_t y);

}  // namespace ostrevan
