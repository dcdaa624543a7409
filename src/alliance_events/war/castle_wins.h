#pragma once

#include <functional>
#include <span>

#include "alliance_events/defender_list.h"
#include "alliance_events/war/war_display.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/enemy_troops.h"
#include "records/alliance_war_records.h"
#include "world/map/tile_window.h"

namespace ostrevan {

// The base of the two windows of a war castle.
class WarCastleWindow : public TileWindow {
protected:
    void ShowCastle(uint32_t x, uint32_t y, uint32_t number, uint32_t area_class, bool is_main);
    // Takes Attack away at the war's end and says that it has ended, and then does what `at_end` says: at once for a
    // fill that comes after the end. A window that does not know the war to run asks for its status first.
    void FollowWarEnd(std::function<void()> at_end = {});
    // It shows the last look of a war that is over.
    bool war_ended() const { return ended_; }

    WIDGET(Object, attack_btn);

private:
    OPERATIONS(AttackTarget, FollowEventEnd);
    WIDGET(Label, city_label);
    WIDGET(Sprite, picture);
    WIDGET(Object, production_obj);
    WIDGET(Label, production_label);
    WIDGET(Label, ended_label);

    void AttackTarget();
    // The war's status has come.
    void FollowEventEnd();
    void CountDownToEnd();
    void ShowWarEnded();

    std::function<void()> at_end_;
    bool ended_ = false;
};

// A castle's five positions and who holds them.
class AllianceWarDefendWin : public Window<AllianceWarDefendWin, WarCastleWindow> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarDefendWin;

    void InitialData(const STC_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T& castle);
    // The realm has sent the player's troops home from the castle at (x, y).
    void TroopsSentHome(uint32_t x, uint32_t y);

private:
    OPERATIONS(RecallArmy);
    WIDGET(DefenderList, defender_list);
    WIDGET(Label, alliance_label);
    WIDGET(Object, award_obj);
    WIDGET(CountdownLabel, reward_time_label);
    WIDGET(Object, recall_obj);

    void ShowDefenders(bool may_defend);
    void DefendArmy(uint32_t position);
    void RecallArmy();

    Renewal award_;
    bool may_defend_ = false;
};

// A main castle that its garrison still holds.
class AllianceWarCastleNpcWin : public Window<AllianceWarCastleNpcWin, WarCastleWindow> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarCastleNpcWin;

    void InitialData(const STC_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T& castle, std::span<const CombatArmyUnit> army);

private:
    WIDGET(EnemyTroops, troops_obj);
    WIDGET(ProgressBar, force_slider);
    WIDGET(Label, force_label);
};

}  // namespace ostrevan
