#include "realm/features/marches/marches.h"
#include "realm/fights.h"
#include "records/alliance_war_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

class RealmMarches : public RealmTest {
protected:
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
    PassTime(std::chrono::seconds(server.World().Left(SendAgainst(holder, castle, BestStacks(holder)).id) + 5));

    Lord& attacker = MemberOf("IronRavens", "Mordec");
    Stacks army = BestStacks(attacker);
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

}  // namespace
}  // namespace ostrevan::test
