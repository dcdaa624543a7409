/*
 * Checks how table text becomes typed records in the shared store, which texts are refused and
 * with what message, and what a second load does to records already held. Most tests load rows
 * through the fixture and then look at the store's maps or the lookups over them. A load reports
 * failure by returning a message and success by returning nothing.
 */
#include "tables/table_store.h"

#include <gmock/gmock.h>

#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/server_tables.h"
#include "tests/tables/table_fixture.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;

// Stands for a source in which no table can be found.
std::optional<std::string> NoTables(std::string_view) { return std::nullopt; }

TEST(TableStore, ReadsEveryKindOfCell) {
    // Row 6 ends after its key, so its list is empty; id 7 has no row and yields a record whose id
    // is 0.
    LoadRows("status", "5|0.25|Shield|2|1201*1202*1203|icon\n6\n");
    EXPECT_EQ(ZelCmn::GetStatusInfo(5).Effect, 0.25f);
    EXPECT_THAT(ZelCmn::GetStatusInfo(5).ItemList, ElementsAre(1201, 1202, 1203));
    EXPECT_EQ(ZelCmn::GetStatusInfo(5).IconName, "icon");
    EXPECT_THAT(ZelCmn::GetStatusInfo(6).ItemList, ElementsAre());
    EXPECT_EQ(ZelCmn::GetStatusInfo(7).StatusID, 0u);

    // Words in columns 2 to 4 do not fail the load. The medal count is the second part of a cell
    // with exactly two parts, so "25" and "1*2*3" both give 0.
    LoadRows("item_recipe", "1|not|read|here|50|9|8000*25\n2||||||25\n3||||||1*2*3\n");
    const auto& recipes = CommonMB::WorkShopItem_List;
    ASSERT_EQ(recipes.size(), 3u);
    EXPECT_EQ(recipes[0].Gold, 50u);
    EXPECT_THAT((std::array{recipes[0].Medal, recipes[1].Medal, recipes[2].Medal}), ElementsAre(25, 0, 0));

    // The key is joined from the parsed numbers, not from the cell text, so "012" becomes 12.
    LoadRows("res_building", "100|012|7\n");
    EXPECT_TRUE(CommonMB::CityResInfo_Map.contains("100_12"));

    // A text cell left out of an existing row reads "0" in these two tables, whereas an
    // application without a row gets an empty string.
    LoadRows("warn_err_tips", "3\n");
    EXPECT_EQ(CommonMB::Warn_Err_Tips_Map.at(3), "0");
    LoadRows("version", "1\n");
    EXPECT_EQ(ZelCmn::GetServerVersionByAppID(1), "0");
    EXPECT_EQ(ZelCmn::GetServerVersionByAppID(2), "");
}

TEST(TableStore, SaysWhereATableIsMalformed) {
    // The reported row counts from the first data row, without the titles. A number must fill its
    // whole cell, and "01" repeats the key 1 because keys are compared as numbers.
    EXPECT_EQ(TryLoadRows("storage", "1|5\n2|5x\n"), R"(Table "storage": row 2, column 2: "5x" is not a valid number)");
    EXPECT_EQ(TryLoadRows("storage", "1|-5\n"), R"(Table "storage": row 1, column 2: "-5" is not a valid number)");
    EXPECT_EQ(TryLoadRows("wall", "1|nan\n"), R"(Table "wall": row 1, column 2: "nan" is not a valid number)");
    EXPECT_EQ(TryLoadRows("storage", "1\n01\n"), R"(Table "storage": row 2, column 1: the key occurs twice)");
    EXPECT_EQ(TryLoadRows("storage", std::string(30, '|')),
              R"(Table "storage": row 1, column 31: more cells than titles)");
    EXPECT_EQ(TryLoadRows("skill_cfg", ""), R"(Table "skill_cfg": there is no data row)");
    EXPECT_EQ(CommonMB::LoadTable(NoTables, "storage"), R"(Table "storage" is missing)");
    EXPECT_TRUE(CommonMB::InitialMB(NoTables));
}

TEST(TableStore, LoadingAgainReplacesOnlyWhatChanged) {
    LoadRows("storage", "1|5\n2|6\n");
    // The reference is kept across the next load on purpose: identical text must leave the records
    // in place, or it would dangle.
    const WareHouseInfo& held = ZelCmn::GetWareHouseInfo(2);
    LoadRows("storage", "1|5\n2|6\n");
    EXPECT_EQ(held.Storage, 6u);

    // After a failed load, the text that was loaded before it must still give usable rows and not
    // be passed over as unchanged.
    ASSERT_TRUE(TryLoadRows("storage", "x"));
    LoadRows("storage", "1|5\n2|6\n");
    EXPECT_EQ(ZelCmn::GetWareHouseInfo(2).Storage, 6u);

    // Changed text replaces the whole table, so row 2 is gone rather than merged.
    LoadRows("storage", "1|7\n");
    EXPECT_EQ(CommonMB::WareHouseInfo_Map.size(), 1u);
}

TEST(TableStore, DefinesDropTheirFractionAndAreOffWithoutTheirFile) {
    // Fractions are cut towards zero: -1.5 gives -1, where rounding down would give -2.
    LoadRows("cmndef", "3|7.9\n100|-1.5\n");
    EXPECT_EQ(ZelCmn::GetCmnDefNum(CMN_DEF::MARCH_SPEED), 7);
    EXPECT_EQ(ZelCmn::GetCmnDefNum(CMN_DEF::TIME_ZONE), -1);
    // A missing file is no error for this table, but it clears the values loaded before.
    EXPECT_EQ(CommonMB::LoadTable(NoTables, "cmndef"), std::nullopt);
    EXPECT_EQ(ZelCmn::GetCmnDefNum(CMN_DEF::MARCH_SPEED), 0);
}

}  // namespace
}  // namespace ostrevan::test
