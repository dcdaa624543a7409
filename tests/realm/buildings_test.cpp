/*
 * Measures buildings on a running test realm by what a lord's wallet gains in a minute and by the
 * build times the server replies with. Each test adds its own lords, moves the realm's clock with
 * PassTime and changes one thing between two measurements, so the difference comes from that
 * change alone. Expected values are worked out from the same tables that the realm reads.
 */
#include "realm/features/items.h"
#include "realm/features/marches/marches.h"
#include "records/building_records.h"
#include "records/march_records.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/rule_tables.h"
#include "tables/skill_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;
using namespace std::chrono_literals;

// Each field yields only its own resource, and a full store is neither filled further nor emptied.
TEST_F(RealmTest, AFieldYieldsItsOwnResourceEveryMinuteUntilTheStoreIsFull) {
    Lord& lord = server.AddLord("Farmer");
    const auto a_minutes_yield = [&] {
        lord.wallet = {};
        PassTime(60s);
        return lord.wallet;
    };
    const std::pair<BuildingType, uint32_t Wallet::*> kinds[] = {
        {kFarm, &Wallet::food}, {kSawmill, &Wallet::wood}, {kSmelter, &Wallet::ore}, {kMint, &Wallet::gold}};
    for (const auto& [type, resource] : kinds) {
        SCOPED_TRACE(type);
        const BuildingInfo& first = ZelCmn::GetBuildingInfoFromMb(type, 1);
        // The search for a free place keeps the new building from replacing one that already
        // yields, which would hide the gain.
        uint32_t place = first.BeginID;
        while (lord.buildings.contains(place)) ++place;
        ASSERT_LE(place, first.EndID);
        // With no production in the table, the comparison below would fail for a reason that has
        // nothing to do with the yield.
        ASSERT_GT(ZelCmn::GetCityResInfo(type, 1).Production, 0u);

        const Wallet before = a_minutes_yield();
        lord.buildings[place] = {type, 1};
        Wallet after = a_minutes_yield();
        EXPECT_GT(after.*resource, before.*resource);
        // With this one resource put back, a single comparison covers the rest of the wallet: if
        // food went from 50 to 70, it is set to 50 again and everything must match.
        after.*resource = before.*resource;
        EXPECT_EQ(after, before) << "the other resources yield as much as before";
    }

    // The other resources start at zero, so wood above zero afterwards proves that the minute was
    // paid out and that the unchanged food is not just a timer that did not run.
    lord.wallet = {.food = 2'000'000'000};
    PassTime(60s);
    EXPECT_EQ(lord.wallet.food, 2'000'000'000u);
    EXPECT_GT(lord.wallet.wood, 0u);
}

// A boost to the building speed shortens a build begun while it holds, as a technology does.
TEST_F(RealmTest, ABuildSpeedBoostShortensTheBuild) {
    constexpr uint32_t kBuildSpeed = 11;
    ASSERT_GT(ZelCmn::GetStatusInfo(kBuildSpeed).Effect, 0);
    Lord& lord = server.AddLord("Builder");
    lord.wallet = {.food = 100'000'000, .wood = 100'000'000, .ore = 100'000'000, .gold = 100'000'000};
    // Two farms of one level, raised one after the other.
    std::map<uint32_t, std::vector<uint32_t>> farms;  // places by level
    // Both farms are raised by one level, so only those below the castle's level are taken and the
    // new level never exceeds the castle's.
    for (const auto& [place, building] : lord.buildings) {
        if (building.type == kFarm && building.level < lord.BuildingLevel(kCastle))
            farms[building.level].push_back(place);
    }
    const auto pair = std::ranges::find_if(farms, [](const auto& level) { return level.second.size() >= 2; });
    ASSERT_NE(pair, farms.end());
    // Waits one second longer than the reply announces, so the first build is over before the
    // second begins.
    const auto build = [&](uint32_t place) {
        const auto reply = server.Ask<STC_GAMECMD_BUILD_BUILDING_T>(
            lord, CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = static_cast<uint32_t>(kFarm), .nAutoID4 = place});
        EXPECT_EQ(reply.nRst1, STC_GAMECMD_BUILD_BUILDING_T::enum_rst::RST_OK);
        PassTime(std::chrono::seconds(reply.nUseTime3 + 1));
        return reply.nUseTime3;
    };
    constexpr uint32_t kBuildSpeedTechnology = 6;
    const float researched =
        ZelCmn::GetTechInfoFromMb(kBuildSpeedTechnology, lord.technologies.Count(kBuildSpeedTechnology)).Effect;
    const BuildingInfo& target =
        ZelCmn::GetBuildingInfoFromMb(static_cast<int32_t>(kFarm), static_cast<int32_t>(pair->first + 1));
    const uint32_t plain = build(pair->second[0]);
    EXPECT_EQ(plain, ZelCmn::GetBuildSeconds(target, researched));
    // Granted only after the first build has ended, so that plain is a time without the boost.
    lord.Announce(StatusGranted{kBuildSpeed, 3600});
    const uint32_t boosted = build(pair->second[1]);
    EXPECT_LT(boosted, plain);
    // The two effects are added before the time is worked out: 0.1 from research and 0.2 from the
    // boost count as 0.3, not as two reductions one after the other.
    EXPECT_EQ(boosted, ZelCmn::GetBuildSeconds(target, researched + ZelCmn::GetStatusInfo(kBuildSpeed).Effect));
}

TEST_F(RealmTest, ABesiegedCityYieldsLessUntilTheSiegeIsLifted) {
    ASSERT_GT(CommonMB::SiegeDebuff, 0);
    Lord& lord = server.AddLord("Victim");
    Lord& rival = server.AddLord("Rival");
    const auto a_minutes_food = [&] {
        lord.wallet.food = 0;
        PassTime(60s);
        return static_cast<float>(lord.wallet.food);
    };
    const float free = a_minutes_food();
    ASSERT_GT(free, 0);

    ArmyDeploy few = BestStacks(rival).front();
    few.nNum5 = 100;
    server.Act(rival, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = lord.position.x,
                                                     .nPosY4 = lord.position.y,
                                                     .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                     .ArmyData7 = DataConvert::StructToByte(few)});
    // The army needs time to arrive, so the clock moves a minute at a time, for 30 minutes at
    // most; the assertion after it catches a siege that never came.
    for (int minute = 0; minute < 30 && !SiegeOf(lord); ++minute) PassTime(60s);
    ASSERT_NE(SiegeOf(lord), nullptr);
    // Food is a whole number and the product need not be, hence the tolerance of 1: with 105 food
    // and a debuff of 0.5 the product is 52.5, and 52 or 53 passes.
    EXPECT_NEAR(a_minutes_food(), free * (1 - CommonMB::SiegeDebuff), 1);
    // Had the siege ended within the minute, the measured food would mix both rates.
    EXPECT_NE(SiegeOf(lord), nullptr) << "the siege lasts the minute";

    server.Act(rival, CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = lord.id});
    EXPECT_EQ(SiegeOf(lord), nullptr);
    EXPECT_EQ(a_minutes_food(), free);
}

}  // namespace
}  // namespace ostrevan::test
