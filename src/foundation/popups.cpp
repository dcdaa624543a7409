/*
 * Puts messages, questions and refused requests on screen. The text templates of popups.h end in
 * the ZelCmn functions, most of which load a layout by its path and call its RevealPanel. The
 * loading overlay comes down only after that has worked, so a missing layout leaves it up.
 * ShowRefusal chooses a table row for a result code and Show sends it to the matching window.
 * Confirm guards its callback with a handle to the asker and with `stands`.
 */
#include "foundation/popups.h"

#include <algorithm>
#include <utility>

#include "alliance/guild_manager.h"
#include "connection/loading_manager.h"
#include "engine/object.h"
#include "engine/ui/input.h"
#include "engine/utf8.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/windows/bulletin_win.h"
#include "foundation/windows/pop_confirm_win.h"
#include "foundation/windows/pop_warn_win.h"
#include "foundation/windows/prompt_win.h"
#include "quests/events/lack_vip_win.h"
#include "quests/platform/recharge_win_apple.h"
#include "social/write_message_win.h"
#include "world/reports/battle_log_win.h"

namespace ostrevan {
namespace {

void EndWait() { LoadingManager::instance().HideLoading(); }

// False when the window's layout is missing.
bool Reveal(std::string_view path, const Argument& content = {}) {
    Object* window = ZelCmn::GetObjFromPrefab(path);
    // The call goes out by name, with an empty Argument when there is no content. The result tells
    // only that the object was made, not that anything in it took the call.
    if (window) window->Call("RevealPanel", content);
    return window != nullptr;
}

// Every kind has its own case and there is no default, so a compiler can point out a kind added
// later. Recharge ignores the row's text, because the store prompt brings its own.
void Show(const Refusal& refusal) {
    switch (refusal.kind) {
        case Refusal::Kind::Warning: return Warn(refusal.text);
        case Refusal::Kind::Prompt: return Prompt(refusal.text);
        case Refusal::Kind::PromptUntilTapped: return PromptUntilTapped(refusal.text);
        case Refusal::Kind::LackVip: return ZelCmn::ShowLackVipWin(Text(refusal.text));
        case Refusal::Kind::Recharge: return ZelCmn::ShowRechargePromptWindow();
        case Refusal::Kind::Gone: return Prompt(refusal.text);
        case Refusal::Kind::NotInAlliance: return GuildManager::instance().RefusedAsInNone(refusal.text);
        case Refusal::Kind::Quiet: return;
    }
}

}  // namespace

void TellOfFullFields() {
    // Static, so that the listener outlives this call; a plain local would be destroyed on return,
    // while the telling has to last for the whole game.
    static Tracked listener;
    TextCutShort().Subscribe(&listener, [](Input&) { Prompt(MB_TEXT::FIELD_FULL); });
}

namespace ZelCmn {

void ShowWarnWindow(const std::string& content) {
    if (Reveal(PopWarnWin::kPath, content)) EndWait();
}

void ShowWarnWindowCallback(const std::string& content, std::function<void()> on_acknowledged) {
    ShowWarnWindow(content);
    // Set after the warning has been revealed, on the box found open. If the layout was missing
    // there is no box, and the callback is dropped without being run.
    if (auto* box = PopWarnWin::Find()) box->SetCallBack(std::move(on_acknowledged));
}

void ShowPromptWindow(bool auto_close, const std::string& content) {
    auto* prompt = PromptWin::FindOrLoad();
    if (!prompt) return;
    // Called directly on the window, since it takes two values where Reveal passes a single
    // Argument.
    prompt->RevealPanel(auto_close, content);
    EndWait();
}

void ShowQuitWindow(const std::string& content) {
    if (Reveal("QuitWin", content)) EndWait();
}

namespace {

void RevealNetErr(const Argument& why) {
    // Without the window nothing else is touched: the overlay stays up and the command list keeps
    // its entries.
    if (!Reveal("NetErrWin", why)) return;
    EndWait();
    LoadingManager::instance().CmdListClear();
}

}  // namespace

void ShowNetErrWindow() { RevealNetErr({}); }

void ShowNetErrWindow(const std::string& why) { RevealNetErr(why); }

void ShowLevelUpWindow(uint32_t level) {
    if (Reveal(PrefabName::LevelUpWin, level)) EndWait();
}

void ShowRechargePromptWindow() {
    RechargeWinApple::OpenWindow();
    // This also ends the wait, through ShowPromptWindow; opening the store does not do so here.
    PromptUntilTapped(MB_TEXT::DIAMOND_NOT_ENOUGH);
}

void ShowLackVipWin(const std::string& content) {
    if (auto* window = LackVipWin::OpenWindow()) window->InitialData(content);
}

void ShowBattleResultWin(bool result) { Reveal(result ? PrefabName::YouWonWin : PrefabName::YouLostWin); }

void OpenBattleResult(const CombatData& combat) {
    if (auto* window = BattleLogWin::OpenWindow()) window->InitialCombatData(combat);
}

void WritePrivateMail(const std::string& recipient) {
    if (auto* window = WriteMessageWin::OpenWindow()) window->FixRecipient(recipient);
}

}  // namespace ZelCmn

// If there is no dialog, the question is not asked and `on_agreed` never runs.
void Confirm(Component* asker, const std::string& question, std::function<void()> on_agreed,
             std::function<bool()> stands) {
    auto* dialog = PopConfirmWin::instance();
    if (!dialog) return;
    // A question about a subject belongs to the window that the asker stands in: a list's rows are made anew whenever
    // anything in it changes, and the question lives as long as its subject, not as long as the row.
    if (asker && stands) {
        if (auto* window = asker->object().GetAbove<WindowBase>()) asker = window;
    }
    // A handle reads the same whether it never had a target or its target has gone: a question asked from nothing has
    // no asker to outlive.
    dialog->ShowPopWin(
        question,
        [asker = Handle<Component>(asker), from_nothing = asker == nullptr, on_agreed = std::move(on_agreed), stands] {
            // Checked again when the answer comes, since the subject may have ended while the
            // question was open. `stands` is copied into the callback, not moved, because the
            // dialog receives it too.
            if ((from_nothing || asker) && (!stands || stands())) on_agreed();
        },
        asker, stands);
}

void WithdrawConfirm(const Component* asker) {
    // A question that belongs to another asker stays open. For one asked with `stands`, the asker
    // that Confirm handed over is the window above the row, if it found one.
    if (auto* dialog = PopConfirmWin::Find(); dialog && dialog->AsksFor(asker)) dialog->Dismiss();
}

void ShowBulletin(const std::string& title, const std::string& text) {
    if (auto* window = BulletinWin::OpenWindow()) window->RevealPanel(title, text);
}

bool RequireDiamonds(uint64_t price) {
    // Having exactly the price is enough: for 100, a player with 100 passes and one with 99 is
    // sent to the store. Nothing is spent here.
    const bool enough = CommonData::player_online_info.Diamond >= price;
    if (!enough) ZelCmn::ShowRechargePromptWindow();
    return enough;
}

MB_TEXT Refusal::DefaultText(Kind kind) {
    switch (kind) {
        case Kind::Gone: return MB_TEXT::ALREADY_ENDED;
        case Kind::NotInAlliance: return MB_TEXT::YOU_NOT_IN_GUILD;
        case Kind::Recharge: return MB_TEXT::DIAMOND_NOT_ENOUGH;
        default: return MB_TEXT::REFUSED_NOW;
    }
}

// True means that the request failed, not that something was shown: a Quiet row and an answer
// whose windows are all closed return true as well.
bool ShowRefusal(int32_t code, std::initializer_list<Refusal> refusals, const Afterwards& afterwards) {
    if (code == 0) return false;
    if (!afterwards.shown_in.empty() && std::ranges::none_of(afterwards.shown_in, [](std::string_view window) {
            return Object::Find(window) != nullptr;
        })) {
        return true;
    }
    // Copied, since what is shown may close the window that owns the callback.
    const auto ask_again = afterwards.ask_again;
    // A row that names the code wins, and the first one if several do. The catch-all is looked up
    // only afterwards, so its place in the list does not matter: with rows for 5, 7 and
    // kEveryOtherCode, code 7 gets its own row and 9 gets the catch-all.
    auto listed = std::ranges::find(refusals, code, &Refusal::code);
    if (listed == refusals.end()) listed = std::ranges::find(refusals, Refusal::kEveryOtherCode, &Refusal::code);
    if (listed != refusals.end()) {
        Show(*listed);
        // A catch-all row counts as listed too, so with it `otherwise` is not used, and the window
        // asks again only if that row is Gone.
        if (listed->kind == Refusal::Kind::Gone && ask_again) ask_again();
    } else {
        Warn(afterwards.otherwise.value_or(MB_TEXT::REFUSED_NOW));
        if (ask_again) ask_again();
    }
    return true;
}

bool RefusedSinceLeaving(int32_t code) { return code != 0 && CommonData::player_online_info.AllianceID == 0; }

float ReadingSeconds(std::string_view text) {
    // Made a float before the division, so that a short text keeps its fraction. Ten letters give
    // 1.5 + 0.4 = 1.9, raised to 2 seconds; 50 give 3.5; from 113 on the limit of 6 holds.
    const auto letters = static_cast<float>(utf8::Length(text));
    return std::clamp(1.5f + letters / 25, 2.f, 6.f);
}

}  // namespace ostrevan
