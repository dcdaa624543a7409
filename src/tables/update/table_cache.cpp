/*
 * Manages the directory of scrambled tables and the two lists that map table IDs to checksums.
 * Downloads are recorded in one list as they arrive, and the start of the next update folds them
 * into the other. Checksums are taken over the scrambled bytes, so text is scrambled before it is
 * hashed and unscrambled only when it is read as a table.
 */
#include "tables/update/table_cache.h"

#include <fmt/format.h>

#include <utility>

#include "connection/wire/digest.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "tables/table_cipher.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace {

constexpr std::string_view kTableDirectory = "tables/";
// The reader needs a title row and refuses rows wider than it, so this has two columns, one for
// the ID and one for the checksum. The titles themselves are not read back.
constexpr std::string_view kListTitle = "placeholder\tplaceholder\n";

std::string CachedPath(std::string_view name) { return fmt::format("{}{}", kTableDirectory, name); }

std::string PackagedPath(std::string_view name) { return fmt::format("MB/Update/{}", name); }

}  // namespace

TableCache::TableCache(const Assets& assets, Files& files, std::string key)
    : assets_(assets), files_(files), key_(std::move(key)) {}

TableSource TableCache::Tables() const {
    // The source holds its own copy of the cache and may outlive this object. The assets and files
    // are still references and must outlive the source.
    return [cache = *this](std::string_view name) -> std::optional<std::string> {
        const std::string file = fmt::format("{}.txt", name);
        if (IsBuiltInTable(name)) return cache.assets_.Read(file);
        auto scrambled = cache.Read(file);
        if (!scrambled) return std::nullopt;
        return UnscrambleTable(std::move(*scrambled), cache.key_);
    };
}

void TableCache::MoveFileToCache() {
    // A missing packaged index reads as empty text, which does not parse, so both lists stay as
    // they are.
    const auto index = ParseTableIndex(assets_.Read(PackagedPath(kIndexFile)).value_or(""));
    if (!index) return;

    DownloadList installed;
    for (const UpdateEntryData& table : *index) {
        auto text = assets_.Read(PackagedPath(table.fileName));
        if (!text) continue;
        const std::string scrambled = ScrambleTable(std::move(*text), key_);
        // Only a table that was written is recorded. One that was missing or failed to write has
        // no entry, so BeginDownloads() counts it as outdated.
        if (Write(table.fileName, scrambled)) installed[table.tableID] = MD5::CalcMD5String(scrambled);
    }
    ResetLists(installed);
}

std::optional<std::string> TableCache::Read(std::string_view name) const { return files_.Read(CachedPath(name)); }

bool TableCache::Write(std::string_view name, std::string_view content) {
    return files_.MakeDirectory(kTableDirectory) && files_.Write(CachedPath(name), content);
}

std::optional<TableIndex> TableCache::ParseIndex(const std::string& scrambled) const {
    return ParseTableIndex(UnscrambleTable(scrambled, key_));
}

std::optional<TableIndex> TableCache::BeginDownloads(const TableIndex& index) {
    DownloadList known = ReadList(kDownloadListFile);
    // merge() keeps the entries already present, so the newer download wins: with "7" downloaded
    // as b and installed as a, `known` holds b.
    known.merge(ReadList(kInstalledListFile));
    if (!ResetLists(known)) return std::nullopt;

    // A file that was damaged or removed on this device is fetched again too.
    TableIndex outdated;
    for (const UpdateEntryData& table : index) {
        const auto found = known.find(table.tableID);
        const auto cached = Read(table.fileName);
        const bool is_current = found != known.end() && found->second == table.checksum && cached &&
                                MD5::CalcMD5String(*cached) == table.checksum;
        if (!is_current) outdated.push_back(table);
    }
    return outdated;
}

bool TableCache::Install(const UpdateEntryData& table, std::string_view scrambled) {
    // The file is written before its entry, so the list does not name a table that failed to save.
    if (!Write(table.fileName, scrambled)) return false;
    downloaded_[table.tableID] = table.checksum;
    return WriteList(kDownloadListFile, downloaded_);
}

// A list that cannot be parsed counts as empty: its tables are fetched again, where stopping would stop every start.
TableCache::DownloadList TableCache::ReadList(std::string_view name) const {
    DownloadList list;
    // A list that does not exist yet takes the same way: empty text has no title row, and the
    // result is an empty list.
    if (const auto table = MBDeal::readMBFromBytes(Read(name).value_or(""), false, true)) {
        TableReader(*table).FillValues(list);
    }
    return list;
}

bool TableCache::WriteList(std::string_view name, const DownloadList& list) {
    std::string text(kListTitle);
    for (const auto& [id, checksum] : list) text.append(id).append("\t").append(checksum).append("\n");
    return Write(name, text);
}

bool TableCache::ResetLists(const DownloadList& installed) {
    downloaded_.clear();
    // The installed list must be saved before the download list is emptied. In the other order, an
    // interruption between the two would lose the record of the last downloads.
    return WriteList(kInstalledListFile, installed) && WriteList(kDownloadListFile, downloaded_);
}

}  // namespace ostrevan
