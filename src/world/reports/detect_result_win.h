/*
 * Declares the window for a scout report, whose three Initial methods are alternatives: one call
 * fills it for one kind of target and keeps the position and combat type that AttackTarget needs
 * later.
 */
#pragma once

#include <span>
#include <string>

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "records/march_records.h"

namespace ostrevan {

// What the scouts found in a city, on a resource tile or in a crystal mine.
class DetectResultWin : public Window<DetectResultWin> {
public:
    static constexpr auto kPath = PrefabName::DetectResultWin;

    void InitialPlayerData(const STC_GAMECMD_SCOUT_PLAYER_T& report, std::span<const ArmyDeploy> army);
    void InitialResData(const STC_GAMECMD_SCOUT_WORLDRES_T& report, std::span<const ArmyDeploy> army);
    void InitialCrystalData(const STC_GAMECMD_SCOUT_DIAMOND_ORE_T& report, std::span<const ArmyDeploy> army);

private:
    OPERATIONS(AttackTarget);
    WIDGET(Sprite, place_icon);
    WIDGET(Label, result_title);
    WIDGET(Label, collect_label);
    WIDGET(Object, loot_obj);
    WIDGET(Label, food_label);
    WIDGET(Label, wood_label);
    WIDGET(Label, ore_label);
    WIDGET(Label, gold_label);
    WIDGET(Object, champion_point);
    WIDGET(Label, champion_point_label);
    WIDGET(TroopGrid, defense_obj);

    void SetTarget(uint32_t x, uint32_t y, COMBAT_TYPE march, std::span<const ArmyDeploy> army);
    // Starts with a space, ready to be appended to a title, and means something only after
    // SetTarget.
    std::string Coordinates() const;
    void AttackTarget();
    // Runs as the callback of AttackTarget and closes this window together with those of the map
    // tiles.
    void AttackTargetRst();

    uint32_t target_posx = 0;
    uint32_t target_posy = 0;
    COMBAT_TYPE combat_type{};
};

}  // namespace ostrevan
