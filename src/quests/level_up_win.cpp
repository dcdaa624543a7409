/*
 * Announces a new level: RevealPanel sets the texts and starts Hail, which keeps the panel
 * invisible until there is room for it, then shows it with sound and animation and closes it two
 * seconds later.
 */
#include "quests/level_up_win.h"

#include <fmt/format.h>

#include "foundation/notice_place.h"
#include "foundation/sound_manager.h"
#include "foundation/texts.h"

namespace ostrevan {
namespace {

constexpr float kShownSeconds = 2;
constexpr float kRetrySeconds = 0.25f;
constexpr Vec2 kHome{0, -50};

}  // namespace

COMPONENT(LevelUpWin);

void LevelUpWin::RevealPanel(uint32_t level) {
    pop_title->SetText(fmt::format("Level {}", level));
    // The lord's experience has one name wherever it is shown: the one of the rewards that bring it.
    pop_text->SetText(Text(MB_TEXT::LORD_LEVEL_UP));
    // A countdown left from an earlier level would otherwise close the window on the new one.
    StopRoutine("CloseCountdown");
    StartRoutine("Hail", Hail());
}

Routine LevelUpWin::Hail() {
    panel->object().alpha = 0;
    for (;;) {
        // Back to the home position before each try, so every check measures the same place.
        panel->MoveTo(kHome);
        panel->Reflow();
        if (NoticePlace::HasRoom(panel->object())) {
            NoticePlace::Place(*panel);
            break;
        }
        co_await Seconds(kRetrySeconds);
    }
    panel->object().alpha = 1;
    ZelCmn::SendMessage(PrefabName::PromptWin, "UnRevealPanel");
    SoundManager::PlayPlayerLevelupMusic();
    popwin_scale->PlayForward();
    After(
        kShownSeconds, [this] { DismissPanel(); }, "CloseCountdown");
}

}  // namespace ostrevan
