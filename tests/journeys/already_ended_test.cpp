/*
 * Plays refusals through the client. Each row gives a set-up, the message that the realm refuses,
 * the code it refuses with, the player's act, the text he must then see and the message that must
 * be asked again. The rows of the first table are parameters of one test, so each gets a login of
 * its own and reaches its timer or queue by tapping through the windows. The two tests after it
 * play their rows in turn within a single login and call the managers directly, mostly with
 * made-up ids and no set-up.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "connection/requests.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/workshop/workshop_manager.h"
#include "modes/arena/arena_manager.h"
#include "quests/quest_manager.h"
#include "records/building_records.h"
#include "records/crystal_cave_records.h"
#include "records/guild_records.h"
#include "records/quest_records.h"
#include "records/research_records.h"
#include "records/troop_records.h"
#include "tests/support/journey.h"
#include "tests/support/refusal_rows.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"

// What the player sees when he calls off something that ended, or began, as he tapped: the realm refuses, the screen
// says so, and the window asks again for what it shows.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

// Constants for the two windows that several rows and both ordering helpers share, so a helper and
// the row that uses it cannot drift apart.
constexpr auto kBarrack = PrefabName::BarrackWin;
constexpr auto kUniversity = PrefabName::UniversityWin;

// The fixture is its own row's parameter type, so the functions in a row receive the fixture
// itself. Those functions are written outside the class, which is why the helpers they call, Tap
// among them, have to be public here.
class AlreadyEnded : public RefusalRows<Journey>, public ::testing::WithParamInterface<RefusalRow<AlreadyEnded>> {
public:
    using Journey::Tap;

    // Each calling off in the table goes through the confirmation window, so each act ends with
    // this step. A new row that cancels from a window needs it too.
    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    // Can be called twice running: the second call finds the window open, skips the city map and
    // places another order behind the first. The tab is tapped on each call, so the helper does
    // not depend on where the window was left.
    void Train(const char* troop, const char* count) {
        if (!IsOpen(kBarrack)) Tap("CityMap", "barrack");
        Tap(kBarrack, "soldier_tab");
        TapText(kBarrack, troop);
        Type(kBarrack, "num_input", count);
        Tap(kBarrack, "order_btn");
    }

    // The row is the item's path within the list, such as "item00". As with training, a second
    // call stays in the open window.
    void Study(const char* row) {
        // The comma puts both taps under the condition, so the tab is chosen only when the window
        // is opened here. A caller who finds it already open must have left it on the technology
        // tab.
        if (!IsOpen(kUniversity)) Tap("CityMap", "university"), Tap(kUniversity, "tech_tab");
        Tap(kUniversity, row);
        Tap(kUniversity, "research_panel/button_1");
    }
};

using Race = RefusalRow<AlreadyEnded>;

// Each row stands for a race: the realm's timer or queue moved on between the client's last word and the tap.
const std::vector<Race> kCallingOff = {
    {"a building that has just finished",
     [](AlreadyEnded& game) {
         // The first button_1 orders the building. The castle is then opened once more, because
         // the act needs the window again: there the same button_1 leads to calling the work off.
         game.Tap("CityMap", "castle");
         game.Tap(PrefabName::CastleInfoWin, "button_1");
         game.Tap("CityMap", "castle");
     },
     GAMECMD_CANCEL_BUILD_BUILDING,
     static_cast<int32_t>(STC_GAMECMD_CANCEL_BUILD_BUILDING_T::enum_rst::EVENT_NOT_EXIST),
     [](AlreadyEnded& game) {
         game.Tap(PrefabName::CastleInfoWin, "button_1");
         game.Agree();
     },
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_BUILDING_TE_LIST},
    {"a research that has just finished", [](AlreadyEnded& game) { game.Study("item00"); }, GAMECMD_CANCEL_TE_RESEARCH,
     -1,
     [](AlreadyEnded& game) {
         // The cancel button belongs to the item being researched, so its path must name the same
         // item that the set-up studied.
         game.Tap(kUniversity, "item00/cancel_btn");
         game.Agree();
     },
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_RESEARCH_TE},
    {"a waiting research that has just begun",
     [](AlreadyEnded& game) {
         // Two orders are needed to have a waiting one: item00 takes the research place and item01
         // queues behind it. With a single order the cancel tap would send the message for a
         // running research instead of the one for the queue.
         game.Study("item00");
         game.Study("item01");
     },
     GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE, -1,
     [](AlreadyEnded& game) {
         game.Tap(kUniversity, "item01/cancel_btn");
         game.Agree();
     },
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_RESEARCH_TE},
    {"training that has just finished", [](AlreadyEnded& game) { game.Train("Militia", "10"); },
     GAMECMD_CANCEL_TE_TRAIN_ARMY, static_cast<int32_t>(STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T::enum_rst::RST_NO_EVENT),
     [](AlreadyEnded& game) {
         // In the barrack the items are places in the training list, not kinds of troops: item00
         // is the batch in training.
         game.Tap(kBarrack, "item00/cancel_btn");
         game.Agree();
     },
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_TRAIN_ARMY_TE},
    {"a waiting batch that has just begun",
     [](AlreadyEnded& game) {
         // The same troop and number twice still make two entries, the first in training and the
         // second waiting as item01. Only the second is cancelled through the waiting queue's
         // message.
         game.Train("Militia", "10");
         game.Train("Militia", "10");
     },
     GAMECMD_CANCEL_ARMY_WAIT_QUEUE, -1,
     [](AlreadyEnded& game) {
         game.Tap(kBarrack, "item01/cancel_btn");
         game.Agree();
     },
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_TRAIN_ARMY_TE},
};

TEST_P(AlreadyEnded, SaysSoAndAsksAgain) {
    // The login comes before the row is played, since the set-ups start by tapping the city map.
    LogInAsVeteran();
    PlayRow(GetParam());
}

// ValuesIn copies the table, and the row's name becomes part of the test's name, so names have to
// stay distinct within it.
INSTANTIATE_TEST_SUITE_P(CallingOff, AlreadyEnded, ::testing::ValuesIn(kCallingOff), RowName{});

// Rows played one after another in one login.
class RefusedInTurn : public RefusalRows<Journey> {};

// What was called back, or left, as the player tapped: each says so and asks again for where the troops are.
TEST_F(RefusedInTurn, CallingBackTroopsThatHaveGoneSaysSoAndAsksWhereTheyAre) {
    // One login serves the whole list, so a row starts from whatever the row before it left
    // behind.
    LogInAsVeteran();
    // The rows capture this by reference, which holds because they are played before the test
    // returns.
    MarchManager& marches = MarchManager::instance();
    using Row = RefusalRow<RefusedInTurn>;
    constexpr auto kEnded = MB_TEXT::ALREADY_ENDED;
    constexpr auto kArmy = GAMECMD_GET_ARMY;
    // The first three rows make the same call and differ only in the code: -1 and -3 both read as
    // already ended, while RST_NOT_ADVANCE has words of its own, since that march is still on its
    // way home. Most rows ask for the army again; the cave row asks for the cave's list of
    // defenders instead.
    PlayInTurn(std::vector<Row>{
        {"a march that has arrived",
         {},
         GAMECMD_RECALL_ARMY,
         -1,
         [&](auto&) { marches.RecallMarchTroops(7); },
         kEnded,
         kArmy},
        {"a march that can no longer be recalled",
         {},
         GAMECMD_RECALL_ARMY,
         -3,
         [&](auto&) { marches.RecallMarchTroops(7); },
         kEnded,
         kArmy},
        {"a march that has already turned home",
         {},
         GAMECMD_RECALL_ARMY,
         static_cast<int32_t>(STC_GAMECMD_RECALL_ARMY_T::enum_rst::RST_NOT_ADVANCE),
         [&](auto&) { marches.RecallMarchTroops(7); },
         MB_TEXT::MARCH_ALREADY_HOMEWARD,
         kArmy},
        {"gatherers who have come home",
         {},
         GAMECMD_RECALL_ARMY_COLLECT,
         -1,
         [&](auto&) { marches.RecallCollectArmy(1, 1); },
         kEnded,
         kArmy},
        {"crystal gatherers who have come home",
         {},
         GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE,
         -21,
         [&](auto&) { marches.RecallCrystalCollectArmy(1, 1); },
         kEnded,
         kArmy},
        {"a reinforcement that has left",
         {},
         GAMECMD_RECALL_ARMY_ASSIST_DEFENDER,
         -20,
         [&](auto&) { marches.RecallAssistArmy(7, 1); },
         kEnded,
         kArmy},
        {"a siege that has ended",
         {},
         GAMECMD_CITY_OCCUPY_RECALL_ARMY,
         -1,
         [&](auto&) { marches.RecallSiegeArmy(7); },
         kEnded,
         kArmy},
        {"a war defender who has left",
         {},
         GAMECMD_GUILD_WAR_FREE_POSITION,
         -20,
         [&](auto&) { marches.RecallAllianceWarDefendToops(1, 1); },
         kEnded,
         kArmy},
        {"cave defenders who have been beaten out",
         {},
         GAMECMD_RECALL_ARMY_GLOBAL_MINE,
         static_cast<int32_t>(CAVE_RECALL_RST::RST_NOT_EXISTS),
         [](auto&) { AllianceCrystalManager::instance().RecallArmy(1, 1); },
         kEnded,
         GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST},
        // The wall's defenders, some of whom died or marched out while the player chose them.
        {"the wall's defenders gone",
         {},
         GAMECMD_CONFIG_WALL,
         -4,
         [](auto&) { DefenseManager::instance().SaveDefense(); },
         MB_TEXT::WALL_TROOPS_GONE,
         kArmy},
    });
}

// A list or a timer that moved on as the player tapped: each says so and asks again for what the window shows.
TEST_F(RefusedInTurn, AWindowsOldPictureIsRefusedWithWordAndRenewed) {
    LogInAsVeteran();
    // The two arena rows also share one call: -4 means that the list is old, -3 that the cool-down
    // still runs, and both renew the arena. Leaving the alliance is sent as a bare request,
    // without a manager. Of the workshop rows, the two for items renew the item queue and the
    // forged piece renews the equipment queue, so a mix-up between the queues shows.
    PlayInTurn(std::vector<RefusalRow<RefusedInTurn>>{
        {"an arena opponent from an old list",
         {},
         GAMECMD_START_COMBAT_ARENA,
         -4,
         [](auto&) { ArenaManager::instance().ChallengeTarget(7); },
         MB_TEXT::ARENA_OPPONENTS_RENEWED,
         GAMECMD_GET_ARENA_INFO},
        {"an arena fight still cooling",
         {},
         GAMECMD_START_COMBAT_ARENA,
         -3,
         [](auto&) { ArenaManager::instance().ChallengeTarget(7); },
         MB_TEXT::ARENA_STILL_COOLING,
         GAMECMD_GET_ARENA_INFO},
        {"a daily quest given up as it was done",
         {},
         GAMECMD_ABANDON_DAILY_QUEST,
         static_cast<int32_t>(STC_GAMECMD_ABANDON_DAILY_QUEST_T::enum_rst::RST_REWARD_NOT_FETCH),
         [](auto&) { QuestManager::instance().GiveUpDailyQuest(); },
         MB_TEXT::DAILY_QUEST_ALREADY_FINISHED,
         GAMECMD_GET_DAILY_QUEST},
        {"leaving an alliance that he has just been handed",
         {},
         GAMECMD_EXIT_GUILD,
         static_cast<int32_t>(STC_GAMECMD_EXIT_GUILD_T::enum_rst::RST_LEADER),
         [](auto&) { SendAndAwait(CTS_GAMECMD_EXIT_GUILD_T{}); },
         MB_TEXT::CHIEF_CANNOT_LEAVE,
         GAMECMD_GET_GUILD_INFO},
        {"an item made as it was called off",
         {},
         GAMECMD_CANCEL_TE_MAKE_ITEM,
         -1,
         [](auto&) { WorkshopManager::instance().CancelMakeProps(7); },
         MB_TEXT::ALREADY_ENDED,
         GAMECMD_GET_MAKE_ITEM_QUEUE},
        {"a waiting item begun as it was called off",
         {},
         GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE,
         -1,
         [](auto&) { WorkshopManager::instance().CancelWaitMakeProps(7); },
         MB_TEXT::ALREADY_ENDED,
         GAMECMD_GET_MAKE_ITEM_QUEUE},
        {"a piece forged as it was called off",
         {},
         GAMECMD_CANCEL_TE_MAKE_EQUIPMENT,
         -1,
         [](auto&) { WorkshopManager::instance().CancelMakeEquip(7); },
         MB_TEXT::ALREADY_ENDED,
         GAMECMD_GET_MAKE_EQUIPMENT_QUEUE},
    });
}

}  // namespace
}  // namespace ostrevan::test
