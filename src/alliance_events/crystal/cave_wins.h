#pragma once

#include <span>

#include "alliance_events/war/war_display.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/troop_grid.h"
#include "records/crystal_cave_records.h"

namespace ostrevan {

// What both forms of the overview have: the times of the next reset and the next change of bonus.
class CaveOverview : public WindowBase {
protected:
    void StartCountdowns();

private:
    OPERATIONS(OpenHelpWin);
    WIDGET(CountdownLabel, cave_reset_label);
    WIDGET(CountdownLabel, buff_time_label);

    void OpenHelpWin();

    Renewal reset_;
    Renewal bonus_;
};

// The valley with its caves.
class AllianceCrystalScene : public Window<AllianceCrystalScene, CaveOverview> {
public:
    static constexpr auto kPath = PrefabName::AllianceCrystalScene;

    void InitialData();

private:
    OPERATIONS(InitialData);
    WIDGET(Widget, cave_root);
    WIDGET(Template, cave_item);
};

// The same caves as a list, under the event's rules. Nothing leads to it at present.
class AllianceCrystalWin : public Window<AllianceCrystalWin, CaveOverview> {
public:
    static constexpr auto kPath = PrefabName::AllianceCrystalWin;

    void InitialData();

private:
    WIDGET(Label, event_desc_label);
    WIDGET(ScrollView, cave_grid);
    WIDGET(Template, cave_item);
};

// The guard of a cave that no alliance holds.
class AllianceCaveNPCWin : public Window<AllianceCaveNPCWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceCaveNPCWin;

    void InitialData(std::span<const ArmyDeploy> guard);

    // The cave whose guard has been asked for.
    static inline GlobalMine cave_info;

private:
    OPERATIONS(AttackCrystalCave);
    WIDGET(Sprite, cave_icon);
    WIDGET(Label, production_label);
    WIDGET(TroopGrid, position_obj);

    void AttackCrystalCave();
};

}  // namespace ostrevan
