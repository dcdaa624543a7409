/*
 * Keeps the served files in one map by name, and builds the index only when it is needed. Put
 * stores a scrambled table with its checksum and marks the index stale; the next Fetch or Override
 * copies the checksums into the rows and scrambles the index too. One mutex guards this state, and
 * the private helpers expect it to be held.
 */
#include "realm/server/table_shelf.h"

#include <fmt/format.h>

#include <utility>

#include "connection/wire/digest.h"
#include "tables/table_cipher.h"
#include "tables/table_text.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kPathColumn = 2;
constexpr size_t kChecksumColumn = 8;

}  // namespace

TableShelf::TableShelf(std::string table_key, std::string index) : table_key_(std::move(table_key)) {
    const auto table = MBDeal::readMBFromBytes(index, true, true);
    // Column 8 exists only if there are at least 9 columns. Otherwise index_ stays empty and
    // Listed() returns nothing.
    if (!table || table->columns.size() <= kChecksumColumn) return;
    index_.resize(table->RowCount());
    for (size_t row = 0; row < index_.size(); ++row) {
        for (size_t column = 0; column < table->columns.size(); ++column) {
            index_[row].emplace_back(table->Cell(column, row));
        }
    }
}

std::vector<std::string> TableShelf::Listed() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> tables;
    for (size_t row = 1; row < index_.size(); ++row) tables.push_back(index_[row][kPathColumn]);
    return tables;
}

void TableShelf::Put(const std::string& table, std::string text) {
    const std::lock_guard lock(mutex_);
    PutScrambled(table, std::move(text));
    index_is_stale_ = true;
}

void TableShelf::PutScrambled(const std::string& table, std::string text) {
    const std::string& scrambled = files_[table + ".txt"] = ScrambleTable(std::move(text), table_key_);
    // Taken over the scrambled text, which is what gets served, not over the plain one.
    files_[table + "_checksum.txt"] = MD5::CalcMD5String(scrambled);
}

void TableShelf::PutIndex() {
    if (!std::exchange(index_is_stale_, false)) return;
    std::string text;
    for (auto& row : index_) {
        const auto checksum = files_.find(row[kPathColumn] + "_checksum.txt");
        if (checksum != files_.end()) row[kChecksumColumn] = checksum->second;
        text += fmt::format("{}\n", fmt::join(row, "\t"));
    }
    // Not Put, which would lock the mutex a second time and mark the index stale again.
    PutScrambled("index_list", std::move(text));
}

void TableShelf::Override(const std::string& file, std::optional<std::string> body) {
    const std::lock_guard lock(mutex_);
    // Done first, or a pending rebuild at the next Fetch would overwrite an override of the index
    // itself.
    PutIndex();
    if (body) {
        files_[file] = std::move(*body);
    } else {
        files_.erase(file);
    }
}

std::optional<std::string> TableShelf::Fetch(const std::string& file) {
    const std::lock_guard lock(mutex_);
    PutIndex();
    // Noted even when no such file exists.
    fetched_.push_back(file);
    const auto found = files_.find(file);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> TableShelf::TakeFetched() {
    const std::lock_guard lock(mutex_);
    return std::exchange(fetched_, {});
}

}  // namespace ostrevan::realm
