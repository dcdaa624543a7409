/*
 * Checks purchases, synthesis, lottery draws and diamond receipts by sending requests and
 * comparing the reply with what the lord then holds. The common thread is that the server goes by
 * its own tables and the lord's belongings, whatever numbers or flags a request carries.
 */
#include "realm/features/items.h"

#include "realm/fights.h"
#include "records/item_records.h"
#include "records/purchase_records.h"
#include "tables/purchase_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

TEST_F(RealmTest, APriceTooLargeForTheWireBuysNothing) {
    realm::Lord& lord = server.AddLord("Baldwyn");
    const uint32_t held = lord.items.Count(3002);
    // Four diamonds each: the sum is 2^32.
    const CTS_GAMECMD_BUY_ITEM_T order{.nExcelID3 = 3002, .nNum4 = 1u << 30};
    // Four times 2^30 is zero in 32 bits, a price that any wallet could pay, so the refusal shows
    // that the full sum was compared.
    EXPECT_EQ(server.Ask<STC_GAMECMD_BUY_ITEM_T>(lord, order).nRst1,
              STC_GAMECMD_BUY_ITEM_T::enum_rst::DIAMOND_NOT_ENOUGH);
    EXPECT_EQ(lord.items.Count(3002), held);
}

TEST_F(RealmTest, SynthesisTakesOnlyWhatFitsAndStrengthensTheArmy) {
    using Reply = STC_GAMECMD_FUSE_EQUIPMENT_T;
    realm::Lord& lord = server.AddLord("Baldwyn", realm::Origin::kNew);
    const auto make = [&](uint32_t equipment) { return realm::MakeEquipment(lord, equipment, 1).at(0).nEquipID1; };
    const uint64_t sword = make(104);
    const auto feed = [&](std::vector<uint64_t> pieces) {
        return server.Ask<Reply>(lord, CTS_GAMECMD_FUSE_EQUIPMENT_T{.nEquipID3 = sword, .EquipArray5 = pieces});
    };
    // An army without troops still carries the lord's bonuses, which makes the effect of the worn
    // sword readable by itself.
    const auto attack = [&] { return realm::ArmyOf(lord, {}).bonus.attack; };

    // The sword is in the bag but not yet worn, and only a worn piece can be fed.
    EXPECT_EQ(feed({make(104)}).nRst1, Reply::enum_rst::EQUIP_NOT_EXISTS);
    server.Act(lord, CTS_GAMECMD_EQUIP_EQUIPMENT_T{.nEquipID3 = sword});
    EXPECT_FLOAT_EQ(attack(), 0.04f);
    EXPECT_EQ(feed({sword}).nRst1, Reply::enum_rst::FUSED_EQUIP_NOT_EXISTS);
    // One piece of another type refuses the whole request, including the piece that would have
    // fitted.
    EXPECT_EQ(feed({make(104), make(101)}).nRst1, Reply::enum_rst::EQUIP_TYPE_NOT_SAME);

    const uint64_t spare = make(104);
    // A piece named twice counts once.
    EXPECT_EQ(feed({spare, spare}).nExp4, 10u);

    // 540 experience reach the last level, and each of these gives 100.
    std::vector<uint64_t> blades;
    for (const EquipUnit& blade : realm::MakeEquipment(lord, 604, 8)) blades.push_back(blade.nEquipID1);
    // With the 10 experience from before, five blades reach 510 and six reach 610, so six of the
    // eight are used up and two stay in the bag.
    const Reply reply = feed(blades);
    EXPECT_EQ(reply.nLevel3, 10u);
    EXPECT_EQ(reply.EquipArray6.size(), 6u);
    EXPECT_FLOAT_EQ(attack(), 0.22f);
    EXPECT_EQ(feed({blades.back()}).nRst1, Reply::enum_rst::EQUIP_LEVEL_MAX);
}

TEST_F(RealmTest, EachDrawIsPaidAsItsKindIsWhateverTheRequestSays) {
    using enum DrawType;
    realm::Lord& lord = server.AddLord("Baldwyn");
    const LotteryMBInfo& royal = ZelCmn::GetLotteryInfo(static_cast<uint32_t>(HIGH_DRAW));
    const LotteryMBInfo& lucky = ZelCmn::GetLotteryInfo(static_cast<uint32_t>(NORMAL_DRAW));
    // Grants the points for one normal draw, so that the lord can pay for it.
    lord.GrantItem(lucky.DrawPointID, lucky.DrawPointNum, realm::Notice::kSilent);
    const auto diamonds = lord.wallet.diamonds;
    const uint32_t points = lord.items.Count(lucky.DrawPointID);

    const auto draw = [&](DrawType kind, uint8_t with_diamonds) {
        return server.Ask<DrawReply>(lord, CTS_GAMECMD_DRAW_LOTTERY_T{.nType3 = kind, .bUseDiamond4 = with_diamonds});
    };
    // The request says no diamonds, yet this kind costs diamonds: the reply says so, the price is
    // taken and the points stay as they were.
    EXPECT_EQ(draw(HIGH_DRAW, 0).head.bUseDiamond7, 1);
    EXPECT_EQ(lord.wallet.diamonds, diamonds - royal.DiamondPrice);
    EXPECT_EQ(lord.items.Count(lucky.DrawPointID), points);
    // The opposite case: the request asks to pay with diamonds, but this kind takes points and
    // leaves the diamonds alone.
    EXPECT_EQ(draw(NORMAL_DRAW, 1).units.at(0).nNum2, lucky.DrawPointNum);
    EXPECT_EQ(lord.wallet.diamonds, diamonds - royal.DiamondPrice);
    EXPECT_EQ(lord.items.Count(lucky.DrawPointID), points - lucky.DrawPointNum);
}

TEST_F(RealmTest, OnlyAReceiptForOneOfTheGamesOwnPackagesIsHonoured) {
    realm::Lord& lord = server.AddLord("Baldwyn");
    const uint32_t diamonds = CommonMB::RechargeDiamond_Map.begin()->second.DiamondNum;
    // Each receipt gets a fresh order number, so none can pass for a repeat of an earlier one; the
    // result is what the wallet gained.
    const auto redeem = [&](std::string product) {
        const uint32_t held = lord.wallet.diamonds;
        const std::string receipt = "order-" + std::to_string(server.World().NewId()) + " " + product + " pack token";
        server.Act(lord, CTS_GAMECMD_STORE_BILL_T{.szBill5 = receipt});
        return lord.wallet.diamonds - held;
    };
    const std::string count = std::to_string(diamonds);
    // The three refused products all end in a valid amount and differ only in what stands before
    // it: a foreign prefix, none, or the right one followed by a stray letter.
    EXPECT_EQ(redeem("other.game." + count), 0u);
    EXPECT_EQ(redeem(count), 0u);
    EXPECT_EQ(redeem(std::string(kDiamondProductPrefix) + "x" + count), 0u);
    // At least the table's amount is expected, so a bonus on top does not fail the test.
    EXPECT_GE(redeem(std::string(kDiamondProductPrefix) + count), diamonds);
}

}  // namespace
}  // namespace ostrevan::test
