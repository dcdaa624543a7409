/*
 * Shows a warning and runs its callback after it is acknowledged. RevealPanel drops the previous
 * warning's callback, so SetCallBack must come after it.
 */
#include "foundation/windows/pop_warn_win.h"

namespace ostrevan {

COMPONENT(PopWarnWin);

void PopWarnWin::RevealPanel(const std::string& content) {
    pop_text->SetText(content);
    callback_ = nullptr;
}

void PopWarnWin::Acknowledge() {
    DismissPanel();
    Fire(callback_);
}

}  // namespace ostrevan
