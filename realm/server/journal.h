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

    // Nothing if the file is damaged, which is then left as it is. A last entry that a kill cut short is no damage,
    // and is removed.
    std::optional<std::vector<JournalEntry>> Load();

    // False if this or an earlier entry could not be written: a short journal is better than one with a gap.
    bool Append(const JournalEntry& entry);

    std::string Path() const;

private:
    Files& files_;
    bool failed_ = false;
};

}  // namespace ostrevan::realm
