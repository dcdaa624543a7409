/*
 * Parses the index of tables into the entries that the client should fetch. Rows are read into
 * IndexRow, checked, and then filtered by their use type and by whether the client reads that
 * table. One bad ID or file name rejects the whole index, while a row that is merely not wanted is
 * skipped.
 */
#include "tables/update/table_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "tables/table_reader.h"
#include "tables/table_store.h"

namespace ostrevan {
namespace {

enum class UseType : int32_t { use_all = 0, use_server = 1, use_client = 2, use_none = 3 };

constexpr std::size_t kIndexColumns = 9;

struct IndexRow {
    std::string tableID;
    std::string path;
    int32_t useType = 0;
    std::string checksum;
    TABLE_COLUMNS(At(1), tableID, path, At(5), useType, At(8), checksum);

    // Values outside the enum, such as 7, match neither case and are skipped like server tables.
    bool IsForClient() const { return UseType{useType} == UseType::use_all || UseType{useType} == UseType::use_client; }
};

// The name has no '/', as the caller cuts it after the last one. A path that ends in '/' leaves
// ".txt", which the leading dot rules out. The updater's own names are refused because a table
// saved under one would overwrite its lists.
bool IsTableFileName(std::string_view name) {
    constexpr std::array kOwnFiles{kServerListFile,    kServerListChecksumFile, kIndexFile,
                                   kIndexChecksumFile, kInstalledListFile,      kDownloadListFile};
    const auto is_plain = [](unsigned char byte) { return byte >= ' ' && byte != '\\'; };
    return !name.starts_with('.') && std::ranges::all_of(name, is_plain) && std::ranges::count(kOwnFiles, name) == 0;
}

}  // namespace

std::optional<TableIndex> ParseTableIndex(std::string_view text) {
    const auto table = MBDeal::readMBFromBytes(text, false, true);
    if (!table || table->columns.size() < kIndexColumns) return std::nullopt;
    TableReader reader(*table);
    std::vector<IndexRow> rows;
    reader.Fill(rows);
    if (!reader.Problem().empty()) return std::nullopt;

    TableIndex index;
    std::set<std::string_view> ids;
    for (const IndexRow& row : rows) {
        // Checked before the filters, so a repeated ID rejects the index even on a row that the
        // client does not use. The set holds views into `rows`, which must not change meanwhile.
        if (row.tableID.empty() || !ids.insert(row.tableID).second) return std::nullopt;
        if (!row.IsForClient()) continue;
        const std::string path = row.path + ".txt";
        // "a/b/army" gives "army.txt". Without a slash, rfind returns npos, adding 1 wraps to 0,
        // and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!IsTableFileName(name)) return std::nullopt;
        if (!IsTableTheClientReads(name.substr(0, name.size() - 4))) continue;
        index.push_back({row.tableID, path, name, row.checksum});
    }
    return index;
}

}  // namespace ostrevan
