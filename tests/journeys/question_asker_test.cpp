/*
 * Plays out questions put to the player in a confirm window and checks whether each one stays or
 * is withdrawn when the game changes behind it. A row logs in, opens a question through the
 * client's windows, then lets time pass or makes the realm act, and at last looks at the window
 * and usually at the requests the server received. QuestionJourney holds the shared steps,
 * StandingQuestions chiefly the rows whose question must stay, and QuestionAsker adds those whose
 * question must go and runs both from one table. SiegeRecallFrom checks separately that a Yes to a
 * recall ends the siege.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "alliance/guild_manager.h"
#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/windows/pop_confirm_win.h"
#include "items/workshop/workshop_manager.h"
#include "quests/quest_manager.h"
#include "realm/core/alliance.h"
#include "realm/core/deeds.h"
#include "realm/features/marches/marches.h"
#include "realm/fights.h"
#include "records/guild_records.h"
#include "records/map_records.h"
#include "records/quest_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "troops/soldier_manager.h"
#include "world/favorites/favorite_manager.h"
#include "world/march_manager.h"

// A question waits while what asked it stays, and goes unanswered as soon as that has gone, since its Yes could then
// do nothing. Each row asks, lets something change behind the question, and looks.
namespace ostrevan::test {
namespace {

using namespace PrefabName;

// The questions here share this one window, so IsOpen(kQuestion) cannot tell one from another. A
// row that meets an earlier question on its way has to answer it before it asks its own.
constexpr auto kQuestion = PrefabName::PopConfirmWin;

// What the tables below share: a job, a march or a siege to ask about.
class QuestionJourney : public RefusalRows<AllianceJourney> {
public:
    // Takes an id as the client holds it and asks the realm how long that timer still has. With 40
    // seconds left, 42 pass, so the end lies behind and not right at the edge when the row looks.
    void PassUntilEnd(uint64_t timer) {
        PassTime(std::chrono::seconds(server().World().Left(timer) + 2));
        Settle();
    }
    // Orders the batches one after another and leaves the barracks window open, so the caller can
    // go straight to a row's cancel button. The first batch trains and the others wait: three
    // batches give one in training and two waiting.
    void Train(int batches, const std::string& troops = "25") {
        Tap("CityMap", "barrack");
        for (int batch = 0; batch < batches; ++batch) {
            // The tab and the troop are chosen anew for each batch, so a pass does not depend on
            // what the window shows after the last order.
            Tap(BarrackWin, "soldier_tab");
            TapText(BarrackWin, "Militia");
            Type(BarrackWin, "num_input", troops);
            Tap(BarrackWin, "order_btn");
        }
    }
    // Logs in by itself, so a row that begins here or with Besiege must not log in again. The lord
    // returned is the server's own object, and later changes in the realm show through the
    // reference.
    const realm::Lord& MarchOnPip() {
        LogInAsVeteran();
        const realm::Lord& victim = server().LordNamed("Pip");
        TapTile(victim.position);
        Tap(WorldPlayerInfoWin, "besiege_btn");
        DeployMaxForceAndStart();
        return victim;
    }
    // The player's troops sit in Pip's city until they can carry no more.
    const realm::Lord& Besiege() {
        const realm::Lord& victim = MarchOnPip();
        // Waits for the client's own list and not the realm's, since the rows go on to tap what
        // the client shows of the siege.
        WaitUntil([] { return !MarchManager::instance().SiegeMap.empty(); });
        CloseWindows();
        return victim;
    }
    // The buildings that are going up, by kind.
    static std::vector<BuildingStateInfo> Upgrades() {
        // Works on a copy, so what it returns is a snapshot: ids, levels and end times stay
        // readable after the upgrades have ended. Sorting by kind gives the two-upgrade row a
        // fixed order to index by.
        std::vector<BuildingStateInfo> running = BuildingManager::instance().GetAllBuildingState();
        std::erase_if(running, [](const auto& each) { return each.BuildState != BuildingState::UPGRADING; });
        std::ranges::stable_sort(running, {}, &BuildingStateInfo::ExcelID);
        return running;
    }
    // The row of the march on Pip in a list of marches.
    void TapBesidePip(const Name& window, const realm::Lord& victim, const std::string& button) {
        // The name is written out while the coordinates come from the argument, so the victim has
        // to be Pip himself.
        TapBeside(window, "Pip " + CoordinatesText(victim.position.x, victim.position.y), button);
    }
};

// A question about something that still stands stays open while something else in its list changes, and its Yes
// still sends what it asked about; details that close as their march ends say what became of it.
class StandingQuestions : public QuestionJourney {
public:
    // Ends a row whose question must stay: it is still open, it is answered with OK, and exactly
    // one request of the given type has reached the server. The type appears in no parameter, so
    // callers must name it. KeepNotices comes earlier in the row, because the failure message
    // prints what was told.
    template <class Request>
    void Look(const char* what) {
        // This has to stop the method, since there would be no OK to tap in a question that has
        // gone.
        ASSERT_TRUE(IsOpen(kQuestion)) << "the question went while " << what
                                       << " still stands; told: " << testing::PrintToString(notices);
        TapText(kQuestion, "OK");
        Settle();
        EXPECT_EQ(server().Requests<Request>().size(), 1u) << "the Yes about " << what << " sent nothing";
    }
    void CancelThirdBatchAsTheFirstEnds() {
        LogInAsVeteran();
        Train(3);
        ASSERT_EQ(SoldierManager::instance().WaitTrainList.size(), 2u);
        // Rows count from the running batch: item00 trains, item01 and item02 wait. When the first
        // ends the second moves up and only the third still waits, which is what the size of 1
        // checks below.
        Tap(BarrackWin, "item02/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(SoldierManager::instance().TrainList.at(0).nEventID1);
        ASSERT_EQ(SoldierManager::instance().WaitTrainList.size(), 1u) << "the third batch still waits";
        Look<CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T>("the third batch");
    }
    void CancelBatchAsTroopsComeHome() {
        LogInAsVeteran();
        Train(1);
        Tap(BarrackWin, "item00/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        // As a march, a gatherer or a wounded army comes home.
        server().Player().Announce(realm::RosterChanged{});
        Settle();
        Look<CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T>("the batch");
    }
    // The barracks' own upgrade ends under the question about a batch they train: their window shows the new level.
    void CancelBatchAsTheBarracksRise() {
        LogInAsVeteran();
        Tap("CityMap", "barrack");
        Tap(BarrackWin, "detail_tab");
        Tap(BarrackWin, "button_1");
        CloseWindows();
        // Taken before the upgrade ends, because both its timer and its old level are needed
        // afterwards, when it is no longer among the running ones.
        const std::vector<BuildingStateInfo> running = Upgrades();
        ASSERT_EQ(running.size(), 1u);
        ASSERT_EQ(running[0].ExcelID, BuildingSort::BARRACK);
        Train(1, "300");  // longer than the upgrade
        Tap(BarrackWin, "item00/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(running[0].EventID);
        // Guards the row's own premise: had the batch ended along with the upgrade, the question
        // would rightly be gone.
        ASSERT_FALSE(SoldierManager::instance().TrainList.empty()) << "the batch is still in training";
        // The snapshot holds the level before the upgrade, so a barracks recorded at 5 must now be
        // titled "Barracks Lv.6".
        EXPECT_EQ(Text(BarrackWin, "window_title"), "Barracks Lv." + std::to_string(running[0].Level + 1));
        Look<CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T>("the batch");
    }
    void ResearchRow(const std::string& row) {
        Tap(UniversityWin, row);
        Tap(UniversityWin, "research_panel/button_1");
    }
    // Two wait behind the one that runs: the question about the last stays as the first ends and the next begins.
    template <class Request, class Waiting, class Running>
    void CancelLastWaitingAsTheFirstEnds(const Name& window, const std::string& cancel, const Waiting& waiting,
                                         const Running& running, const char* what) {
        // Both containers are taken by reference and must be the manager's live ones: the size is
        // read as 2 here and as 1 after time has passed, and a copy would stay at 2.
        ASSERT_EQ(waiting.size(), 2u);
        Tap(window, cancel);
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        // The key of a running entry is its timer id, so the first key is all that is needed to
        // wait for its end.
        PassUntilEnd(running.begin()->first);
        ASSERT_EQ(waiting.size(), 1u);
        Look<Request>(what);
    }
    void CancelSecondWaitingResearchAsTheFirstEnds() {
        LogInAsVeteran();
        Tap("CityMap", "university");
        Tap(UniversityWin, "tech_tab");
        // The order of these taps decides the roles: item00 is researched at once, item01 and
        // item02 wait, and item02 is the one asked about.
        ResearchRow("item00");
        ResearchRow("item01");
        ResearchRow("item02");
        CancelLastWaitingAsTheFirstEnds<CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T>(
            UniversityWin, "item02/cancel_btn", TechnologyManager::ResearchWaitTechMap,
            TechnologyManager::ResearchingTechMap, "the second waiting research");
    }
    void CancelSecondWaitingJobAsTheFirstEnds() {
        LogInAsVeteran();
        Tap("CityMap", "workshop");
        // The same item is ordered three times, so the jobs differ only by their place: item00 of
        // the making grid runs, and item02 is the last to wait.
        for (int job = 0; job < 3; ++job) {
            Tap(WorkShopWin, "props_tab");
            Tap(WorkShopWin, "props_grid/item01/make_btn");
            Type(WorkShopWin, "make_props_panel/num_input", "1");
            Tap(WorkShopWin, "make_props_panel/make_btn");
        }
        CancelLastWaitingAsTheFirstEnds<CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T>(
            WorkShopWin, "making_grid/item02/cancel_btn", WorkshopManager::MakingWaitPropsMap,
            WorkshopManager::MakingPropsMap, "the second waiting job");
    }
    void CancelUpgradeAsAnotherEnds() {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        CloseWindows();
        Tap("CityMenu", "queue_btn");
        // With the castle already going up, this first tap leads to the window that offers another
        // queue. Only after the purchase, and once its prompt is tapped away, does the same button
        // start the second upgrade.
        Tap(KingdomStatusWin, "item01/build_btn");
        Tap(LackBuildQueueWin, "buy_queue_btn");
        Tap("PopWindow/PromptWin", "collider");
        Tap(KingdomStatusWin, "item01/build_btn");
        const std::vector<BuildingStateInfo> running = Upgrades();
        ASSERT_EQ(running.size(), 2u);
        // Picks the upgrade that ends last. With ends at 100 and 160 it is 1, so item01 is asked
        // about and running[0] is waited out. The index also names the window's row, so both must
        // follow the same order.
        const size_t longer = running[0].BuildEndTime < running[1].BuildEndTime ? 1 : 0;
        Tap(KingdomStatusWin, "item0" + std::to_string(longer) + "/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(running[1 - longer].EventID);
        Look<CTS_GAMECMD_CANCEL_BUILD_BUILDING_T>("the longer upgrade");
    }
    void RecallSiegeAsTroopsComeHome() {
        // The siege itself does not change in this row. Only the roster is announced, so the list
        // that shows the siege has a reason to be refreshed under the question.
        const realm::Lord& victim = Besiege();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBesidePip(ArmyInfoWin, victim, "operate_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        server().Player().Announce(realm::RosterChanged{});
        Settle();
        Look<CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T>("the siege");
    }
    void FinishQuestForDiamondsAsABuildingIsDone() {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        CloseWindows();
        const std::vector<BuildingStateInfo> running = Upgrades();
        ASSERT_EQ(running.size(), 1u);
        Tap("CityMenu", "quest_btn");
        Tap(QuestWin, "daily_tab");
        Tap(QuestWin, "refresh_daily_btn");
        // Refreshing the daily quests asks a question of its own in the same window. It is
        // answered here, so the one found open further down can only be about finishing the quest.
        TapText(kQuestion, "OK");
        Tap(QuestWin, "item00/accept_btn");
        Tap(QuestWin, "item00/instant_finish_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        PassUntilEnd(running[0].EventID);
        // If the building's end had also completed the quest, the question would have nothing left
        // to ask about and the check below would mean nothing.
        ASSERT_EQ(QuestManager::instance().AcceptedDailyQuest.bFinished4, 0) << "the daily quest is not done";
        Look<CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T>("the daily quest");
    }
    // Its details are being read as a reinforcement reaches the ally's city.
    void ReadReinforcementAsItArrives() {
        // Unlike its neighbours this row asks no question: it opens a march's details, lets the
        // march arrive, and expects the window to close with a single notice.
        LogInAsVeteran();
        realm::Alliance& alliance = JoinAlliance();
        const auto members = alliance.Members();
        // Takes the first member who is not the player, told apart by address. The check for the
        // end has to come before the iterator is dereferenced.
        const auto ally =
            std::ranges::find_if(members, [this](const realm::Lord* each) { return each != &server().Player(); });
        ASSERT_NE(ally, members.end());
        const realm::Lord& host = **ally;
        TapTile(host.position);
        Tap(WorldPlayerInfoWin, "assist_btn");
        DeployMaxForceAndStart();
        CloseWindows();
        PassTime(7s);  // the notice of its start has gone
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBeside(ArmyInfoWin, host.name + " " + CoordinatesText(host.position.x, host.position.y), "detail_btn");
        ASSERT_TRUE(IsOpen(MarchDetailWin));
        KeepNotices();
        // The reinforcement is the only march this row starts, so the first entry of the map is
        // taken as the one being read about.
        PassUntilEnd(MarchManager::instance().MarchMap.begin()->first);
        EXPECT_FALSE(IsOpen(MarchDetailWin)) << "the details of a march that has ended";
        const std::string arrived = "Your reinforcement has reached " + host.name + " " +
                                    CoordinatesText(host.position.x, host.position.y) + ".";
        // Compares the whole list, so a second notice about the same arrival fails as surely as a
        // missing one.
        EXPECT_EQ(notices, std::vector<std::string>{arrived}) << "the details closed: said once where it stands";
    }
};

// Derives from StandingQuestions so that one table can name the rows of both classes. GoogleTest
// builds a new fixture for each row, and no row builds on what another has done.
class QuestionAsker : public StandingQuestions, public testing::WithParamInterface<RefusalRow<QuestionAsker>> {
public:
    void Agree() { TapText(kQuestion, "OK"); }
    void ExpectWithdrawn() { EXPECT_FALSE(IsOpen(kQuestion)) << "a question whose Yes could do nothing"; }
    // Elsewhere, a notice that closes by itself.
    void ANoticeCloses() {
        Prompt(MB_TEXT::COLLECT_OK);
        PassTime(10s);
    }

    // The link falls and comes back under a saved place's delete: the places arrive again and their rows are made
    // anew, without the one that asked.
    void DeleteFavouriteAcrossAReconnect() {
        LogInAsVeteran();
        Tap("MainHud", "switch_scene_btn");
        // Two taps, as the first leads from the city to the farm and the second on to the world
        // map.
        Tap("MainHud", "switch_scene_btn");
        const realm::Tile pip = server().LordNamed("Pip").position;
        // The place is saved on the realm's side, past the client, which is why the client is told
        // to fetch its list before the window opens.
        server().Act(server().Player(),
                     CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T{
                         .nPosX3 = pip.x, .nPosY4 = pip.y, .nType5 = mark_type::friend_, .szName7 = "Pip"});
        FavoriteManager::instance().GetFavoriteData();
        Settle();
        Tap("MainHud", "favorite_btn");
        Tap(FavoriteWin, "item00/delete_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        server().DropLinks();
        Settle();
        PassTime(1s);
        ExpectWithdrawn();
        ANoticeCloses();
        EXPECT_TRUE(IsShown(FavoriteWin, "item00/delete_btn")) << "to be asked again";
        // Asks the server itself, not the client's list: the one saved place must still be there,
        // since the delete was never agreed to.
        EXPECT_EQ(
            server().Ask<PositionMarkList>(server().Player(), CTS_GAMECMD_POSITION_MARK_GET_RECORD_T{}).units.size(),
            1u);
    }

    // The board's page comes again under a comment's delete, as it does after a post.
    void DeleteCommentAsTheBoardComesAgain() {
        LogInAsVeteran();
        JoinAlliance();
        server().Act(server().Player(), CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = "Ha"});
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "comment_btn");
        Tap(GuildCommentWin, "del_icon");
        ASSERT_TRUE(IsOpen(kQuestion));
        // Calls the window's refresh by name, so the page is filled again without another post,
        // and the comment checked below stays the only one the row has made.
        ZelCmn::SendMessage(GuildCommentWin, "GetCommentData");
        Settle();
        ExpectWithdrawn();
        EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "Ha");
    }

    // The market's page comes again under the withdrawal of the player's own offer.
    void WithdrawOfferAsTheMarketComesAgain() {
        LogInAsVeteran();
        Tap("CityMap", "market");
        Tap(MarketWin, "trade_tab");
        Tap(MarketWin, "offer_btn");
        Type(MarketOfferWin, "offering/num_input", "20000");
        Type(MarketOfferWin, "lookingfor/num_input", "30000");
        Tap(MarketOfferWin, "offer_btn");
        Tap(MarketWin, "item00/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        // The offer itself is left alone and only its row is made anew. So the question must go
        // while the offer can still be withdrawn from the new row.
        ZelCmn::SendMessage(MarketWin, "GetResourceDealData");
        Settle();
        ExpectWithdrawn();
        EXPECT_TRUE(IsShown(MarketWin, "item00/cancel_btn")) << "the offer stays, to be withdrawn";
    }

    // A job or a march ends under the question about it: what showed it goes, and the question with it.
    void Outlive(uint64_t timer) {
        // Seeing the question open first gives the later check its meaning, since one that never
        // opened would also count as withdrawn. A failure here returns only from Outlive, and the
        // caller's remaining checks still run.
        ASSERT_TRUE(IsOpen(kQuestion));
        PassUntilEnd(timer);
        ExpectWithdrawn();
    }
    // The timer of the batch in training; there must be one. Callers pass it to Outlive as an
    // argument, so it is read before any time passes.
    uint64_t Training() const { return SoldierManager::instance().TrainList.at(0).nEventID1; }
    void CancelTrainingAsItEnds() {
        LogInAsVeteran();
        Train(1);
        Tap(BarrackWin, "item00/cancel_btn");
        Outlive(Training());
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T>().empty());
    }
    void CancelWaitingBatchAsItBegins() {
        LogInAsVeteran();
        Train(2);
        // Asks about the second batch but waits for the first one's timer: as the first ends the
        // second starts training, and there is no waiting batch left to cancel. The request
        // checked is therefore the one for the waiting queue.
        Tap(BarrackWin, "item01/cancel_btn");
        Outlive(Training());
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T>().empty());
    }
    void CancelResearchAsItEnds() {
        LogInAsVeteran();
        Tap("CityMap", "university");
        Tap(UniversityWin, "tech_tab");
        Tap(UniversityWin, "item00");
        Tap(UniversityWin, "research_panel/button_1");
        Tap(UniversityWin, "item00/cancel_btn");
        // The key is read while the research still runs. Once it has ended the map may be empty,
        // and there would be no first entry to read.
        Outlive(TechnologyManager::ResearchingTechMap.begin()->first);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CANCEL_TE_RESEARCH_T>().empty());
    }
    void CancelMakingAsItEnds() {
        LogInAsVeteran();
        Tap("CityMap", "workshop");
        Tap(WorkShopWin, "props_tab");
        Tap(WorkShopWin, "props_grid/item01/make_btn");
        Type(WorkShopWin, "make_props_panel/num_input", "1");
        Tap(WorkShopWin, "make_props_panel/make_btn");
        Tap(WorkShopWin, "making_grid/item00/cancel_btn");
        Outlive(WorkshopManager::MakingPropsMap.begin()->first);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T>().empty());
    }
    // The daily quest that the player took is done by his own training under a question about it.
    template <class Request>
    void AskOfDailyQuestAsItIsDone(const std::string& button) {
        LogInAsVeteran();
        Tap("CityMenu", "quest_btn");
        Tap(QuestWin, "daily_tab");
        Tap(QuestWin, "refresh_daily_btn");
        // Answers the question that the refresh asks, so that the one checked below comes from the
        // given button.
        Agree();
        Tap(QuestWin, "item00/accept_btn");
        Tap(QuestWin, button);
        ASSERT_TRUE(IsOpen(kQuestion));
        // The training is announced to the realm directly instead of being ordered in the
        // barracks. The claim button expected below shows that it was enough to complete the
        // quest.
        server().Player().Announce(realm::Trained{{1, 1}, 100'000});
        Settle();
        ExpectWithdrawn();
        EXPECT_TRUE(IsShown(QuestWin, "item00/claim_btn"));
        EXPECT_TRUE(server().Requests<Request>().empty());
    }
    void FinishQuestForDiamondsAsItIsDone() {
        AskOfDailyQuestAsItIsDone<CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T>("item00/instant_finish_btn");
    }
    void GiveUpQuestAsItIsDone() { AskOfDailyQuestAsItIsDone<CTS_GAMECMD_ABANDON_DAILY_QUEST_T>("giveup_daily_btn"); }
    // Starts the castle's upgrade and leaves it to the callback to reach the question, so the same
    // end can be tried from different windows. The callback runs after the upgrade has begun, as
    // before that there is nothing to cancel.
    void CancelUpgradeAsItEnds(const std::function<void()>& ask) {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        ask();
        const auto buildings = BuildingManager::instance().GetAllBuildingState();
        // Finds the first building that is going up. The castle's is the only upgrade this row
        // starts, and its timer is read before time passes.
        const auto upgrading = std::ranges::find(buildings, BuildingState::UPGRADING, &BuildingStateInfo::BuildState);
        ASSERT_NE(upgrading, buildings.end());
        Outlive(upgrading->EventID);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CANCEL_BUILD_BUILDING_T>().empty());
    }
    void CancelUpgradeFromItsWindowAsItEnds() {
        CancelUpgradeAsItEnds([this] {
            Tap("CityMap", "castle");
            // The same button that started the upgrade asks about cancelling it while it runs, so
            // a second tap is enough to open the question.
            Tap(CastleInfoWin, "button_1");
        });
    }
    void CancelUpgradeFromTheKingdomAsItEnds() {
        CancelUpgradeAsItEnds([this] {
            Tap("CityMenu", "queue_btn");
            Tap(KingdomStatusWin, "item00/cancel_btn");
        });
    }
    void RecallMarchFromItsDetailsAsItArrives() {
        const realm::Lord& victim = MarchOnPip();
        CloseWindows();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBesidePip(ArmyInfoWin, victim, "detail_btn");
        Tap(MarchDetailWin, "recall_btn");
        // The march reaches Pip under the question, and from then on it can no longer be called
        // back as a march. No recall may have been sent.
        Outlive(MarchManager::instance().MarchMap.begin()->first);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_RECALL_ARMY_T>().empty());
    }
    void OutliveSiegeOf(const realm::Lord& victim) {
        // The id is read from the siege while it still stands, so this must be called before it
        // ends; the realm has no siege to point to afterwards.
        Outlive(realm::SiegeOf(victim)->id);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T>().empty());
    }
    void RecallSiegeFromTheMarchesAsItEnds() {
        const realm::Lord& victim = Besiege();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        // Asks from the list itself, with no details window between, unlike the row below that
        // goes through the siege's details.
        TapBesidePip(ArmyInfoWin, victim, "operate_btn");
        OutliveSiegeOf(victim);
    }
    void RecallSiegeFromItsDetailsAsItEnds() {
        const realm::Lord& victim = Besiege();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBesidePip(ArmyInfoWin, victim, "detail_btn");
        Tap(SiegeDetailWin, "recall_btn");
        OutliveSiegeOf(victim);
        EXPECT_FALSE(IsOpen(SiegeDetailWin)) << "the details of a siege that has ended";
    }
    // An ally of the besieged lord breaks the siege with a rescue while its details ask.
    void RecallSiegeFromItsDetailsAsAnAllyRescues() {
        const realm::Lord& victim = Besiege();
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "situation_tab");
        TapBesidePip(ArmyInfoWin, victim, "detail_btn");
        Tap(SiegeDetailWin, "recall_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        PassTime(7s);  // the notice of the siege's start has gone
        KeepNotices();
        realm::Lord& rescuer = server().AddLord("Rescuer");
        // The rescuer and Pip are put into one alliance first, since the rescue is to come from an
        // ally of the besieged lord.
        server().World().FoundAlliance("Aid", rescuer).Admit(server().LordNamed("Pip"));
        // Gives the rescuer the same kinds and levels of troops as the player's best stacks,
        // 200,000 of each, so that he can break the siege.
        for (const auto& stack : realm::BestStacks(server().Player())) {
            rescuer.troops.Add({stack.nExcelID3, stack.nLevel4}, 200'000);
        }
        server().Act(rescuer, CTS_GAMECMD_START_COMBAT_RESCUE_T{
                                  .nPosX3 = victim.position.x,
                                  .nPosY4 = victim.position.y,
                                  .nObjID5 = victim.id,
                                  .nArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(rescuer))});
        WaitUntil(
            [&] {
                // Time moves on 5 seconds with each look, and the loop stops at the first look
                // that finds no siege on Pip. The rescue's travel time therefore need not be
                // known.
                PassTime(5s);
                return realm::SiegeOf(victim) == nullptr;
            },
            900s);
        Settle();
        ExpectWithdrawn();
        EXPECT_FALSE(IsOpen(SiegeDetailWin)) << "the details of a siege that has been broken";
        // At most one notice may tell of the broken siege; the row accepts that none does, but not
        // that it is told twice.
        EXPECT_LE(notices.size(), 1u) << testing::PrintToString(notices);
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T>().empty());
    }

    // Asked from nothing: it waits for its answer, whatever closes meanwhile.
    void AskedFromNothing() {
        LogInAsVeteran();
        bool agreed = false;
        // Both names are qualified on purpose: PopConfirmWin is also a window name brought in from
        // PrefabName, and the journey has a Text of its own that reads a label. The callback holds
        // agreed by reference, so the answer must come before this method returns.
        ostrevan::PopConfirmWin::instance()->ShowConfirmWin(ostrevan::Text(MB_TEXT::SURE_CLEAR_MAIL),
                                                            [&] { agreed = true; });
        ANoticeCloses();
        Agree();
        EXPECT_TRUE(agreed);
    }

    // The player is asked whether he leaves, and the alliance lets him go first: the question goes with its windows.
    void LeaveAskedAs(const std::function<void(realm::Alliance&)>& first) {
        LogInAsVeteran();
        realm::Alliance& alliance = JoinAlliance();
        PassTime(25h);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "event_tab");
        Tap(GuildInfoWin, "quit_guild_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        first(alliance);
        Settle();
        Picture("Questions/LeaveAskedAfterLeaving");
        ExpectWithdrawn();
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_EXIT_GUILD_T>().empty());
    }
    void LeaveAskedAsExpelled() {
        LeaveAskedAs([this](realm::Alliance& alliance) {
            server().Act(*alliance.Chief(), CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        });
    }
    // Handed the alliance, he may no longer leave it, only disband it; he is told that he leads it now.
    void LeaveAskedAsMadeChief() {
        std::string led;
        LeaveAskedAs([&](realm::Alliance& alliance) {
            // Copied out here because the alliance is known only inside the callback, while the
            // notice is compared after it has returned.
            led = alliance.name;
            KeepNotices();
            // The handover is done by the chief in office, who names his successor by name, where
            // the expulsion above goes by id.
            server().Act(*alliance.Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
        });
        EXPECT_TRUE(IsOpen(GuildInfoWin));
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, led)));
    }
    // The chief asks whether he expels a member, and the member leaves first: the alliance's list comes again without
    // him, as it does after every change of its members.
    void ExpelAskedAsTheMemberLeaves() {
        LogInAsVeteran();
        realm::Alliance& alliance = JoinAlliance("DawnWardens", realm::Post::kChief);
        const auto members = alliance.Members();
        const auto leaver =
            std::ranges::find_if(members, [this](const realm::Lord* each) { return each != &server().Player(); });
        ASSERT_NE(leaver, members.end());
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, (*leaver)->name);
        Tap(GuildMemberWin, "fire_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        // The member leaves through the server as himself, and the reply is checked: had he been
        // refused, he would still be on the list and the question would rightly stay.
        ASSERT_EQ(server().Ask<STC_GAMECMD_EXIT_GUILD_T>(**leaver, CTS_GAMECMD_EXIT_GUILD_T{}).nRst1,
                  STC_GAMECMD_EXIT_GUILD_T::enum_rst::RST_OK);
        // The player's client is made to ask for the members again; this is how it learns that the
        // one in question has gone.
        GuildManager::instance().ReqMyGuildMemberData();
        Settle();
        ExpectWithdrawn();
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_EXPEL_GUILD_MEMBER_T>().empty());
    }
    // The chief asks whether he gives AldricStone the post of that tab, and the realm tells him that he has lost his
    // own first: what he asked no longer lies with him.
    void GivingAPostAskedAsHeIsDemoted(const char* post_tab) {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "AldricStone");
        Tap(GuildMemberWin, post_tab);
        Tap(GuildMemberWin, "save_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        // Both steps are needed: the first changes the post the realm holds for him, the second
        // tells his client, which would otherwise go on treating him as chief.
        server().Player().post = realm::Post::kMember;
        server().Push(GAME_MSG::GAMECMD_NEW_GUILD_POSITION,
                      STC_GAMECMD_NEW_GUILD_POSITION_T{GuildPost::guild_position_member});
        Settle();
        ExpectWithdrawn();
        // The tab decides what a Yes would send, a new post or the handing over of the lead, so
        // neither request may have arrived.
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_SET_GUILD_POSITION_T>().empty());
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_ABDICATE_GUILD_T>().empty());
    }
    void NamingADeputyAskedAsHeIsDemoted() { GivingAPostAskedAsHeIsDemoted("deputy_tab"); }
    void HandingTheLeadAskedAsHeIsDemoted() { GivingAPostAskedAsHeIsDemoted("chief_tab"); }
    void LeaveAskedAsDisbanded() {
        LeaveAskedAs(
            [this](realm::Alliance& alliance) { server().Act(*alliance.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{}); });
    }
};

// Runs the one method its row names; all checks are made in that method and in the helpers it
// calls.
TEST_P(QuestionAsker, GoesOnlyWithWhatItAsksAbout) { PlayRow(GetParam()); }

// A method is no test by itself, so a new scenario runs only once it has a line here. Rows
// inherited from StandingQuestions are listed under QuestionAsker too, as the table holds a single
// row type.
const std::vector<RefusalRow<QuestionAsker>> kQuestions = {
    // A row of a list that is filled anew.
    JOURNEY_ROW(QuestionAsker, DeleteFavouriteAcrossAReconnect),
    JOURNEY_ROW(QuestionAsker, DeleteCommentAsTheBoardComesAgain),
    JOURNEY_ROW(QuestionAsker, WithdrawOfferAsTheMarketComesAgain),
    // A job or a march that ends.
    JOURNEY_ROW(QuestionAsker, CancelTrainingAsItEnds),
    JOURNEY_ROW(QuestionAsker, CancelWaitingBatchAsItBegins),
    JOURNEY_ROW(QuestionAsker, CancelResearchAsItEnds),
    JOURNEY_ROW(QuestionAsker, CancelMakingAsItEnds),
    JOURNEY_ROW(QuestionAsker, CancelUpgradeFromItsWindowAsItEnds),
    JOURNEY_ROW(QuestionAsker, CancelUpgradeFromTheKingdomAsItEnds),
    JOURNEY_ROW(QuestionAsker, RecallMarchFromItsDetailsAsItArrives),
    JOURNEY_ROW(QuestionAsker, RecallSiegeFromTheMarchesAsItEnds),
    JOURNEY_ROW(QuestionAsker, RecallSiegeFromItsDetailsAsItEnds),
    JOURNEY_ROW(QuestionAsker, RecallSiegeFromItsDetailsAsAnAllyRescues),
    JOURNEY_ROW(QuestionAsker, FinishQuestForDiamondsAsItIsDone),
    JOURNEY_ROW(QuestionAsker, GiveUpQuestAsItIsDone),
    // Nothing that can go asked it.
    JOURNEY_ROW(QuestionAsker, AskedFromNothing),
    // A window that closes.
    JOURNEY_ROW(QuestionAsker, LeaveAskedAsExpelled),
    JOURNEY_ROW(QuestionAsker, LeaveAskedAsDisbanded),
    // His post changes.
    JOURNEY_ROW(QuestionAsker, LeaveAskedAsMadeChief),
    JOURNEY_ROW(QuestionAsker, NamingADeputyAskedAsHeIsDemoted),
    JOURNEY_ROW(QuestionAsker, HandingTheLeadAskedAsHeIsDemoted),
    // Who it is about has left.
    JOURNEY_ROW(QuestionAsker, ExpelAskedAsTheMemberLeaves),
    // Something else in its list changes: the question stays.
    JOURNEY_ROW(QuestionAsker, CancelThirdBatchAsTheFirstEnds),
    JOURNEY_ROW(QuestionAsker, CancelBatchAsTroopsComeHome),
    JOURNEY_ROW(QuestionAsker, CancelBatchAsTheBarracksRise),
    JOURNEY_ROW(QuestionAsker, CancelSecondWaitingResearchAsTheFirstEnds),
    JOURNEY_ROW(QuestionAsker, CancelSecondWaitingJobAsTheFirstEnds),
    JOURNEY_ROW(QuestionAsker, CancelUpgradeAsAnotherEnds),
    JOURNEY_ROW(QuestionAsker, RecallSiegeAsTroopsComeHome),
    JOURNEY_ROW(QuestionAsker, FinishQuestForDiamondsAsABuildingIsDone),
    JOURNEY_ROW(QuestionAsker, ReadReinforcementAsItArrives),
};

// RowName supplies the last part of each test's name. GoogleTest wants these names unique within
// the suite, so a method should be listed once.
INSTANTIATE_TEST_SUITE_P(Asked, QuestionAsker, testing::ValuesIn(kQuestions), RowName{});

// A siege is recalled from each list that shows it: the army overview and the marches of a deployment.
class SiegeRecallFrom : public QuestionJourney, public testing::WithParamInterface<RefusalRow<SiegeRecallFrom>> {
public:
    // Expects the given window to be open on its list of marches with the siege in it. Where Look
    // counts the request sent, this follows the Yes to its effect: the client's list of sieges
    // must be empty a few seconds later.
    void AgreeToRecall(const realm::Lord& victim, const Name& window) {
        TapBesidePip(window, victim, "operate_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        KeepNotices();
        TapText(kQuestion, "OK");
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
        // This second lord only serves to open the deployment window. No attack on him is started,
        // so the siege of Pip is the one thing there to recall.
        TapTile(server().LordNamed("AldricStone").position);
        Tap(WorldPlayerInfoWin, "attack_btn");
        ASSERT_TRUE(IsOpen(SoldierDeployWin));
        Tap(SoldierDeployWin, "situation_tab");
        AgreeToRecall(victim, SoldierDeployWin);
    }
};

TEST_P(SiegeRecallFrom, YesRecalls) { PlayRow(GetParam()); }

// Another window that lists sieges can be covered by a method that opens it and calls
// AgreeToRecall, and a line here.
const std::vector<RefusalRow<SiegeRecallFrom>> kLists = {
    JOURNEY_ROW(SiegeRecallFrom, FromArmyOverview),
    JOURNEY_ROW(SiegeRecallFrom, FromDeployment),
};

INSTANTIATE_TEST_SUITE_P(Lists, SiegeRecallFrom, testing::ValuesIn(kLists), RowName{});

}  // namespace
}  // namespace ostrevan::test
