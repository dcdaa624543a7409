/*
 * Shows a notice that grows in and shrinks away. Closing takes two steps: UnRevealPanel starts the
 * tween backward, and ScaleFinish dismisses the window when that has ended.
 */
#include "foundation/windows/prompt_win.h"

#include "foundation/notice_place.h"
#include "foundation/popups.h"

namespace ostrevan {
namespace {

constexpr std::string_view kCloseCountdown = "CloseCountdown";
constexpr Vec2 kHome{0, 30};

}  // namespace

COMPONENT(PromptWin);

void PromptWin::RevealPanel(bool auto_close, const std::string& content) {
    pop_text->SetText(content);
    collider->Show(!auto_close);
    box->MoveTo(kHome);
    box->Reflow();
    NoticePlace::Place(*box);
    popwin_scale->PlayForward();
    // A countdown left from an earlier notice would otherwise close this one too soon, even one
    // that waits for a tap.
    StopRoutine(kCloseCountdown);
    if (auto_close)
        After(
            ReadingSeconds(content), [this] { UnRevealPanel(); }, kCloseCountdown);
}

void PromptWin::UnRevealPanel() {
    collider->Hide();
    popwin_scale->PlayBackward();
}

void PromptWin::ScaleFinish() {
    // After the forward run the notice has just opened and must stay.
    if (!popwin_scale->forward()) DismissPanel();
}

}  // namespace ostrevan
