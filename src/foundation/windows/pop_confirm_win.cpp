#include "foundation/windows/pop_confirm_win.h"

#include <utility>

namespace ostrevan {

COMPONENT(PopConfirmWin);

void PopConfirmWin::OnCreated() {
    object().KeepAcrossScenes();
    // It goes with the window that asked it, whose going would leave its Yes doing nothing.
    WindowClosed().Subscribe(this, [this](Object& closed) {
        if (AskedFrom(closed)) Dismiss();
    });
}

bool PopConfirmWin::AskedFrom(const Object& closed) const {
    // The asker reads as gone already, yet it is not freed before the frame ends.
    const Component* asker = asker_.operator->();
    if (!asker) return false;
    for (const Object* each = &asker->object(); each; each = each->parent()) {
        if (each == &closed) return true;
    }
    return false;
}

void PopConfirmWin::ShowPopWin(const std::string& text, std::function<void()> on, Component* asker) {
    Text1->SetText(text);
    Button2->Show();
    on_agreed_ = std::move(on);
    asker_ = asker;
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
