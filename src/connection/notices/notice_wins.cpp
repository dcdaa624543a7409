/*
 * Runs the notices' pop-in and pop-out and the actions behind their buttons. Closing is delayed:
 * the window goes only when the backward tween ends.
 */
#include "connection/notices/notice_wins.h"

#include "engine/services/services.h"
#include "foundation/store_links.h"

namespace ostrevan {

COMPONENT(NetErrWin);
COMPONENT(MaintainWin);
COMPONENT(RenewAppWin);
COMPONENT(RenewLittleVersionWin);
COMPONENT(RenewVersionWin);
COMPONENT(NewVersionWin);
COMPONENT(QuitWin);

void NoticeWin::OnCreated() { layout_text_ = pop_text->text(); }

void NoticeWin::RevealPanel(std::optional<std::string> content) {
    if (content) {
        pop_text->SetLiteral(*content);
    } else {
        pop_text->SetText(layout_text_);
    }
    // A notice shown again while it is still popping out would otherwise be closed by the callback
    // DismissPanel left here.
    popwin_scale->on_finish = nullptr;
    popwin_scale->Restart();
}

void NoticeWin::DismissPanel() {
    // The qualified call goes past the virtual DismissPanel, which would start the tween again
    // instead of closing.
    popwin_scale->on_finish = [this] { WindowBase::DismissPanel(); };
    popwin_scale->PlayBackward();
}

void NoticeWin::QuitGame() { Services().device.Quit(); }

void NoticeWin::OpenRenewURL() { OpenAppUrlForJump(); }

void NetErrWin::Reconnect() {
    DismissPanel();
    ZelCmn::SendMessage("ReLoginManager", "StartLogin");
}

}  // namespace ostrevan
