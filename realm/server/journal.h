#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection/wire/bytes.h"
#include "engine/services/files.h"
#include "records/record.h"

namespace ostrevan::realm {

// One thing that came into the realm from outside.
struct JournalEntry {
    enum class Kind : uint8_t { kStart, kNewLord, kVeteranLord, kLogIn, kLogOut, kRequest };

    uint32_t time1 = 0;
    Kind kind2{};
    uint64_t who3 = 0;  // the account of a new lord, otherwise the lord
    Bytes record5;      // the request, or the character to create
    WIRE_FIELDS(time1, kind2, who3, record5);
};

// The file that the realm's state is replayed from. It only grows.
class Journal {
public:
    explicit Journal(Files& files) : files_(files) {}

    // Nothing if the file is damaged, which is then left as it is. A last entry that a kill cut short is no damage:
    // the file is cut where it lies to the end of its last whole entry, before the next entry is written.
    std::optional<std::vector<JournalEntry>> Load();

    // False while this or an earlier entry waits to be written, as on a full disk. Entries wait in order, so the file
    // never has a gap, and each call tries them again.
    bool Append(const JournalEntry& entry);
    // Tries to write what waits. True when nothing does.
    bool Flush();
    bool IsBehind() const { return !waiting_.empty() || whole_size_.has_value(); }
    // Whether the file still ends in an entry that was cut short.
    bool IsCutShort() const { return whole_size_.has_value(); }

    std::string Path() const;
    // What the entry adds to the file.
    static size_t SizeOf(const JournalEntry& entry);

private:
    Files& files_;
    std::string waiting_;
    // The size of its whole entries, while a last entry that was cut short could not be removed from the file yet.
    std::optional<size_t> whole_size_;
    bool failing_ = false;
};

}  // namespace ostrevan::realm
