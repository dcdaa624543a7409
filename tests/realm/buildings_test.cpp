#include "realm/features/marches/marches.h"
#include "records/march_records.h"
#include "tables/rule_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;
using namespace std::chrono_literals;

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
    for (int minute = 0; minute < 30 && !SiegeOf(lord); ++minute) PassTime(60s);
    ASSERT_NE(SiegeOf(lord), nullptr);
    EXPECT_NEAR(a_minutes_food(), free * (1 - CommonMB::SiegeDebuff), 1);
    EXPECT_NE(SiegeOf(lord), nullptr) << "the siege lasts the minute";

    server.Act(rival, CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = lord.id});
    EXPECT_EQ(SiegeOf(lord), nullptr);
    EXPECT_EQ(a_minutes_food(), free);
}

}  // namespace
}  // namespace ostrevan::test
