#include "quests/level_up_win.h"

#include <fmt/format.h>

#include "foundation/sound_manager.h"

namespace ostrevan {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

COMPONENT(LevelUpWin);

void LevelUpWin::RevealPanel(uint32_t level) {
    ZelCmn::SendMessage(PrefabName::PromptWin, "UnRevealPanel");
    SoundManager::PlayPlayerLevelupMusic();
    pop_title->SetText(fmt::format("Level {}", level));
    popwin_scale->PlayForward();
    After(
        kShownSeconds, [this] { DismissPanel(); }, "CloseCountdown");
}

}  // namespace ostrevan
