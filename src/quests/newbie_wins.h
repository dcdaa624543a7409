#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/widgets/reward_rows.h"

namespace ostrevan {

// A window of the guide. The newbie quests' icon gives way to it.
class NewbieWindow : public WindowBase {
public:
    void DismissPanel() override;

protected:
    void OnCreated() override;
};

// The steward's pages before the newbie quests, around the tutorial battle, and after them.
class NewbieGuideWin : public Window<NewbieGuideWin, NewbieWindow> {
public:
    static constexpr auto kPath = "NewbieGuideWin";

    void NextStep1() { ShowPage(1, &NewbieGuideWin::NextStep2); }
    void LastStep() { ShowPage(5, &NewbieGuideWin::FinishNewbieGuide); }

private:
    OPERATIONS(OnBattleEnd);

    void NextStep2() { ShowPage(2, &NewbieGuideWin::NextStep3); }
    void NextStep3();
    void OnBattleEnd() { ShowPage(3, &NewbieGuideWin::NextStep4); }
    void NextStep4() { ShowPage(4, &NewbieGuideWin::NextStep5); }
    void NextStep5();
    void FinishNewbieGuide();
    void ShowPage(uint32_t page, void (NewbieGuideWin::*next)());

    WIDGET(Label, guide_content);
    WIDGET(Button, operate_btn);
};

// The newbie quest at hand: its goal and its reward, to be begun or claimed.
class NewbieQuestWin : public Window<NewbieQuestWin, NewbieWindow> {
public:
    static constexpr auto kPath = "NewbieQuestWin";

private:
    OPERATIONS(NextStep, StartQuest, FinishQuest);

    void OnCreated() override;
    void NextStep();
    void StartQuest();
    void FinishQuest();

    WIDGET(Label, window_title);
    WIDGET(Widget, quest_content);
    WIDGET(Template, quest_item);
    WIDGET(Label, guide_label);
    WIDGET(RewardRows, reward_obj);
    WIDGET(Button, start_btn);
    WIDGET(Button, claim_btn);
};

}  // namespace ostrevan
