/*
 * Covers what a lord may learn about a war march and when a march can be called back. The first
 * test gives a castle a holder and sends an attack against it. Lords of different alliances then
 * ask for the attacking army. The second test builds three marches that differ in their leg,
 * outward, staying and homeward, and calls each of them back. Both look marches up by lord in the
 * realm's own state, so the order in which armies leave and time passes decides which march a
 * lookup finds.
 */
#include "realm/features/marches/marches.h"
#include "realm/fights.h"
#include "records/alliance_war_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

class RealmMarches : public RealmTest {
protected:
    // An empty alliance name leaves the new lord without one. Any other name must belong to an
    // alliance already in the world, because the lookup's result is used unchecked.
    Lord& MemberOf(std::string_view alliance, std::string name) {
        Lord& lord = server.AddLord(std::move(name));
        if (!alliance.empty()) server.World().FindAlliance(alliance)->Admit(lord);
        return lord;
    }

    Tile MainCastle(Lord& asker) {
        const GuildWarCity city =
            server.Ask<WarCastleList>(asker, CTS_GAMECMD_GUILD_WAR_GET_AREA_T{.nRow3 = 0, .nCol4 = 0}).units.at(0);
        return {city.nPosX1, city.nPosY2};
    }

    // The march is found again by its lord alone, so the lord should have no other march out when
    // this is called.
    March& SendAgainst(Lord& lord, Tile castle, Stacks army) {
        const CTS_GAMECMD_START_COMBAT_GUILD_WAR_T order{
            .nPosX3 = castle.x, .nPosY4 = castle.y, .nArmyData7 = DataConvert::StructArrayToByte(army)};
        EXPECT_EQ(server.Ask<MarchStartReply>(lord, order).nRst1, START_MARCH_RST::RST_OK);
        return *FindMarch(server.World(), [&](const March& march) { return march.lord == &lord; });
    }
};

TEST_F(RealmMarches, TheArmyOfAWarMarchIsShownOnlyToTheAllianceThatItThreatens) {
    Lord& holder = MemberOf("DawnWardens", "Brannoc");
    const Tile castle = MainCastle(holder);
    // Five seconds past the time the march has left, so that the holder's army has arrived before
    // the attacker sets out.
    PassTime(std::chrono::seconds(server.World().Left(SendAgainst(holder, castle, BestStacks(holder)).id) + 5));

    Lord& attacker = MemberOf("IronRavens", "Mordec");
    Stacks army = BestStacks(attacker);
    // A single soldier of the first stack makes the army exactly one unit long, which is the size
    // the reply is checked against.
    army = {{0, 0, army[0].nExcelID3, army[0].nLevel4, 1}};
    const uint64_t march = SendAgainst(attacker, castle, army).id;

    const struct {
        Lord& asker;
        bool shown;
    } cases[] = {
        {MemberOf("DawnWardens", "Tamsin"), true},  // his alliance holds the castle
        {holder, true},
        {MemberOf("GoldenStags", "Ysolde"), false},
        {MemberOf("", "Hob"), false},
        {attacker, false},  // his own march, which he asks for in another way
    };
    for (const auto& [asker, shown] : cases) {
        const auto reply =
            server.Ask<MarchArmy>(asker, CTS_GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH_T{.nEventID3 = march});
        EXPECT_EQ(reply.head.nRst1 == 0, shown) << asker.name;
        EXPECT_EQ(reply.units.size(), shown ? 1u : 0u) << asker.name;
    }
}

// Only an army on its way out can be called back; one on its way home or one that stays is refused, and nothing is
// taken for the refusal.
TEST_F(RealmMarches, OnlyAnArmyOnItsWayOutIsCalledBack) {
    Lord& host = MemberOf("DawnWardens", "Brannoc");
    Lord& neighbour = MemberOf("DawnWardens", "Ysolde");
    Lord& ally = MemberOf("DawnWardens", "Tamsin");
    ally.wallet.diamonds = 1000;
    Stacks army = BestStacks(ally);
    army = {{0, 0, army[0].nExcelID3, army[0].nLevel4, 1}};
    // Each leg of a march has an id of its own.
    const auto leg = [&](Leg leg) {
        // The leg tells his marches apart, so no more than one of them may be on the leg asked
        // for.
        return FindMarch(server.World(), [&](const March& march) { return march.lord == &ally && march.leg == leg; })
            ->id;
    };
    const auto send = [&](const Lord& to) {
        const CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T order{.nObjID3 = to.id,
                                                               .nArmyData5 = DataConvert::StructArrayToByte(army)};
        EXPECT_EQ(server.Ask<STC_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T>(ally, order).nRst1, START_MARCH_RST::RST_OK);
        return leg(Leg::kOutward);
    };
    const auto recall = [&](uint64_t march) {
        return server.Ask<STC_GAMECMD_RECALL_ARMY_T>(ally, CTS_GAMECMD_RECALL_ARMY_T{.nEventID3 = march}).nRst1;
    };
    using Result = STC_GAMECMD_RECALL_ARMY_T::enum_rst;

    // The first army must have arrived before the second leaves. Otherwise two marches would be on
    // the outward leg and the lookup could return the wrong id.
    PassTime(std::chrono::seconds(server.World().Left(send(host)) + 5));
    const uint64_t staying = leg(Leg::kStaying);
    const uint64_t outward = send(neighbour);
    PassTime(std::chrono::seconds(5));  // a march called back at once would be home at once
    ASSERT_EQ(recall(outward), Result::RST_OK);
    const uint64_t homeward = leg(Leg::kHomeward);
    // Noted after the recall that succeeds, so whatever that one cost does not show in the
    // comparisons for the refused ones.
    const uint32_t diamonds = ally.wallet.diamonds;

    const struct {
        const char* march;
        uint64_t id;
        Result answer;
    } cases[] = {
        {"on its way home", homeward, Result::RST_NOT_ADVANCE},
        {"staying with the ally", staying, Result::RST_NO_EVENT},
    };
    for (const auto& [march, id, answer] : cases) {
        EXPECT_EQ(recall(id), answer) << march;
        EXPECT_EQ(ally.wallet.diamonds, diamonds) << march;
    }
}

}  // namespace
}  // namespace ostrevan::test
