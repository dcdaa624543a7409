/*
 * Plays three ranking events from the player's side: each test logs in as a veteran, opens the
 * event's window and compares what its tabs show with what the realm holds or has answered. The
 * Championship and Rise of Empire tests put their scores into the realm itself, while the Arena
 * test hands the client prepared answers and pushed pages. The Arena and Rise of Empire tests also
 * edit the shared tables while the window is open, so an edit has to come before the tap that
 * shows it.
 */
#include "tests/support/journey.h"

#include "foundation/common_data.h"
#include "foundation/selected_server.h"
#include "modes/ranking/arena_event_win.h"
#include "modes/ranking/champion_win.h"
#include "modes/ranking/riseof_empire_win.h"
#include "realm/core/deeds.h"
#include "realm/features/rank_events.h"
#include "tables/server_tables.h"

namespace ostrevan::test {

TEST_F(Journey, TheChampionshipRanksLordsAndAlliances) {
    constexpr auto kWindow = PrefabName::ChampionWin;
    LogInAsVeteran();
    OpenEvent("Championship");
    EXPECT_EQ(Text(kWindow, "score_label"), "0");
    EXPECT_TRUE(Sees("you lose 500"));
    Picture("Champion/ChampionWin-details");
    Tap(kWindow, "help_btn");
    Tap(PrefabName::EventIntroWin, "close_button");
    Tap(kWindow, "reward_tab");
    EXPECT_EQ(Texts(kWindow, "personal_reward/item00/rewards"),
              (std::vector<std::string>{"+1000", "+300", "+5", "+1"}));
    Picture("Champion/ChampionWin-rewards");

    Tap(kWindow, "personal_tab");
    // Rank 00 is what he gets while the page at hand brings no row of his own, and with no points
    // he has none yet.
    EXPECT_EQ(Text(kWindow, "my_rank"), "00 Aldric 0");
    EXPECT_EQ(Text(kWindow, "rank_desc"), "Current Ranking");
    realm::Stock<realm::Troop> killed;
    killed.Add({1, 3}, 30'000);
    // The two fights carry the same kills but differ in combat type, and one alone may count. The
    // 90000 seen below is 3 points for each of 30,000 troops; both fights at that rate would give
    // 180000.
    server().Player().Announce(realm::Fought{COMBAT_TYPE::combat_type_pvp, true, killed});
    server().Player().Announce(realm::Fought{COMBAT_TYPE::combat_type_victor_path, true, killed});
    // Only the page that holds his place begins with his row, and no page holds more than ten.
    Tap(kWindow, "next_button");
    EXPECT_EQ(Text(kWindow, "page_num"), "2/5");
    // He already leads by now, yet this page starts at place 11 and has no row of his, so the old
    // 0 stays until the page with his place is fetched.
    EXPECT_EQ(Text(kWindow, "my_rank"), "00 Aldric 0");
    EXPECT_EQ(Text(kWindow, "rank_panel/item00/rank_label"), "11");
    EXPECT_EQ(Count(kWindow, "rank_panel/rank_label"), 10u);
    Tap(kWindow, "prev_button");
    EXPECT_EQ(Text(kWindow, "my_rank"), "01 Aldric 90000");
    // His own row is lifted out of the list into my_rank. The list therefore starts at 02 and
    // holds 9 rows, which with his own make up the ten of a page.
    EXPECT_EQ(Text(kWindow, "rank_panel/item00/rank_label"), "02");
    EXPECT_EQ(Count(kWindow, "rank_panel/rank_label"), 9u);
    Picture("Champion/ChampionWin-lords");

    Tap(kWindow, "alliance_tab");
    EXPECT_EQ(Text(kWindow, "page_num"), "1/1");
    EXPECT_FALSE(IsShown(kWindow, "my_rank"));
    Picture("Champion/ChampionWin-alliances");
    Tap(kWindow, "close_button");

    realm::EndEvent(server().World(), EventId::Championship);
    OpenEvent("Championship");
    EXPECT_EQ(Text(kWindow, "event_end_desc"), "This event has ended.");
    Tap(kWindow, "personal_tab");
    // Ending the event must not wipe the standings: the same place and score are shown, now under
    // the heading for a finished ranking.
    EXPECT_EQ(Text(kWindow, "rank_desc"), "Last Ranking");
    EXPECT_EQ(Text(kWindow, "my_rank"), "01 Aldric 90000");
    CloseWindows();

    // The first place's prizes come by mail.
    constexpr auto kMail = PrefabName::MessageWin;
    Tap("CityMenu", "mail_btn");
    EXPECT_EQ(Text(kMail, "item00/title_label"), "Prizes of Championship");
    Tap(kMail, "item00");
    EXPECT_EQ(Texts(kMail, "award_obj"), (std::vector<std::string>{"+1K", "+300", "+5", "+1"}));
    Tap(kMail, "back_btn");
    KeepOwnBooks();
    // Read before the claim, so that the check is on the gain alone. The mail shortens the prize
    // to +1K, but the full 1000 has to be paid.
    const uint32_t diamonds = CommonData::player_online_info.Diamond;
    Tap(kMail, "item00/claim_btn");
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds + 1000);
}

TEST_F(Journey, TheArenaEventTakesOnlyAFirstRowForTheOwn) {
    constexpr auto kWindow = PrefabName::ArenaEventWin;
    constexpr auto kRanks = GAME_MSG::GAMECMD_ACTIVITY_ARENA_GET_RANK_PLAYER;
    LogInAsVeteran();
    // Lined up before the window opens, because opening it asks for the status. The 70 comes back
    // below as his score in "00 Aldric 70", and the 100 matches the seconds after which left_time
    // is empty.
    server().AnswerNext(GAME_MSG::GAMECMD_ACTIVITY_ARENA_GET_STATUS, EventScoreReply{0, 70, 100});
    OpenEvent("Arena Masters");
    Picture("Arena/ArenaEventWin-details");
    // Diamonds read in full, the other prizes short.
    const uint32_t prizes = ZelCmn::GetEventTuning(EventId::Arena).PersonalRewardID;
    for (UniversalPersonalReward& row : CommonMB::UniversalPersonalRewardList) {
        // The middle number of each entry is the amount shown. The first two entries both hold
        // 1500, yet read +1500 and +1.5K, which shows that the kind of prize decides the format
        // and not the size.
        if (row.ID == prizes && row.RankBegin == 1) row.RewardStr = "1*1500*0,2*1500*8000,4*12000*1,3*1*503";
    }
    Tap(kWindow, "reward_tab");
    EXPECT_EQ(Texts(kWindow, "personal_reward/item00/rewards"),
              (std::vector<std::string>{"+1500", "+1.5K", "+12K", "+1"}));
    Picture("Arena/ArenaEventWin-rewards");
    Tap(kWindow, "personal_tab");
    Tap(kWindow, "next_button");

    // His row is second here, with 80 points. As it does not come first it is not taken as his
    // own: my_rank keeps the 70 from the status answer, and the row stays in the list as item01.
    server().Push(kRanks,
                  EventRankPage{{.nTotalNum2 = 2},
                                {{1, 999'999, 90, "[ff0000]Wren", ""}, {2, server().Player().id, 80, kLordName, ""}}});
    server().Push(kRanks, EventRankHead{.nRst1 = -1});
    Settle();
    // The refused page is said, and leaves the page before it.
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_EQ(Text(kWindow, "my_rank"), "00 Aldric 70");
    EXPECT_EQ(Text(kWindow, "rank_panel/item01"), "02 Aldric 80");
    EXPECT_EQ(Text(kWindow, "page_num"), "1/1");

    Tap(kWindow, "detail_tab");
    PassTime(100s);
    EXPECT_EQ(Text(kWindow, "left_time"), "");
    // Once the time has run out, the personal tab asks for the last ranking by a command of its
    // own. An empty page must bring up the note instead of a bare list.
    server().AnswerNext(GAME_MSG::GAMECMD_ACTIVITY_ARENA_GET_RANK_PLAYER_LAST, EventRankPage{});
    Tap(kWindow, "personal_tab");
    EXPECT_TRUE(IsShown(kWindow, "empty_note"));
}

TEST_F(Journey, GrowingEarnsPointsWhileTheRiseOfEmpireRuns) {
    constexpr auto kWindow = PrefabName::RiseofEmpireWin;
    LogInAsVeteran();
    // Closes the windows before it returns, so that it can be called again at any point and leaves
    // the city free for the next tap.
    const auto points_are_shown = [this] {
        Tap("CityMap", "castle");
        const bool shown = IsShown(PrefabName::CastleInfoWin, "develop_point_obj");
        CloseWindows();
        return shown;
    };
    EXPECT_TRUE(points_are_shown());
    server().Player().Announce(realm::Built{realm::kCastle, 11});
    const uint32_t points = realm::ScoreOf(server().Player(), EventId::RiseofEmpire);
    ASSERT_GT(points, 0u);
    // Guards the subtraction below: the points are unsigned, so a score above 5000 would wrap
    // round to a huge number. If the castle gave 1200, for instance, 3800 would be added.
    ASSERT_LT(points, 5000u);
    realm::AddScore(server().Player(), EventId::RiseofEmpire, 5000 - points);

    OpenEvent("Rise of Empire");
    EXPECT_EQ(Text(kWindow, "status/score_label"), "5000");
    EXPECT_EQ(Text(kWindow, "chanel_grid/item03/Title"), "Lottery");
    Picture("RiseofEmpire/RiseofEmpireWin-details");
    Tap(kWindow, "achieve_tab");
    EXPECT_NE(Get<Sprite>(kWindow, "finish_icon[1]").sprite(), Get<Sprite>(kWindow, "finish_icon[2]").sprite());
    Picture("RiseofEmpire/RiseofEmpireWin-milestones");
    Tap(kWindow, "personal_tab");
    EXPECT_EQ(Text(kWindow, "my_rank"), "01 Aldric 5000");
    // One row fewer than the table's number of ranks, because he is first and his row is shown in
    // my_rank.
    EXPECT_EQ(Count(kWindow, "rank_panel/rank_label"),
              static_cast<size_t>(ZelCmn::GetCmnDefNum(CMN_DEF::RISE_EMPIRE_RANK)) - 1);
    EXPECT_EQ(Texts(kWindow, "personal_reward/item00/rewards"), (std::vector<std::string>{"+1K", "+300", "+10", "+1"}));
    Picture("RiseofEmpire/RiseofEmpireWin-ranks");

    // Tables with no activity and a top milestone of 0.
    for (ServerEventInfo& row : CommonMB::ServerEventInfo_List) std::swap(row.EventStr, row.BeginTime);
    for (AchieveReward& row : CommonMB::AchieveRewardList) row.Points = 0;
    Tap(kWindow, "detail_tab");
    EXPECT_TRUE(Texts(kWindow, "chanel_grid").empty());
    Tap(kWindow, "achieve_tab");
    EXPECT_TRUE(Texts(kWindow, "arrow_obj").empty());
    for (ServerEventInfo& row : CommonMB::ServerEventInfo_List) std::swap(row.EventStr, row.BeginTime);
    Tap(kWindow, "help_btn");
    EXPECT_TRUE(IsOpen(PrefabName::SettingWin));
    CloseWindows();

    realm::EndEvent(server().World(), EventId::RiseofEmpire);
    Settle();
    EXPECT_FALSE(points_are_shown());
    PassTime(13h);
    // Thirteen hours on, the event runs again. The points are back in the castle's window, but the
    // 5000 of the last round must not be carried over.
    EXPECT_TRUE(points_are_shown());
    EXPECT_EQ(realm::ScoreOf(server().Player(), EventId::RiseofEmpire), 0u);
}

}  // namespace ostrevan::test
