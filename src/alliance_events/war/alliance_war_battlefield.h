#pragma once

#include <array>

#include "alliance_events/war/war_display.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

class AllianceWarAreaItem;

// The war's areas on a ground that can be dragged, under the player's medals and the time left.
class AllianceWarBattlefield : public Window<AllianceWarBattlefield> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarBattlefield;

    static AllianceWarBattlefield* OpenWindow();
    // The battlefield and the windows that hang off it.
    static void CloseAll();
    void DismissPanel() override;
    void InitiaArealData();

private:
    static constexpr uint32_t kLargestGrid = 5;

    OPERATIONS(InitiaArealData, CheckWarWarn, RefreshMedal, RereshQuestFinishData, OpenQuestWin, OpenRankWin,
               OpenHelpWin, OpenAllianceWarWarnWin);
    WIDGET(Widget, bg_obj);
    WIDGET(Widget, area_root);
    WIDGET(Template, area_item);
    WIDGET(CountdownLabel, event_time_label);
    WIDGET(CountdownLabel, round_time_label);
    WIDGET(Label, medal_label);
    WIDGET(Object, alliancewar_warn_icon);
    WIDGET(Tween, alliancewar_anim);

    void OnCreated() override { CreateArea(); }
    bool OnDragStart(const Touch&) override { return IsFrontMost(); }
    void OnDrag(const Touch& touch) override { DragScreen(touch.delta); }

    void CreateArea();
    // Null outside the grid.
    AllianceWarAreaItem* AreaAt(uint32_t row, uint32_t column) const;
    void DragScreen(Vec2 by);
    void CheckWarWarn();
    void RefreshMedal();
    void RereshQuestFinishData();
    void OpenQuestWin();
    void OpenRankWin();
    void OpenHelpWin();
    void OpenAllianceWarWarnWin();

    std::array<Handle<AllianceWarAreaItem>, kLargestGrid * kLargestGrid> area_array;
    Renewal round_;
};

// The castles of the area that was tapped.
class AllianceWarAreaWin : public Window<AllianceWarAreaWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarAreaWin;

    void InitialData();

private:
    WIDGET(Label, area_label);
    WIDGET(ScrollView, castle_grid);
    WIDGET(Template, castle_item);
};

}  // namespace ostrevan
