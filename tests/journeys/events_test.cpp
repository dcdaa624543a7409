/*
 * Walks through the events window: events are opened by title and the figures in their windows
 * read, the list is checked against statuses that the test pushes, and help buttons must lead to
 * the right page. What is shown comes from three sides: the events running in the realm, the
 * pushed statuses, and one field of the client's record that is set directly. Windows are closed
 * between steps, so that no earlier one lies over the next.
 */
#include "tests/support/journey.h"

#include <functional>

#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "quests/events/event_intro_win.h"
#include "realm/features/rank_events.h"
#include "records/event_records.h"

namespace ostrevan::test {
namespace {

constexpr auto kEvents = PrefabName::EventWin;

}  // namespace

TEST_F(Journey, TheEventsWindowLeadsToGiftsAndContests) {
    LogInAsVeteran();
    OpenEvent("First Purchase");
    EXPECT_EQ(Text(PrefabName::FirstBuyWin, "gem_label"), "+100");
    Tap(PrefabName::FirstBuyWin, "close_button");
    OpenEvent("Harvest Festival");
    EXPECT_EQ(Text(PrefabName::UniversalEventWin, "reward_label"), "Resource production +20%");
    Tap(PrefabName::UniversalEventWin, "close_button");
    OpenEvent("Master Builders");
    EXPECT_EQ(Text(PrefabName::AchievementWin, "winner_label"), "The event is still running.");
    CloseWindows();

    // Ended while no window is open, so the next opening has to show the new state: Master
    // Builders names a winner where it said before that it was still running.
    realm::EndEvent(server().World(), EventId::Achievement);
    realm::EndEvent(server().World(), EventId::CrystalCaves);
    // Set on the client's own record rather than earned by a purchase: 350 of the 500 needed
    // leaves 150 to go.
    CommonData::player_online_info.TotalDiamond = 350;
    OpenEvent("Master Builders");
    EXPECT_TRUE(Text(PrefabName::AchievementWin, "winner_label").starts_with("Morwenna,"));
    Tap(PrefabName::AchievementWin, "close_button");
    OpenEvent("Patron's Rewards");
    EXPECT_EQ(Text(PrefabName::TotalBuyWin, "progress_label"), "350/500");
    EXPECT_EQ(Text(PrefabName::TotalBuyWin, "need_label"), "150 more to go");
    Tap(PrefabName::TotalBuyWin, "close_button");
    OpenEvent("Crystal Caves");
    EXPECT_TRUE(Sees("This event has not started yet."));

    EventIntroWin::OpenWindow()->DismissPanel();
    Settle();
    EXPECT_FALSE(IsOpen(PrefabName::EventIntroWin));
}

TEST_F(Journey, OnlyTopicalEventsAreListedAndTheirCountdownsAskOnce) {
    using enum ActivityStatus::enum_rst;
    const auto asked = [this] { return server().Requests<CTS_GAMECMD_ACTIVITY_GET_STATUS_T>().size(); };
    const auto announce = [this](std::vector<ActivityStatus> statuses) {
        server().Push(GAME_MSG::GAMECMD_ACTIVITY_GET_STATUS, ActivityStatusList{.units = std::move(statuses)});
        Settle();
    };
    LogInAsVeteran();
    Tap("CityMenu", "event_btn");
    // Two pairs stand one second apart about a limit: closed with 172,800 seconds, which is two
    // days, and with 172,801; waiting to start with 86,400, which is one day, and with 86,401. The
    // other entries lie well away from those limits.
    announce({{6, activity_status_close, 172'800},
              {8, activity_status_close, 172'801},
              {12, activity_status_wait_start, 86'400},
              {14, activity_status_wait_start, 86'401},
              {3, activity_status_close, 5},
              {5, activity_status_close, 999'999},
              {18, activity_status_start, 600},
              {9, activity_status_start, 0}});
    std::vector<std::string> titles;
    for (size_t row = 0; row < static_cast<size_t>(Count(kEvents, "title_label")); ++row) {
        titles.push_back(Text(kEvents, fmt::format("item{:02}/title_label", row)));
    }
    // Whole lists are compared, so the order counts, and a title too many fails as surely as one
    // too few.
    EXPECT_EQ(titles, (std::vector<std::string>{"First Purchase", "Alliance War", "Championship", "Rise of Empire",
                                                "Master Builders", "Holy Grail War", "Welcome to Ostrevan"}));

    // Five seconds bring no request, although entry 9 came with its count already at zero. The
    // count of 2 pushed next runs out well within the ten seconds and brings one request, not
    // another for each second that follows.
    const size_t before = asked();
    PassTime(5s);
    EXPECT_EQ(asked(), before);
    announce({{18, activity_status_start, 2}});
    PassTime(10s);
    EXPECT_EQ(asked(), before + 1);
}

TEST_F(Journey, TheEventsAndModesHelpButtonsOpenTheirPages) {
    LogInAsVeteran();
    const struct {
        std::function<void()> open;
        const char* window;
        const char* topic;
    } kHelped[] = {
        {[this] { OpenEvent("Dragon Tamer"); }, PrefabName::DragonTamerWin, "Dragon Tamer"},
        // A lord outside an alliance is told that its nest is not his.
        {[this] {
             OpenEvent("Dragon Summon");
             Acknowledge(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE);
         },
         PrefabName::DragonSummonWin, "Dragon Summon"},
        {[this] { OpenEvent("Pegasus Legend"); }, PrefabName::PegasusLegendWin, "Pegasus Legend"},
        {[this] { Tap("CityMenu", "treasure_btn"); }, PrefabName::BTStageWin, "Buried Treasure"},
        {[this] { Tap("CityMap", "arena"); }, PrefabName::ArenaWin, "Arena"},
    };
    for (const auto& helped : kHelped) {
        helped.open();
        Tap(helped.window, "help_btn");
        EXPECT_EQ(Text(PrefabName::SettingWin, "help_title"), helped.topic);
        CloseWindows();
    }
    // Kept out of the table, since its help opens the intro window and there is no title in the
    // settings window to compare.
    OpenEvent("Holy Grail War");
    Tap(PrefabName::HolyGrailWarWin, "help_btn");
    EXPECT_TRUE(IsOpen(PrefabName::EventIntroWin));
}

}  // namespace ostrevan::test
