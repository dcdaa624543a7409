#include "tests/support/journey.h"

#include "modes/ranking/arena_event_win.h"
#include "modes/ranking/champion_win.h"
#include "modes/ranking/riseof_empire_win.h"
#include "realm/features/rank_events.h"

namespace ostrevan::test {

TEST_F(Journey, TheChampionshipRanksLordsAndAlliances) {
    constexpr auto kWindow = PrefabName::ChampionWin;
    LogInAsVeteran();
    ChampionWin::OpenWindow();
    Settle();
    EXPECT_EQ(Text(kWindow, "score_label"), "0");
    EXPECT_TRUE(Sees("you lose 500"));
    Picture("Champion/ChampionWin-details");
    Tap(kWindow, "reward_tab");
    Picture("Champion/ChampionWin-rewards");

    Tap(kWindow, "personal_tab");
    EXPECT_EQ(Text(kWindow, "my_rank"), "00 Aldric 0");
    EXPECT_EQ(Text(kWindow, "rank_desc"), "Current Ranking");
    realm::AddScore(server().Player(), EventId::Championship, 90'000);
    Tap(kWindow, "next_button");
    EXPECT_EQ(Text(kWindow, "page_num"), "2/5");
    EXPECT_EQ(Text(kWindow, "my_rank"), "01 Aldric 90000");
    EXPECT_EQ(Text(kWindow, "rank_panel/item00/rank_label"), "11");

    Tap(kWindow, "alliance_tab");
    EXPECT_EQ(Text(kWindow, "page_num"), "1/1");
    EXPECT_FALSE(IsShown(kWindow, "my_rank"));
    Picture("Champion/ChampionWin-alliances");
    Tap(kWindow, "close_button");

    const uint32_t diamonds = server().Player().wallet.diamonds;
    realm::EndEvent(server().World(), EventId::Championship);
    EXPECT_EQ(server().Player().wallet.diamonds, diamonds + 1000);
    ChampionWin::OpenWindow();
    Settle();
    EXPECT_EQ(Text(kWindow, "event_end_desc"), "This event has ended.");
    Tap(kWindow, "personal_tab");
    EXPECT_EQ(Text(kWindow, "rank_desc"), "Last Ranking");
    EXPECT_EQ(Text(kWindow, "my_rank"), "01 Aldric 90000");
}

}  // namespace ostrevan::test
