/*
 * Declares the event's own window, the list of dark cities, and the windows for a single city and
 * for a castle before and during its siege. The event window reads the manager's state, while the
 * others are filled by the manager through InitialData once a reply has come. The castle windows
 * take their standings separately through InitialRankData, a page at a time. The city and siege
 * windows both attack through the inherited Attack, each with its own combat type.
 */
#pragma once

#include "alliance_events/dark_knight/dark_knight_manager.h"
#include "alliance_events/targets/target_window.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The alliance's castle and the count of dark cities, with the event's rewards and ranks.
class DarkKnightWin : public RankEventWindow<DarkKnightWin, DarkKnightManager> {
public:
    static constexpr auto kPath = PrefabName::DarkKnightWin;

private:
    OPERATIONS(OpenDarkCityListWin, LocateCastle, OpenHelpWin);
    WIDGET(EventStatusPanel, status);
    WIDGET(Object, info_obj);
    WIDGET(Object, fire_obj);
    WIDGET(Label, castle_level_label);
    WIDGET(Label, total_prosperity_label);
    WIDGET(Label, coords_label);
    WIDGET(Label, no_alliance_note);
    WIDGET(Label, darkcity_num_label);

    void ShowDetails() override;
    uint32_t UnrankedScore() const override { return 0; }
    void OpenDarkCityListWin();
    void LocateCastle();
    void OpenHelpWin();
};

// The dark cities, a page at a time.
class DarkCityListWin : public Window<DarkCityListWin> {
public:
    static constexpr auto kPath = PrefabName::DarkCityListWin;

    void GetCities();
    void InitialData(const DarkCityPage& page);

private:
    OPERATIONS(GetCities);
    WIDGET(TargetList, cities);
};

// One dark city: its defenders, and what its fall brings.
class DarkKnightCityWin : public Window<DarkKnightCityWin, GuardedCityWindow> {
public:
    static constexpr auto kPath = PrefabName::DarkKnightCityWin;

    // Needs the manager's medal ratio to be stored already, since the medal label is worked out
    // from it.
    void InitialData(const DarkCity& city);

private:
    OPERATIONS(AttackTarget, FollowEventEnd);
    WIDGET(Label, medal_label);
    WIDGET(Button, attack_btn);

    // Sets the attack button by the manager's end time, so it has to run again when that time
    // changes.
    void FollowEventEnd();
    WIDGET(Label, prosperity_label);

    void AttackTarget() { Attack(COMBAT_TYPE::combat_type_black_knight_city); }
};

// An alliance's castle while it gathers prosperity.
class AllianceCastleWin : public Window<AllianceCastleWin, TargetWindow> {
public:
    static constexpr auto kPath = PrefabName::AllianceCastleWin;

    // Takes the head alone, as no army is shown here; the siege window needs the whole record with
    // its units.
    void InitialData(const AllianceCastle::Head& castle);
    void InitialRankData(const ProsperityPage& page);

private:
    OPERATIONS(GetRankData);
    WIDGET(Label, level_label);
    WIDGET(StandingList, standings);

    void GetRankData();
};

// An alliance's castle with the dark knight's army before it.
class AllianceCastleSiegeWin : public Window<AllianceCastleSiegeWin, TargetWindow> {
public:
    static constexpr auto kPath = PrefabName::AllianceCastleSiegeWin;

    void InitialData(const AllianceCastle& castle);
    void InitialRankData(const EventRankPage& attackers);

private:
    OPERATIONS(GetRankData, CheckDarkKnightArmy, AttackDarkKnight, FollowEventEnd);
    WIDGET(StandingList, standings);
    WIDGET(Button, attack_btn);

    void GetRankData();
    void CheckDarkKnightArmy();
    void AttackDarkKnight() { Attack(COMBAT_TYPE::combat_type_black_knight_castle); }
    void FollowEventEnd();

    // Set by InitialData and read when the player looks at the army, so it must be filled before
    // then.
    AllianceCastle now_info;
};

}  // namespace ostrevan
