#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// The updater's own files, which lie among the tables. The service uses the first four names too.
inline constexpr std::string_view kServerListFile = "server_list.txt";
inline constexpr std::string_view kServerListChecksumFile = "server_list_checksum.txt";
inline constexpr std::string_view kIndexFile = "index_list.txt";
inline constexpr std::string_view kIndexChecksumFile = "index_list_checksum.txt";
inline constexpr std::string_view kInstalledListFile = "download_old.txt";
inline constexpr std::string_view kDownloadListFile = "download.txt";

struct UpdateEntryData {
    std::string tableID;
    std::string filePath;  // under the update directory
    std::string fileName;  // in the table directory
    std::string checksum;  // MD5 of the scrambled file
};

using TableIndex = std::vector<UpdateEntryData>;

// The tables of an unscrambled index that the client uses and reads: a table that it does not know of is never
// fetched. None when the index is malformed, or would have a table written anywhere but in a plain file of its own.
std::optional<TableIndex> ParseTableIndex(std::string_view text);

}  // namespace ostrevan
