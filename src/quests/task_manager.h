#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// Where a new player stands in the guide.
class TaskManager : public Singleton<TaskManager> {
public:
    void OpenQuestWin() { NotBuilt(); }
    void CheckNewbie() { NotBuilt(); }
    bool WhetherFinishNewbieGuide() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
