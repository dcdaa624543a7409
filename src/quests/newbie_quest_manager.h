#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The first quests and their arrows.
class NewbieQuestManager : public Singleton<NewbieQuestManager> {
public:
    void HideUIPromptArrow() { NotBuilt(); }
    void GuideLocateFarm() { NotBuilt(); }
};

}  // namespace ostrevan
