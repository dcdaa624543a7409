#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The quest lists and their rewards.
class QuestManager : public Singleton<QuestManager> {
public:
    void Start() { NotBuilt(); }
    void ReqCharQuest(bool /*show_loading*/) { NotBuilt(); }
    void ReqBuildQuest(bool /*show_loading*/) { NotBuilt(); }
    void GetGuideQuest() { NotBuilt(); }
    void ReqContinuesLoginReward() { NotBuilt(); }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
