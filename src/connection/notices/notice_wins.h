#pragma once

#include <optional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"

// The notices that interrupt or end a visit. They pop in above every window, and differ mostly in their layouts.
namespace ostrevan {

class NoticeWin : public WindowBase {
public:
    // `content` replaces the layout's own text; without it, a notice shown again says the layout's text once more.
    void RevealPanel(std::optional<std::string> content);
    void DismissPanel() override;

protected:
    void QuitGame();
    void OpenRenewURL();

private:
    OPERATIONS(RevealPanel, QuitGame, OpenRenewURL);
    WIDGET(Tween, popwin_scale);
    WIDGET(Label, pop_text);

    void OnCreated() override;

    std::string layout_text_;
};

// The servers cannot be reached: try again, or quit.
class NetErrWin : public Window<NetErrWin, NoticeWin> {
public:
    static constexpr auto kPath = "NetErrWin";

private:
    void Reconnect();

    OPERATIONS(Reconnect);
};

// This client is ahead of the servers. Closing the notice quits.
class MaintainWin : public Window<MaintainWin, NoticeWin> {
public:
    static constexpr auto kPath = "MaintainWin";

    void DismissPanel() override { QuitGame(); }
};

// A new application replaces this one, which still works.
struct RenewAppWin : Window<RenewAppWin, NoticeWin> {
    static constexpr auto kPath = "RenewAppWin";
};

// A newer minor version exists.
struct RenewLittleVersionWin : Window<RenewLittleVersionWin, NoticeWin> {
    static constexpr auto kPath = "RenewLittleVersionWin";
};

// The client must be updated before it can log in.
struct RenewVersionWin : Window<RenewVersionWin, NoticeWin> {
    static constexpr auto kPath = "RenewVersionWin";
};

// In the game: the server has retired this version.
struct NewVersionWin : Window<NewVersionWin, NoticeWin> {
    static constexpr auto kPath = "NewVersionWin";
};

// A message from the update service, after which the player can only quit.
struct QuitWin : Window<QuitWin, NoticeWin> {
    static constexpr auto kPath = "QuitWin";
};

}  // namespace ostrevan
