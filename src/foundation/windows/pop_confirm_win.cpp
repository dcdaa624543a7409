#include "foundation/windows/pop_confirm_win.h"

#include <utility>

namespace ostrevan {

COMPONENT(PopConfirmWin);

void PopConfirmWin::OnCreated() {
    object().KeepAcrossScenes();
    // A window that closes takes the controls inside it along, and the asker may be one of them; what closed it may
    // also have ended what the question is about.
    WindowClosed().Subscribe(this, [this](Object&) { CloseIfMoot(); });
}

void PopConfirmWin::OnFrame() {
    // The asker may also go while its window stays, or with a scene, and what it asks about may end at any time.
    if (!CloseIfMoot()) ChangedNothing();
}

bool PopConfirmWin::CloseIfMoot() {
    const bool asker_gone = has_asker_ && !asker_;
    if (!asker_gone && (!stands_ || stands_())) return false;
    has_asker_ = false;
    Dismiss();
    return true;
}

void PopConfirmWin::ShowPopWin(const std::string& text, std::function<void()> on, Component* asker,
                               std::function<bool()> stands) {
    Text1->SetText(text);
    Button2->Show();
    on_agreed_ = std::move(on);
    asker_ = asker;
    has_asker_ = asker != nullptr;
    stands_ = std::move(stands);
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
