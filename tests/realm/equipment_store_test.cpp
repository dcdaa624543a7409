// A bag of equipment with little or no room: whatever is paid for is refused before its price or granted whole, and
// what a won fight brings is kept.

#include <map>

#include "realm/features/items.h"
#include "realm/fights.h"
#include "records/conquest_records.h"
#include "records/equip_records.h"
#include "records/item_records.h"
#include "records/workshop_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

constexpr uint32_t kCap = 101;           // the first recipe of the forge
constexpr uint32_t kBronzeChest = 9001;  // medals, and one piece in three draws of ten
constexpr uint32_t kOffered = 302;       // for 400 diamonds, two for each lord

class EquipmentStore : public RealmTest {
protected:
    size_t Pieces() { return server.Ask<EquipList>(lord, CTS_GAMECMD_GET_EQUIPMENT_T{}).units.size(); }

    void LeaveRoomFor(uint32_t pieces) { realm::MakeEquipment(lord, kCap, realm::EquipmentRoom(lord) - pieces); }

    // What a refused request must leave as it was.
    struct Holdings {
        int64_t gold = 0;
        int64_t diamonds = 0;
        std::map<uint32_t, uint32_t> items;
        size_t pieces = 0;
        bool operator==(const Holdings&) const = default;
    };
    Holdings Held() {
        Holdings held{lord.wallet.gold, lord.wallet.diamonds, {}, Pieces()};
        for (const auto& [item, count] : lord.items) held.items[item] = count;
        return held;
    }

    realm::Lord& lord = server.AddLord("Baldwyn");
};

TEST_F(EquipmentStore, AForgeIsRefusedBeforeItsPriceOrMakesEveryPieceItWasPaidFor) {
    using enum STC_GAMECMD_MAKE_EQUIPMENT_T::enum_rst;
    const auto forge = [&](uint32_t count) {
        return server.Ask<MakeEquipmentReply>(lord, CTS_GAMECMD_MAKE_EQUIPMENT_T{.nExcelID3 = kCap, .nNum4 = count});
    };
    LeaveRoomFor(2);
    const Holdings before = Held();
    EXPECT_EQ(forge(3).head.nRst1, EQUIP_FULL);
    EXPECT_EQ(Held(), before);

    // The room of the pieces being made is kept for them, and given back when the job is taken out.
    const uint64_t job = forge(1).head.nEventID4;
    EXPECT_EQ(realm::EquipmentRoom(lord), 1u);
    server.Act(lord, CTS_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T{.nEventID3 = job});
    EXPECT_EQ(realm::EquipmentRoom(lord), 2u);

    ASSERT_EQ(forge(2).head.nRst1, RST_OK);
    EXPECT_FALSE(realm::HasRoomForEquipment(lord));
    PassTime(std::chrono::hours(1));
    EXPECT_EQ(Pieces(), before.pieces + 2);
    EXPECT_EQ(realm::EquipmentRoom(lord), 0u);
}

TEST_F(EquipmentStore, TheTimedShopAndTheMysteryChestsAreRefusedBeforeAnythingIsTaken) {
    const auto buy = [&](uint32_t count) {
        return server
            .Ask<STC_GAMECMD_BUY_IN_TIMED_STORE_T>(
                lord,
                CTS_GAMECMD_BUY_IN_TIMED_STORE_T{
                    .nType3 = GoodsType::kEquipment, .nExcelID4 = kOffered, .nNum5 = count})
            .nRst1;
    };
    const auto open = [&](uint32_t count) {
        return server
            .Ask<STC_GAMECMD_USE_ITEM_BOX_RAND_T>(
                lord, CTS_GAMECMD_USE_ITEM_BOX_RAND_T{.nExcelID3 = kBronzeChest, .nNum4 = count})
            .nRst1;
    };
    const auto offer = [&] {
        const auto list = server.Ask<TimedStoreList>(lord, CTS_GAMECMD_GET_TIMED_STORE_T{});
        return *std::ranges::find(list.units, kOffered, &TimedStoreUnit::nExcelID2);
    };

    LeaveRoomFor(1);
    const Holdings before = Held();
    const TimedStoreUnit stock = offer();
    EXPECT_EQ(buy(2), STC_GAMECMD_BUY_IN_TIMED_STORE_T::enum_rst::ADD_EQUIP_ERR);
    EXPECT_EQ(open(2), UseItemResult::ADD_EQUIP_FAIL);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(offer().nLeftNum3, stock.nLeftNum3);
    EXPECT_EQ(offer().nBoughtNum5, stock.nBoughtNum5);

    EXPECT_EQ(buy(1), STC_GAMECMD_BUY_IN_TIMED_STORE_T::enum_rst::RST_OK);
    EXPECT_EQ(Pieces(), before.pieces + 1);
    EXPECT_EQ(open(1), UseItemResult::ADD_EQUIP_FAIL);
    EXPECT_EQ(lord.items.Count(kBronzeChest), before.items.at(kBronzeChest));
}

TEST_F(EquipmentStore, APieceWonInAFightIsKeptInAFullBag) {
    LeaveRoomFor(0);
    const size_t pieces = Pieces();
    const CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T attack{.nStage3 = 1,
                                                          .nArmyData7 = realm::Encode(realm::BestStacks(lord))};
    ASSERT_EQ(server.Ask<STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T>(lord, attack).nRst1,
              STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T::enum_rst::RST_OK);
    EXPECT_EQ(Pieces(), pieces + 1);

    // The buried treasure's loot, and every other, goes through the same grant.
    const LootUnit loot[] = {{LOOT_TYPE::EQUIP, 204, 2}};
    lord.Grant(loot);
    EXPECT_EQ(Pieces(), pieces + 3);
}

}  // namespace
}  // namespace ostrevan::test
