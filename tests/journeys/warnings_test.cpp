/*
 * Plays a scripted game server against the client's march windows and checks what the player is
 * told about attacks, sieges and reinforcements. State changes by two roads: other lords act in
 * the simulated realm through server().Act, or a ready-made list goes straight to the client with
 * server().Push. Tests then read window labels by path, and in places MarchManager's
 * Besieged_Info, SiegeMap and ReceivedAssistList. Both roads need Settle before the client is
 * read, and marches need PassTime on top, since sending an army does not bring it to the city. The
 * last test goes wider and checks how names written from the right are joined to other words in
 * many windows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "alliance_events/dark_knight/dark_knight_win.h"
#include "alliance_events/war/alliance_war_warn_win.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/scene_manager.h"
#include "foundation/texts.h"
#include "modes/buried_treasure/bt_battle_win.h"
#include "realm/core/realm.h"
#include "realm/features/rank_events.h"
#include "realm/fights.h"
#include "records/friend_records.h"
#include "records/mail_records.h"
#include "records/march_records.h"
#include "social/friends/friend_popups.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "world/march_manager.h"
#include "world/reports/assist_wins.h"
#include "world/reports/battle_log_win.h"
#include "world/reports/defense_warn_win.h"
#include "world/reports/detect_result_win.h"
#include "world/reports/siege_wins.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

// These are the root names under which Tap, Text, IsShown and IsOpen look up a widget; the second
// argument is the path below that root.
constexpr auto kHud = "MarchWarnings";
constexpr auto kAttacks = PrefabName::DefenseWarnWin;
constexpr auto kHelp = PrefabName::AssistWarnWin;
constexpr auto kHelper = PrefabName::AssistTroopDetailWin;
constexpr auto kBesieged = PrefabName::BesiegedWarnWin;
constexpr auto kAllies = PrefabName::AssistCounterSiegeWin;
constexpr auto kArmy = PrefabName::EnemyTroopWin;
constexpr auto kSiege = PrefabName::SiegeDetailWin;
constexpr auto kReport = PrefabName::BattleLogWin;

class WarningJourney : public Journey {
protected:
    // Packs a single stack, the first of the lord's best, with its number set to 100. front()
    // needs a lord who has at least one stack. The fixed number is what the first test reads back
    // as "100" in the army window.
    static Bytes FewOf(const realm::Lord& lord) {
        ArmyDeploy stack = BestStacks(lord).front();
        stack.nNum5 = 100;
        return DataConvert::StructToByte(stack);
    }

    // Sends the enemy's army to occupy the player's city but does not wait for it to arrive. After
    // this call the attack is still a march to be warned of; tests that need the siege itself
    // follow it with PassTime(5min).
    void Besiege(realm::Lord& enemy) {
        const realm::Tile city = server().Player().position;
        server().Act(enemy, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = city.x,
                                                           .nPosY4 = city.y,
                                                           .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                           .ArmyData7 = FewOf(enemy)});
        Settle();
    }

    // Adds a new lord under the given name and has him march to the player's defence. With
    // in_strength he brings all his best stacks, otherwise the single stack of 100 from FewOf.
    void Reinforce(const std::string& name, bool in_strength) {
        realm::Lord& player = server().Player();
        // The next steps go through player.alliance, so a player without one joins AldricStone's
        // first. On a second or third call he is already a member and this is skipped.
        if (!player.alliance) server().LordNamed("AldricStone").alliance->Admit(player, realm::Post::kMember);
        realm::Lord& ally = server().AddLord(name);
        player.alliance->Admit(ally, realm::Post::kMember);
        const Bytes army = in_strength ? DataConvert::StructArrayToByte(BestStacks(ally)) : FewOf(ally);
        server().Act(ally, CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T{.nObjID3 = player.id, .nArmyData5 = army});
        Settle();
    }

    // Skips the battle and then waits for the besieged window to close, which shows that the
    // client has taken in the end of the siege. Callers can check the siege state straight after
    // it.
    void WatchTheFightOut() {
        Tap(PrefabName::BattleScene, "skip_btn");
        WaitUntil([this] { return !IsOpen(kBesieged); });
    }
};

TEST_F(WarningJourney, ASiegeIsSeenComingAndBeatenBack) {
    LogInAsVeteran();
    realm::Lord& enemy = server().AddLord("Rival");
    Besiege(enemy);
    Tap(kHud, "defense_warn_icon");
    EXPECT_EQ(Text(kAttacks, "attacker_name"), "From: Rival");
    // The siege icon goes with the occupy mode that Besiege sends.
    EXPECT_EQ(Get<Sprite>(kAttacks, "warn_icon").sprite(), "siege_icon");
    Tap(kAttacks, "troops_btn");
    EXPECT_EQ(Text(kArmy, "Pos0/Num"), "100");
    Tap(kArmy, "locate_btn");
    EXPECT_FALSE(IsOpen(kAttacks));
    EXPECT_EQ(SceneManager::now_scene, SCENE_TYPE::WORLD_MAP);
    // Up to here the army was on its way; these minutes bring it to the city, and what follows
    // depends on the siege having begun.
    PassTime(5min);

    // A besieged city cannot move away.
    const realm::Tile home = server().Player().position;
    // The search starts three tiles to the side of home and moves along y until the realm reports
    // a free tile, so the refusal below cannot come from the tile being taken.
    realm::Tile elsewhere{home.x + 3, home.y};
    while (!server().World().IsFree(elsewhere)) ++elsewhere.y;
    TapTile(elsewhere);
    // Either of two buttons may be offered for the move, so the test takes the one that is shown.
    Tap(PrefabName::MoveCityWin, IsShown(PrefabName::MoveCityWin, "use_btn") ? "use_btn" : "buy_use_btn");
    TapText(PrefabName::PopConfirmWin, "OK");
    // The namespace is spelled out because the journey's own Text(root, path) hides the free
    // function that looks up a message.
    EXPECT_EQ(Text(PrefabName::PopSiegeWarnWin, "content_text"), ostrevan::Text(MB_TEXT::NOT_MIGRATE_UNDER_SIEGE));
    EXPECT_EQ(server().Player().position, home);
    Tap(PrefabName::PopSiegeWarnWin, "close_button");
    Tap(PrefabName::MoveCityWin, "close_button");

    // A refused march leads to the ways out.
    TapTile(server().LordNamed("Pip").position);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    DeployMaxForceAndStart();
    // An ordinary attack on Pip is turned down while the city is besieged, and the popup that says
    // so has a button leading to the besieged window.
    Tap(PrefabName::PopSiegeWarnWin, "counter_btn");
    EXPECT_EQ(Text(kBesieged, "name_label"), "Rival");
    EXPECT_EQ(Text(kBesieged, "coords_label"), fmt::format("[{},{}]", enemy.position.x, enemy.position.y));
    // No ally has sent troops in this test, so there is no help to offer; the reinforcement test
    // taps this same button once allies have come.
    EXPECT_FALSE(IsShown(kBesieged, "assistant_btn"));
    Tap(kBesieged, "detail_btn");
    Tap(PrefabName::MarchDetailWin, "close_button");
    Tap(kBesieged, "couter_btn");
    DeployMaxForceAndStart();
    WatchTheFightOut();
    // An EnemyID of 0 stands for no siege. The other tests here rely on the same convention.
    EXPECT_EQ(MarchManager::instance().Besieged_Info.EnemyID, 0u);
}

// The map, once loaded, learns of the player's own siege from the realm's word on it, not from a reload.
TEST_F(WarningJourney, TheCitysOwnTileBurnsOnlyWhileItIsBesieged) {
    LogInAsVeteran();
    const realm::Tile home = server().Player().position;
    // Opens the home tile's window, reads the flames and closes the window again, so that the next
    // call starts from the map and opens it afresh.
    const auto burning = [&] {
        TapTile(home);
        const bool shown = IsShown(PrefabName::WorldPlayerInfoWin, "flames");
        Tap(PrefabName::WorldPlayerInfoWin, "close_button");
        return shown;
    };
    // This look has to come before the siege, because it also leaves the map loaded; the second
    // look then shows whether a loaded map takes in the change.
    EXPECT_FALSE(burning());
    Besiege(server().AddLord("Rival"));
    PassTime(5min);
    EXPECT_NE(MarchManager::instance().Besieged_Info.EnemyID, 0u);
    EXPECT_TRUE(burning());
}

// A counter-siege goes for whoever besieges the city at the time, wherever the report says that the fight was.
TEST_F(WarningJourney, AnOldCounterSiegeReportAttacksOnlyWhileTheCityIsBesieged) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& enemy = server().AddLord("Rival");
    // The fight is computed directly, without any march or siege, so the report exists while the
    // city is at peace. The attack button therefore has to follow the present siege and not the
    // report.
    const realm::Battle battle = realm::Fight(server().World(), COMBAT_TYPE::combat_type_counter,
                                              ArmyOf(player, BestStacks(player)), ArmyOf(enemy, BestStacks(enemy)));
    const MailUnit report{.szTitle12 = "The siege is broken", .szExtData16 = battle.Log()};
    // Opens the report from a mail built in the test, so the same old report can be shown again at
    // different stages of the siege.
    const auto open_report = [&] {
        BattleLogWin::OpenWindow()->InitialByMail(report);
        Settle();
    };
    // An open report follows a siege that starts or ends.
    open_report();
    EXPECT_FALSE(IsEnabled(kReport, "attack_btn"));
    // The report window stays open through this siege and its recall, and the button has to change
    // under it: off, then on, then off again.
    Besiege(enemy);
    PassTime(5min);
    ASSERT_NE(MarchManager::instance().Besieged_Info.EnemyID, 0u);
    EXPECT_TRUE(IsEnabled(kReport, "attack_btn"));
    // The besieger names the city he leaves by its lord's id, hence player.id in a request made by
    // the enemy.
    server().Act(enemy, CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = player.id});
    PassTime(5s);
    ASSERT_EQ(MarchManager::instance().Besieged_Info.EnemyID, 0u);
    EXPECT_FALSE(IsEnabled(kReport, "attack_btn"));
    Tap(kReport, "close_button");

    // The recall ended the first siege, so a second one is needed for the two attempts below.
    Besiege(enemy);
    PassTime(5min);
    ASSERT_NE(MarchManager::instance().Besieged_Info.EnemyID, 0u);
    // As when the siege ends while the troops are chosen.
    server().RefuseNext(GAMECMD_START_COMBAT_COUNTER, STC_GAMECMD_START_COMBAT_COUNTER_T::enum_rst::RST_OBJ_NOT_EXIST);
    open_report();
    Tap(kReport, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_TRUE(Sees("Nobody besieges your city any more."));
    Tap(PrefabName::PopWarnWin, "Button");

    // The refusal was for one request and left the siege in the realm standing, so the same report
    // can be used again, and this time the fight takes place.
    open_report();
    Tap(kReport, "attack_btn");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    // Two requests are the refused one and the one that was fought.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_COUNTER_T>().size(), 2u);
    EXPECT_EQ(MarchManager::instance().Besieged_Info.EnemyID, 0u);
}

// Follows three helpers from the road to the city, then onto the wall and off it, and at last into
// a counter-siege. Cedar alone comes in strength, as he is the one chosen to fight the besieger.
TEST_F(WarningJourney, ReinforcementsArriveTakeTheWallAndBreakASiege) {
    LogInAsVeteran();
    Reinforce("Ash", false);
    Reinforce("Birch", false);
    Reinforce("Cedar", true);
    Tap(kHud, "assist_warn_icon");
    EXPECT_TRUE(IsShown(kHelp, "item00/time_label"));
    Picture("March/AssistWarnWin-marching");
    // While the ally is marching this button opens his army; after the five minutes below the same
    // button opens the helper window with its accept and cancel choices.
    Tap(kHelp, "item00/operate_btn");
    Tap(kArmy, "close_button");
    PassTime(5min);

    Tap(kHelp, "item00/operate_btn");
    Tap(kHelper, "accept_btn");
    EXPECT_TRUE(IsShown(kHelp, "item00/defender_icon"));
    Tap(kHelp, "item00/operate_btn");
    // Once he holds the wall, he can no longer be accepted but can be cancelled, which takes the
    // defender icon away again.
    EXPECT_FALSE(IsShown(kHelper, "accept_btn"));
    Tap(kHelper, "cancel_btn");
    EXPECT_FALSE(IsShown(kHelp, "item00/defender_icon"));
    Tap(kHelp, "close_button");

    Besiege(server().AddLord("Rival"));
    PassTime(5min);
    Tap(kHud, "siege_warn_icon");
    Tap(kBesieged, "assistant_btn");
    // Finds a helper's row by name, since the order of the list is not assumed. The row number is
    // his index in ReceivedAssistList in two digits: the third helper gives "item02/". A name that
    // is not in the list would give the row after the last.
    const auto row_of = [](std::string_view name) {
        const auto& helpers = MarchManager::instance().ReceivedAssistList;
        const auto found = std::ranges::find_if(helpers, [&](const auto& each) { return each.szName4 == name; });
        return fmt::format("item{:02}/", found - helpers.begin());
    };
    Tap(kAllies, row_of("Ash") + "operate_btn");
    Tap(kHelper, "return_btn");
    // Ash was sent home just above, so two of the three helpers can still be chosen.
    EXPECT_EQ(Count(kAllies, "select_check"), 2u);
    Tap(kAllies, row_of("Birch") + "select_check");
    // Checking Cedar after Birch has to replace the choice and not add to it: the request carries
    // one helper's id, and it must be Cedar's.
    Tap(kAllies, row_of("Cedar") + "select_check");
    Tap(kAllies, "counter_btn");
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_COUNTER_T>().at(0).nAssistID4, server().LordNamed("Cedar").id);
    WatchTheFightOut();
    EXPECT_FALSE(IsOpen(kAllies));
}

TEST_F(WarningJourney, ARowWhoseTimeIsUpAsksAgainAtMostOnceASecond) {
    LogInAsVeteran();
    // Both lists leave their march times unset, so their rows have run out from the start and want
    // a new list at once.
    const IncomingMarchList attacks{.units = {{.nEventID1 = 1, .szName11 = "Rival"}}};
    const ReceivedAssistReply help{.units = {{.szName4 = "Ash", .nStatus10 = 1, .nType11 = ASSIST_TYPE::kRescue}}};
    // Measures how many requests a window makes in five seconds while the answers keep its row run
    // out. The ready answers are queued first, the list is pushed so that the client has it, and
    // the count is taken before the window opens, so earlier requests are left out.
    const auto requests_in_five_seconds = [this](GAME_MSG command, const auto& list, auto open) {
        constexpr int kMoreThanEnough = 50;
        for (int i = 0; i < kMoreThanEnough; ++i) server().AnswerNext(command, list);
        server().Push(command, list);
        Settle();
        const size_t before = server().RawRequests(command).size();
        open();
        PassTime(5s);
        return server().RawRequests(command).size() - before;
    };
    // The elements of a braced list are evaluated from left to right, so the assist window is
    // opened last and can still be read after the loop.
    for (const size_t requests :
         {requests_in_five_seconds(GAMECMD_GET_DEFEND_MARCH_STATUS, attacks, DefenseWarnWin::OpenWindow),
          requests_in_five_seconds(GAMECMD_GET_RECEIVED_ASSIST_DEFENDER, help, AssistWarnWin::OpenWindow)}) {
        // Asking once a second makes about five requests in five seconds. At least 2 proves that
        // the row asks again after the first answer, and at most 7 leaves some room for timing
        // while still failing a window that asks on every frame.
        EXPECT_GE(requests, 2u);
        EXPECT_LE(requests, 7u);
    }
    // A rescue gets a label of its own and no defender icon, even with a status of 1.
    EXPECT_EQ(Text(kHelp, "rescue_label"), "Rescue");
    EXPECT_FALSE(IsShown(kHelp, "defender_icon"));
}

// Marches of the player's own alliance, or under his own name, are no attacks to be warned of.
TEST_F(WarningJourney, OnlyRivalsMarchesAreWarnedOf) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    server().LordNamed("AldricStone").alliance->Admit(player, realm::Post::kMember);
    // Admitting the player changes the realm's side alone; the client learns his alliance from
    // this pushed record and compares marches with it.
    player.PushRecord();
    Settle();
    const uint64_t alliance = CommonData::player_online_info.AllianceID;
    // With an alliance of 0 the ally's march would look like the outlaw's, and the cases below
    // would prove nothing, so the test stops here.
    ASSERT_NE(alliance, 0u);
    const auto march = [](uint64_t id, std::string_view name, uint64_t alliance) {
        DefendMarchStatus march{.nEventID1 = id,
                                .nCombatType2 = COMBAT_TYPE::combat_type_pvp,
                                .nMarchTime4 = 60,
                                .nTotalTime5 = 60,
                                .nGuildID14 = alliance};
        march.szName11 = name;
        return march;
    };
    // One march for each case: an ally's, the player's own, a rival alliance's, and one without an
    // alliance. The second and fourth both carry alliance 0, so the name alone sets them apart,
    // and 0 must not count as a shared alliance.
    server().Push(GAMECMD_GET_DEFEND_MARCH_STATUS,
                  IncomingMarchList{.units = {march(1, "Brenna", alliance), march(2, kLordName, 0),
                                              march(3, "Rival", alliance + 1), march(4, "Outlaw", 0)}});
    Settle();
    DefenseWarnWin::OpenWindow();
    Settle();
    ASSERT_EQ(Count(kAttacks, "attacker_name"), 2);
    // The order of the rows is no part of the rule, so the names are compared in any order.
    EXPECT_THAT((std::vector{Text(kAttacks, "item00/attacker_name"), Text(kAttacks, "item01/attacker_name")}),
                testing::UnorderedElementsAre("From: Rival", "From: Outlaw"));
}

TEST_F(WarningJourney, AnAttacksRowCountsDownToAMarchTimeOfNothingAndThenAsksAgain) {
    LogInAsVeteran();
    const auto coming_in = [](uint32_t seconds) {
        return IncomingMarchList{.units = {{.nEventID1 = 1,
                                            .nCombatType2 = COMBAT_TYPE::combat_type_pvp,
                                            .nMarchTime4 = seconds,
                                            .nTotalTime5 = 60,
                                            .szName11 = "Rival"}}};
    };
    server().Push(GAMECMD_GET_DEFEND_MARCH_STATUS, coming_in(3));
    Settle();
    const size_t asked = server().RawRequests(GAMECMD_GET_DEFEND_MARCH_STATUS).size();
    // The request made when the time runs out gets no answer, which holds the row in its waiting
    // state long enough to be checked below.
    server().IgnoreNext(GAMECMD_GET_DEFEND_MARCH_STATUS);
    DefenseWarnWin::OpenWindow();
    std::vector<std::string> shown;
    // The condition also does the recording: it notes the label whenever it differs from the last
    // one noted, then ends once a new request has gone out. Reading before counting matters,
    // because the final empty text would otherwise be missed. The empty() test guards back() on
    // the first pass.
    WaitUntil(
        [&] {
            if (const std::string now = Text(kAttacks, "time_label"); shown.empty() || shown.back() != now) {
                shown.push_back(now);
            }
            return server().RawRequests(GAMECMD_GET_DEFEND_MARCH_STATUS).size() > asked;
        },
        10s);
    // Of the 3 seconds pushed, 2 are left when the label is first read. At nought the label keeps
    // its words with no time after them, and then goes blank.
    EXPECT_THAT(shown, testing::ElementsAre("March time: 2s", "March time: 1s", "March time: ", ""));
    Settle();
    EXPECT_EQ(Text(kAttacks, "time_label"), "") << "while the list is asked for again";

    // A march that has come already, as a busy realm may list it.
    for (int i = 0; i < 3; ++i) server().AnswerNext(GAMECMD_GET_DEFEND_MARCH_STATUS, coming_in(0));
    // A march that starts at 0 goes straight to the blank label, without the bare "March time: "
    // first. Its row asks again too, so several equal answers were queued above.
    server().Push(GAMECMD_GET_DEFEND_MARCH_STATUS, coming_in(0));
    Settle();
    EXPECT_EQ(Text(kAttacks, "time_label"), "");
}

TEST_F(WarningJourney, TheBesiegerSeesHisPlunderAndCallsTheSiegeOff) {
    LogInAsVeteran();
    const realm::Lord& victim = server().LordNamed("Pip");
    TapTile(victim.position);
    Tap(PrefabName::WorldPlayerInfoWin, "besiege_btn");
    EXPECT_EQ(Text(PrefabName::SoldierDeployWin, "march_btn"), "Besiege");
    DeployMaxForceAndStart();
    MarchManager& marches = MarchManager::instance();
    // The siege exists for the client once the map has an entry, and plunder is counted from then
    // on, so the half hour is passed after this wait.
    WaitUntil([&] { return !marches.SiegeMap.empty(); });
    PassTime(30min);
    // siege_data is shared by the window class and has to be set before the army is asked for.
    // Running look again takes a fresh copy of the map's state into the window; at() throws if
    // there is no siege of the victim.
    const auto look = [&] {
        SiegeDetailWin::siege_data = marches.SiegeMap.at(victim.id);
        marches.ReqSiegeArmyInfo(victim.id, true);
        Settle();
    };

    look();
    EXPECT_TRUE(Sees("Plundering 600 of each resource per hour"));
    // At 600 an hour, the 30 minutes passed above give 300.
    EXPECT_EQ(Text(kSiege, "gold_label"), "300");
    Picture("March/SiegeDetailWin-plunder");
    // A time unit of 0 leaves no rate to reckon with, and the window has to show 0 for it.
    marches.siege_time_unit = 0;
    look();
    EXPECT_EQ(Text(kSiege, "gold_label"), "0");

    Tap(kSiege, "recall_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_TRUE(marches.SiegeMap.empty());
    EXPECT_FALSE(IsOpen(kSiege));
}

// A name that begins from the right, a lord's or his alliance's, reads as it does alone and leaves the words the game
// sets around it (a level, an alliance, a place, a strength, a title) reading as they do, in every window that joins
// them.
TEST_F(WarningJourney, ANameFromTheRightStandsBeforeTheWordsAfterIt) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& lord = server().AddLord("مراد7️⃣Lord");
    realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
    wardens.name = "صقور7️⃣Sky";
    wardens.Admit(player);
    wardens.Admit(lord);
    // The expected texts are put together from parts drawn separately. If a name disturbed the
    // words beside it, the joined line in the window would differ from these parts.
    const std::string name = AsDrawn(lord.name);
    // Carries its own leading space for lines where it follows a name; the castle titles, which
    // have no space there, drop it with substr(1).
    const std::string alliance = " (" + AsDrawn(wardens.name) + ")";
    const std::string at = CoordinatesText(lord.position.x, lord.position.y);
    // Takes one line of a label, counted from 0, and draws it by itself. For index 1 it starts
    // just after the first line break. The last line has no break, and substr then stops at the
    // end of the text. An index past the last line wraps round to the first, as npos + 1 is 0.
    const auto line = [this](std::string_view root, std::string_view path, size_t index = 0) {
        const std::string text = Text(root, path);
        size_t begin = 0;
        for (size_t i = 0; i < index; ++i) begin = text.find('\n', begin) + 1;
        return AsDrawn(std::string_view(text).substr(begin, text.find('\n', begin) - begin));
    };
    const realm::Battle battle = realm::Fight(server().World(), COMBAT_TYPE::combat_type_pvp,
                                              ArmyOf(lord, BestStacks(lord)), ArmyOf(player, BestStacks(player)));
    // The expected texts are worked out when the table is built, but the read functions run later,
    // in order, in the loop at the end. Later rows may therefore use what earlier ones did to the
    // realm, and the order of the rows matters.
    const struct {
        const char* window;
        std::function<std::string()> read;
        std::string expected;
    } rows[] = {
        {"friend card",
         [&] {
             FriendMemberWin::OpenWindow()->InitialData({.szName3 = lord.name, .nLevel4 = 7});
             Settle();
             return line(PrefabName::FriendMemberWin, "char_name_label");
         },
         name + " (Lv7)"},
        {"battle report",
         [&] {
             BattleLogWin::OpenWindow()->InitialByMail({.szTitle12 = "Attacked", .szExtData16 = battle.Log()});
             Settle();
             return line(kReport, "attacker/who_label");
         },
         ostrevan::Text(MB_TEXT::ATTACK_TITLE) + " " + name + alliance + " " + at},
        {"scout report",
         [&] {
             // The title label has two lines here, the place scouted and then who holds it. Both
             // are read and joined with "|" so that one row checks them together.
             DetectResultWin::OpenWindow()->InitialPlayerData({.nPosX3 = 5,
                                                               .nPosY4 = 6,
                                                               .szName7 = lord.name,
                                                               .szGuildName10 = wardens.name,
                                                               .bAssistDefender17 = CityHolder::kBesieger,
                                                               .szObjName19 = lord.name},
                                                              {});
             Settle();
             return line(PrefabName::DetectResultWin, "result_title") + "|" +
                    line(PrefabName::DetectResultWin, "result_title", 1);
         },
         name + " [5,6]|Besieger: " + name + alliance},
        {"march place",
         [&] {
             server().Push(GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY,
                           SiegeList{{.nProduceTimeUnit2 = 0}, {{9, lord.name, 5, 6, 800, 50, 50, 50, 50, 60, 120}}});
             Settle();
             Tap("CityMenu", "army_btn");
             Tap(PrefabName::ArmyInfoWin, "situation_tab");
             return line(PrefabName::ArmyInfoWin, "target_label");
         },
         name + " [5,6]"},
        {"alliance castle",
         [&] {
             AllianceCastleWin::OpenWindow()->InitialData({.szName3 = wardens.name, .nPosX4 = 5, .nPosY5 = 6});
             Settle();
             return line(PrefabName::AllianceCastleWin, "window_title");
         },
         "Alliance Castle" + alliance.substr(1)},
        {"besieged alliance castle",
         [&] {
             AllianceCastleSiegeWin::OpenWindow()->InitialData(
                 {{.szName3 = wardens.name, .nPosX4 = 5, .nPosY5 = 6}, {}});
             Settle();
             return line(PrefabName::AllianceCastleSiegeWin, "window_title");
         },
         "Alliance Castle" + alliance.substr(1)},
        {"crystal cave's defender",
         [&] {
             // Hands the client's reply handler a finished answer, so no crystal cave has to be
             // set up in the realm.
             AllianceCrystalManager::instance().GetDefenderDeployRst({{.nCharID4 = lord.id, .szName7 = lord.name}, {}});
             Settle();
             return line(PrefabName::MarchDetailWin, "march_status_title");
         },
         ostrevan::Text(MB_TEXT::DEFENDER_TITLE) + " " + name},
        {"assisting ally",
         [&] {
             // This goes through the realm as a real march, which is why the lord and the player
             // were admitted to the same alliance at the start.
             server().Act(lord,
                          CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T{.nObjID3 = player.id, .nArmyData5 = FewOf(lord)});
             Settle();
             Tap(kHud, "assist_warn_icon");
             return line(kHelp, "item00/assistant_name");
         },
         name + " " + at},
        {"treasure hunter's army",
         [&] {
             BTArmyInfoWin::OpenWindow()->InitialData(lord.name, lord.id, 500, {});
             Settle();
             return line(PrefabName::BTArmyInfoWin, "name_label");
         },
         name + "(500)"},
        {"defence warning",
         [&] {
             // The city under siege is named after its lord, here the player under a name from the right.
             player.name = "נועה7️⃣Sky";
             // The player is renamed before the march is sent, so that the warning carries the new
             // name. The expected text spells that name out, because player.name still held the
             // old one when the table was built.
             Besiege(server().AddLord("Rival"));
             Tap(kHud, "defense_warn_icon");
             return line(kAttacks, "target_name");
         },
         AsDrawn("נועה7️⃣Sky") + "  " + CoordinatesText(player.position.x, player.position.y)},
        {"mail from him",
         [&] {
             // The recipient is found by the name the player has when this row runs, which is the
             // one given to him in the row before.
             server().Act(lord, CTS_GAMECMD_ADD_MAIL_BY_NAME_T{
                                    .szToCharName4 = player.name, .szTitle6 = "Gate", .szText8 = "At dawn."});
             Settle();
             Tap("CityMenu", "mail_btn");
             Tap(PrefabName::MessageWin, "personal_msg_tab");
             Tap(PrefabName::MessageWin, "item00");
             Picture("Message/MessageWin-an-alliance-from-the-right");
             return line(PrefabName::MessageWin, "from_label");
         },
         "From: " + name + "(" + AsDrawn(wardens.name) + ")"},
        {"alliance war warning",
         [&] {
             // A castle's name comes from the tables, which may be written from the right.
             const GuildWarDefendMarchStatus march{{.nEventID1 = 1,
                                                    .nMarchTime4 = 60,
                                                    .nTotalTime5 = 60,
                                                    .nCombatPosX8 = 5,
                                                    .nCombatPosY9 = 6,
                                                    .szName11 = "Rival",
                                                    .szDstName13 = "القلعة الرئيسية"}};
             server().Push(GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS, WarMarchList{.units = {march}});
             Settle();
             AllianceWarWarnWin::OpenWindow();
             Settle();
             Picture("AllianceWar/AllianceWarWarnWin-a-castle-from-the-right");
             return line(PrefabName::AllianceWarWarnWin, "item00/target_name");
         },
         AsDrawn("القلعة الرئيسية") + "  [5,6]"},
        {"event's winners",
         [&] {
             // The highest castle wins, and its lord's name comes first.
             server().LordNamed("Morwenna").name = "نور3️⃣Oak";
             // The event is ended after the rename, so that its list of winners is made with the
             // new name.
             realm::EndEvent(server().World(), EventId::Achievement);
             OpenEvent("Master Builders");
             const std::string winners = line(PrefabName::AchievementWin, "winner_label");
             // Keeps the first winner and the comma after him, since the comma is what a name from
             // the right could displace. Without a comma, npos + 1 is 0 and the empty result fails
             // the row.
             return winners.substr(0, winners.find(',') + 1);
         },
         AsDrawn("نور3️⃣Oak") + ","},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.read(), row.expected) << row.window;
        // Windows are closed after each row so that the next one does not read or tap through what
        // this one left open.
        CloseWindows();
    }
}

}  // namespace
}  // namespace ostrevan::test
