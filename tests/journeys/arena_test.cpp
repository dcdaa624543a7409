/*
 * Plays the arena from the player's side: uploading a defence, climbing the ladder, reading the
 * log and the ranks, waiting out or shortening the cool-down, and buying another try. The
 * fixture's helpers tap through the windows, and LoseAChallenge also writes to the realm's own
 * state to make the outcome certain. Tests then compare three views that must agree: the window's
 * labels, the client's ArenaManager and the realm's record.
 */
#include <gmock/gmock.h>

#include "realm/features/arena.h"

#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "modes/arena/arena_manager.h"
#include "realm/features/rank_events.h"
#include "tables/mode_tables.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kArena = PrefabName::ArenaWin;

class ArenaJourney : public Journey {
protected:
    void UploadDefence() {
        Tap(kArena, "deploy_btn");
        Tap(kArena, "max_force_btn");
        Picture("Arena/ArenaWin-editor");
        Tap(kArena, "save_btn");
        PassTime(3s);
    }

    // Skips the replay, and leaves the result window open for the caller to close, because a win
    // and a loss open different ones.
    void Challenge(std::string_view row) {
        Tap(kArena, std::string(row) + "/challenge_btn");
        Tap(PrefabName::BattleScene, "skip_btn");
    }

    // A veteran's defence is uploaded, and he loses a challenge with `tries` left before it.
    realm::Gladiator& LoseAChallenge(uint32_t tries) {
        LogInAsVeteran();
        Tap("CityMap", "arena");
        UploadDefence();
        // A reference into the realm's state, so what is written here counts at once and callers
        // see later changes through it.
        auto& gladiator = server().Player().State<realm::Gladiator>();
        gladiator.tries.Renew(server().World(), 0).left = tries;
        // A lone soldier is sure to lose. It has to be written after the upload, which would
        // otherwise replace it.
        gladiator.mirror = {{0, 0, 1, 1, 1}};
        Tap(kArena, "challenge_tab");
        Challenge("item00");
        Tap(PrefabName::ArenaLoseWin, "ok_btn");
        return gladiator;
    }
};

TEST_F(ArenaJourney, ADefenceOpensTheLadderAndAWinClimbsIt) {
    LogInAsVeteran();
    Tap("CityMap", "arena");
    EXPECT_TRUE(IsShown(kArena, "deploy_btn"));
    // Before a defence is uploaded the ladder stays shut and the tap only brings a notice.
    Tap(kArena, "challenge_tab");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DEPLOY_TROOPS_FIRST)));
    PassTime(3s);
    UploadDefence();
    EXPECT_EQ(Text(kArena, "mirror_grid/Pos0/Num"), "1200");
    Picture("Arena/ArenaWin-defence");

    Tap(kArena, "challenge_tab");
    EXPECT_EQ(Text(kArena, "my_rank_label"), "45");
    EXPECT_EQ(Text(kArena, "cd_label"), "Challenges left: 5");
    Picture("Arena/ArenaWin-challenge");
    // Read before the fight, since the win redraws the list; the log is checked against this name
    // further down.
    const std::string opponent = Text(kArena, "item00/name_label");
    Challenge("item00");
    EXPECT_TRUE(Sees("Gold"));
    Tap(PrefabName::WCBattleResultWin, "ok_btn");
    EXPECT_EQ(Text(kArena, "my_rank_label"), "40");
    EXPECT_EQ(Text(kArena, "my_point_label"), "Score: " + std::to_string(ScoreOf(server().Player(), EventId::Arena)));
    EXPECT_FALSE(IsEnabled(kArena, "item00/challenge_btn"));
    // The cool-down is just under five minutes here, so the five minutes that pass below outlast
    // it, and the label goes back to counting: five tries less one.
    EXPECT_TRUE(Text(kArena, "cd_label").starts_with("CD: 4m"));
    Picture("Arena/ArenaWin-cooling");
    PassTime(5min);
    EXPECT_EQ(Text(kArena, "cd_label"), "Challenges left: 4");

    Tap(kArena, "log_btn");
    EXPECT_TRUE(Sees("You challenged " + opponent + " and won"));
    Tap(PrefabName::ChallengeLogWin, "play_btn");
    Tap(PrefabName::BattleScene, "skip_btn");
    Tap(PrefabName::ChallengeLogWin, "close_button");

    Tap(kArena, "rank_tab");
    Picture("Arena/ArenaWin-ranks");
    // Three taps lead from page 1 to page 4. With ten rows to a page, item09 there is place 3 * 10
    // + 10 = 40, the rank just won.
    for (int page = 1; page < 4; ++page) Tap(kArena, "next_button");
    EXPECT_EQ(Text(kArena, "page_num"), "4/5");
    EXPECT_EQ(Text(kArena, "rank_grid/item09/char_name"), kLordName);
}

// A speed-up worth more than the cool-down that is left ends it, and no more.
TEST_F(ArenaJourney, ASpeedUpBeyondTheCoolDownEndsIt) {
    LoseAChallenge(2);
    ArenaManager& arena = ArenaManager::instance();
    // Guards the wait below, which would be negative with less than thirty seconds left.
    ASSERT_GT(arena.challenge_cd_end, Now() + 30);
    EXPECT_THAT(Text(kArena, "cd_label"), testing::MatchesRegex("CD: [0-9ms]+ \\(1\\)"));
    // Leaves thirty seconds, so the one-minute speed-up overshoots by thirty.
    PassTime(std::chrono::seconds(arena.challenge_cd_end - Now() - 30));
    Tap(kArena, "speed_up_btn");
    Tap(PrefabName::AccelerateWin, "item00/use_btn");  // a minute
    EXPECT_LE(arena.challenge_cd_end, Now());
    EXPECT_EQ(Text(kArena, "cd_label"), "Challenges left: 1");
}

// The cool-down's last second reads as such before the arena is asked again.
TEST_F(ArenaJourney, TheCoolDownCountsToZero) {
    LoseAChallenge(2);
    const ArenaManager& arena = ArenaManager::instance();
    PassTime(std::chrono::seconds(arena.challenge_cd_end - Now()));
    // The number in brackets is the tries left: two, less the one just lost.
    EXPECT_EQ(Text(kArena, "cd_label"), "CD: 0s (1)");
    PassTime(2s);
    EXPECT_EQ(Text(kArena, "cd_label"), "Challenges left: 1");
}

TEST_F(ArenaJourney, AfterTheLastFightIsLostAnotherCanBeBought) {
    // The only try is spent by the loss, so the window has to offer one for sale.
    const realm::Gladiator& gladiator = LoseAChallenge(1);
    EXPECT_EQ(Text(kArena, "my_rank_label"), "45");

    ArenaManager& arena = ArenaManager::instance();
    const int64_t end = arena.challenge_cd_end;
    Tap(kArena, "speed_up_btn");
    Tap(PrefabName::AccelerateWin, "item00/use_btn");
    // With a longer cool-down left, the same item takes off its full sixty seconds.
    EXPECT_EQ(arena.challenge_cd_end, end - 60);
    Tap(PrefabName::AccelerateWin, "instant_btn");
    EXPECT_FALSE(server().Player().HasTask(gladiator.cool_down));

    KeepOwnBooks();
    const auto diamonds = CommonData::player_online_info.Diamond;
    EXPECT_EQ(Text(kArena, "buy_challenge_label"), "10");
    Picture("Arena/ArenaWin-buy");
    Tap(kArena, "buy_challenge_btn");
    EXPECT_EQ(Text(kArena, "cd_label"), "Challenges left: 1");
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds - 10);
    // The first extra try cost 10; the count of purchases has moved on, so the next is priced at
    // 15.
    EXPECT_EQ(ZelCmn::GetArenaFightPrice(arena.buy_challenge_times), 15u);

    // More opponents than there is room for.
    server().Push(GAME_MSG::GAMECMD_GET_ARENA_INFO, ArenaOpponents{{}, std::vector<ArenaUnit>(9)});
    Settle();
    // Nine opponents were pushed, but a sixth item must not exist: the grid stops at five.
    EXPECT_EQ(Find(kArena, "challenge_grid").FindInside("item05"), nullptr);
}

}  // namespace
}  // namespace ostrevan::test
