/*
 * Plays eight journeys in which a window is open while something near its subject changes. In
 * seven, the player is asked to confirm a cancel, a recall or a paid finish, another entry ends or
 * the roster is announced as changed, and the question must still be open. The eighth reads a
 * march's details until the march ends, and there the window must close and the outcome be told.
 * Each method of the fixture is one row of a single parameterised test. The rows share an order:
 * bring about the state, open the window, start keeping notices, cause the change, then look.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/prefab_name.h"
#include "items/workshop/workshop_manager.h"
#include "quests/quest_manager.h"
#include "realm/core/deeds.h"
#include "realm/features/marches/marches.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "troops/soldier_manager.h"
#include "world/march_manager.h"

// A question about something that still stands stays open while something else in its list changes, and details
// that close as their march ends say what became of it.
namespace ostrevan::test {
namespace {

using namespace PrefabName;

// The same window serves every question here, so an open one does not show which question it
// holds. Each row therefore asserts that it is open just before the change.
constexpr auto kQuestion = PrefabName::PopConfirmWin;

class QuestionOutlived : public RefusalRows<AllianceJourney>,
                         public testing::WithParamInterface<RefusalRow<QuestionOutlived>> {
public:
    // Called last in a row. It prints the notices kept so far, so a failure shows what the player
    // was told when the question went.
    void Look(const char* what) {
        EXPECT_TRUE(IsOpen(kQuestion)) << "the question went while " << what
                                       << " still stands; told: " << testing::PrintToString(notices);
    }
    // Asks the server how long the timer has left and passes two seconds more, so a timer with 30
    // seconds left is passed by 32. The timer's id must be read while its entry still runs, since
    // the entry leaves the client's lists once it ends.
    void PassUntilEnd(uint64_t timer) {
        PassTime(std::chrono::seconds(server().World().Left(timer) + 2));
        Settle();
    }

    // Leaves the barrack's window open, as the callers go on to tap its rows. The first batch runs
    // and later ones wait: three batches give one running and two waiting.
    void Train(int batches) {
        Tap("CityMap", "barrack");
        for (int batch = 0; batch < batches; ++batch) {
            Tap(BarrackWin, "soldier_tab");
            TapText(BarrackWin, "Militia");
            Type(BarrackWin, "num_input", "25");
            Tap(BarrackWin, "order_btn");
        }
    }
    void CancelThirdBatchAsTheFirstEnds() {
        LogInAsVeteran();
        Train(3);
        ASSERT_EQ(SoldierManager::instance().WaitTrainList.size(), 2u);
        // Rows count from the running batch, so item02 is the last of the three. The first batch's
        // end moves the second out of the waiting list, which falls from two to one, and leaves
        // the third waiting.
        Tap(BarrackWin, "item02/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(SoldierManager::instance().TrainList.at(0).nEventID1);
        ASSERT_EQ(SoldierManager::instance().WaitTrainList.size(), 1u) << "the third batch still waits";
        Look("the third batch");
    }
    // Nothing ends here: the announcement alone makes the client take in a changed roster while
    // the only batch is still training.
    void CancelBatchAsTroopsComeHome() {
        LogInAsVeteran();
        Train(1);
        Tap(BarrackWin, "item00/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        // As a march, a gatherer or a wounded army comes home.
        server().Player().Announce(realm::RosterChanged{});
        Settle();
        Look("the batch");
    }
    void ResearchRow(const std::string& row) {
        Tap(UniversityWin, row);
        Tap(UniversityWin, "research_panel/button_1");
    }
    void CancelSecondWaitingResearchAsTheFirstEnds() {
        LogInAsVeteran();
        Tap("CityMap", "university");
        Tap(UniversityWin, "tech_tab");
        ResearchRow("item00");
        ResearchRow("item01");
        ResearchRow("item02");
        // Of three researches one runs and two wait, so item02 below is the second waiting one.
        // The count of one after the first ends proves that the queue moved on while the question
        // was open.
        ASSERT_EQ(TechnologyManager::ResearchWaitTechMap.size(), 2u);
        Tap(UniversityWin, "item02/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        // The map is keyed by the timer's id, so its first key is the timer of the running
        // research.
        PassUntilEnd(TechnologyManager::ResearchingTechMap.begin()->first);
        ASSERT_EQ(TechnologyManager::ResearchWaitTechMap.size(), 1u);
        Look("the second waiting research");
    }
    void CancelSecondWaitingJobAsTheFirstEnds() {
        LogInAsVeteran();
        Tap("CityMap", "workshop");
        // Every job is ordered from props_tab anew; the rows to cancel are in making_grid, with
        // the running job first.
        for (int job = 0; job < 3; ++job) {
            Tap(WorkShopWin, "props_tab");
            Tap(WorkShopWin, "props_grid/item01/make_btn");
            Type(WorkShopWin, "make_props_panel/num_input", "1");
            Tap(WorkShopWin, "make_props_panel/make_btn");
        }
        ASSERT_EQ(WorkshopManager::MakingWaitPropsMap.size(), 2u);
        Tap(WorkShopWin, "making_grid/item02/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(WorkshopManager::MakingPropsMap.begin()->first);
        ASSERT_EQ(WorkshopManager::MakingWaitPropsMap.size(), 1u);
        Look("the second waiting job");
    }
    void CancelUpgradeAsAnotherEnds() {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        CloseWindows();
        Tap("CityMenu", "queue_btn");
        // The castle's upgrade already fills the building queue, so this first tap brings up the
        // offer of a second queue. Once that is bought and the prompt tapped away, the same button
        // is tapped again to start the upgrade.
        Tap(KingdomStatusWin, "item01/build_btn");
        Tap(LackBuildQueueWin, "buy_queue_btn");
        Tap("PopWindow/PromptWin", "collider");
        Tap(KingdomStatusWin, "item01/build_btn");
        std::vector<BuildingStateInfo> running = BuildingManager::instance().GetAllBuildingState();
        std::erase_if(running, [](const auto& each) { return each.BuildState != BuildingState::UPGRADING; });
        ASSERT_EQ(running.size(), 2u);
        // The row to cancel is found by its place in this order, so the sort has to match the
        // order of the window's list.
        std::ranges::stable_sort(running, {}, &BuildingStateInfo::ExcelID);
        // The question must be about the upgrade that outlasts the other. With ends at 100 and 60,
        // longer is 0: item00 is asked about and the timer of running[1] is waited for.
        const size_t longer = running[0].BuildEndTime < running[1].BuildEndTime ? 1 : 0;
        Tap(KingdomStatusWin, "item0" + std::to_string(longer) + "/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(running[1 - longer].EventID);
        Look("the longer upgrade");
    }
    void RecallSiegeAsTroopsComeHome() {
        LogInAsVeteran();
        const realm::Lord& victim = server().LordNamed("Pip");
        TapTile(victim.position);
        Tap(WorldPlayerInfoWin, "besiege_btn");
        DeployMaxForceAndStart();
        // The siege exists on the client only after the army has arrived, and its row in the army
        // window is needed for the recall.
        WaitUntil([] { return !MarchManager::instance().SiegeMap.empty(); });
        CloseWindows();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBeside(ArmyInfoWin, "Pip " + CoordinatesText(victim.position.x, victim.position.y), "operate_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        server().Player().Announce(realm::RosterChanged{});
        Settle();
        Look("the siege");
    }
    void FinishQuestForDiamondsAsABuildingIsDone() {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        CloseWindows();
        std::vector<BuildingStateInfo> running = BuildingManager::instance().GetAllBuildingState();
        std::erase_if(running, [](const auto& each) { return each.BuildState != BuildingState::UPGRADING; });
        ASSERT_EQ(running.size(), 1u);
        Tap("CityMenu", "quest_btn");
        Tap(QuestWin, "daily_tab");
        Tap(QuestWin, "refresh_daily_btn");
        // Refreshing asks its own question in the same window. It has to be answered first, or the
        // check below could pass on the wrong question.
        TapText(kQuestion, "OK");
        Tap(QuestWin, "item00/accept_btn");
        Tap(QuestWin, "item00/instant_finish_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(running[0].EventID);
        // Had the building's end finished the quest, there would be nothing left to pay for and
        // the question could rightly close.
        ASSERT_EQ(QuestManager::instance().AcceptedDailyQuest.bFinished4, 0) << "the daily quest is not done";
        Look("the daily quest");
    }
    // Its details are being read as a reinforcement reaches the ally's city.
    void ReadReinforcementAsItArrives() {
        LogInAsVeteran();
        realm::Alliance& alliance = JoinAlliance();
        const auto members = alliance.Members();
        const auto ally =
            std::ranges::find_if(members, [this](const realm::Lord* each) { return each != &server().Player(); });
        // The first member who is not the player is the host; without one, the dereference below
        // would be invalid.
        ASSERT_NE(ally, members.end());
        const realm::Lord& host = **ally;
        TapTile(host.position);
        Tap(WorldPlayerInfoWin, "assist_btn");
        DeployMaxForceAndStart();
        CloseWindows();
        // The notice of the start must be gone before notices are kept, because the list is
        // compared whole at the end.
        PassTime(7s);  // the notice of its start has gone
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBeside(ArmyInfoWin, host.name + " " + CoordinatesText(host.position.x, host.position.y), "detail_btn");
        ASSERT_TRUE(IsOpen(MarchDetailWin));
        KeepNotices();
        PassUntilEnd(MarchManager::instance().MarchMap.begin()->first);
        // The reverse of the other rows: the subject itself is gone, so its window may not stay.
        EXPECT_FALSE(IsOpen(MarchDetailWin)) << "the details of a march that has ended";
        const std::string arrived = "Your reinforcement has reached " + host.name + " " +
                                    CoordinatesText(host.position.x, host.position.y) + ".";
        // Comparing the whole list catches a missing message, a repeated one and any extra notice
        // about the closed window.
        EXPECT_EQ(notices, std::vector<std::string>{arrived}) << "the details closed: said once where it stands";
    }
};

TEST_P(QuestionOutlived, StaysWhileItsSubjectStands) { PlayRow(GetParam()); }

// A journey runs only if it has a row here; a new method of the fixture needs its own line.
const std::vector<RefusalRow<QuestionOutlived>> kCases = {
    JOURNEY_ROW(QuestionOutlived, CancelThirdBatchAsTheFirstEnds),
    JOURNEY_ROW(QuestionOutlived, CancelBatchAsTroopsComeHome),
    JOURNEY_ROW(QuestionOutlived, CancelSecondWaitingResearchAsTheFirstEnds),
    JOURNEY_ROW(QuestionOutlived, CancelSecondWaitingJobAsTheFirstEnds),
    JOURNEY_ROW(QuestionOutlived, CancelUpgradeAsAnotherEnds),
    JOURNEY_ROW(QuestionOutlived, RecallSiegeAsTroopsComeHome),
    JOURNEY_ROW(QuestionOutlived, FinishQuestForDiamondsAsABuildingIsDone),
    JOURNEY_ROW(QuestionOutlived, ReadReinforcementAsItArrives),
};

INSTANTIATE_TEST_SUITE_P(Outlived, QuestionOutlived, testing::ValuesIn(kCases), RowName{});

}  // namespace
}  // namespace ostrevan::test
