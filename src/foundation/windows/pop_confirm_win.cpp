#include "foundation/windows/pop_confirm_win.h"

#include <utility>

namespace ostrevan {

COMPONENT(PopConfirmWin);

void PopConfirmWin::OnCreated() {
    object().KeepAcrossScenes();
    // A window that closes takes the controls inside it along, and the asker may be one of them.
    WindowClosed().Subscribe(this, [this](Object&) { CloseIfAskerGone(); });
}

void PopConfirmWin::OnFrame() {
    // The asker may also go while its window stays, as a list's rows are made anew, or with a scene.
    if (!CloseIfAskerGone()) ChangedNothing();
}

bool PopConfirmWin::CloseIfAskerGone() {
    if (!has_asker_ || asker_) return false;
    has_asker_ = false;
    Dismiss();
    return true;
}

void PopConfirmWin::ShowPopWin(const std::string& text, std::function<void()> on, Component* asker) {
    Text1->SetText(text);
    Button2->Show();
    on_agreed_ = std::move(on);
    asker_ = asker;
    has_asker_ = asker != nullptr;
}

void PopConfirmWin::ShowConfirmWin(const std::string& text, std::function<void()> on) {
    ShowPopWin(text, std::move(on));
    Button2->Hide();
}

void PopConfirmWin::Agree() {
    // Closed first, since the answer may well ask another question.
    Dismiss();
    Fire(on_agreed_);
}

}  // namespace ostrevan
