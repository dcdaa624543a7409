/*
 * Exercises the realm's core: timers, wallet, loot, request handlers, tasks, starting lords and
 * alliances. A small feature defined here notes grants in the lord's own state and answers two
 * command numbers, which lets the tests see how deeds and requests reach a feature. The timer and
 * wallet tests stand alone, while the others go through the server of the fixture, with lords they
 * add or with seeded ones such as Pip.
 */
#include <gmock/gmock.h>

#include "realm/core/feature.h"
#include "records/player_records.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"
#include "tables/quest_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;
using testing::ElementsAre;

struct Witness {
    std::vector<std::string> saw;
};

void OnItem(Lord& lord, const ItemGranted& deed) {
    lord.State<Witness>().saw.push_back(fmt::format("item {} x{}", deed.item, deed.count));
}

void OnEquipment(Lord& lord, const EquipmentGranted& deed) {
    lord.State<Witness>().saw.push_back(fmt::format("equipment {}", deed.equipment));
}

// The handler leaves nNum2 at zero; the list fills in the number of its units when it is encoded,
// so one unit goes out as 1.
struct CountedHead {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};

using ListRequest = BareRequest<GAME_MSG{992}>;
constexpr GAME_MSG kSecondNumber{993};

// Gives one kind of answer to each kind of lord: nothing at all to a seeded one, a refusal to a
// new one and a list of one unit to the rest.
std::optional<WireList<&CountedHead::nNum2, ItemUnit>> ListByOrigin(Lord& lord, const ListRequest&) {
    if (lord.IsSeeded()) return std::nullopt;
    if (lord.origin == Origin::kNew) return Refuse(-2);
    return {{.units = {{7, 9}}}};
}

// The bare ListByOrigin takes its command number, 992, from its request type; the braced pair
// binds the same handler to 993 as well.
const Feature kWitness("test witness", {OnItem, OnEquipment, ListByOrigin, {kSecondNumber, ListByOrigin}});

TEST(RealmTimers, RunInOrderAtTheirOwnTime) {
    Timers timers(100);
    std::vector<std::string> fired;
    const auto note = [&](const char* name) {
        // The name is copied because the callback outlives this call; the timers and the list last
        // as long as the test.
        return [&, name] { fired.push_back(fmt::format("{}@{}", name, timers.Now())); };
    };
    timers.Every(20, note("tick"));
    const TimerId cancelled = timers.After(5, note("cancelled"));
    const TimerId shortened = timers.After(500, note("shortened"));
    const TimerId instant = timers.After(500, note("instant"));
    // Set at 110 from inside a callback, the inner timer falls due at 120 together with the first
    // tick, and the tick goes first because it was set earlier.
    timers.After(10, [&] { timers.After(10, note("chained")); });

    EXPECT_TRUE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Shorten(cancelled, 1));
    // Due at 600, it is brought forward by 470 and so falls due at 130, which is 30 seconds from
    // now.
    timers.Shorten(shortened, 470);
    // A cut larger than the time left makes the timer due at once, at 100, and not at a time
    // before the present.
    timers.Shorten(instant, 9999);
    EXPECT_EQ(timers.Left(shortened), 30u);
    // The call that finds nothing more due by 145 still moves the clock there from 140, the time
    // of the last tick.
    while (timers.RunNext(145)) {
    }
    EXPECT_THAT(fired, ElementsAre("instant@100", "tick@120", "chained@120", "shortened@130", "tick@140"));

    timers.RunNext(0);
    EXPECT_EQ(timers.Now(), 145u) << "time never runs backwards";
}

// Catching up gives what running period by period gives, and leaves the same ids to whatever is set next.
TEST(RealmTimers, AccruingOnesCatchUpUntilSomethingElseIsDue) {
    Timers every(100);
    Timers accrue(100);
    uint32_t ticks = 0;
    std::vector<std::string> fired;
    every.Every(10, [&] { ++ticks; });
    // An accruing timer is called once for a run of periods, with the time of the first one and
    // their number.
    accrue.Accrue(10, [&](UnixTime first, uint32_t periods) { fired.push_back(fmt::format("{}x{}", first, periods)); });
    accrue.Accrue(25, [&](UnixTime first, uint32_t periods) { fired.push_back(fmt::format("{}x{}", first, periods)); });
    // Does nothing but take up an id, so that both objects have set equally many timers when the
    // ids are compared at the end.
    every.Every(25, [] {});
    for (Timers* timers : {&every, &accrue}) {
        timers->After(45, [&, timers] { fired.push_back(fmt::format("other@{}", timers->Now())); });
        while (timers->RunNext(200)) {
        }
    }
    EXPECT_EQ(ticks, 10u);
    // The timer at 145 splits the catching up. Before it, the 10-second one covers 110 to 140 in
    // four periods and the 25-second one covers 125; after it, they cover 150 to 200 in six and
    // 150, 175 and 200 in three.
    EXPECT_THAT(fired, ElementsAre("other@145", "110x4", "125x1", "other@145", "150x6", "150x3"));
    EXPECT_EQ(accrue.Now(), 200u);
    EXPECT_EQ(accrue.After(1, [] {}), every.After(1, [] {}));
}

TEST(RealmWallet, PaysAllOrNothingAndNeverOverflows) {
    Wallet wallet{.food = 100, .gold = 10};
    // There is food enough but one gold too little, and nothing is taken: the full 100 food can
    // still be paid below.
    EXPECT_FALSE(wallet.Pay({.food = 50, .gold = 11}));
    EXPECT_FALSE(wallet.Pay({.food = -1}));
    // The product is 2^32, which would be a price of zero if it were cut to 32 bits.
    EXPECT_FALSE(wallet.Pay(Goods{.food = 2} * 0x80000000u));
    EXPECT_TRUE(wallet.Pay({.food = 100}));
    // The negative amount leaves wood at zero instead of wrapping round, and the gold stops at
    // kMaxAmount.
    wallet.Add({.wood = -5, .gold = int64_t{1} << 40});
    EXPECT_EQ(wallet, Wallet{.gold = kMaxAmount});
}

TEST_F(RealmTest, LootReachesTheWalletTheBagAndTheFeatures) {
    Lord& lord = server.AddLord("Looter", Origin::kNew);
    lord.wallet = {};
    // Cleared so that the comparison below sees only the grants of this test.
    lord.State<Witness>() = {};
    // A new lord starts at level 1, so the sum of both rows takes him to level 3, and the one
    // point added to it in the loot is what remains.
    const int32_t two_levels = CommonMB::CharLevelExp_Map.at(2).Exp + CommonMB::CharLevelExp_Map.at(3).Exp;
    const std::vector<LootUnit> loot{
        {LOOT_TYPE::ORE, 0, 30},    {LOOT_TYPE::DIAMOND, 0, 4},          {LOOT_TYPE::ITEM, 3001, 2},
        {LOOT_TYPE::EQUIP, 101, 1}, {LOOT_TYPE::EXP, 0, two_levels + 1}, {LOOT_TYPE::FOOD, 0, -9}};
    lord.Grant(loot);
    // A silent grant reaches the bag, which then holds three, but is not announced to the
    // features, so the witness has only the two from the loot.
    lord.GrantItem(3001, 1, Notice::kSilent);

    EXPECT_EQ(lord.wallet, (Wallet{.ore = 30, .diamonds = 4}));
    EXPECT_EQ(lord.items.Count(3001), 3u);
    EXPECT_EQ(lord.level, 3u);
    EXPECT_EQ(lord.experience, 1u);
    EXPECT_THAT(lord.State<Witness>().saw, ElementsAre("item 3001 x2", "equipment 101"));
}

TEST_F(RealmTest, AHandlerAnswersWithAListARefusalOrNothing) {
    // The bytes are the result 0, the count 1 and then the unit's two fields.
    EXPECT_EQ(server.Act(server.AddLord("Veteran"), ListRequest{}), Encode(0, 1, 7, 9));
    EXPECT_EQ(server.Act(server.AddLord("New", Origin::kNew), ListRequest{.nGameCmd2 = kSecondNumber}), Encode(-2, 0));
    EXPECT_EQ(server.Act(server.LordNamed("Pip"), ListRequest{}), Bytes{});
}

TEST_F(RealmTest, ATaskBelongsToOneLordUntilItEnds) {
    Lord& lord = server.LordNamed("Pip");
    const TimerId task = lord.StartTask(10, [] {});
    EXPECT_TRUE(lord.HasTask(task));
    EXPECT_FALSE(server.LordNamed("Wren").HasTask(task));
    PassTime(std::chrono::seconds(10));
    EXPECT_FALSE(lord.HasTask(task));
}

TEST_F(RealmTest, EveryLordStartsWithWhatTheTablesKnow) {
    const Lord& veteran = server.AddLord("Veteran");
    const Lord& newcomer = server.AddLord("Newcomer", Origin::kNew);
    EXPECT_EQ(veteran.guide_step, CommonMB::NewBieQuestInfo_Map.size());
    EXPECT_GT(veteran.BuildingLevel(kMint), 0u);
    EXPECT_EQ(newcomer.BuildingLevel(kMint) + newcomer.BuildingLevel(kFarm), 0u);

    // Covers the lords that the realm was seeded with as well as the two added above.
    for (const Lord* lord : server.World().Lords()) {
        SCOPED_TRACE(lord->name);
        EXPECT_TRUE(IsValidName(lord->name));
        EXPECT_EQ(server.World().FindLord(lord->name), lord);
        EXPECT_EQ(server.World().LordAt(lord->position), lord);
        EXPECT_TRUE(CommonMB::CharLevelExp_Map.contains(lord->level));
        EXPECT_GT(lord->Force(), 0u);
        for (const auto& [place, building] : lord->buildings) {
            const BuildingInfo& row = ZelCmn::GetBuildingInfoFromMb(building.type, building.level);
            EXPECT_TRUE(place >= row.BeginID && place <= row.EndID) << place;
        }
    }
}

TEST_F(RealmTest, ACardFollowsItsLordFromAllianceToAlliance) {
    Lord& lord = server.AddLord("Turncoat");
    // Asked anew by another lord each time, so the name comes from the server's present state and
    // not from an earlier reply.
    const auto alliance_on_card = [&] {
        const CTS_GAMECMD_GET_PLAYER_CARD_T request{.nAccountID3 = lord.id};
        return server.Ask<STC_GAMECMD_GET_PLAYER_CARD_T>(server.LordNamed("Pip"), request).szGuildName12;
    };
    Alliance& wardens = *server.World().FindAlliance("DawnWardens");
    wardens.Admit(lord);
    EXPECT_EQ(alliance_on_card(), "DawnWardens");

    // Founding an alliance takes the lord out of his former one without a separate request to
    // leave.
    Alliance& own = server.World().FoundAlliance("Own", lord);
    EXPECT_EQ(own.Chief(), &lord);
    EXPECT_THAT(wardens.Members(), testing::Not(testing::Contains(&lord)));
    server.World().Dissolve(own);
    EXPECT_EQ(alliance_on_card(), "");
    EXPECT_NE(server.Ask<BareReply>(lord, CTS_GAMECMD_GET_PLAYER_CARD_T{.nAccountID3 = 5}).nRst1, 0);
}

}  // namespace
}  // namespace ostrevan::test
