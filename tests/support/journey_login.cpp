/*
 * Takes the player through the login screens by taps, then waits for the main scene and clears the
 * windows that greet him. A new lord also ticks the terms and types a name, while a returning one
 * only presses start. The notice recorder hangs on the hook that runs after each frame, so it sees
 * texts that come and go within one Settle.
 */
#include <algorithm>
#include <array>

#include "connection/loading_manager.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

// Null when no root carries a window that is front-most, which is what ends CloseWindows.
WindowBase* FrontWindow() {
    for (const Object* root : Stage::Current().roots()) {
        if (auto* window = root->Get<WindowBase>(); window && window->IsFrontMost()) return window;
    }
    return nullptr;
}

}  // namespace

void Journey::LogInAsNewLord() {
    CreateLord();
    AwaitMainScene();
}

void Journey::CreateLord() {
    Launch();
    Tap("LoginManager", "term_check_box");
    Tap("LoginManager", "inner_startbtn");
    Type("Login/CreateCharPanel", "char_name", kLordName);
    Tap("Login/CreateCharPanel", "create_btn");
}

void Journey::LogInAsVeteran() {
    server().SetVeteran(true);
    LogInAsNewLord();
    CloseWindows();
}

void Journey::LogInAgain() {
    Launch();
    Tap("LoginManager", "inner_startbtn");
    AwaitMainScene();
    CloseWindows();
}

void Journey::AwaitMainScene() {
    const LoadingManager& overlay = LoadingManager::instance();
    // Accepts whatever opened the gate, so that a gate ended by its time-out fails below with its
    // own message instead of as a wait that ran out.
    WaitUntil([&] { return CurrentScene() == "mainscene" && overlay.LastGateOpener() && !overlay.IsShown(); }, 10s);
    EXPECT_EQ(overlay.LastGateOpener(), LoadingManager::GateOpener::kReplies)
        << "the login data gate was not opened by its replies";
}

void Journey::CloseWindows() {
    constexpr int kMostWindows = 20;
    // The bound ends the loop even if windows keep opening.
    for (int closed = 0; closed < kMostWindows; ++closed) {
        // These take no depth. The pop-ups that greet a login open one after another, so each round may bring one.
        for (const char* greeting : {"NewbieGuideWin", "VIP/LoginRewardWin"}) {
            ZelCmn::SendMessage(greeting, "DismissPanel");
        }
        Settle();
        if (!FrontWindow()) break;
        FrontWindow()->DismissPanel();
        Settle();
    }
}

// Passing `where` into the name makes a failure point at the caller's line.
void Journey::Acknowledge(MB_TEXT message, Where where) {
    const Name warning(PrefabName::PopWarnWin, where);
    const std::string shown = Text(warning, "pop_text"), expected = ZelCmn::GetWarnErrTipFromMB(message);
    if (shown != expected) Stop(where, fmt::format("the warning is \"{}\", not \"{}\"", shown, expected));
    Tap(warning, "Button");
}

// Takes the place of whatever was hooked to the frames before.
void Journey::KeepNotices() {
    // What each box showed on the frame before: a text that comes where none or another was is a new showing.
    after_each_frame = [this, before = std::array<std::string, 2>{}]() mutable {
        for (size_t box = 0; box < before.size(); ++box) {
            Object* window = Object::Find(box == 0 ? PrefabName::PromptWin : PrefabName::PopWarnWin);
            Object* text = window && window->active() ? window->FindInside("pop_text") : nullptr;
            const std::string said = text ? text->Get<Label>()->text() : std::string();
            // A hidden box reads as empty, so "A", "A", hidden, "A" on four frames gives two
            // notices.
            if (!said.empty() && said != before[box]) notices.push_back(said);
            before[box] = said;
        }
    };
}

}  // namespace ostrevan::test
