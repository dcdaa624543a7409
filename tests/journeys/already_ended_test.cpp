#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/workshop/workshop_manager.h"
#include "modes/arena/arena_manager.h"
#include "records/building_records.h"
#include "records/research_records.h"
#include "records/troop_records.h"
#include "tests/support/journey.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"

// What the player sees when he calls off something that ended, or began, as he tapped: the realm refuses, the screen
// says so, and the window asks again for what it shows.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kBarrack = PrefabName::BarrackWin;
constexpr auto kUniversity = PrefabName::UniversityWin;

struct Race {
    std::string what;
    std::function<void(class AlreadyEnded&)> begin;  // up to the last tap
    GAME_MSG refused{};
    int32_t code = 0;
    std::function<void(class AlreadyEnded&)> call_off;
    GAME_MSG asked_again{};
};

void PrintTo(const Race& race, std::ostream* out) { *out << race.what; }

class AlreadyEnded : public Journey, public ::testing::WithParamInterface<Race> {
public:
    using Journey::Tap;

    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    void Train(const char* troop, const char* count) {
        if (!IsOpen(kBarrack)) Tap("CityMap", "barrack");
        Tap(kBarrack, "soldier_tab");
        TapText(kBarrack, troop);
        Type(kBarrack, "num_input", count);
        Tap(kBarrack, "order_btn");
    }

    void Study(const char* row) {
        if (!IsOpen(kUniversity)) Tap("CityMap", "university"), Tap(kUniversity, "tech_tab");
        Tap(kUniversity, row);
        Tap(kUniversity, "research_panel/button_1");
    }

    void Play(const Race& race) {
        SCOPED_TRACE(race.what);
        LogInAsVeteran();
        race.begin(*this);
        const size_t asked = server().RawRequests(race.asked_again).size();
        server().RefuseNext(race.refused, race.code);
        race.call_off(*this);
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        EXPECT_GT(server().RawRequests(race.asked_again).size(), asked);
    }
};

// Each row stands for a race: the realm's timer or queue moved on between the client's last word and the tap.
const std::vector<Race> kCallingOff = {
    {"a building that has just finished",
     [](AlreadyEnded& game) {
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
     GAMECMD_GET_BUILDING_TE_LIST},
    {"a research that has just finished", [](AlreadyEnded& game) { game.Study("item00"); }, GAMECMD_CANCEL_TE_RESEARCH,
     -1,
     [](AlreadyEnded& game) {
         game.Tap(kUniversity, "item00/cancel_btn");
         game.Agree();
     },
     GAMECMD_GET_RESEARCH_TE},
    {"a waiting research that has just begun",
     [](AlreadyEnded& game) {
         game.Study("item00");
         game.Study("item01");
     },
     GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE, -1,
     [](AlreadyEnded& game) {
         game.Tap(kUniversity, "item01/cancel_btn");
         game.Agree();
     },
     GAMECMD_GET_RESEARCH_TE},
    {"training that has just finished", [](AlreadyEnded& game) { game.Train("Militia", "10"); },
     GAMECMD_CANCEL_TE_TRAIN_ARMY, static_cast<int32_t>(STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T::enum_rst::RST_NO_EVENT),
     [](AlreadyEnded& game) {
         game.Tap(kBarrack, "item00/cancel_btn");
         game.Agree();
     },
     GAMECMD_GET_TRAIN_ARMY_TE},
    {"a waiting batch that has just begun",
     [](AlreadyEnded& game) {
         game.Train("Militia", "10");
         game.Train("Militia", "10");
     },
     GAMECMD_CANCEL_ARMY_WAIT_QUEUE, -1,
     [](AlreadyEnded& game) {
         game.Tap(kBarrack, "item01/cancel_btn");
         game.Agree();
     },
     GAMECMD_GET_TRAIN_ARMY_TE},
};

TEST_P(AlreadyEnded, SaysSoAndAsksAgain) { Play(GetParam()); }

// "a building that has just finished" is named ABuildingThatHasJustFinished.
std::string NameOf(const ::testing::TestParamInfo<Race>& row) {
    std::string name;
    bool capital = true;
    for (const char letter : row.param.what) {
        if (letter == ' ') {
            capital = true;
        } else {
            name += capital ? static_cast<char>(std::toupper(letter)) : letter;
            capital = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(CallingOff, AlreadyEnded, ::testing::ValuesIn(kCallingOff), NameOf);

// What was called back, or left, as the player tapped: each says so and asks again for where the troops are.
TEST_F(Journey, CallingBackTroopsThatHaveGoneSaysSoAndAsksWhereTheyAre) {
    LogInAsVeteran();
    MarchManager& marches = MarchManager::instance();
    const struct {
        GAME_MSG command;
        int32_t code;
        std::function<void()> call_back;
        MB_TEXT message = MB_TEXT::ALREADY_ENDED;
        GAME_MSG asked_again = GAMECMD_GET_ARMY;
    } cases[] = {
        {GAMECMD_RECALL_ARMY, -1, [&] { marches.RecallMarchTroops(7); }},
        {GAMECMD_RECALL_ARMY, -3, [&] { marches.RecallMarchTroops(7); }},
        {GAMECMD_RECALL_ARMY_COLLECT, -1, [&] { marches.RecallCollectArmy(1, 1); }},
        {GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE, -21, [&] { marches.RecallCrystalCollectArmy(1, 1); }},
        {GAMECMD_RECALL_ARMY_ASSIST_DEFENDER, -20, [&] { marches.RecallAssistArmy(7, 1); }},
        {GAMECMD_CITY_OCCUPY_RECALL_ARMY, -1, [&] { marches.RecallSiegeArmy(7); }},
        {GAMECMD_GUILD_WAR_FREE_POSITION, -20, [&] { marches.RecallAllianceWarDefendToops(1, 1); }},
        // The wall's defenders, some of whom died or marched out while the player chose them.
        {GAMECMD_CONFIG_WALL, -4, [] { DefenseManager::instance().SaveDefense(); }, MB_TEXT::WALL_TROOPS_GONE},
    };
    for (const auto& row : cases) {
        const size_t asked = server().RawRequests(row.asked_again).size();
        server().RefuseNext(row.command, row.code);
        row.call_back();
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(row.message))) << static_cast<int32_t>(row.command) << " " << row.code;
        EXPECT_GT(server().RawRequests(row.asked_again).size(), asked) << static_cast<int32_t>(row.command);
        PassTime(10s);
    }
}

// A list or a timer that moved on as the player tapped: each says so and asks again for what the window shows.
TEST_F(Journey, AWindowsOldPictureIsRefusedWithWordAndRenewed) {
    LogInAsVeteran();
    const struct {
        GAME_MSG command;
        int32_t code;
        std::function<void()> act;
        MB_TEXT message;
        GAME_MSG asked_again;
    } cases[] = {
        {GAMECMD_START_COMBAT_ARENA, -4, [] { ArenaManager::instance().ChallengeTarget(7); },
         MB_TEXT::ARENA_OPPONENTS_RENEWED, GAMECMD_GET_ARENA_INFO},
        {GAMECMD_START_COMBAT_ARENA, -3, [] { ArenaManager::instance().ChallengeTarget(7); },
         MB_TEXT::ARENA_STILL_COOLING, GAMECMD_GET_ARENA_INFO},
        {GAMECMD_CANCEL_TE_MAKE_ITEM, -1, [] { WorkshopManager::instance().CancelMakeProps(7); },
         MB_TEXT::ALREADY_ENDED, GAMECMD_GET_MAKE_ITEM_QUEUE},
        {GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE, -1, [] { WorkshopManager::instance().CancelWaitMakeProps(7); },
         MB_TEXT::ALREADY_ENDED, GAMECMD_GET_MAKE_ITEM_QUEUE},
        {GAMECMD_CANCEL_TE_MAKE_EQUIPMENT, -1, [] { WorkshopManager::instance().CancelMakeEquip(7); },
         MB_TEXT::ALREADY_ENDED, GAMECMD_GET_MAKE_EQUIPMENT_QUEUE},
    };
    for (const auto& row : cases) {
        const size_t asked = server().RawRequests(row.asked_again).size();
        server().RefuseNext(row.command, row.code);
        row.act();
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(row.message))) << static_cast<int32_t>(row.command) << " " << row.code;
        EXPECT_GT(server().RawRequests(row.asked_again).size(), asked) << static_cast<int32_t>(row.command);
        PassTime(10s);
    }
}

}  // namespace
}  // namespace ostrevan::test
