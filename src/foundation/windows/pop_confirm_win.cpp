#include "foundation/windows/pop_confirm_win.h"

#include <utility>

namespace ostrevan {

COMPONENT(PopConfirmWin);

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
