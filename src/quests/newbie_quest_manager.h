#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/quest_records.h"

namespace ostrevan {

// A mark of this account in the key-value store; `key` has "{0}" in the place of the account's name.
bool HasAccountMark(std::string_view key);
void SetAccountMark(std::string_view key);

// The chain of first quests, and the arrows that lead a new player through them.
class NewbieQuestManager {
public:
    // Goals that the server does not report.
    static constexpr auto train_soldier_key = "{0}:TRAINSOLDIER";
    static constexpr auto attack_victorpath_key = "{0}:ATTACKVICTORPATH";
    static constexpr auto use_ore_item = "{0}:USEOREITEM";

    static NewbieQuestManager& instance();
    // The id of the quest at hand, from 1.
    static int32_t CurrentQuest();
    // What the arrow points at when a quest begins.
    static uint32_t GetLocateType(int32_t ID);
    // The row of its list that holds the target of an arrow: the one that shows what the quest asks for, wherever the
    // list has put it, or else the first.
    static size_t ListRowOf(uint32_t target);

    bool CheckFinishQuest(int32_t ID, int32_t SubID = 0) const;
    void FinishNewbieQuest(std::string_view quest_key);
    // Brings up the quest's window if the quest is done.
    void WhetherCompleteNowQuest();
    bool IsTrainSoldier() const;
    void ClaimReward();
    void ClaimRewardRst(const STC_GAMECMD_FINISH_NEWBIE_QUEST_T& reply);

    void HidePromptArrow(uint32_t building_sort);
    void HideUIPromptArrow();
    // The city view calls this when the player has left a guided step and no arrow is left: points again at the step
    // of the window now in front, or, with none open, at where the quest begins.
    void LeadBack();

    // Windows call these as the player gets on; each moves the arrow only during its own quest.
    void GuideTrainSoldierTab();
    void GuideSelectSoldier();
    void GuideTrainSoldierBtn();
    void GuideCloseBarrack();
    void GuideVPSelectStage();
    void GuideVPSelectLevel();
    void GuideMarchMaxForce();
    void GuideMarchStart();
    void GuideCloseLogWin();
    void GuideCloseVPWin();
    void GuideCloseVPScene();
    void GuideBuildMintPanel();
    void GuideBuildMintBtn();
    void GuideUprageCastle();
    void GuideBuildFarmPanel();
    void GuideBuildFarmBtn();
    // In the window of a plot that is built already: points at its close, back to the free plots.
    void GuideLeavePlot();
    void GuideCharSelectEquip();
    void GuideCharEquipBtn();
    void GuideSkillTab();
    void GuideSkillBtn();
    void GuideTechTab();
    void GuideSelectTech();
    void GuideTechBtn();
    void GuideSelectOre();
    void GuideUseOreItem();
    void GuideCloseStatusWin();
    void GuideLocateFarm();
    void GuildeCloseWindow();

    // The chain is over for the account that is logged in.
    bool finish_newbie = false;

private:
    // Points at the step of the research quest, or, while the queue has no room for it, tells the player to wait.
    void GuideResearch(uint32_t step);

    // The running research whose end the player has been told to wait for, since he opened the university.
    uint64_t waited_for_ = 0;
};

}  // namespace ostrevan
