// What the generators make: names that tables rely on, and sounds that are safe to play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/services/assets.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "tables/table_store.h"

namespace ostrevan::test {
namespace {

// A multiset, so that two drawings with the same name count as 2 and fail the test.
std::multiset<std::string> SpriteNames() {
    std::multiset<std::string> names;
    for (const std::filesystem::path path : Assets().List("art", ".svg")) names.insert(path.stem());
    return names;
}

std::vector<int16_t> Samples(const std::string& path) {
    constexpr std::size_t kHeaderSize = 44;
    // Takes the samples to begin right after a 44-byte header; a file shorter than that makes
    // substr throw.
    const std::string data = Assets().Read(path).value().substr(kHeaderSize);
    std::vector<int16_t> samples(data.size() / sizeof(int16_t));
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
    return samples;
}

TEST(GeneratedAssets, EveryIconThatATableNamesIsDrawnOnce) {
    const std::filesystem::path built_in = Assets().Locate("MB/Config.txt").value();
    // The tables must be loaded before the CommonMB maps below are read; an empty result means
    // success. The path handed over is the folder that holds MB, two levels up from Config.txt.
    ASSERT_EQ(CommonMB::InitialMB(PackagedTables(built_in.parent_path().parent_path())), std::nullopt);
    const auto sprites = SpriteNames();
    const auto expect_icons = [&](const auto& table) {
        // An empty table would pass the loop without checking anything.
        EXPECT_FALSE(table.empty());
        for (const auto& [id, row] : table) EXPECT_EQ(sprites.count(row.IconName), 1u) << row.IconName;
    };
    expect_icons(CommonMB::ItemInfo_Map);
    expect_icons(CommonMB::EquipDescInfo_Map);
    expect_icons(CommonMB::EquipMakeInfo_Map);
    expect_icons(CommonMB::StatusInfo_Map);
    expect_icons(CommonMB::SkillDesc_Map);
    expect_icons(CommonMB::TechDesc_Map);
}

TEST(GeneratedAssets, SoundsAreAudibleAndNeitherClipNorClickWhenRepeated) {
    constexpr int kFullScale = 32767;
    const auto sounds = Assets().List("sounds", ".wav");
    ASSERT_FALSE(sounds.empty());
    for (const std::string& path : sounds) {
        SCOPED_TRACE(path);
        const auto samples = Samples(path);
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negated as an int, so -32768 becomes 32768 instead of overflowing.
        const int peak = std::max<int>(-lowest, highest);
        // Integer division puts the limits at 8191 and 24575, so a peak must lie from 8192 to
        // 24574.
        EXPECT_GT(peak, kFullScale / 4);
        EXPECT_LT(peak, kFullScale * 3 / 4);
        // When a sound repeats, its last sample is followed by its first; a jump of 655 or more
        // between them counts as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kFullScale / 50);
    }
}

}  // namespace
}  // namespace ostrevan::test
