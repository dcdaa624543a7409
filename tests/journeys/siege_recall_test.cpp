/*
 * Runs one test body over a table of methods, each of which lays siege to Pip, opens a window that
 * lists marches and calls the siege back from there. Besiege and AgreeToRecall are the shared
 * halves, and both watch MarchManager's SiegeMap, which must fill before the recall and be empty
 * after it. Another list needs a method of its own and a row in kLists.
 */
#include <chrono>
#include <string>
#include <vector>

#include "foundation/formats.h"
#include "foundation/prefab_name.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/march_manager.h"

// A siege is recalled from each list that shows it: the army overview and the marches of a deployment.
namespace ostrevan::test {
namespace {

using namespace PrefabName;

class SiegeRecallFrom : public RefusalRows<AllianceJourney>,
                        public testing::WithParamInterface<RefusalRow<SiegeRecallFrom>> {
public:
    const realm::Lord& Besiege() {
        LogInAsVeteran();
        const realm::Lord& victim = server().LordNamed("Pip");
        TapTile(victim.position);
        Tap(WorldPlayerInfoWin, "besiege_btn");
        DeployMaxForceAndStart();
        WaitUntil([] { return !MarchManager::instance().SiegeMap.empty(); });
        CloseWindows();
        return victim;
    }
    // The row is found by the name and coordinates it shows. A failed ASSERT leaves this method
    // alone and not its caller, so it has to stay the caller's last step.
    void AgreeToRecall(const realm::Lord& victim, const Name& window) {
        TapBeside(window, "Pip " + CoordinatesText(victim.position.x, victim.position.y), "operate_btn");
        ASSERT_TRUE(IsOpen(PopConfirmWin));
        // Notices are kept from before the OK, so that a failure can print what the game said.
        KeepNotices();
        TapText(PopConfirmWin, "OK");
        Settle();
        PassTime(std::chrono::seconds(3));
        Settle();
        EXPECT_TRUE(MarchManager::instance().SiegeMap.empty())
            << "the recall's Yes did nothing; told " << testing::PrintToString(notices);
    }
    void FromArmyOverview() {
        const realm::Lord& victim = Besiege();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        AgreeToRecall(victim, ArmyInfoWin);
    }
    void FromDeployment() {
        const realm::Lord& victim = Besiege();
        // A second lord is aimed at just to reach the deployment window; this attack is not
        // started.
        TapTile(server().LordNamed("AldricStone").position);
        Tap(WorldPlayerInfoWin, "attack_btn");
        ASSERT_TRUE(IsOpen(SoldierDeployWin));
        Tap(SoldierDeployWin, "situation_tab");
        AgreeToRecall(victim, SoldierDeployWin);
    }
};

TEST_P(SiegeRecallFrom, YesRecalls) { PlayRow(GetParam()); }

const std::vector<RefusalRow<SiegeRecallFrom>> kLists = {
    JOURNEY_ROW(SiegeRecallFrom, FromArmyOverview),
    JOURNEY_ROW(SiegeRecallFrom, FromDeployment),
};

INSTANTIATE_TEST_SUITE_P(Lists, SiegeRecallFrom, testing::ValuesIn(kLists), RowName{});

}  // namespace
}  // namespace ostrevan::test
