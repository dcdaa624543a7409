#pragma once

#include "engine/singleton.h"

namespace ostrevan {

// Where a new player stands: in the guide's pages, in the newbie quests, or past both.
class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr auto NEWBIE_GUIDE = "{0}:NEWBIEGUIDE";
    static constexpr auto NEWBIE_QUEST = "{0}:NEWBIEQUEST";

    // Once after a login.
    void CheckNewbie();
    bool WhetherFinishNewbieGuide() const;
    bool WhetherFinishNewbieQuest() const;
    void FinishNewbieGuide();
    void FinishNewbieQuest();

    void ShowNewBieIcon(bool show);
    // As soon as no window lies over the icon.
    void OpenNewbieQuestWinIfNoCover();
    void OpenNewbieQuestWin();
    void OpenQuestWin();

private:
    OPERATIONS(OpenNewbieQuestWin);
    WIDGET(Object, NiebieQuest);
};

}  // namespace ostrevan
