#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tables/table_text.h"

namespace ostrevan {

// Gives the plain text of a table by its name ("castle", or "MB/Term" for a built-in one); none when it is missing.
using TableSource = std::function<std::optional<std::string>(std::string_view name)>;

// What stopped a load, worded for the player: the table, and the row and column (from 1) where there are any.
using TableError = std::optional<std::string>;

bool IsBuiltInTable(std::string_view name);

// Whether the client reads the table of that name: one of the store's, or one read through GetStringFromMBText.
// The updater fetches no other.
bool IsTableTheClientReads(std::string_view name);

// The tables as they ship, unscrambled, under the assets folder.
TableSource PackagedTables(const std::filesystem::path& assets);

namespace CommonMB {

// Loading a text that is already loaded touches nothing, so references into the store stay good.
[[nodiscard]] TableError InitialMB(const TableSource& source);
[[nodiscard]] TableError LoadTable(const TableSource& source, std::string_view name);

[[nodiscard]] TableError InitialConfig(const TableSource& source);
[[nodiscard]] TableError InitialClientVersion(const TableSource& source);
[[nodiscard]] TableError InitialServerVersion(const TableSource& source);
[[nodiscard]] TableError InitialVersion(const TableSource& source);

// The data rows of a table that the store does not keep; none when it is missing or malformed. Its name must be among
// the built-in tables or those read directly, or the updater would not fetch it.
std::optional<TableText> GetStringFromMBText(const TableSource& source, std::string_view name, bool Filled);

}  // namespace CommonMB
}  // namespace ostrevan
