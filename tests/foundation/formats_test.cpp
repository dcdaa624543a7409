/*
 * Pins the exact strings the game shows for messages, counts, fractions, durations, rewards and
 * random names, mostly as tables of input and expected text. The fixture loads the message table
 * before each of its tests, while item and equipment rows are written straight into the shared
 * maps by the test that needs them. The random name test builds its own small table and needs no
 * fixture.
 */
#include "foundation/formats.h"

#include <gmock/gmock.h>

#include "engine/services/assets.h"
#include "foundation/icon_names.h"
#include "foundation/random_name_en.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "tables/lord_tables.h"
#include "tables/reward_text.h"
#include "tables/table_store.h"

namespace ostrevan::test {
namespace {

using namespace ZelCmn;
using testing::ElementsAre;

class Formats : public testing::Test {
    void SetUp() override {
        const TableSource tables = [](std::string_view name) {
            return Assets().Read(fmt::format("MB/Update/{}.txt", name));
        };
        // An empty optional means the table loaded without an error; the assertion stops the test
        // otherwise.
        ASSERT_EQ(CommonMB::LoadTable(tables, "warn_err_tips"), std::nullopt);
    }
};

TEST_F(Formats, EveryMessageHasATextAndTheNetworkErrorNeedsNoTable) {
    // The loop includes TAPJOY_NO_ADS itself, so a message numbered after it would go unchecked.
    for (int32_t number = 0; number <= static_cast<int32_t>(MB_TEXT::TAPJOY_NO_ADS); ++number) {
        EXPECT_TRUE(CommonMB::Warn_Err_Tips_Map.contains(number)) << number;
    }
    // The level is passed before the name yet printed after it, so the row's text decides the
    // order, not the call.
    EXPECT_EQ(Text(MB_TEXT::TECH_RESEARCH_OK, 3, "Masonry"), "Research finished: Masonry Lv3.");

    // The table is read once and not again while its text is the same, so the rows are put back for the tests after.
    std::map<int32_t, std::string> rows;
    // With the map empty, NET_ERR still has its text, while a message that relies on a row falls
    // back to "unknown err".
    rows.swap(CommonMB::Warn_Err_Tips_Map);
    EXPECT_EQ(Text(MB_TEXT::NET_ERR), "Net error,please check internet");
    EXPECT_EQ(Text(MB_TEXT::FOOD), "unknown err");
    rows.swap(CommonMB::Warn_Err_Tips_Map);
}

TEST_F(Formats, CountsShrinkToThreeDigits) {
    // Two decimals below 10 units, one below 100 and none from there on, with trailing zeros
    // dropped. Decimals are rounded, so 1005 gives 1.01K and 99960 gives 100K, but whole units are
    // cut: 999999 stays 999K instead of becoming 1000K.
    const std::pair<uint32_t, std::string> counts[] = {
        {0, "0"},           {999, "999"},        {1000, "1K"},         {1005, "1.01K"},  {1050, "1.05K"},
        {1500, "1.5K"},     {9999, "10K"},       {10050, "10.1K"},     {10500, "10.5K"}, {12000, "12K"},
        {12340, "12.3K"},   {99960, "100K"},     {123456, "123K"},     {999999, "999K"}, {1000000, "1M"},
        {1234567, "1.23M"}, {25500000, "25.5M"}, {4294967295, "4294M"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(GetNumStr(count), text);

    EXPECT_EQ(GetSignedNumStr(0), "+0");
    EXPECT_EQ(GetSignedNumStr(-1500), "[FF0000]-1.5K[-]");
    // The magnitude 2147483648 does not fit in an int32_t, so this guards against negating the
    // value in its own type.
    EXPECT_EQ(GetSignedNumStr(INT32_MIN), "[FF0000]-2147M[-]");
    EXPECT_EQ(GetNumThousand(1999), "1K");
    // Red marks a shortage only: 999 of 1000 is coloured, exactly 1000 is not.
    EXPECT_EQ(HeldOfNeeded(999, 1000), "[FF0000]999[-]/1K");
    EXPECT_EQ(HeldOfNeeded(1000, 1000), "1K/1K");
}

TEST_F(Formats, FractionsAndPages) {
    // The second argument is not the number of decimals. The results fit a text with two decimals
    // that loses at most that many trailing zeros: 2.00 becomes 2.0 with 1 and 2 with 2. Dropping
    // stops at the point, so 10 keeps its own zero even with 3.
    EXPECT_EQ(GetFloatStr(1.5f, 2), "1.5");
    EXPECT_EQ(GetFloatStr(2, 2), "2");
    EXPECT_EQ(GetFloatStr(2, 1), "2.0");
    EXPECT_EQ(GetFloatStr(2, 0), "2.00");
    EXPECT_EQ(GetFloatStr(10, 3), "10");
    EXPECT_EQ(GetFloatStr(-0.125f, 2), "-0.13");
    // Pages round up, 11 entries at 10 a page needing 2, and never fall below 1, even for a
    // negative count or a page size of 0.
    EXPECT_THAT(
        (std::array{GetPageNum(0, 10), GetPageNum(-5, 10), GetPageNum(10, 10), GetPageNum(11, 10), GetPageNum(5, 0)}),
        ElementsAre(1, 1, 1, 2, 1));
}

TEST_F(Formats, DurationsInTheirFourLengths) {
    // The four columns follow the order of the calls in the loop below. In the last two, a
    // positive time under a minute shows as 1m, so that only zero or less reads 0m. From one day
    // on the second column drops its seconds and the fourth its minutes: 90061 is 1d1h1m1s,
    // 1d1h1m, 1d1h1m and 1d1h.
    const std::pair<int32_t, std::string> durations[] = {
        {0, "|0s|0m|0m"},
        {1, "1s|1s|1m|1m"},
        {45, "45s|45s|1m|1m"},
        {60, "1m|1m0s|1m|1m"},
        {119, "1m59s|1m59s|1m|1m"},
        {3600, "1h|1h0m0s|1h0m|1h0m"},
        {3601, "1h1s|1h0m1s|1h0m|1h0m"},
        {3660, "1h1m|1h1m0s|1h1m|1h1m"},
        {86399, "23h59m59s|23h59m59s|23h59m|23h59m"},
        {86400, "1d|1d0h0m|1d0h0m|1d0h"},
        {90061, "1d1h1m1s|1d1h1m|1d1h1m|1d1h"},
        {-5, "|-5s|0m|0m"},
        {-65, "|-5s|0m|0m"},
    };
    for (const auto& [sec, texts] : durations) {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}", GetTimeStrFromSec(sec), GetFullTimeStrFromSec(sec),
                              GetSmpTimeStrFromSec(sec), GetTwoNumTimeStrFromSec(sec)),
                  texts);
    }
}

TEST_F(Formats, RewardTextsSkipWhatIsMalformedAndNameTheRest) {
    CommonMB::ItemInfo_Map[70].Name = "Horn";
    CommonMB::ItemInfo_Map[70].IconName = "horn";
    CommonMB::EquipDescInfo_Map[80].Name = "Helm";
    CommonMB::EquipDescInfo_Map[80].IconName = "helm";
    std::vector<std::string> shown;
    // A unit is type*count*id. Three are dropped: 1*2 is too short, 1*2*3*4 too long, and x is no
    // number. Item 71 has no row above, so it is kept with a transparent icon and no name.
    // Diamonds show their count in full where wood shortens it.
    for (const LootUnit& unit :
         ParseRewards("2*1500*0,1*2,5*1500*0,1*2*3*4,6*3*70,x*1*1,7*1500*0,13*9*0,6*1*71,0*1*0,8*1*80,11*4*0,12*5*0")) {
        shown.push_back(GetIconNameFromLootUnit(unit) + " " + GetNameFromLootUnit(unit));
    }
    EXPECT_THAT(shown, ElementsAre("woodicon Wood*1.5K", "diamond_icon Diamonds*1500", "horn Horn*3", "exp EXP+1.5K",
                                   "darkmedal ", "transparent *1", "transparent ", "helm Helm", "dragon_medal ",
                                   "dragon_medal "));
    // Here the text is a run of id*count pairs: the pair with id -1 is skipped, and so is the last
    // 72, which has no count.
    EXPECT_THAT(ParseItemRewards("70*2*-1*5*71*3*72"),
                ElementsAre(LootUnit{LOOT_TYPE::ITEM, 70, 2}, LootUnit{LOOT_TYPE::ITEM, 71, 3}));

    // The type numbers differ from those of ParseRewards: 2 is an item here, but wood there.
    EXPECT_THAT(ParseRewardsByTypeID("4*50*3,2*1*70"),
                ElementsAre(LootUnit{LOOT_TYPE::ORE, 0, 50}, LootUnit{LOOT_TYPE::ITEM, 70, 1}));

    for (const RESOURCE_TYPE type : kResources) EXPECT_EQ(GetResType(GetResName(type)), type);
    EXPECT_EQ(GetItemDetailByID(4).Name, "Gold");
    EXPECT_EQ(GetWorldResName(RESOURCE_TYPE::ORE), "Ore Mine");
}

TEST(RandomNames, DrawFromTheColumnOfTheSexAndOnlyWhatItHolds) {
    // The second row has no family name and no female name, which puts blank cells in reach of a
    // careless draw.
    const auto library = MBDeal::readMBFromBytes("Family\tMale\tFemale\nAsh\tBram\tCora\n\tDoran\n", false, false);
    RandomNameEn names(*library, 1);
    std::set<std::string> girls;
    std::set<std::string> either;
    // Enough draws for all three names to turn up; a blank cell drawn even once would add an extra
    // entry to a set and fail the match.
    for (int i = 0; i < 50; ++i) {
        girls.insert(names.gen(false, false));
        either.insert(names.gen(true, true));
    }
    EXPECT_THAT(girls, ElementsAre("Cora.Ash"));
    EXPECT_THAT(either, ElementsAre("Bram.Ash", "Cora.Ash", "Doran.Ash"));
    // Without a column of given names the result is empty, not the family name alone.
    EXPECT_EQ(RandomNameEn(*MBDeal::readMBFromBytes("Family\nAsh", false, false), 1).gen(true, false), "");
}

}  // namespace
}  // namespace ostrevan::test
