#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "tables/table_cipher.h"
#include "tables/update/table_cache.h"

namespace ostrevan {
namespace {

// Every table read from the cache, unscrambled, parsed and stored, as at each start. The budget is 50 ms.
void LoadAllTables(benchmark::State& state) {
    const std::string key = "00112233445566778899aabbccddeeff";
    const Assets assets;
    Files files(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data");
    TableCache cache(assets, files, key);
    cache.MoveFileToCache();
    cache.Write(kServerListFile, ScrambleTable(assets.Read("MB/Update/server_list.txt").value(), key));

    // The store skips a text that it already holds, so every other round adds an empty line to each table.
    bool altered = false;
    const TableSource source = [&altered, cached = cache.Tables()](std::string_view name) {
        auto text = cached(name);
        if (text && altered) *text += '\n';
        return text;
    };
    for ([[maybe_unused]] const auto round : state) {
        if (const auto error = CommonMB::InitialMB(source)) return state.SkipWithError(error->c_str());
        altered = !altered;
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrevan
