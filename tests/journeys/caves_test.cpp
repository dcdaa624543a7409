/*
 * Plays the crystal caves event through the client's windows against a test realm, and checks both
 * what the windows show and what the realm and AllianceCrystalManager hold. The player's own moves
 * are taps, while other lords act straight on the realm through Storm, whose news then has to
 * reach the open windows. Tests need a login and, for most moves, an alliance before a cave can be
 * taken. Rows on the scene count from zero and cave ids from one, so item02 is cave 3 and item06
 * is cave 7.
 */
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "alliance_events/crystal/cave_wins.h"
#include "connection/loading_manager.h"
#include "realm/features/rank_events.h"
#include "realm/fights.h"
#include "records/guild_records.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kScene = PrefabName::AllianceCrystalScene;
// A cave that no alliance holds opens kGuard and a held one opens kDefenders, so the window a test
// taps in next also checks who the client thinks holds the cave.
constexpr auto kGuard = PrefabName::AllianceCaveNPCWin;
constexpr auto kDefenders = PrefabName::AllianceCaveDefenderWin;

Bytes BestArmyOf(const realm::Lord& lord) {
    const realm::Stacks stacks = realm::BestStacks(lord);
    return DataConvert::StructArrayToByte(std::span<const ArmyDeploy>(stacks));
}

class CaveJourney : public AllianceJourney {
protected:
    // Skips the client's deploy window: the realm gets the attack as if that lord had sent it.
    // Settle lets the outcome reach the player's client before the test reads a window.
    void Storm(realm::Lord& lord, uint32_t cave) {
        server().Act(lord, CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T{.nID3 = cave, .nArmyData5 = BestArmyOf(lord)});
        Settle();
    }

    // From the replay to its closed result.
    void SkipTheBattle() {
        Tap("Battle/BattleScene", "skip_btn");
        WaitFor(PrefabName::BattleLogWin);
        PassTime(5s);
        Tap(PrefabName::BattleLogWin, "close_button");
    }
};

TEST_F(CaveJourney, TakingACaveMiningItAndGoingHome) {
    LogInAsVeteran();
    JoinAlliance();
    realm::Lord& player = server().Player();
    OpenEvent("Crystal Caves");
    // Only the start is compared, because the seconds after the minutes depend on how long the
    // login took.
    EXPECT_TRUE(Text(kScene, "buff_time_label").starts_with("Garrison attack +15% for 59m"));
    EXPECT_TRUE(IsShown(kScene, "item09"));

    Tap(kScene, "item01");
    EXPECT_EQ(Text(kGuard, "production_label"), "8/10m");
    EXPECT_EQ(Text(kGuard, "Pos3/Num"), "425");
    Tap(kGuard, "attack_btn");
    DeployMaxForceAndStart();
    SkipTheBattle();
    EXPECT_EQ(Text(kScene, "item01/station_label"), "DawnWardens");

    CloseWindows();
    Tap("CityMenu", "army_btn");
    Tap(PrefabName::ArmyInfoWin, "situation_tab");
    TapBeside(PrefabName::ArmyInfoWin, "Guarding a crystal cave", "detail_btn");
    // He already has troops in cave 2, so an attack on cave 7 must be refused.
    Tap(kScene, "item06");
    Tap(kDefenders, "attack_btn");
    Acknowledge(MB_TEXT::CAN_NOT_ATTACK_OTHER_CAVE);
    Tap(kDefenders, "close_button");

    Tap(kScene, "item01");
    const uint32_t crystals = player.items.Count(ItemExcelID::CRYSTAL);
    PassTime(10min);
    // The lord who stormed the cave stands in row item04. At 8 crystals per 10 minutes, the 10
    // minutes just passed give 8.
    EXPECT_EQ(Text(kDefenders, "item04/gain_label"), "8");
    EXPECT_EQ(player.items.Count(ItemExcelID::CRYSTAL), crystals + 8);
    Tap(kDefenders, "deploy_btn");
    DeployMaxForceAndStart();
    // Placing troops again in a cave he already holds goes out as a change of deployment, not as a
    // new attack.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T>().size(), 1u);
    EXPECT_EQ(server().Ask<STC_GAMECMD_EXIT_GUILD_T>(player, CTS_GAMECMD_EXIT_GUILD_T{}).nRst1,
              STC_GAMECMD_EXIT_GUILD_T::enum_rst::RST_IN_GLOBAL_MINE);

    // Read while the garrison is still away, so that its return shows as a rise.
    const uint32_t force_at_home = player.Force();
    Tap(kDefenders, "recall_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_FALSE(IsOpen(kDefenders));
    EXPECT_FALSE(IsShown(kScene, "item01/station_label"));
    EXPECT_GT(player.Force(), force_at_home);
}

TEST_F(CaveJourney, StandingBesideAnAllyUntilDrivenOut) {
    LogInAsVeteran();
    realm::Lord& ally = server().AddLord("Brenna");
    JoinAlliance().Admit(ally);
    Storm(ally, 3);
    OpenEvent("Crystal Caves");
    Tap(kScene, "item02");
    EXPECT_FALSE(IsShown(kDefenders, "attack_btn"));

    Tap(kDefenders, "item04");
    EXPECT_EQ(Text(PrefabName::MarchDetailWin, "march_status_title"), "Defender: Brenna");
    EXPECT_TRUE(AllianceCrystalManager::instance().my_deploy_array.empty()) << "her troops are not his to place";
    Tap(PrefabName::MarchDetailWin, "close_button");

    // Only the next request is refused, so the same placement goes through when it is sent a
    // second time.
    server().RefuseNext(GAME_MSG::GAMECMD_DEFEND_GLOBAL_MINE, CAVE_DEFEND_RST::RST_IN_COMBAT);
    Tap(kDefenders, "item02/defend_btn");
    DeployMaxForceAndStart();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T>().back().nID3, 3u);
    // The placement waits to be sent again.
    DeployMaxForceAndStart();
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_EQ(Text(kDefenders, "item02/name_label"), kLordName);
    // A lord defends one place at a time: once he stands in item02, the other places no longer
    // offer the button.
    EXPECT_FALSE(IsShown(kDefenders, "item00/defend_btn"));

    realm::Lord& enemy = *server().World().FindAlliance("GoldenStags")->Chief();
    // Must come before Storm, which picks the best army from the troops the lord has at that
    // moment.
    enemy.troops = server().LordNamed("Morwenna").troops;
    Storm(enemy, 3);
    EXPECT_FALSE(IsOpen(kDefenders));
    EXPECT_EQ(Text(kScene, "item02/station_label"), "GoldenStags");
    EXPECT_EQ(AllianceCrystalManager::instance().occupy_cave_id, 0u);
}

TEST_F(CaveJourney, RefusalsExpiredTimesAndTheEventsEnd) {
    LogInAsVeteran();
    OpenEvent("Crystal Caves");
    Tap(kScene, "item00");
    Tap(kGuard, "attack_btn");
    DeployMaxForceAndStart();
    Acknowledge(MB_TEXT::ALLIANCE_CRYSTAL_NO_ALLIANCE);
    JoinAlliance("IronRavens");
    // The placement waits to be sent again.
    DeployMaxForceAndStart();
    // The limit is the alliance's, not the lord's: he has no troops in a cave, but IronRavens
    // already hold one.
    Acknowledge(MB_TEXT::CAN_NOT_ATTACK_OTHER_CAVE);
    EXPECT_FALSE(IsOpen(kGuard));
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));

    AllianceCrystalWin::OpenWindow()->InitialData();
    Settle();
    EXPECT_EQ(Texts(PrefabName::AllianceCrystalWin, "cave_grid"),
              (std::vector<std::string>{"EmberCourt", "IronRavens", "WinterWolves"}));
    EXPECT_TRUE(Sees("Caves reset in"));
    Tap(PrefabName::AllianceCrystalWin, "close_button");

    // One cave with no end time, which the client reads as already past. The 0.2 shows as +20%.
    const CaveList expired{{}, {{.nID1 = 1, .fDefBuf6 = 0.2f}}};
    const auto asked = [this] { return server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T>().size(); };
    const size_t before = asked();
    server().Push(GAME_MSG::GAMECMD_GLOBAL_MINE_GET_LIST, expired);
    Settle();
    EXPECT_EQ(Text(kScene, "buff_time_label"), "Garrison defence +20% for 0s");
    EXPECT_EQ(asked(), before);
    PassTime(2s);
    EXPECT_EQ(asked(), before + 1);
    // Three of these four answers are used up by the requests counted below, from before + 1 to
    // before + 4. One is left over.
    for (int answer = 0; answer < 4; ++answer) server().AnswerNext(GAME_MSG::GAMECMD_GLOBAL_MINE_GET_LIST, expired);
    server().Push(GAME_MSG::GAMECMD_GLOBAL_MINE_GET_LIST, expired);
    PassTime(10s);
    EXPECT_EQ(asked(), before + 4) << "it gives up on a time that stays in the past";

    // Lists asked for quietly do not cover the scene, and fill it again with the realm's caves.
    const size_t quiet = asked();
    // Two requests are needed: the first takes the leftover expired answer, and the second gets
    // the realm's own list.
    for (int list = 0; list < 2; ++list) AllianceCrystalManager::instance().GetCrystalCave(false);
    EXPECT_FALSE(LoadingManager::instance().IsShown());
    Settle();
    EXPECT_EQ(asked(), quiet + 2);
    const auto& caves = AllianceCrystalManager::instance().CrystalCaveList;
    // More caves than the single expired one proves that the realm's list has replaced it.
    ASSERT_GT(caves.size(), expired.units.size());
    const auto held = std::ranges::count_if(caves, [](const GlobalMine& cave) { return cave.nGuildID3 != 0; });
    EXPECT_EQ(Count(kScene, "station_label"), static_cast<size_t>(held));

    Tap(kScene, "item06");
    Tap(kDefenders, "item00/defend_btn");
    DeployMaxForceAndStart();
    // Taken after the troops have left for the cave, so the event's end must raise it by sending
    // them home.
    const uint32_t force_at_home = server().Player().Force();
    realm::EndEvent(server().World(), EventId::CrystalCaves);
    Settle();
    EXPECT_TRUE(Sees("This event has not started yet."));
    EXPECT_FALSE(IsOpen(kScene));
    EXPECT_GT(server().Player().Force(), force_at_home);
}

TEST_F(CaveJourney, AHeldCaveIsStormedAndTheDailyResetSendsEveryoneHome) {
    LogInAsVeteran();
    JoinAlliance();
    realm::Lord& player = server().Player();
    // Twice Morwenna's troops on top of his own, so that he can beat the lords holding cave 7.
    for (const auto& [troop, count] : server().LordNamed("Morwenna").troops) player.troops.Add(troop, 2 * count);
    player.Announce(realm::RosterChanged{});
    OpenEvent("Crystal Caves");
    // Kept before the attack, because the daily reset must give the cave back to this same
    // alliance.
    const std::string holder = Text(kScene, "item06/station_label");
    Tap(kScene, "item06");
    Tap(kDefenders, "attack_btn");
    DeployMaxForceAndStart();
    SkipTheBattle();
    EXPECT_EQ(Text(kScene, "item06/station_label"), "DawnWardens");
    EXPECT_EQ(AllianceCrystalManager::instance().occupy_cave_id, 7u);

    const uint32_t force_at_home = player.Force();
    PassTime(24h);
    EXPECT_EQ(AllianceCrystalManager::instance().occupy_cave_id, 0u);
    EXPECT_EQ(Text(kScene, "item06/station_label"), holder);
    EXPECT_GT(player.Force(), force_at_home);
}

TEST_F(CaveJourney, AStationIsListedAfterARestart) {
    // Everything in here belongs to a first session. The second never opens the event, so the army
    // window must learn of the station without the scene's help.
    EarlierVisit([&] {
        LogInAsVeteran();
        server().Act(server().Player(),
                     CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().World().FindAlliance("DawnWardens")->id});
        PassTime(10s);
        OpenEvent("Crystal Caves");
        Tap(kScene, "item01");
        Tap(kGuard, "attack_btn");
        DeployMaxForceAndStart();
        SkipTheBattle();
        EXPECT_EQ(Text(kScene, "item01/station_label"), "DawnWardens");
    });
    LogInAgain();
    Tap("CityMenu", "army_btn");
    Tap(PrefabName::ArmyInfoWin, "situation_tab");
    EXPECT_TRUE(Sees("Guarding a crystal cave"));
}

}  // namespace
}  // namespace ostrevan::test
