/*
 * Draws the map of stages from VPManager's max_stage. A tap on an open stage asks for its stars,
 * and the reply to that opens the stage's window; a tap on a locked one names the stage that must
 * come first. Opening the map also asks for the status if it is not known yet. VPManager then runs
 * InitialData by name, here and whenever a further stage opens, so InitialData has to work as a
 * full redraw.
 */
#include "modes/victor_path/vp_launch_win.h"

#include <fmt/format.h>

#include "foundation/popups.h"
#include "modes/victor_path/vp_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/mode_tables.h"

namespace ostrevan {
namespace {

// This stage and those beyond lie in mist until it is reached.
constexpr uint32_t kFirstFarStage = 11;

// With max_stage 10 the markers from 11 on are hidden; with max_stage 11 they show, locked ones
// included. The last stage also needs the table to hold a row for every level of every stage.
bool IsOnTheMap(uint32_t stage, uint32_t max_stage) {
    if (stage < kFirstFarStage) return true;
    // Older tables lack the last stage.
    const bool described = CommonMB::VictorPathDesc_Map.size() >= VPManager::STAGE_MAX * VPManager::LEVEL_MAX;
    return max_stage >= kFirstFarStage && (stage < VPManager::STAGE_MAX || described);
}

class VPStageMarker : public Component {
public:
    void InitialData(uint32_t stage, uint32_t max_stage) {
        stage_name->SetText(ZelCmn::GetVPInfoByID(stage, 1).Name);
        Lock->Show(stage > max_stage);
        here_ring->Show(stage == max_stage);
        Show(IsOnTheMap(stage, max_stage));
    }

private:
    WIDGET(Label, stage_name);
    WIDGET(Object, Lock);
    WIDGET(Object, here_ring);
};

}  // namespace

COMPONENT(VPStageMarker);
COMPONENT(VPLaunchWin);

VPLaunchWin* VPLaunchWin::OpenWindow() {
    VPLaunchWin* window = Window::OpenWindow();
    if (!window) return window;
    NewbieQuestManager::instance().GuideVPSelectStage();
    if (!VPManager::instance().status_known) VPManager::instance().GetVPStatus();
    return window;
}

void VPLaunchWin::InitialData() {
    const uint32_t max_stage = VPManager::instance().max_stage;
    mist->Show(max_stage < kFirstFarStage);
    for (uint32_t stage = 1; stage <= VPManager::STAGE_MAX; ++stage) {
        // Stages count from 1 but the markers from 0: stage 1 is "Stage0". The prefab must have a
        // marker for every stage.
        Object& marker = *stages->FindInside(fmt::format("Stage{}", stage - 1));
        marker.Get<VPStageMarker>()->InitialData(stage, max_stage);
        // max_stage is at least 1, so stage 1 takes this branch and the prompt below can name
        // stage - 1. A redraw replaces the old action, which turns a prompt into an opening once
        // the stage is reached.
        if (stage <= max_stage) {
            marker.Get<Widget>()->on_tap = [this, stage] { OpenVPStage(stage); };
        } else {
            // A locked stage says what opens it.
            marker.Get<Widget>()->on_tap = [stage] {
                Prompt(MB_TEXT::VP_STAGE_OPENS_AFTER, ZelCmn::GetVPInfoByID(stage, 1).Name,
                       ZelCmn::GetVPInfoByID(stage - 1, 1).Name);
            };
        }
    }
}

void VPLaunchWin::OpenVPStage(uint32_t stage) {
    VPManager::instance().OpenVPSceneWin(stage);
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void VPLaunchWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

}  // namespace ostrevan
