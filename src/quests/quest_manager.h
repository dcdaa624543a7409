#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "records/quest_records.h"
#include "tables/quest_tables.h"

namespace ostrevan {

const CharQuestInfo& InfoOf(const CharQuest& quest);
const BuildQuestInfo& InfoOf(const BuildingQuest& quest);
const DailyQuestInfo& InfoOf(const DailyQuest& quest);

// The three quest lists and their rewards, the login reward, and on the main screen the ticker with the recommended
// quest and the strip that tells of a reward.
class QuestManager : public Singleton<QuestManager> {
public:
    void Start();
    void ReqCharQuest(bool show_loading);
    void ReqCharQuestRst(const CharQuests& reply);
    void ReqBuildQuest(bool show_loading);
    void ReqBuildQuestRst(const BuildingQuests& reply);
    void ReqDailyQuest(bool show_loading);
    void ReqDailyQuestRst(const DailyQuests& reply);
    // The window is refreshed once, after the third reply.
    void ReqAllQuest();
    void NewCharQuestFinish(const FinishedCharQuests& notice);
    void NewBuildingQuestFinish(const FinishedBuildingQuests& notice);
    void NewDailyQuestFinish(const FinishedDailyQuests& notice);

    void ClaimCharQuest(const CharQuest& quest, bool show_loading);
    void ClaimCharQuestRst(const STC_GAMECMD_FINISH_CHAR_QUEST_T& reply);
    void ClaimBuildQuest(const BuildingQuest& quest);
    void ClaimBuildQuestRst(const STC_GAMECMD_FINISH_BUILDING_QUEST_T& reply);
    void ClaimDailyQuest(const DailyQuest& quest);
    void ClaimDailyQuestRst(const STC_GAMECMD_FINISH_DAILY_QUEST_T& reply);

    void AcceptDailyQuest(const DailyQuest& quest);
    void AcceptDailyQuestRst(const STC_GAMECMD_ACCEPT_DAILY_QUEST_T& reply);
    // While the daily quest taken now is still to do: a question about it stands no longer.
    std::function<bool()> AcceptedStillToDo() const;
    void GiveUpDailyQuest();
    void GiveUpDailyQuestRst(const STC_GAMECMD_ABANDON_DAILY_QUEST_T& reply);
    // These three cost diamonds, and offer the store to a player who lacks them.
    void RefreshDailyQuest();
    void RefreshDailyQuestRst(const STC_GAMECMD_REFRESH_DAILY_QUEST_T& reply);
    void ResetDailyQuest();
    void ResetDailyQuestRst(const STC_GAMECMD_RESET_DAILY_QUEST_T& reply);
    // Asks the player first, from the window that `asker` stands in. The question goes as the quest is done by itself,
    // or as that window closes.
    void FinishDailyByDiamond(Component* asker);
    void SrueFinishDailyByDiamondRst(const STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T& reply);

    void ReqContinuesLoginReward();
    void ReqContinuesLoginRewardRst(ByteView buff);
    // The day's gift refused for want of room: it is asked for again, and its window offered again, once the player
    // is back in the city with no window open, as he is after closing the one in which he made room.
    void AskLoginRewardWhenBack() { login_reward_waits_ = true; }
    void LoginRewardClaimed() { login_reward_waits_ = false; }
    void GetGuideQuest();
    void GetGuideQuestRst(const STC_GAMECMD_GET_NEXT_GUIDE_QUEST_T& reply);

    // "Reward: EXP*100, Food*1K".
    static std::string GetRewardStr(const QuestReward& reward);
    static std::string GetRewardStr(std::span<const ItemUnit> items);
    static std::string GetRewardDiamondStr(std::span<const ItemUnit> items, uint32_t diamonds);
    void ShowRewardWin(const std::string& text, bool auto_close);
    void CloseRewardWin();

    // The first two have their finished quests at the end.
    std::vector<CharQuest> CharQuestList;
    std::vector<BuildingQuest> BuildQuestList;
    std::vector<DailyQuest> DailyQuestList;
    int32_t DailyUsedNumToday = 0;
    bool IsAcceptDailyQuest = false;
    DailyQuest AcceptedDailyQuest;

private:
    OPERATIONS(Start, OpenGuideQuestWin);

    void OnCreated() override;
    void OnStart() override { Start(); }
    void CheckReqAllQuestRst();
    void RefreshUI();
    void CallToClaim();
    void PayDaily(uint32_t price);
    void OpenGuideQuestWin();

    WIDGET(Object, guide_quest_bar);
    WIDGET(Label, content_label);
    WIDGET(Label, pop_text);
    WIDGET(Tween, position_tween);

    int32_t lists_awaited_ = 0;
    bool login_reward_waits_ = false;
    bool can_claim_quest = false;
    CharQuest claim_char_quest;
    BuildingQuest claim_building_quest;
    DailyQuest claim_daily_quest;
    GuideQuestInfo now_quest_info;
};

}  // namespace ostrevan
