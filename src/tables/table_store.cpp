/*
 * Keeps a registry of tables by name and loads their text from a TableSource into the containers.
 * Loaders enter through RegisterTable during static initialisation; later InitialMB goes through
 * the registry, or LoadTable takes a single name. A load fetches the text, compares its hash with
 * that of the last successful load, and parses it and runs the loaders only when they differ.
 * Errors travel back as text.
 */
#include "tables/table_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/log.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace {

// Used as the text of a missing Optional table, so that its loaders still run and empty their
// containers.
constexpr std::string_view kTableWithoutRows = "title\n";

// Tables that are read through GetStringFromMBText, outside the store.
constexpr std::array<std::string_view, 1> kReadDirectly{"player_name_en"};

struct RegisteredTable {
    // Several TABLE declarations may share a name; their loaders all run on the same parsed text.
    std::vector<TableLoader> loaders;
    TableLoad load = TableLoad::Required;
    std::optional<std::size_t> loaded_text_hash;
};

// No loader reads another table, so the order of loading does not matter.
std::map<std::string_view, RegisteredTable>& Registry() {
    // Built on first use, because RegisterTable is called from static initialisers of other source
    // files, whose order is not fixed. The keys are views, so registered names must outlive the
    // map, as string literals do.
    static std::map<std::string_view, RegisteredTable> tables;
    return tables;
}

// Returns the problem, or the empty text.
std::string RunLoaders(const RegisteredTable& table, std::string_view text) {
    std::string problem;
    const auto parsed = MBDeal::readMBFromBytes(text, false, true, &problem);
    if (!parsed) return problem;
    TableReader reader(*parsed);
    for (const TableLoader loader : table.loaders) loader(reader);
    // Later loaders run even after one has failed; the reader still returns the first problem.
    return reader.Problem();
}

}  // namespace

bool RegisterTable(const char* name, TableLoader loader, TableLoad load) {
    RegisteredTable& table = Registry()[name];
    table.loaders.push_back(loader);
    // The last registration sets the mode, so declarations that share a table need the same one.
    table.load = load;
    return true;
}

bool IsBuiltInTable(std::string_view name) { return name.starts_with("MB/"); }

bool IsTableTheClientReads(std::string_view name) {
    return Registry().contains(name) || std::ranges::find(kReadDirectly, name) != kReadDirectly.end();
}

TableSource PackagedTables(const std::filesystem::path& assets) {
    return [assets](std::string_view name) -> std::optional<std::string> {
        // A built-in name carries its own folder: "MB/Term" opens MB/Term.txt under the assets,
        // "castle" opens MB/Update/castle.txt.
        const auto folder = IsBuiltInTable(name) ? assets : assets / "MB/Update";
        std::ifstream file(folder / fmt::format("{}.txt", name), std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    };
}

namespace CommonMB {

TableError InitialMB(const TableSource& source) {
    for (const auto& [name, table] : Registry()) {
        if (table.load == TableLoad::OnDemand) continue;
        // Tables loaded before the error stay loaded, and a repeated call skips them while their
        // text is unchanged.
        if (auto error = LoadTable(source, name)) return error;
    }
    return std::nullopt;
}

TableError LoadTable(const TableSource& source, std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) return fmt::format("Table \"{}\" is unknown", name);
    RegisteredTable& table = found->second;

    auto text = source(name);
    if (!text && table.load == TableLoad::Optional) text = kTableWithoutRows;
    if (!text) return fmt::format("Table \"{}\" is missing", name);

    const std::size_t hash = std::hash<std::string>()(*text);
    if (table.loaded_text_hash == hash) return std::nullopt;
    // Forgotten before the loaders run, because they clear the containers. If text B fails after
    // text A was loaded, going back to A must load it again and not match the old hash.
    table.loaded_text_hash.reset();
    if (const std::string problem = RunLoaders(table, *text); !problem.empty()) {
        return fmt::format("Table \"{}\": {}", name, problem);
    }
    table.loaded_text_hash = hash;
    return std::nullopt;
}

TableError InitialConfig(const TableSource& source) { return LoadTable(source, "MB/Config"); }

TableError InitialClientVersion(const TableSource& source) { return LoadTable(source, "MB/BigVersion"); }

TableError InitialServerVersion(const TableSource& source) { return LoadTable(source, "version"); }

TableError InitialVersion(const TableSource& source) {
    // When the client version fails, the server versions are not loaded.
    if (auto error = InitialClientVersion(source)) return error;
    return InitialServerVersion(source);
}

std::optional<TableText> GetStringFromMBText(const TableSource& source, std::string_view name, bool Filled) {
    // An unlisted name is only logged; the read still goes ahead.
    if (!IsBuiltInTable(name) && std::ranges::find(kReadDirectly, name) == kReadDirectly.end())
        LogError("table \"{}\" is not listed", name);
    const auto text = source(name);
    return text ? MBDeal::readMBFromBytes(*text, false, Filled) : std::nullopt;
}

}  // namespace CommonMB
}  // namespace ostrevan
