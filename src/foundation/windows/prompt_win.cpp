#include "foundation/windows/prompt_win.h"

#include <algorithm>

#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr std::string_view kCloseCountdown = "CloseCountdown";

// A notice that closes itself stays long enough to be read at an unhurried pace: two seconds for a few words, and
// longer for a longer text, up to six.
float ShownSeconds(const std::string& content) {
    const auto letters = static_cast<float>(utf8::Length(content));
    return std::clamp(1.5f + letters / 25, 2.f, 6.f);
}

}  // namespace

COMPONENT(PromptWin);

void PromptWin::RevealPanel(bool auto_close, const std::string& content) {
    pop_text->SetText(content);
    collider->Show(!auto_close);
    popwin_scale->PlayForward();
    StopRoutine(kCloseCountdown);
    if (auto_close)
        After(
            ShownSeconds(content), [this] { UnRevealPanel(); }, kCloseCountdown);
}

void PromptWin::UnRevealPanel() {
    collider->Hide();
    popwin_scale->PlayBackward();
}

void PromptWin::ScaleFinish() {
    if (!popwin_scale->forward()) DismissPanel();
}

}  // namespace ostrevan
