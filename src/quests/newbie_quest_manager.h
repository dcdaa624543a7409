#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The first quests and their arrows.
class NewbieQuestManager : public Singleton<NewbieQuestManager> {
public:
    void GuideTechTab() { NotBuilt(); }
    void GuideSelectTech() { NotBuilt(); }
    void GuideTechBtn() { NotBuilt(); }
    void GuideSelectOre() { NotBuilt(); }
    void GuideUseOreItem() { NotBuilt(); }
    void GuideUprageCastle() { NotBuilt(); }
    void GuideBuildMintPanel() { NotBuilt(); }
    void GuideBuildMintBtn() { NotBuilt(); }
    void GuideBuildFarmPanel() { NotBuilt(); }
    void GuideBuildFarmBtn() { NotBuilt(); }
    bool CheckFinishQuest(int32_t /*ID*/, int32_t /*SubID*/) {
        NotBuilt();
        return {};
    }
    void GuideVPSelectStage() { NotBuilt(); }
    void GuideVPSelectLevel() { NotBuilt(); }
    void GuideCloseLogWin() { NotBuilt(); }
    void GuideCloseVPWin() { NotBuilt(); }
    void GuideCloseVPScene() { NotBuilt(); }
    void GuideMarchMaxForce() { NotBuilt(); }
    void GuideMarchStart() { NotBuilt(); }
    void GuideCloseStatusWin() { NotBuilt(); }
    void HideUIPromptArrow() { NotBuilt(); }
    void GuideLocateFarm() { NotBuilt(); }
    void WhetherCompleteNowQuest() { NotBuilt(); }
    void GuildeCloseWindow() { NotBuilt(); }
    void GuideTrainSoldierTab() { NotBuilt(); }
    void GuideSelectSoldier() { NotBuilt(); }
    void GuideTrainSoldierBtn() { NotBuilt(); }
    void GuideCloseBarrack() { NotBuilt(); }
    void GuideCharSelectEquip() { NotBuilt(); }
    void GuideCharEquipBtn() { NotBuilt(); }
    void GuideSkillTab() { NotBuilt(); }
    void GuideSkillBtn() { NotBuilt(); }
    void HidePromptArrow(uint32_t /*building_sort*/) { NotBuilt(); }
    void FinishNewbieQuest(const char* /*key*/) { NotBuilt(); }
    bool IsTrainSoldier() {
        NotBuilt();
        return {};
    }

    bool finish_newbie = false;

    static constexpr auto use_ore_item = "{0}:USEOREITEM";
    static constexpr auto attack_victorpath_key = "{0}:ATTACKVICTORPATH";
    static constexpr auto train_soldier_key = "{0}:TRAINSOLDIER";
};

}  // namespace ostrevan
