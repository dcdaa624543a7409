/*
 * Covers the screen with one overlay while replies are awaited, and uses the same list of awaited
 * commands as the login gate. CheckCmdReturn strikes a command off as its reply comes, and the
 * last one hides the overlay; if replies stay out, the Countdown routine does. Both ways, and a
 * caller's HideLoading, meet in Hide, which stops the countdown and sends "LoginOver" at most once
 * per arming.
 */
#include "connection/loading_manager.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/window.h"
#include "foundation/popups.h"

namespace ostrevan {
namespace {

using enum GAME_MSG;

constexpr GAME_MSG kLoginGate[] = {
    GAMECMD_GET_BUILDING_LIST,
    GAMECMD_GET_BUILDING_TE_LIST,
    GAMECMD_POSITION_MARK_GET_RECORD,
    GAMECMD_GET_ITEM,
    GAMECMD_GET_EQUIPMENT,
    GAMECMD_GET_ATTACK_MARCH_STATUS,
    GAMECMD_GET_DEFEND_MARCH_STATUS,
    GAMECMD_GET_COLLECT_MARCH_STATUS,
    GAMECMD_GET_MAIL,
    GAMECMD_GET_CHAR_ATB,
    GAMECMD_GET_CHAR_EQUIPMENT,
    GAMECMD_GET_STATUS,
    GAMECMD_GET_FINISHED_QUEST_NUM,
    GAMECMD_GET_SKILL,
    GAMECMD_GET_ARMY,
    GAMECMD_GET_TRAIN_ARMY_TE,
    GAMECMD_GET_WALL,
    GAMECMD_GET_TECHNOLOGY,
    GAMECMD_GET_RESEARCH_TE,
    GAMECMD_GET_VICTOR_PATH_STATUS,
    GAMECMD_GET_MAKE_ITEM_QUEUE,
    GAMECMD_BLACK_LIST_GET,
};

constexpr std::string_view kCountdown = "Countdown";
constexpr float kOverlayDepth = -9.9f;

// Turns its first child. It fades in late, so that a quick reply does not make it flash.
class LoadingSpinner : public Component {
    static constexpr float kDelay = 0.2f;
    static constexpr float kFade = 0.2f;
    static constexpr float kDegreesPerSecond = -300;

    void OnLateFrame() override {
        // A gap in the frame numbers means that the spinner was not running in the frame before,
        // so its age starts again at 0.
        const bool was_shown = std::exchange(last_frame_, Clock::FrameCount()) + 1 == Clock::FrameCount();
        age_ = was_shown ? age_ + Clock::FrameDelta() : 0;
        // Invisible up to 0.2 s, half opaque at 0.3 s ((0.3 - 0.2) / 0.2 = 0.5), and fully opaque
        // from 0.4 s.
        object().alpha = std::clamp((age_ - kDelay) / kFade, 0.f, 1.f);
        object().children().front()->rotation = age_ * kDegreesPerSecond;
    }

    uint64_t last_frame_ = 0;
    float age_ = 0;
};

}  // namespace

COMPONENT(LoadingSpinner);

void LoadingManager::AddLoadingCmd(GAME_MSG cmd) {
    CommandList = {cmd};
    ShowLoading();
}

void LoadingManager::AddLoadingCmdNoAnim(GAME_MSG cmd) {
    CommandList = {cmd};
    ShowLoading(TimeOut, false);
}

void LoadingManager::ShowLoading(int32_t seconds, bool show_anim, MB_TEXT err) {
    // The handle empties when its scene goes, so the first show in a new scene fetches the prefab
    // again.
    if (!LoadingSprite) LoadingSprite = ZelCmn::GetObjFromPrefab("LoadingBg");
    if (!LoadingSprite) return;
    LoadingSprite->Show();
    LoadingSprite->FindInside("LoadingAnimate")->Show(show_anim);
    LoadingSprite->position.z = kOverlayDepth;
    StartRoutine(kCountdown, Countdown(seconds, err));
}

void LoadingManager::HideLoading() { Hide(GateOpener::kCaller); }

void LoadingManager::Hide(GateOpener opener) {
    if (LoadingSprite) LoadingSprite->Hide();
    StopRoutine(kCountdown);
    // True unless LoginAddInitialData has armed the gate, so an ordinary hide ends here.
    if (std::exchange(loginover, true)) return;
    // Stored before the message goes out, so that its receiver can already read LastGateOpener.
    gate_opener_ = opener;
    ZelCmn::SendMessage("SceneManager", "LoginOver");
}

void LoadingManager::CheckCmdReturn(GAME_MSG cmd) {
    const auto awaited = std::ranges::find(CommandList, cmd);
    // Without this return, an unrelated reply would hide an overlay that ShowLoading raised with
    // nothing on the list.
    if (awaited == CommandList.end()) return;
    CommandList.erase(awaited);
    if (CommandList.empty()) Hide(GateOpener::kReplies);
}

void LoadingManager::LoginAddInitialData() {
    loginover = false;
    gate_opener_.reset();
    // Commands already awaited stay on the list, so the gate waits for them too.
    for (const GAME_MSG reply : kLoginGate) {
        // A start request may be awaiting its reply already, which comes only once.
        std::erase(CommandList, reply);
        CommandList.push_back(reply);
    }
    ShowLoading();
}

Routine LoadingManager::Countdown(int32_t Secs, MB_TEXT err) {
    if (Secs > 0) co_await Seconds(static_cast<float>(Secs));
    ++give_ups_;
    Hide(GateOpener::kTimeOut);
    // A reply that comes after the time-out then finds nothing to strike off, and cannot hide a
    // later overlay.
    CmdListClear();
    Warn(err);
}

}  // namespace ostrevan
