/*
 * Lays out the levels of one stage in a grid, unlocks those with stars and the one after them, and
 * leads a tap on an open level to the deploy window. InitialData stores the records, CreateVPLevel
 * builds every slot locked, and RefreshStarData unlocks; the order matters, since Unlock works on
 * the slots just built. RefreshStarData also runs alone by name after a reset of the tries, so it
 * draws on stored state and not on the reply.
 */
#include "modes/victor_path/vp_stage_win.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "modes/victor_path/vp_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/mode_tables.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

// The guide's arrow points at the first level.
constexpr Vec2 kFirstLevelAt{-180, 35};
constexpr float kLevelPitch = 70;
constexpr uint32_t kLevelsPerRow = 6;

}  // namespace

COMPONENT(VPLevelTemplate);
COMPONENT(VPStageWin);

void VPLevelTemplate::InitialData(uint32_t stage, uint32_t level) {
    level_icon->SetSprite(ZelCmn::GetVPLevelIconName(stage, level));
    level_label->SetNumber(level);
    star_obj->Hide();
}

// The new action replaces the prompt that CreateVPLevel gave the slot while it was locked.
void VPLevelTemplate::Unlock(uint32_t stars, std::function<void()> on_tap) {
    lock_icon->Hide();
    star_obj->Show();
    star_obj->SetStars(stars);
    object().Get<Widget>()->on_tap = std::move(on_tap);
}

VPStageWin* VPStageWin::OpenWindow() {
    VPStageWin* window = Window::OpenWindow();
    if (window) NewbieQuestManager::instance().GuideVPSelectLevel();
    return window;
}

void VPStageWin::InitialData(uint32_t stage, std::span<const VictorPathLevelStar> stars) {
    now_stage = stage;
    // Copied, because RefreshStarData can run again long after the reply is gone.
    vp_star_array.assign(stars.begin(), stars.end());
    // Unlock indexes level_slots with nLevel1 - 1: a level of 0 would wrap around, and one past
    // the last would run off the array.
    std::erase_if(vp_star_array,
                  [](const VictorPathLevelStar& won) { return won.nLevel1 < 1 || won.nLevel1 > kVictorPathLevels; });
    stage_name_label->SetText(ZelCmn::GetVPInfoByID(stage, 1).Name);
    stage_desc_label->SetText(Text(MB_TEXT::STAGE_TITLE, stage));
    CreateVPLevel();
    RefreshStarData();
}

void VPStageWin::CreateVPLevel() {
    level_obj->Clear();
    for (uint32_t index = 0; index < kVictorPathLevels; ++index) {
        auto& slot = level_template->Add<VPLevelTemplate>(*level_obj);
        slot.object().SetName(fmt::format("Level{}", index + 1));
        // Rows fill from left to right, and y falls with each row. Level8 has index 7, so column 1
        // and row 1: x is -180 + 70 = -110 and y is 35 - 70 = -35.
        slot.object().Get<Widget>()->MoveTo(
            {kFirstLevelAt.x + kLevelPitch * static_cast<float>(index % kLevelsPerRow),
             kFirstLevelAt.y - kLevelPitch * static_cast<float>(index / kLevelsPerRow)});
        slot.InitialData(now_stage, index + 1);
        // A locked level says what opens it, until it is unlocked.
        slot.object().Get<Widget>()->on_tap = [stage = now_stage, level = index + 1] {
            Prompt(MB_TEXT::VP_LEVEL_OPENS_AFTER, level, ZelCmn::GetVPInfoByID(stage, 1).Name, level - 1);
        };
        level_slots[index] = &slot;
    }
}

// Records of 3, 2 and 3 stars for levels 1 to 3 give cleared 3 and total 8, and level 4 opens with
// no stars. With no records at all, level 1 opens.
void VPStageWin::RefreshStarData() {
    uint32_t cleared = 0;
    uint32_t total = 0;
    for (const VictorPathLevelStar& won : vp_star_array) {
        Unlock(won.nLevel1, won.nStar2);
        cleared = std::max(cleared, won.nLevel1);
        // Capped, so that the sum can't exceed the maximum printed beside it.
        total += std::min(won.nStar2, kVictorPathStars);
    }
    VPManager& path = VPManager::instance();
    if (cleared < kVictorPathLevels) {
        Unlock(cleared + 1, 0);
    } else {
        // Reached at every refresh of a finished stage; StageCleared ignores it unless this is the
        // highest open stage.
        path.StageCleared(now_stage);
    }
    total_star_label->SetText(fmt::format("{}/{}", total, kVictorPathLevels * kVictorPathStars));
    try_num_label->SetText(path.try_num == 0 ? InRed("0") : std::to_string(path.try_num));
}

// The level must lie between 1 and kVictorPathLevels. A slot that no longer exists is passed over.
void VPStageWin::Unlock(uint32_t level, uint32_t stars) {
    if (VPLevelTemplate* slot = level_slots[level - 1].get())
        slot->Unlock(stars, [this, level] { OpenVPDeployWin(level); });
}

void VPStageWin::OpenVPDeployWin(uint32_t level) {
    if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialVPData(now_stage, level, COMBAT_TYPE::combat_type_victor_path);
    }
}

void VPStageWin::ResetTryNum() { VPManager::instance().OpenResetTryNumWin(); }

void VPStageWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
    NewbieQuestManager::instance().GuideCloseVPScene();
}

}  // namespace ostrevan
