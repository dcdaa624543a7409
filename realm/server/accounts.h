#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/files.h"
#include "realm/server/secrets.h"
#include "records/record.h"

namespace ostrevan::realm {

struct Account {
    uint64_t id1 = 0;
    FixedText<32> name3;
    uint8_t has_mail4 = 0;
    SealedSecret password6{};
    SealedSecret device8{};
    WIRE_FIELDS(id1, name3, has_mail4, password6, device8);
};

// Who may log in. Kept apart from the journal, so that no credential is ever stored as it was received.
class Accounts {
public:
    explicit Accounts(Files& files) : files_(files) {}

    // Returns what went wrong, if anything.
    [[nodiscard]] std::optional<std::string> Load();

    std::optional<Account> Find(std::string_view name) const;
    // Adds the account or replaces the one with its id. False, with nothing changed, if it cannot be written.
    [[nodiscard]] bool Save(const Account& account);

private:
    Files& files_;
    std::vector<Account> accounts_;
};

}  // namespace ostrevan::realm
