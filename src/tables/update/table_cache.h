#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/table_store.h"
#include "tables/update/table_index.h"

namespace ostrevan {

class Assets;
class Files;

// The table directory: the scrambled tables, and the two lists that say which version of each is there.
// An operation that returns false could not write to the directory.
class TableCache {
public:
    TableCache(const Assets& assets, Files& files, std::string key);

    // The cached tables and the built-in ones, for the store to load.
    TableSource Tables() const;

    // Installs the packaged tables. Whatever it leaves out is downloaded by the update that follows.
    void MoveFileToCache();

    std::optional<std::string> Read(std::string_view name) const;
    bool Write(std::string_view name, std::string_view content);
    std::optional<TableIndex> ParseIndex(const std::string& scrambled) const;

    // Folds the last update's downloads into the installed list and gives the tables that differ from `index`.
    std::optional<TableIndex> BeginDownloads(const TableIndex& index);
    // Each table is recorded as it arrives, so that an update cut short need not fetch it again.
    bool Install(const UpdateEntryData& table, std::string_view scrambled);

private:
    // From table id to checksum.
    using DownloadList = std::map<std::string, std::string>;

    DownloadList ReadList(std::string_view name) const;
    bool WriteList(std::string_view name, const DownloadList& list);
    bool ResetLists(const DownloadList& installed);

    const Assets& assets_;
    Files& files_;
    std::string key_;
    DownloadList downloaded_;
};

}  // namespace ostrevan
