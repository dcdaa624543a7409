#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/quest_records.h"

namespace ostrevan {

// The reward of each day in a row, with those marked that can be claimed now.
class LoginRewardWin : public Window<LoginRewardWin> {
public:
    static constexpr auto kPath = PrefabName::LoginRewardWin;

    void InitialReward(const std::vector<OnlineQuestRecord>& claimable);
    void ClaimRewardRst(const STC_GAMECMD_FINISH_ONLINE_QUEST_T& reply);

private:
    OPERATIONS(ClaimReward);

    void ClaimReward();

    WIDGET(Widget, RewardGrid);
    WIDGET(Template, RewardItem);

    std::vector<OnlineQuestRecord> now_quest_record;
};

}  // namespace ostrevan
