#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/reward_rows.h"
#include "tables/quest_tables.h"

namespace ostrevan {

// A quest of any of the three lists, as the window shows it.
struct ShownQuest {
    std::string goal;
    std::string icon;
    QuestReward reward;
    bool finished = false;
    std::function<void()> claim;
};

// The lord's, the building and the daily quests, and the details of one of them.
class QuestWin : public Window<QuestWin> {
public:
    static constexpr auto kPath = PrefabName::QuestWin;

    static QuestWin* OpenWindow();
    void InitialData();
    // Turns to that quest's details once the lists have come.
    void ShowGuideQuest(const GuideQuestInfo& quest);

private:
    OPERATIONS(ChangePanel, ClosePanel, GiveUpDailyQuest, RefreshDailyQuest, ResetDailyQuest);

    void ChangePanel();
    void RefreshWarnUI();
    void ListDailyQuests();
    Object& AddQuest(const ShownQuest& quest);
    void OpenGuideQuest();
    void RevealPanel(const ShownQuest& quest);
    void ClosePanel();

    void GiveUpDailyQuest();
    void RefreshDailyQuest();
    void ResetDailyQuest();

    WIDGET(Toggle, char_tab);
    WIDGET(Toggle, build_tab);
    WIDGET(Toggle, daily_tab);
    WIDGET(Object, char_finish_icon);
    WIDGET(Object, build_finish_icon);
    WIDGET(Object, daily_finish_icon);

    WIDGET(Object, list_obj);
    WIDGET(ScrollView, quest_grid);
    WIDGET(Template, quest_item);
    WIDGET(Object, btn_obj);
    WIDGET(Label, today_daily_num);
    WIDGET(Object, refresh_daily_btn);
    WIDGET(Object, giveup_daily_btn);
    WIDGET(Object, reset_daily_btn);

    WIDGET(Object, quest_detail_panel);
    WIDGET(Tween, detail_tween);
    WIDGET(Sprite, detail_icon);
    WIDGET(Label, quest_title_label);
    WIDGET(RewardRows, reward_obj);
    WIDGET(Button, detail_claim_btn);

    std::optional<GuideQuestInfo> quest_info;
};

}  // namespace ostrevan
