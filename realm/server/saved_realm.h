#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "realm/core/feature.h"
#include "realm/server/journal.h"
#include "records/login_records.h"

namespace ostrevan::realm {

using AccountId = uint64_t;

// The realm behind its journal. Whatever changes the realm from outside comes through here, is written down, and is
// done again at the next start.
class SavedRealm {
public:
    explicit SavedRealm(Files& files) : journal_(files) {}

    // Replays the journal and catches up with `now`. Returns what went wrong, if anything.
    [[nodiscard]] std::optional<std::string> Open(UnixTime now);

    Realm& World() { return *realm_; }
    // Null until the account has a character.
    Lord* LordOf(AccountId account) const;

    // Nothing may be confirmed that is not written. While the journal cannot be written, a request is not carried out
    // (`Answer` returns no reply), and what was carried out before it failed must not be confirmed: IsSaved() tells.
    // CanSave() tries the journal again first; call it before what the realm would have to refuse.
    bool CanSave() { return journal_.Flush(); }
    bool IsSaved() const { return !journal_.IsBehind(); }

    Lord& CreateLord(AccountId account, const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& character, bool veteran);
    void LogIn(Lord& lord);
    void LogOut(Lord& lord);
    // `request` is the whole record, which travels under `command`.
    Outcome Answer(Lord& lord, GAME_MSG command, ByteView request);

    // The numbers that were requested and that no feature answers.
    const std::set<GAME_MSG>& Unanswered() const { return unanswered_; }

    // What one lord may add to the journal at once, and for each second after that: his requests, logins and logouts.
    static constexpr int64_t kJournalBurst = 1 << 20;
    static constexpr int64_t kJournalPerSecond = 1 << 10;
    // A new lord starts with what he takes from what all new lords share, at most kNewLordStart, and earns the rest at
    // kJournalPerSecond, so that more accounts bring little more allowance than the realm grants newcomers together:
    // kNewLordLeast each, which a lord needs for his first requests, and which puts the share in debt.
    static constexpr int64_t kNewLordStart = 64 << 10;
    static constexpr int64_t kNewLordLeast = 16 << 10;
    static constexpr int64_t kNewcomersBurst = 1 << 20;
    static constexpr int64_t kNewcomersPerSecond = 1 << 10;

private:
    struct Allowance {
        int64_t bytes = 0;
        UnixTime since = 0;
        // Adds what was earned since it was last looked at, up to `most`.
        void Accrue(UnixTime now, int64_t most, int64_t per_second);
        // A lord may go below nothing by one entry, but never by more than one burst.
        void Spend(int64_t spent) { bytes = std::max(bytes - spent, -kJournalBurst); }
    };

    bool HasAllowance(const Lord& lord);
    Allowance& AllowanceOf(LordId lord, UnixTime now);
    // Spends what the entry adds to the journal, live as on replay, so that a restart grants nothing afresh.
    void Count(const JournalEntry& entry);
    Outcome Commit(JournalEntry::Kind kind, uint64_t who, ByteView record = {});
    Outcome Apply(const JournalEntry& entry);
    Outcome Perform(const JournalEntry& entry);

    Journal journal_;
    std::optional<Realm> realm_;
    std::map<AccountId, Lord*> lords_;
    std::set<GAME_MSG> unanswered_;
    // Not journalled, but derived from the journal's own entries and times: what was refused was not done.
    std::map<LordId, Allowance> allowances_;
    Allowance newcomers_{kNewcomersBurst};
};

}  // namespace ostrevan::realm
