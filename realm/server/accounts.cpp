/*
 * Keeps all accounts in memory and in one file of equally long records, which is read whole by
 * Load and written whole by each Save.
 */
#include "realm/server/accounts.h"

#include <fmt/format.h>

#include "realm/core/message.h"

namespace ostrevan::realm {
namespace {

constexpr const char* kFileName = "accounts";

}  // namespace

std::optional<std::string> Accounts::Load() {
    // No file yet is not an error; the list simply stays empty.
    if (!files_.Exists(kFileName)) return std::nullopt;
    const auto content = files_.Read(kFileName);
    if (!content || content->size() % WireSize<Account>() != 0) {
        return fmt::format("{}{} is damaged or unreadable", files_.Directory(), kFileName);
    }
    const auto count = static_cast<int64_t>(content->size() / WireSize<Account>());
    accounts_ = *DataConvert::ByteToStructArray<Account>(AsBytes(*content), count);
    return std::nullopt;
}

std::optional<Account> Accounts::Find(std::string_view name) const {
    for (const Account& account : accounts_) {
        if (account.name3 == name) return account;
    }
    return std::nullopt;
}

bool Accounts::Save(const Account& account) {
    std::vector<Account> changed = accounts_;
    // Accounts are matched by id, so a saved account may carry a new name.
    std::erase_if(changed, [&](const Account& other) { return other.id1 == account.id1; });
    changed.push_back(account);
    const Bytes bytes = Encode(changed);
    if (!files_.Write(kFileName, std::string(bytes.begin(), bytes.end()))) return false;
    // The list in memory changes only once the file is written, so a failed write leaves the old
    // one in use.
    accounts_ = std::move(changed);
    return true;
}

}  // namespace ostrevan::realm
