/*
 * Plays the alliance war through its windows, from the battlefield's grid of areas down to a
 * single castle, its posts, the marches against it and the ranks at the end. A fixture looks
 * castles up on the realm, sends other lords' marches as their own requests and lets time pass
 * until the marches have arrived; a castle's new holder can be checked only after that. Where the
 * realm would not give the needed state by itself, replies are scripted with AnswerNext,
 * RefuseNext or Push, and they have to be set before the tap that asks for them.
 */
#include "alliance_events/war/alliance_war_manager.h"
#include "alliance_events/war/alliance_war_warn_win.h"
#include "foundation/scene_manager.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "records/guild_records.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;
using testing::ElementsAre;

constexpr auto kField = PrefabName::AllianceWarBattlefield;
constexpr auto kArea = PrefabName::AllianceWarAreaWin;
// Tapping a castle opens this window while the castle's own garrison holds it, and kDefence once
// lords stand in it, so the journeys tell who holds a castle by which of the two is open.
constexpr auto kGarrison = PrefabName::AllianceWarCastleNpcWin;
constexpr auto kDefence = PrefabName::AllianceWarDefendWin;
constexpr auto kQuests = PrefabName::AllianceWarQuestWin;
constexpr auto kRanks = PrefabName::AllianceWarRankWin;
constexpr auto kWarnings = PrefabName::AllianceWarWarnWin;

class WarJourney : public AllianceJourney {
protected:
    // Asks in the player's name, so he has to be logged in first. Castle 0 is the area's main
    // castle, and at() throws if the area has no castle with the given number.
    realm::Tile CastleOf(uint32_t row, uint32_t column, size_t castle = 0) {
        const CTS_GAMECMD_GUILD_WAR_GET_AREA_T request{.nRow3 = row, .nCol4 = column};
        const GuildWarCity city = server().Ask<WarCastleList>(server().Player(), request).units.at(castle);
        return {city.nPosX1, city.nPosY2};
    }

    // With troops enough for any castle here, or with hardly any.
    void SendAgainst(realm::Lord& lord, realm::Tile castle, bool in_strength = true) {
        realm::Stacks army = BestStacks(lord);
        // A single soldier of the lord's first kind of troop: enough for a march that raises a
        // warning, too few to take a castle.
        if (!in_strength) army = {{0, 0, army[0].nExcelID3, army[0].nLevel4, 1}};
        const CTS_GAMECMD_START_COMBAT_GUILD_WAR_T order{
            .nPosX3 = castle.x, .nPosY4 = castle.y, .nArmyData7 = DataConvert::StructArrayToByte(army)};
        // A march refused at the start fails here, where the reason can be seen, and not later in
        // a window that shows the wrong holder.
        EXPECT_EQ(server().Ask<MarchStartReply>(lord, order).nRst1, START_MARCH_RST::RST_OK);
        Settle();
    }

    // The alliance has to exist in the realm under this name, because the result of the search is
    // used as it is. The new lord joins at once, without applying.
    realm::Lord& LordOf(std::string_view alliance, std::string name) {
        realm::Lord& lord = server().AddLord(std::move(name));
        server().World().FindAlliance(alliance)->Admit(lord);
        return lord;
    }

    // Waits for the slowest march in the whole realm, whoever sent it, and five seconds more: with
    // 40 and 95 seconds left it passes 100. With no march under way it passes just the five.
    // Marches that set out during the wait are not counted.
    void AwaitArrivals() {
        realm::Realm& world = server().World();
        uint32_t longest = 0;
        for (const auto* march : Marches(world, [](const realm::March&) { return true; })) {
            longest = std::max(longest, world.Left(march->id));
        }
        PassTime(Seconds(longest + 5));
    }

    void Agree() { Tap(PrefabName::PopConfirmWin, "Button1"); }
    template <class Request>
    size_t Sent() {
        return server().Requests<Request>().size();
    }
};

TEST_F(WarJourney, ACastleIsTakenHeldAndGivenUp) {
    LogInAsVeteran();
    JoinAlliance();
    OpenEvent("Alliance War");
    // The window has room for five areas in a row, while the names count the areas that exist.
    // AreaItem7 is row 1, column 2, and in a grid of four that is 1 * 4 + 2 + 1 = 7. AreaItem4
    // would be a fifth column and stays hidden.
    EXPECT_EQ(Text(kField, "AreaItem7/areaname_label"), "#7");
    EXPECT_EQ(Find(kField, "AreaItem7/star_obj").children().size(), 4u);
    EXPECT_FALSE(IsShown(kField, "AreaItem4"));

    const auto place = [this] { return Find(kField, "bg_obj").position.xy(); };
    const Vec2 start = place();
    Drag(kField, "AreaItem6", {0, 30});
    EXPECT_EQ(place().x, start.x);
    EXPECT_NEAR(place().y, start.y + 30, 1);
    EXPECT_FALSE(IsOpen(kArea));
    // Without a bound this would leave the map 60 beyond its start. It stops at the start instead,
    // which is the map's edge on that side.
    Drag(kField, "AreaItem6", {0, -90});
    EXPECT_EQ(place(), start);

    const realm::Tile keep = CastleOf(0, 0);
    Tap(kField, "AreaItem0");
    EXPECT_EQ(Text(kArea, "area_label"), "Area#1");
    EXPECT_EQ(Text(kArea, "item01/produce_label"), "1 per minute");
    Tap(kArea, "item00/locate_btn");
    // Showing the castle on the map has to clear away both the battlefield and the event window
    // from which it was opened.
    EXPECT_FALSE(IsOpen(kField) || IsOpen(PrefabName::EventWin));
    TapTile(keep);
    EXPECT_EQ(Text(kGarrison, "city_label"), "Main Castle (#1)");
    Tap(kGarrison, "attack_btn");
    DeployMaxForceAndStart();
    AwaitArrivals();

    TapTile(keep);
    // Newly arrived troops stand at the last post, item04. Defending at item00 moves them there.
    EXPECT_EQ(Text(kDefence, "item04/name_label"), kLordName);
    Tap(kDefence, "item00/defend_btn");
    Agree();
    EXPECT_EQ(Text(kDefence, "item00/name_label"), kLordName);
    const int earned = std::stoi(Text(kDefence, "item00/gain_label"));
    PassTime(60s);
    // A minute at this post brings exactly four, which can be checked to the unit because the test
    // itself moves the clock.
    EXPECT_EQ(std::stoi(Text(kDefence, "item00/gain_label")), earned + 4);
    Tap(kDefence, "item00");
    EXPECT_TRUE(IsShown(PrefabName::MarchDetailWin, "locate_btn"));
    Tap(PrefabName::MarchDetailWin, "close_button");

    // A refresh that fails does not swallow the next tap.
    server().RefuseNext(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, GUILD_WAR_RST::RST_ACTIVITY_CLOSED);
    Tap(kDefence, "item01/defend_btn");
    Agree();
    CloseWindows();
    TapTile(keep);
    Tap(kDefence, "recall_obj");
    Agree();
    EXPECT_FALSE(IsOpen(kDefence));
    AwaitArrivals();
    TapTile(keep);
    // Once the only defender has been recalled, the castle falls back to its own garrison, and the
    // tap opens the other window.
    EXPECT_TRUE(IsOpen(kGarrison));
}

TEST_F(WarJourney, AnAllianceWinsAQuestAndIsAttacked) {
    LogInAsVeteran();
    JoinAlliance();
    realm::Lord& ally = LordOf("DawnWardens", "Brannoc");
    // Together with the ally's march these take the main castles of three areas, (0, 0), (1, 0)
    // and (0, 3), as many as the first quest asks for.
    for (uint32_t row : {0u, 1u}) SendAgainst(LordOf("DawnWardens", row ? "Isolde" : "Tamsin"), CastleOf(row, 0));
    SendAgainst(ally, CastleOf(0, 3));  // a seeded alliance's
    AwaitArrivals();
    // A lord whose troops stand in a war castle may not leave his alliance, so the exit is refused
    // with a reason of its own.
    EXPECT_EQ(server().Ask<STC_GAMECMD_EXIT_GUILD_T>(ally, CTS_GAMECMD_EXIT_GUILD_T{}).nRst1,
              STC_GAMECMD_EXIT_GUILD_T::enum_rst::RST_IN_GUILDWAR);
    // The area's second castle opens with the defence window, as its main castle belongs to the
    // player's alliance. Troops are sent to a free post and not as an attack.
    TapTile(CastleOf(0, 0, 1));
    Tap(kDefence, "item02/defend_btn");
    DeployMaxForceAndStart();
    EXPECT_FALSE(IsOpen(kDefence));
    AwaitArrivals();

    SceneManager::instance().BackToMainCity();
    OpenEvent("Alliance War");
    EXPECT_EQ(Text(kField, "AreaItem3/alliancename_label"), "DawnWardens");
    // AreaItem0 is (0, 0), where the player's own troops stand. AreaItem5 is (1, 0), held by the
    // alliance without him: it counts for the quest but does not get the occupied mark.
    EXPECT_TRUE(IsShown(kField, "AreaItem0/occupy_icon") && IsShown(kField, "AreaItem5/quest_icon"));
    EXPECT_FALSE(IsShown(kField, "AreaItem5/occupy_icon") || IsShown(kField, "AreaItem1/quest_icon"));
    const int medals = std::stoi(Text(kField, "medal_label"));
    EXPECT_GE(medals, 150);
    // The second castle yields one a minute, so 65 seconds are enough to see the count rise once
    // without the window being opened again.
    WaitUntil([&] { return std::stoi(Text(kField, "medal_label")) == medals + 1; }, 65s);
    Tap(kField, "quest_btn");
    EXPECT_THAT(Texts(kQuests, "item00"), ElementsAre("Hold three 1-star areas", "150", "3/3"));
    EXPECT_EQ(Text(kQuests, "item01/status_label"), "0/2");
    Tap(kQuests, "close_button");
    Tap(kField, "help_btn");
    Tap(PrefabName::AllianceWarHelpWin, "close_button");

    realm::Lord& enemy = LordOf("IronRavens", "Mordec");
    // Weak marches, so that the warnings have something to show and the castles stay with their
    // holders. The one against the player's own area is sent second, yet is expected in the first
    // row.
    SendAgainst(enemy, CastleOf(1, 0), false);
    SendAgainst(enemy, CastleOf(0, 0), false);
    Tap(kField, "alliancewar_warn_icon");
    EXPECT_TRUE(IsShown(kWarnings, "item00/occupy_icon"));
    EXPECT_EQ(Text(kWarnings, "item01/attacker_name"), "From: Mordec");
    Tap(kWarnings, "item00/troops_btn");
    Tap(PrefabName::EnemyTroopWin, "close_button");
    Tap(kWarnings, "item00/locate_btn");
    EXPECT_FALSE(IsOpen(kField) || IsOpen(PrefabName::EventWin));
    EXPECT_TRUE(IsShown("MarchWarnings", "alliancewar_warn_icon"));
    AwaitArrivals();
    EXPECT_FALSE(IsShown("MarchWarnings", "alliancewar_warn_icon"));
}

// A march that the server keeps naming as arrived gives up asking after three tries, and the others still ask at
// their own arrival.
TEST_F(WarJourney, EachWarningRowAsksAgainAtItsOwnArrival) {
    LogInAsVeteran();
    JoinAlliance();
    // The first march has no time left, as its fields start at nought, and the second arrives when
    // the caller says.
    const auto marches = [](uint32_t second_arrives_in) {
        GuildWarDefendMarchStatus arrived{};
        arrived.nEventID1 = 1;
        arrived.nTotalTime5 = 60;
        arrived.szName11 = "Mordec";
        GuildWarDefendMarchStatus coming = arrived;
        coming.nEventID1 = 2;
        coming.nMarchTime4 = second_arrives_in;
        return WarMarchList{.units = {arrived, coming}};
    };
    // These replies go to the three tries, one second apart. They still name the first march as
    // arrived and bring the second down to 19, 18 and 17 seconds, in step with the clock.
    for (uint32_t second = 1; second <= 3; ++second) {
        server().AnswerNext(GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS, marches(20 - second));
    }
    server().Push(GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS, marches(20));
    Settle();
    const auto asked = [this] { return server().RawRequests(GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS).size(); };
    // Counted before the window opens, so the three requests expected below would be exceeded if
    // opening it sent one of its own.
    const size_t before = asked();
    AllianceWarWarnWin::OpenWindow();
    PassTime(10s);
    EXPECT_EQ(asked(), before + 3) << "the march that has arrived, three times";
    EXPECT_EQ(Count(kWarnings, "attacker_name"), 2);
    // Ten and fifteen seconds make 25, past the second march's arrival at 20. It has to ask in its
    // own right although the first row has given up.
    PassTime(15s);
    EXPECT_EQ(asked(), before + 4) << "and the other at its arrival";
}

TEST_F(WarJourney, AtTheWarsEndItsRanksShowOnce) {
    LogInAsVeteran();
    OpenEvent("Alliance War");
    Tap(kField, "rank_btn");
    Tap(kRanks, "personal_tab");
    EXPECT_EQ(Text(kRanks, "my_rank/score_label"), "0");
    Tap(kRanks, "close_button");

    realm::Lord& holder = LordOf("DawnWardens", "Brannoc");
    SendAgainst(holder, CastleOf(0, 0));
    AwaitArrivals();
    // The battlefield was left open during the march, so the new holder's name has to appear
    // without the player doing anything.
    EXPECT_EQ(Text(kField, "AreaItem0/alliancename_label"), "DawnWardens");

    EndEvent(server().World(), EventId::AllianceWar);
    PassTime(2h);
    EXPECT_FALSE(IsOpen(kField));
    // Troops stationed in a castle are still a march to the realm. The war's end must send them
    // home, and two hours are enough for the way.
    EXPECT_FALSE(FindMarch(server().World(), [&](const realm::March& march) { return march.lord == &holder; }));
    // Nothing is tapped to open the ranks: they come up by themselves when the war ends, and the
    // last war's ranks are asked for once.
    Tap(kRanks, "alliance_tab");
    EXPECT_EQ(server().RawRequests(GAMECMD_GUILD_WAR_GET_RANK_GUILD_LAST).size(), 1u);
    Tap(kRanks, "close_button");
    PassTime(5s);
    EXPECT_FALSE(IsOpen(kRanks));
    EXPECT_EQ(Sent<CTS_GAMECMD_GUILD_WAR_GET_STATUS_T>(), 2u);

    // With this flag set in the status, opening the event has to end in a notice and not in an
    // empty battlefield.
    server().AnswerNext(GAMECMD_GUILD_WAR_GET_STATUS, STC_GAMECMD_GUILD_WAR_GET_STATUS_T{.bFirstOpen7 = 1});
    OpenEvent("Alliance War");
    Acknowledge(MB_TEXT::EVENT_NOT_START);
}

TEST_F(WarJourney, AnUnownedCastleIsNotOnesOwnAndAStoppedClockIsGivenUpOn) {
    LogInAsVeteran();
    const realm::Tile keep = CastleOf(0, 3);
    // The castle names no alliance and the player has none either. Two missing alliances must not
    // count as the same one, or he would be offered to defend a stranger's castle.
    const WarDefenderList stuck{{.nPosX2 = keep.x, .nPosY3 = keep.y, .nClass8 = 1, .bIsMain9 = 1},
                                {{.nCharID1 = 77, .szName3 = "Stray", .nHeadID4 = 1, .nPosition5 = 2}}};
    // The same reply with no time left, more often than the client should ask for it. Four
    // requests are expected, one for the tap and three tries, after which the clock stays at 0s.
    for (int reply = 0; reply < 10; ++reply) server().AnswerNext(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, stuck);
    TapTile(keep);
    EXPECT_TRUE(IsShown(kDefence, "attack_btn"));
    EXPECT_FALSE(IsShown(kDefence, "item00/defend_btn"));
    PassTime(10s);
    EXPECT_EQ(Text(kDefence, "reward_time_label"), "0s");
    EXPECT_EQ(Sent<CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>(), 4u);
}

TEST_F(WarJourney, ACastleStaysOpenBehindADeploymentThatIsLeft) {
    LogInAsVeteran();
    JoinAlliance();
    const realm::Tile held = CastleOf(0, 3);
    const realm::Tile keep = CastleOf(0, 0);
    // This reply serves the first tap of the loop, on the held castle. Its 600 seconds keep the
    // castle's clock from running out and asking again during the test.
    server().AnswerNext(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST,
                        WarDefenderList{{.nPosX2 = held.x, .nPosY3 = held.y, .nAwardLeftTime4 = 600, .bIsMain9 = 1},
                                        {{.nCharID1 = 77, .szName3 = "Stray", .nHeadID4 = 1, .nPosition5 = 2}}});
    for (const auto& [tile, window] : {std::pair{held, kDefence}, {keep, kGarrison}}) {
        TapTile(tile);
        Tap(window, "attack_btn");
        Tap(PrefabName::SoldierDeployWin, "close_button");
        EXPECT_TRUE(IsOpen(window)) << window;
        CloseWindows();
    }
    // The opposite case: when the troops do march, neither the deployment nor the castle behind it
    // may stay open.
    TapTile(keep);
    Tap(kGarrison, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_FALSE(IsOpen(kGarrison) || IsOpen(PrefabName::SoldierDeployWin));
}

// The realm's grid has four rows; the other two sizes come from a scripted map.
TEST_F(WarJourney, TheCitysWarButtonFollowsTheWarAndEveryGridSizeIsShown) {
    const auto grid = [](uint32_t rows) {
        WarAreaList map;
        // Numbers the areas row by row: in a grid of three, area 5 becomes row 1, column 2.
        for (uint32_t area = 0; area < rows * rows; ++area)
            map.units.push_back({.nRow2 = area / rows, .nCol3 = area % rows, .nClass4 = 1});
        return map;
    };
    LogInAsVeteran();
    EXPECT_FALSE(IsShown("CityMenu", "AllianceWarBtn"));
    OpenEvent("Alliance War");
    Tap(kField, "close_button");
    CloseWindows();
    EXPECT_TRUE(IsShown("CityMenu", "AllianceWarBtn"));

    server().AnswerNext(GAMECMD_GUILD_WAR_GET_MAP, grid(3));
    Tap("CityMenu", "AllianceWarBtn");
    // Row 2, column 2 of a grid of three is still the thirteenth place in the window, but its name
    // is 2 * 3 + 2 + 1 = 9.
    EXPECT_EQ(Text(kField, "AreaItem12/areaname_label"), "#9");
    EXPECT_FALSE(IsShown(kField, "AreaItem3"));
    const auto place = [this] { return Find(kField, "bg_obj").position.xy(); };
    const Vec2 pinned = place();
    Drag(kField, "AreaItem6", {-60, 40});
    // Three rows fit the window whole, so a drag must not move the map in either direction.
    EXPECT_EQ(place(), pinned);
    Picture("AllianceWar/AllianceWarBattlefield-3x3");

    server().AnswerNext(GAMECMD_GUILD_WAR_GET_MAP, grid(5));
    // The notice that castles have changed makes the open battlefield ask for the map again, and
    // that request receives the scripted grid of five.
    server().Push(GAMECMD_GUILD_WAR_CITY_CHANGE_NOTICE_ALL);
    Settle();
    EXPECT_EQ(Text(kField, "AreaItem24/areaname_label"), "#25");
    Drag(kField, "AreaItem6", {-60, 40});
    EXPECT_NE(place(), pinned);
    Picture("AllianceWar/AllianceWarBattlefield-5x5");
}

// Everything here is asked for, so that the journal has it all.
TEST_F(WarJourney, AStationOutlivesTheRealmsRestart) {
    LogInAsVeteran();
    // The player applies by a request of his own and waits to be let in, where the other journeys
    // use JoinAlliance.
    server().Act(server().Player(),
                 CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().World().FindAlliance("DawnWardens")->id});
    PassTime(10s);
    const realm::Tile keep = CastleOf(0, 0);
    TapTile(keep);
    Tap(kGarrison, "attack_btn");
    DeployMaxForceAndStart();
    AwaitArrivals();
    TapTile(keep);
    const int earned = std::stoi(Text(kDefence, "item04/gain_label"));
    CloseWindows();

    server().Kill();
    WaitFor("NetErrWin");
    // A minute goes by with the server down. After the restart the station must still be there,
    // and its gain must have grown beyond what was shown before.
    PassTime(60s);
    server().Restart();
    Tap("NetErrWin", "reconnect_btn");
    TapTile(keep);
    EXPECT_EQ(Text(kDefence, "item04/name_label"), kLordName);
    EXPECT_GT(std::stoi(Text(kDefence, "item04/gain_label")), earned);
    CloseWindows();
    SceneManager::instance().BackToMainCity();
    OpenEvent("Alliance War");
    EXPECT_TRUE(IsShown(kField, "AreaItem0/occupy_icon"));
}

TEST_F(WarJourney, ASecondWarBeginsOnAClearField) {
    LogInAsVeteran();
    JoinAlliance();
    const realm::Tile keep = CastleOf(0, 0);
    TapTile(keep);
    // Noted before the first attack, as the measure for the second war: the garrison has to be
    // back at full strength and not as the battle left it.
    const std::string full_garrison = Text(kGarrison, "force_label");
    Tap(kGarrison, "attack_btn");
    DeployMaxForceAndStart();
    AwaitArrivals();
    TapTile(keep);
    EXPECT_EQ(Text(kDefence, "item04/name_label"), kLordName);
    CloseWindows();

    EndEvent(server().World(), EventId::AllianceWar);
    // Long enough for the next war to have begun, so that OpenEvent leads to a battlefield again
    // and not to a notice.
    PassTime(13h);
    SceneManager::instance().BackToMainCity();
    OpenEvent("Alliance War");
    EXPECT_EQ(Text(kField, "medal_label"), "0");
    EXPECT_FALSE(IsShown(kField, "AreaItem0/occupy_icon"));
    Tap(kField, "AreaItem0");
    Tap(kArea, "item00/locate_btn");
    TapTile(keep);
    EXPECT_EQ(Text(kGarrison, "force_label"), full_garrison);
}

}  // namespace
}  // namespace ostrevan::test
