#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/reward_records.h"

namespace ostrevan {

// The quest lists and their rewards.
class QuestManager : public Singleton<QuestManager> {
public:
    void Start() { NotBuilt(); }
    void ReqCharQuest(bool /*show_loading*/) { NotBuilt(); }
    void ReqBuildQuest(bool /*show_loading*/) { NotBuilt(); }
    void GetGuideQuest() { NotBuilt(); }
    void ReqContinuesLoginReward() { NotBuilt(); }
    std::string GetRewardDiamondStr(std::span<const ItemUnit> /*items*/, uint32_t /*diamond*/) {
        NotBuilt();
        return {};
    }
    void ShowRewardWin(const std::string& /*text*/, bool /*auto_close*/) { NotBuilt(); }
    void CloseRewardWin() { NotBuilt(); }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
