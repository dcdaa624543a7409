#include "realm/server/saved_realm.h"

#include <algorithm>

#include "engine/log.h"

namespace ostrevan::realm {
namespace {

using Kind = JournalEntry::Kind;

Outcome Dispatch(Lord& lord, ByteView request) {
    const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(request);
    const Hook* handler = head ? Feature::HandlerOf(head->nGameCmd2) : nullptr;
    return handler ? handler->answer(lord, request) : Outcome{.readable = false};
}

}  // namespace

std::optional<std::string> SavedRealm::Open(UnixTime now) {
    const auto entries = journal_.Load();
    if (!entries) return fmt::format("{} is damaged or unreadable; remove its folder to start afresh", journal_.Path());

    realm_.emplace(entries->empty() ? now : entries->front().time1);
    newcomers_.since = realm_->Now();
    for (const JournalEntry& entry : *entries) {
        Apply(entry);
        Count(entry);
    }

    // Whoever was online when the realm was killed left then, not now.
    const JournalEntry start{realm_->Now(), Kind::kStart};
    Apply(start);
    if (!journal_.Append(start)) {
        return fmt::format(
            "cannot write {}{}, so the realm would confirm what it cannot keep; is the disk full? "
            "Nothing that it holds is lost: make room and start again",
            journal_.Path(), journal_.IsCutShort() ? " to remove the last entry, which was cut short" : "");
    }
    realm_->AdvanceTo(now);
    return std::nullopt;
}

Lord* SavedRealm::LordOf(AccountId account) const {
    const auto found = lords_.find(account);
    return found == lords_.end() ? nullptr : found->second;
}

Lord& SavedRealm::CreateLord(AccountId account, const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& character, bool veteran) {
    Commit(veteran ? Kind::kVeteranLord : Kind::kNewLord, account, Encode(character));
    return *LordOf(account);
}

void SavedRealm::LogIn(Lord& lord) { Commit(Kind::kLogIn, lord.id); }

void SavedRealm::LogOut(Lord& lord) { Commit(Kind::kLogOut, lord.id); }

void SavedRealm::Allowance::Accrue(UnixTime now, int64_t most, int64_t per_second) {
    const auto earned = static_cast<int64_t>(std::max<UnixTime>(now - since, 0)) * per_second;
    bytes = std::max(bytes, std::min(most, bytes + earned));
    since = std::max(since, now);
}

// The seeded lords, who were founded with the realm, start with a whole burst.
SavedRealm::Allowance& SavedRealm::AllowanceOf(LordId lord, UnixTime now) {
    Allowance& allowance = allowances_.try_emplace(lord, Allowance{kJournalBurst, now}).first->second;
    allowance.Accrue(now, kJournalBurst, kJournalPerSecond);
    return allowance;
}

// Bounds what one lord can make the journal hold. A lord may go below nothing once, by one request; after that his
// link is closed, as for a client that no player would run.
bool SavedRealm::HasAllowance(const Lord& lord) { return AllowanceOf(lord.id, realm_->Now()).bytes > 0; }

void SavedRealm::Count(const JournalEntry& entry) {
    const auto size = static_cast<int64_t>(Journal::SizeOf(entry));
    switch (entry.kind2) {
        case Kind::kStart: return;
        case Kind::kNewLord:
        case Kind::kVeteranLord: {
            const Lord* lord = LordOf(entry.who3);
            if (!lord || allowances_.contains(lord->id)) return;
            newcomers_.Accrue(entry.time1, kNewcomersBurst, kNewcomersPerSecond);
            const int64_t start = std::clamp<int64_t>(newcomers_.bytes, kNewLordLeast, kNewLordStart);
            newcomers_.Spend(start);
            allowances_[lord->id] = {start - size, entry.time1};
            return;
        }
        case Kind::kLogIn:
        case Kind::kLogOut:
        case Kind::kRequest: AllowanceOf(entry.who3, entry.time1).Spend(size); return;
    }
}

Outcome SavedRealm::Answer(Lord& lord, GAME_MSG command, ByteView request) {
    if (!CanSave()) return {};
    if (!HasAllowance(lord)) return {.readable = false};
    if (Feature::HandlerOf(command)) return Commit(Kind::kRequest, lord.id, request);
    if (unanswered_.insert(command).second) Log("realm: no feature answers request {}", static_cast<int>(command));
    return {};
}

// Written after it is done and before anything is sent: what a client has seen is saved, and a request that brings
// the realm down does not do so again at every start. An entry that cannot be written yet waits in the journal, and
// nothing that came of it may be sent until it is written.
Outcome SavedRealm::Commit(Kind kind, uint64_t who, ByteView record) {
    JournalEntry entry{realm_->Now(), kind, who, Bytes(record.begin(), record.end())};
    Outcome outcome = Apply(entry);
    if (!outcome.readable) return outcome;
    // Bytes after the record changed nothing, and would only swell the journal. The shortened entry replays the same,
    // and so do older entries that kept them.
    if (outcome.read) entry.record5.resize(*outcome.read);
    if (outcome.kept) entry.record5 = std::move(*outcome.kept);
    Count(entry);
    journal_.Append(entry);
    return outcome;
}

Outcome SavedRealm::Apply(const JournalEntry& entry) {
    realm_->AdvanceTo(entry.time1);
    Outcome outcome = Perform(entry);
    realm_->AdvanceTo(entry.time1);
    return outcome;
}

Outcome SavedRealm::Perform(const JournalEntry& entry) {
    Lord* lord = realm_->FindLord(entry.who3);
    switch (entry.kind2) {
        case Kind::kStart:
            for (Lord* each : realm_->Lords()) each->LogOut();
            break;
        case Kind::kNewLord:
        case Kind::kVeteranLord:
            if (const auto character = DataConvert::ByteToStruct<QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T>(entry.record5)) {
                const Origin origin = entry.kind2 == Kind::kNewLord ? Origin::kNew : Origin::kVeteran;
                lords_[entry.who3] = &realm_->CreateLord(character->szName3, character->nHeadID4, origin);
            }
            break;
        case Kind::kLogIn:
            if (lord) lord->LogIn();
            break;
        case Kind::kLogOut:
            if (lord) lord->LogOut();
            break;
        case Kind::kRequest:
            if (lord) return Dispatch(*lord, entry.record5);
            break;
    }
    return {};
}

}  // namespace ostrevan::realm
