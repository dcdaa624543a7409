#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/texts.h"

namespace ostrevan {

class Component;
struct CombatData;

namespace ZelCmn {

// Each of these seven also ends the wait behind the loading overlay.
void ShowWarnWindow(const std::string& content);
// `on_acknowledged` belongs to this warning alone: a later one drops it.
void ShowWarnWindowCallback(const std::string& content, std::function<void()> on_acknowledged);
void ShowPromptWindow(bool auto_close, const std::string& content);
void ShowQuitWindow(const std::string& content);
// The link is down: "the server cannot be reached", or `why` in its place where the link was closed on purpose.
void ShowNetErrWindow();
void ShowNetErrWindow(const std::string& why);
void ShowLevelUpWindow(uint32_t level);
// For a lack of diamonds: opens the store and says why.
void ShowRechargePromptWindow();

void ShowLackVipWin(const std::string& content);
void ShowBattleResultWin(bool result);
void OpenBattleResult(const CombatData& combat);
// Opens the mail writer, addressed to this lord for good.
void WritePrivateMail(const std::string& recipient);

}  // namespace ZelCmn

// A refusal that the player acknowledges: Warn(MB_TEXT::NO_ITEM_USE, item.Name).
template <class... Arguments>
void Warn(MB_TEXT number, const Arguments&... arguments) {
    ZelCmn::ShowWarnWindow(Text(number, arguments...));
}

// How long a notice that closes itself stays, so that its text can be read at an unhurried pace: two seconds for a few
// words, and longer for a longer text, up to six.
float ReadingSeconds(std::string_view text);

// A notice that closes itself.
template <class... Arguments>
void Prompt(MB_TEXT number, const Arguments&... arguments) {
    ZelCmn::ShowPromptWindow(true, Text(number, arguments...));
}

template <class... Arguments>
void PromptUntilTapped(MB_TEXT number, const Arguments&... arguments) {
    ZelCmn::ShowPromptWindow(false, Text(number, arguments...));
}

// Asks first. The question closes unanswered as soon as the asker has gone, and `on_agreed` runs only while it
// lives, so `on_agreed` may use it; asked from nothing (a null asker), it waits for its answer. Where `stands` is
// given, the question is about something that may end by itself (a job, a march, a quest): it closes unanswered as soon
// as `stands` says false, and `on_agreed` runs only while it says true. Such a question is asked from the row (or any
// control) that shows its subject, and it belongs to the window that the row stands in, since a list's rows are made
// anew whenever anything in it changes: it closes with that window, and `on_agreed` tells its subject by id and uses
// nothing of the row.
void Confirm(Component* asker, const std::string& question, std::function<void()> on_agreed,
             std::function<bool()> stands = {});
// The asker stays, but what its open question was about has gone: the question closes unanswered.
void WithdrawConfirm(const Component* asker);

// From the start of the game: whenever a field cannot take the whole of what the player typed or pasted, he is told
// that it is as long as it can be.
void TellOfFullFields();

// A title and a longer explanation.
void ShowBulletin(const std::string& title, const std::string& text);

// True when the player has the diamonds; otherwise shows the recharge prompt.
bool RequireDiamonds(uint64_t price);

// What the player is shown for one result code.
//   Warning, Prompt, PromptUntilTapped: the text, as a box to tap away, a notice, or a notice that waits for a tap.
//   LackVip: the VIP offer, with the text. Recharge: the store, for a lack of diamonds.
//   Gone: what was asked for has ended or gone ("That has already ended.", or the row's text), and the window then
//         asks again for what it shows (`Afterwards::ask_again`).
//   NotInAlliance: the lord is no longer in an alliance: message 273 (or, after the link came back, the alliance's name
//                  as the client knew it), and every alliance window closes.
//   Quiet: nothing at all, for a code that the player cannot have caused and that changes nothing he sees.
struct Refusal {
    enum class Kind { Warning, Prompt, PromptUntilTapped, LackVip, Recharge, Gone, NotInAlliance, Quiet };
    using enum Kind;

    Refusal(auto code, MB_TEXT text, Kind kind = Kind::Warning)
        : code(static_cast<int32_t>(code)), text(text), kind(kind) {}
    Refusal(auto code, Kind kind) : Refusal(code, DefaultText(kind), kind) {}

    static MB_TEXT DefaultText(Kind kind);

    // The code of a row that answers every code that the rows before it do not name, for a request whose every
    // failure means the same to the player.
    static constexpr int32_t kEveryOtherCode = INT32_MIN;

    int32_t code;
    MB_TEXT text;
    Kind kind;
};

// What follows a refusal besides its row.
struct Afterwards {
    // For a code that the table does not name; without it, message 508 ("That can't be done right now.").
    std::optional<MB_TEXT> otherwise;
    // Asks the realm again for what the window shows: after a Gone row, and after a code that the table does not name,
    // since the client's picture of things may be old.
    std::function<void()> ask_again;
    // For a request that a timer or a reconnect makes as well as the player: the windows that show its answer. While
    // none of them is open nothing on screen depends on the answer, and a refusal says nothing and asks nothing again.
    std::vector<std::string_view> shown_in;
};

bool ShowRefusal(int32_t code, std::initializer_list<Refusal> refusals, const Afterwards& afterwards);

// True for any result but success, after showing what the table has for it. A refusal is never silent: a code that
// is not listed warns with `otherwise`, or with message 508, and then asks again if the caller said how.
//
//     if (Refused(reply->nRst1, {{RST_FULL, MB_TEXT::TRAIN_QUEUE_IS_FULL, Refusal::LackVip},
//                                {RST_NO_GOLD, MB_TEXT::GOLD_NOT_ENOUGH},
//                                {RST_ENDED, Refusal::Gone},
//                                {RST_NO_DIAMOND, Refusal::Recharge}},
//                 {.ask_again = [this] { AskForTheList(); }})) return;
bool Refused(auto result, std::initializer_list<Refusal> refusals = {}, const Afterwards& afterwards = {}) {
    return ShowRefusal(static_cast<int32_t>(result), refusals, afterwards);
}

bool Refused(auto result, std::initializer_list<Refusal> refusals, MB_TEXT otherwise) {
    return ShowRefusal(static_cast<int32_t>(result), refusals, {.otherwise = otherwise});
}

bool RefusedSinceLeaving(int32_t code);

// True for a refusal of what the player did in his alliance that comes once he is no longer in one: he was expelled,
// or it was disbanded, while his request was on its way. That has been said, and the alliance's windows have closed,
// so the answer says nothing more and asks nothing again. Checked first by every such answer:
//
//     if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
bool RefusedAfterLeavingTheAlliance(auto result) { return RefusedSinceLeaving(static_cast<int32_t>(result)); }

}  // namespace ostrevan
