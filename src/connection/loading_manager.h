#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/singleton.h"
#include "foundation/mb_text.h"
#include "records/game_msg.h"

namespace ostrevan {

// The busy overlay, which blocks touches until an awaited reply arrives or time runs out. It also holds the login data
// gate: the first time it hides after the gate was armed, the scene switcher is told "LoginOver".
class LoadingManager : public Singleton<LoadingManager> {
public:
    static constexpr int32_t TimeOut = 30;  // seconds

    // Each forgets whatever was awaited before.
    void AddLoadingCmd(GAME_MSG cmd);
    void AddLoadingCmdNoAnim(GAME_MSG cmd);

    // These leave the awaited numbers alone. Every show restarts the time-out, which ends in the warning `err`.
    void ShowLoading(int32_t seconds = TimeOut, bool show_anim = true, MB_TEXT err = MB_TEXT::NET_REQ_TIMEOUT);
    void HideLoading();

    void CmdListClear() { CommandList.clear(); }
    void CheckCmdReturn(GAME_MSG cmd);
    // Arms the gate with the replies to the main scene's start requests.
    void LoginAddInitialData();

    bool IsShown() const { return LoadingSprite && LoadingSprite->active(); }
    const std::vector<GAME_MSG>& Awaited() const { return CommandList; }
    // How many times every request sent so far has been given up on: at each time-out of the wait, of which the player
    // is told, though the link stays and a reply may still come late; and at each fall of the link, after which none
    // comes.
    uint32_t GiveUps() const { return give_ups_; }
    void LinkFell() { ++give_ups_; }

    // What opened the login data gate last time: the last of the replies that it awaited, its time-out, or a caller
    // that hid the overlay first (a warning, the lost-link window). None while it is armed, or before it ever was.
    enum class GateOpener { kReplies, kTimeOut, kCaller };
    std::optional<GateOpener> LastGateOpener() const { return gate_opener_; }

private:
    Routine Countdown(int32_t Secs, MB_TEXT err);
    void Hide(GateOpener opener);

    std::vector<GAME_MSG> CommandList;
    Handle<Object> LoadingSprite;  // dies with its scene
    bool loginover = true;
    std::optional<GateOpener> gate_opener_;
    uint32_t give_ups_ = 0;
};

}  // namespace ostrevan
