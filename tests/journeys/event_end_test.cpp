#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "tests/support/alliance_journey.h"
#include "world/march_manager.h"

// A target of a timed event offers Attack while its event runs and takes it away when the event ends, since the realm
// then turns every attack away.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

struct EventTarget {
    const char* name;
    TileKind kind;
    uint32_t level;
    const char* window;
    EventId event;
    GAME_MSG start;  // of a march to it
    bool in_alliance;
    // What makes the target attackable, where that is more than the event's running.
    void (*ready)(realm::Realm&, realm::Target&) = nullptr;
};

void PrintTo(const EventTarget& row, std::ostream* out) { *out << row.name; }

class EventEndJourney : public AllianceJourney {
protected:
    realm::Target& TargetOfLevel(TileKind kind, uint32_t level) {
        for (const realm::Tile tile : realm::TilesOf(server().World(), kind)) {
            if (auto* target = realm::TargetAt(server().World(), tile, kind); target->level == level) return *target;
        }
        throw std::runtime_error("no target of that level");
    }
    // The row's target, its window open.
    realm::Tile OpenTarget(const EventTarget& row) {
        LogInAsVeteran();
        if (row.in_alliance) JoinAlliance();
        realm::Target& target = TargetOfLevel(row.kind, row.level);
        if (row.ready) row.ready(server().World(), target);
        TapTile(target.tile);
        return target.tile;
    }
    void PassTheEnd(const EventTarget& row) {
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), row.event) + 1));
    }
    // The deployment for the row's target, open a few seconds before the end; every notice from here on is kept.
    realm::Tile ChooseArmyAsTheEventEnds(const EventTarget& row) {
        const realm::Tile tile = OpenTarget(row);
        Tap(row.window, "attack_btn");
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), row.event)) - 3s);
        KeepNotices();
        return tile;
    }
    // The player presses March there, and the realm has not answered by the end of the client's count: the answer
    // comes when the test pushes it.
    realm::Tile MarchAsTheEventEnds(const EventTarget& row) {
        const realm::Tile tile = ChooseArmyAsTheEventEnds(row);
        server().IgnoreNext(row.start);
        DeployMaxForceAndStart();
        return tile;
    }
    // Until the realm answers, the end says nothing and the army chosen stays.
    void ExpectWaitingForTheRealm() {
        EXPECT_TRUE(IsOpen(PrefabName::SoldierDeployWin)) << "before the realm answers";
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
};

class EventEnd : public EventEndJourney, public ::testing::WithParamInterface<EventTarget> {};

TEST_P(EventEnd, TakesAttackAwayFromATargetWhenItsEventEnds) {
    const EventTarget& row = GetParam();
    OpenTarget(row);
    EXPECT_TRUE(IsEnabled(row.window, "attack_btn"));

    const auto left = std::chrono::seconds(realm::SecondsLeft(server().World(), row.event));
    PassTime(left - 3s);
    EXPECT_TRUE(IsEnabled(row.window, "attack_btn")) << "a few seconds before the end";
    PassTime(4s);
    ASSERT_TRUE(IsOpen(row.window));
    EXPECT_FALSE(IsEnabled(row.window, "attack_btn"));
    Picture(std::string(row.window) + "-ended");
}

// An army chosen before the end does not march: the deployment follows the end as the target's window does, and the
// player is told why it has closed.
TEST_P(EventEnd, ClosesTheDeploymentOfATargetWhenItsEventEnds) {
    const EventTarget& row = GetParam();
    OpenTarget(row);
    Tap(row.window, "attack_btn");
    ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
    PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), row.event) + 1));
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_TRUE(IsOpen(row.window));
    Acknowledge(MB_TEXT::ALREADY_ENDED);
}

// The realm took the march a moment before its end, and its answer comes after the client's count has ended: the army
// goes as any army sent, and that is what the player is told.
TEST_P(EventEnd, SendsAMarchThatTheRealmTookJustBeforeTheEnd) {
    const EventTarget& row = GetParam();
    const realm::Tile tile = MarchAsTheEventEnds(row);
    const Bytes taken = server().AnswerNewest(row.start);
    PassTheEnd(row);
    ExpectWaitingForTheRealm();
    server().Push(row.start, taken);
    Settle();
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_FALSE(IsOpen(row.window)) << "as after any march sent";
    EXPECT_EQ(MarchManager::instance().MarchMap.size(), 1u);
    EXPECT_EQ(notices, std::vector{ostrevan::Text(MB_TEXT::MARCH_OK, tile.x, tile.y)});
}

// The realm answers the march after its end: its refusal is the one word the player hears of the end.
TEST_P(EventEnd, TellsOnceOfAMarchThatTheRealmRefusedAfterTheEnd) {
    const EventTarget& row = GetParam();
    MarchAsTheEventEnds(row);
    PassTheEnd(row);
    ExpectWaitingForTheRealm();
    server().Push(row.start, server().AnswerNewest(row.start));
    Settle();
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_EQ(notices, std::vector{ostrevan::Text(MB_TEXT::ALREADY_ENDED)});
}

// The client's count reaches the end as the player presses March, before the deployment has closed: the march goes to
// the realm, whose refusal is the one word of the end. Where the deployment has closed first, March is not offered.
TEST_P(EventEnd, TellsOnceOfAMarchPressedAsTheEndPasses) {
    const EventTarget& row = GetParam();
    ChooseArmyAsTheEventEnds(row);
    const int64_t end = Now() + realm::SecondsLeft(server().World(), row.event);
    Tap(PrefabName::SoldierDeployWin, "max_force_obj");
    while (Now() < end) PassTime(20ms);
    if (IsOpen(PrefabName::SoldierDeployWin)) {
        server().IgnoreNext(row.start);
        Tap(PrefabName::SoldierDeployWin, "march_btn");
        PassTime(2s);
        ExpectWaitingForTheRealm();
        server().Push(row.start, server().AnswerNewest(row.start));
        Settle();
    }
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_EQ(notices, std::vector{ostrevan::Text(MB_TEXT::ALREADY_ENDED)});
}

// The realm took the march just before the end, and its answer is long overdue, while a notice of something else
// ends the wait before it runs out: the deployment waits for the answer only so long, rather than offer March for
// ever. Should the answer come after all, before anything else of that army, it is news, as after a time-out.
TEST_P(EventEnd, ClosesTheDeploymentOfAMarchWhoseAnswerIsLongOverdue) {
    const EventTarget& row = GetParam();
    const realm::Tile tile = MarchAsTheEventEnds(row);
    ZelCmn::ShowWarnWindow("A notice of something else");
    PassTheEnd(row);
    for (int played = 0; played < 3; ++played) PassTime(40s);  // played through, as the wait's own clock runs
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_TRUE(IsOpen(row.window));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), ostrevan::Text(MB_TEXT::ALREADY_ENDED)) << testing::PrintToString(notices);
    Acknowledge(MB_TEXT::ALREADY_ENDED);
    notices.clear();
    server().Push(row.start, START_MARCH_RST::RST_OK, uint32_t{60});
    Settle();
    EXPECT_EQ(notices, std::vector{ostrevan::Text(MB_TEXT::MARCH_OK_AFTER_ALL, tile.x, tile.y)});
}

// How the client comes to give up on the march's answer.
struct GiveUp {
    const char* name;
    bool link_drops;     // and comes back; otherwise the wait runs out on a live link
    bool taken = false;  // the answer comes after the wait ran out: the army went
};

void PrintTo(const GiveUp& row, std::ostream* out) { *out << row.name; }

const std::vector<GiveUp> kGiveUps = {
    {"LinkDrops", true}, {"WaitRunsOut", false}, {"WaitRunsOutThenTaken", false, true}};

class EventEndGivenUp : public EventEndJourney,
                        public ::testing::WithParamInterface<std::tuple<EventTarget, GiveUp>> {};

// The end was held off for a march sent just before it, and its answer is given up on: the end closes the deployment
// then, and its notice is the one word, rather than leave March offered for an event that is over. A refusal that
// comes late after all adds nothing; an army that went after all is told of as news.
TEST_P(EventEndGivenUp, ClosesTheDeploymentWhenTheMarchsAnswerIsGivenUp) {
    const auto& [row, give_up] = GetParam();
    const realm::Tile tile = MarchAsTheEventEnds(row);
    PassTheEnd(row);
    ExpectWaitingForTheRealm();
    if (give_up.link_drops) {
        CutLink();
        Settle();
        PassTime(5s);
    } else {
        PassTime(40s);
    }
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    EXPECT_TRUE(IsOpen(row.window));
    const std::vector told{ostrevan::Text(MB_TEXT::ALREADY_ENDED)};
    EXPECT_EQ(notices, told);
    if (give_up.link_drops) return;
    Acknowledge(MB_TEXT::ALREADY_ENDED);
    notices.clear();
    if (give_up.taken) {
        // The realm took the march before the end, and says so before anything else of that army.
        server().Push(row.start, START_MARCH_RST::RST_OK, uint32_t{60});
    } else {
        server().Push(row.start, server().AnswerNewest(row.start));
    }
    Settle();
    if (!give_up.taken) {
        EXPECT_TRUE(notices.empty()) << "after the late refusal: " << testing::PrintToString(notices);
        return;
    }
    EXPECT_EQ(notices, std::vector{ostrevan::Text(MB_TEXT::MARCH_OK_AFTER_ALL, tile.x, tile.y)});
    EXPECT_TRUE(IsOpen(row.window)) << "looked at since";
}

const std::vector<EventTarget> kTargets = {
    {"HolyCity", TileKind::kHolyCity, 1, PrefabName::HolyCityWin, EventId::HolyGrailWar, GAMECMD_START_COMBAT_CUP_WAR,
     false},
    {"PegasusCity", TileKind::kPegasusCity, 1, PrefabName::PegasusCityWin, EventId::PegasusLegend,
     GAMECMD_START_COMBAT_WORLD_MONSTER, false},
    {"WildDragon", TileKind::kTamerDragon, 2, PrefabName::DragonInfoWin, EventId::DragonTamer,
     GAMECMD_START_COMBAT_WORLD_BOSS, true},
    {"DarkKnightCity", TileKind::kDarkKnightCity, 1, PrefabName::DarkKnightCityWin, EventId::DarkKnight,
     GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY, true},
    {"SummonedDragon", TileKind::kSummonedDragon, 1, PrefabName::DragonInfoSummonWin, EventId::DragonSummon,
     GAMECMD_START_COMBAT_CALL_BOSS, true},
    // Its prosperity full, the dark knight is at the castle's gates, and it burns.
    {"BesiegedAllianceCastle", TileKind::kAllianceCastle, 1, PrefabName::AllianceCastleSiegeWin, EventId::DarkKnight,
     GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE, true,
     [](realm::Realm& world, realm::Target& castle) {
         castle.prosperity.Add(1, realm::kMaxAmount);
         realm::SiteAt(world, castle.tile)->flagged = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Targets, EventEnd, ::testing::ValuesIn(kTargets),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Targets, EventEndGivenUp,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kGiveUps)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

}  // namespace
}  // namespace ostrevan::test
