/*
 * Stores entries one after another, each behind a head with its size and a checksum. Load reads
 * them back, and Append queues an entry that Flush writes. Whatever cannot be written yet stays in
 * memory, so a later Flush can catch up.
 */
#include "realm/server/journal.h"

#include "connection/wire/digest.h"
#include "engine/log.h"
#include "realm/core/message.h"

namespace ostrevan::realm {
namespace {

constexpr const char* kFileName = "journal";

struct EntryHead {
    uint32_t size1 = 0;
    uint32_t inverted_size2 = 0;  // tells a damaged size from an entry that was cut short
    uint32_t checksum3 = 0;
    WIRE_FIELDS(size1, inverted_size2, checksum3);
};

}  // namespace

std::optional<std::vector<JournalEntry>> Journal::Load() {
    std::vector<JournalEntry> entries;
    if (!files_.Exists(kFileName)) return entries;
    const auto content = files_.Read(kFileName);
    if (!content) return std::nullopt;

    ByteView rest = AsBytes(*content);
    while (const auto head = DataConvert::ByteToStruct<EntryHead>(rest)) {
        if (head->size1 != ~head->inverted_size2) return std::nullopt;
        // The size is sound but the bytes run out, so the last entry was cut short. It is dropped,
        // while a damaged size or checksum fails the whole load.
        if (head->size1 > rest.size() - WireSize<EntryHead>()) break;
        const ByteView body = rest.subspan(WireSize<EntryHead>(), head->size1);
        auto entry = DataConvert::ByteToStruct<JournalEntry>(body);
        if (!entry || DataConvert::CRC32(body) != head->checksum3) return std::nullopt;
        entries.push_back(std::move(*entry));
        rest = rest.subspan(WireSize<EntryHead>() + body.size());
    }
    if (!rest.empty()) {
        // Marks where the whole entries end: 1000 bytes with 30 left over give 970.
        whole_size_ = content->size() - rest.size();
        Flush();
    }
    return entries;
}

// On false the entry is still waiting and goes out with a later Flush, so appending it again would
// store it twice.
bool Journal::Append(const JournalEntry& entry) {
    const Bytes body = Encode(entry);
    const auto size = static_cast<uint32_t>(body.size());
    const Bytes bytes = Encode(EntryHead{size, ~size, DataConvert::CRC32(body)}, body);
    waiting_.append(bytes.begin(), bytes.end());
    return Flush();
}

bool Journal::Flush() {
    // The torn end must go before anything is appended, or new entries would follow broken bytes.
    // Until the cut succeeds, nothing is written.
    if (whole_size_ && files_.Truncate(kFileName, *whole_size_)) whole_size_.reset();
    if (!whole_size_ && !waiting_.empty() && files_.Append(kFileName, waiting_)) waiting_.clear();
    // Logs only when the state changes, not at each failed attempt.
    if (IsBehind() != failing_) {
        failing_ = IsBehind();
        if (failing_) Log("realm: cannot write {}; nothing more is confirmed until it can be", Path());
        if (!failing_) Log("realm: {} is written again", Path());
    }
    return !IsBehind();
}

size_t Journal::SizeOf(const JournalEntry& entry) { return WireSize<EntryHead>() + Encode(entry).size(); }

std::string Journal::Path() const { return files_.Directory() + kFileName; }

}  // namespace ostrevan::realm
