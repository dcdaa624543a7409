#pragma once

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

    // What one lord may add to the journal at once, and for each second after that.
    static constexpr int64_t kJournalBurst = 1 << 20;
    static constexpr int64_t kJournalPerSecond = 1 << 10;

private:
    struct Allowance {
        int64_t bytes = 0;
        UnixTime since = 0;
    };

    bool HasAllowance(const Lord& lord);
    Outcome Commit(JournalEntry::Kind kind, uint64_t who, ByteView record = {});
    Outcome Apply(const JournalEntry& entry);
    Outcome Perform(const JournalEntry& entry);

    Journal journal_;
    std::optional<Realm> realm_;
    std::map<AccountId, Lord*> lords_;
    std::set<GAME_MSG> unanswered_;
    std::map<LordId, Allowance> allowances_;  // not journalled: what was refused was not done
};

}  // namespace ostrevan::realm
