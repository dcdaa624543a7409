#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "tests/support/alliance_journey.h"

// A target of a timed event offers Attack while its event runs and takes it away when the event ends, since the realm
// then turns every attack away.
namespace ostrevan::test {
namespace {

struct EventTarget {
    const char* name;
    TileKind kind;
    uint32_t level;
    const char* window;
    EventId event;
    bool in_alliance;
    // What makes the target attackable, where that is more than the event's running.
    void (*ready)(realm::Target&) = nullptr;
};

void PrintTo(const EventTarget& row, std::ostream* out) { *out << row.name; }

class EventEnd : public AllianceJourney, public ::testing::WithParamInterface<EventTarget> {
protected:
    realm::Target& TargetOfLevel(TileKind kind, uint32_t level) {
        for (const realm::Tile tile : realm::TilesOf(server().World(), kind)) {
            if (auto* target = realm::TargetAt(server().World(), tile, kind); target->level == level) return *target;
        }
        throw std::runtime_error("no target of that level");
    }
    // The row's target, its window open.
    void OpenTarget(const EventTarget& row) {
        LogInAsVeteran();
        if (row.in_alliance) JoinAlliance();
        realm::Target& target = TargetOfLevel(row.kind, row.level);
        if (row.ready) row.ready(target);
        TapTile(target.tile);
    }
};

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

const std::vector<EventTarget> kTargets = {
    {"HolyCity", TileKind::kHolyCity, 1, PrefabName::HolyCityWin, EventId::HolyGrailWar, false},
    {"PegasusCity", TileKind::kPegasusCity, 1, PrefabName::PegasusCityWin, EventId::PegasusLegend, false},
    {"WildDragon", TileKind::kTamerDragon, 2, PrefabName::DragonInfoWin, EventId::DragonTamer, true},
    {"DarkKnightCity", TileKind::kDarkKnightCity, 1, PrefabName::DarkKnightCityWin, EventId::DarkKnight, true},
    {"SummonedDragon", TileKind::kSummonedDragon, 1, PrefabName::DragonInfoSummonWin, EventId::DragonSummon, true},
    // Its prosperity full, the dark knight is at the castle's gates.
    {"BesiegedAllianceCastle", TileKind::kAllianceCastle, 1, PrefabName::AllianceCastleSiegeWin, EventId::DarkKnight,
     true, [](realm::Target& castle) { castle.prosperity.Add(1, realm::kMaxAmount); }},
};

INSTANTIATE_TEST_SUITE_P(Targets, EventEnd, ::testing::ValuesIn(kTargets),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrevan::test
