#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan::realm {

// The files of the update service: the scrambled tables, the server list, the index and their checksums.
// Safe to use from any thread.
class TableShelf {
public:
    // `index` is the packaged index, whose checksums are filled in as its tables are put on the shelf.
    TableShelf(std::string table_key, std::string index);

    // The tables that the index lists. Empty if it is malformed.
    std::vector<std::string> Listed() const;

    // Puts up a table from its plain text, or replaces it. "server_list" is one too.
    void Put(const std::string& table, std::string text);
    // Serves `body` under that file name as it is, whatever the checksums say; without one, serves nothing.
    void Override(const std::string& file, std::optional<std::string> body);

    std::optional<std::string> Fetch(const std::string& file);
    // The names fetched since the last call, in order.
    std::vector<std::string> TakeFetched();

private:
    void PutScrambled(const std::string& table, std::string text);
    void PutIndex();

    const std::string table_key_;
    std::vector<std::vector<std::string>> index_;  // rows of cells, the titles first
    bool index_is_stale_ = true;
    std::map<std::string, std::string> files_;
    std::vector<std::string> fetched_;
    mutable std::mutex mutex_;
};

}  // namespace ostrevan::realm
