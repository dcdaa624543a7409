/*
 * Follows diamonds from the store into the wallet and out again through the lottery, the builders'
 * queue and the free offers, and ends with the reminders kept while the game is paused. A purchase
 * stays recorded on the device until the realm has credited it or refused it for good, so the
 * purchase tests watch Owns() beside the balance. Balances exist twice, in player_online_info and
 * in the realm's Lord, and several checks compare the two. Tests that need a restart wrap the
 * first session in EarlierVisit and go on with LogInAgain.
 */
#include "tests/support/journey.h"

#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "connection/loading_manager.h"
#include "foundation/common_data.h"
#include "foundation/preferences.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "quests/events/vip_info_win.h"
#include "quests/platform/api_base.h"
#include "quests/platform/offer_wall.h"
#include "quests/platform/recharge_manager.h"
#include "quests/platform/recharge_win_91.h"
#include "realm/features/items.h"
#include "realm/features/rank_events.h"
#include "tables/purchase_tables.h"
#include "tables/reward_text.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using CommonData::player_online_info;

constexpr auto kStore = PrefabName::RechargeWinApple;
constexpr auto kSheet = "RechargeWin/StoreSheet";
constexpr auto kLottery = PrefabName::DrawInfoWin;
constexpr auto kVip = PrefabName::VIPInfoWin;
constexpr auto kOffers = PrefabName::FreeGemWin;

class Diamonds : public Journey {
protected:
    void Buy(std::string_view package) {
        Tap(kStore, fmt::format("{}/buy_btn", package));
        Tap(kSheet, "buy_btn");
    }
    // True while a purchase lies on the device unsettled. The key carries the package's base
    // amount without the bonus: package3 is 200, package4 is 100 and package5 is 50.
    bool Owns(uint32_t diamonds) {
        return services().store.HasKey(fmt::format("store_owned_com.divedozur.diamonds.{}", diamonds));
    }
    void Shuffle() {
        Tap(kLottery, "start_btn");
        PassTime(2s);
    }
    // A multiset, since several boxes may show the same sprite and the checks ask how many show
    // it, not where.
    std::multiset<std::string> Boxes() {
        std::multiset<std::string> sprites;
        for (int box = 0; box < 9; ++box)
            sprites.emplace(Get<Sprite>(kLottery, fmt::format("item0{}/bg", box)).sprite());
        return sprites;
    }
    // Both copies go to zero; with only one emptied, client and realm would disagree on whether a
    // draw can be paid.
    void SpendAllDiamonds() {
        realm::Lord& lord = server().Player();
        lord.wallet.diamonds = 0;
        player_online_info.Diamond = 0;
    }
};

}  // namespace

TEST_F(Diamonds, APurchaseIsCreditedWithItsGiftsAndConsumed) {
    LogInAsVeteran();
    const uint32_t before = player_online_info.Diamond;
    const uint32_t chests = ItemsManager::instance().GetItem(4002).nNum2;
    Tap("CityMenu", "offer_btn");
    Tap(PrefabName::FirstBuyWin, "buy_btn");
    EXPECT_EQ(Text(kStore, "package0/num_label"), "1300");
    EXPECT_EQ(Text(kStore, "package0/badge"), "Best Value");

    Tap(kStore, "package3/buy_btn");
    EXPECT_TRUE(Sees("No money is taken"));
    Tap(kSheet, "cancel_btn");
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_STORE_BILL_T>().empty());

    Buy("package3");
    EXPECT_EQ(server().Requests<CTS_GAMECMD_LOG_RECHARGE_TRY_T>().back().nDiamond3, 200u);
    EXPECT_TRUE(Sees("You receive 220 diamonds and 200 VIP points."));
    EXPECT_FALSE(IsOpen(PrefabName::FirstBuyWin));
    EXPECT_FALSE(Owns(200));
    // The 200 bought and a bonus of 20 make the 220; the remaining 130 come as gifts and are not
    // counted in TotalDiamond. The veteran's 800 VIP points rise by the base amount of 200 to
    // 1000.
    EXPECT_EQ(player_online_info.Diamond, before + 220 + 100 + 30);
    EXPECT_EQ(player_online_info.TotalDiamond, 220u);
    EXPECT_EQ(player_online_info.VipPoint, 1000u);
    EXPECT_EQ(ItemsManager::instance().GetItem(4002).nNum2, chests + 1);
    EXPECT_EQ(server().Player().items.Count(4002), chests + 1);
    Tap(PrefabName::PopWarnWin, "Button");

    // The same receipt again credits nothing.
    RechargeManager::CheckReceipt(server().Requests<CTS_GAMECMD_STORE_BILL_T>().back().szBill5);
    Settle();
    EXPECT_EQ(player_online_info.TotalDiamond, 220u);

    Tap(kStore, "alliance_gift_box");
    // The box is read after the tap, while the question is still open, so the flip is measured
    // across the confirmation and not across the tap.
    const bool gifts = Get<Toggle>(kStore, "alliance_gift_box").checked();
    EXPECT_TRUE(Sees(gifts ? "Stop sending gifts" : "Send gifts"));
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_NE(Get<Toggle>(kStore, "alliance_gift_box").checked(), gifts);
}

TEST_F(Diamonds, AnUncreditedPurchaseIsDeliveredAtTheNextStart) {
    EarlierVisit([&] {
        LogInAsVeteran();
        Tap("CityMenu", "store_btn");
        // The test never sets this back, so the purchase of package4 below also depends on the
        // store being ready again by then.
        RechargeManager::can_purchase = false;
        Tap(kStore, "package5/buy_btn");
        Acknowledge(MB_TEXT::PURCHASE_NOT_READY);

        // A purchase that the realm never answers is given up on after the wait and kept for the next start.
        server().IgnoreNext(GAME_MSG::GAMECMD_STORE_BILL);
        Buy("package4");
        // The two waits bracket the time limit: nothing is said at 45 seconds, and the purchase is
        // given up on by 55.
        PassTime(45s);
        EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::RECHARGE_TIMEOUT)));
        PassTime(10s);
        Acknowledge(MB_TEXT::RECHARGE_TIMEOUT);
        EXPECT_TRUE(Owns(100));

        server().IgnoreNext(GAME_MSG::GAMECMD_STORE_BILL);
        Buy("package5");
        // A refusal that may pass keeps the purchase for the next start.
        server().Push(GAME_MSG::GAMECMD_RECHARGE_DIAMOND,
                      STC_GAMECMD_RECHARGE_DIAMOND_T{static_cast<STC_GAMECMD_RECHARGE_DIAMOND_T::enum_rst>(-2)});
        Settle();
        Acknowledge(MB_TEXT::RECHARGE_TIMEOUT);
        EXPECT_TRUE(Owns(50));
    });
    LogInAgain();
    // The 100 and the 50 with 5 of bonus, both delivered by the login alone, with no tap in the
    // store.
    EXPECT_EQ(player_online_info.TotalDiamond, 155u);
    EXPECT_EQ(server().Player().diamonds_bought, 155u);
    EXPECT_FALSE(Owns(50) || Owns(100));
}

TEST_F(Diamonds, APurchaseThatAFullWalletCannotHoldIsKeptAndSaidSo) {
    LogInAsVeteran();
    // The realm's copy is the one filled, because the credit is decided there. By then the
    // purchase on the device has gone through, hence the check that it is kept.
    server().Player().wallet.diamonds = kMostHeld;
    Tap("CityMenu", "store_btn");
    Buy("package5");
    Acknowledge(MB_TEXT::DIAMONDS_HELD_AT_MOST);
    EXPECT_TRUE(Owns(50));

    // The first purchase's gift brings items, which must all fit too.
    server().Player().wallet.diamonds = 0;
    for (const LootUnit& gift : ParseItemRewards(CommonMB::FirstBuyReward_Info.ItemStr))
        server().Player().items.Set(gift.nExtData2, kMostHeld);
    Buy("package4");
    Acknowledge(MB_TEXT::GIFT_HELD_AT_MOST);
    EXPECT_TRUE(Owns(100));
    EXPECT_EQ(player_online_info.TotalDiamond, 0u);
    EXPECT_EQ(server().Player().diamonds_bought, 0u);
}

TEST_F(Diamonds, APurchaseRefusedForGoodIsSaidSoAndNotOfferedAgain) {
    LogInAsVeteran();
    // The space spoils the receipt.
    services().store.SetString("store_owned_com.divedozur.diamonds.50", "forged-to ken");
    RechargeManager::QueryInventory();
    Settle();
    Acknowledge(MB_TEXT::PURCHASE_REFUSED);
    EXPECT_FALSE(Owns(50));
    EXPECT_EQ(player_online_info.TotalDiamond, 0u);
    EXPECT_FALSE(LoadingManager::instance().IsShown());
}

TEST_F(Diamonds, EachLotteryChargesOnceAndRevealsWhatWasMissed) {
    LogInAsVeteran();
    Tap("CityMenu", "DrawBtn");
    EXPECT_EQ(Text(kLottery, "develop_point_label"), "+20");
    Picture("Draw/DrawInfoWin-prizes");
    // Taken before the shuffle hides the prizes, since the reveal afterwards has to show the same
    // ones.
    auto prizes = Boxes();
    // A box tapped before the shuffle must not draw. The request count of 1 further down covers
    // this tap as well as the one on a second box.
    Tap(kLottery, "item00");
    Shuffle();
    EXPECT_EQ(Boxes().count("draw_box1"), 9u);
    Picture("Draw/DrawInfoWin-shuffled");
    Tap(kLottery, "item02");
    Tap(kLottery, "item03");
    EXPECT_EQ(server().Requests<CTS_GAMECMD_DRAW_LOTTERY_T>().size(), 1u);
    // extract takes out one entry even if the sprite occurs twice, where erase by key would remove
    // them all. The box that was drawn shows an opened lid in place of its prize.
    prizes.extract(std::string(Get<Sprite>(kLottery, "got_icon").sprite()));
    prizes.insert("draw_box1_open");
    EXPECT_EQ(Boxes(), prizes);
    EXPECT_EQ(Text(kLottery, "draw_point_label"), "0");
    Picture("Draw/DrawInfoWin-won");
    Tap(kLottery, "again_btn");
    Tap(kLottery, "start_btn");
    Acknowledge(MB_TEXT::DRAW_POINT_NOT_ENOUGH);

    KeepOwnBooks();
    const uint32_t before = player_online_info.Diamond;
    Tap(kLottery, "spend_draw_tab");
    Shuffle();
    Tap(kLottery, "item04");
    EXPECT_EQ(player_online_info.Diamond, before - 30);
    KeepOwnBooks(false);
    EXPECT_EQ(realm::ScoreOf(server().Player(), EventId::RiseofEmpire), 170u);

    server().Push(GAME_MSG::GAMECMD_GET_LOTTERY_CONTENT,
                  LotteryContent{{.nType2 = DrawType::HIGH_DRAW}, {{1, LOTTERY_AWARD_TYPE::ITEM, 2001}}});
    Settle();
    // One prize for nine boxes leaves eight blank.
    EXPECT_EQ(Boxes().count("transparent"), 8u);
    Shuffle();
    SpendAllDiamonds();
    Tap(kLottery, "item00");
    EXPECT_TRUE(IsOpen(kStore));
    EXPECT_TRUE(Sees("You do not have enough diamonds."));
}

TEST_F(Diamonds, ADrawThatHasNoRoomForItsEquipmentTakesNothingAndAddsNothing) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    realm::MakeEquipment(lord, 101, realm::EquipmentRoom(lord));
    Tap("CityMenu", "DrawBtn");
    Tap(kLottery, "spend_draw_tab");
    const uint32_t diamonds = player_online_info.Diamond;
    const auto held = lord.wallet.diamonds;
    const size_t pieces = ItemsManager::EquipMap.size();
    Shuffle();
    Tap(kLottery, "item04");
    EXPECT_TRUE(Sees("no room for more equipment"));
    Tap(PrefabName::PopWarnWin, "Button");
    EXPECT_EQ(lord.wallet.diamonds, held);
    EXPECT_EQ(player_online_info.Diamond, diamonds);
    EXPECT_EQ(ItemsManager::EquipMap.size(), pieces);

    // A prize of equipment that names no piece adds none.
    server().AnswerNext(GAME_MSG::GAMECMD_DRAW_LOTTERY,
                        DrawReply{{.nAwardType3 = LOTTERY_AWARD_TYPE::EQUIP, .nAwardID4 = 201}});
    // No new shuffle is needed, as the refused draw left the boxes in play. The prepared reply
    // carries no number for the piece, so a client that stored it regardless would file it under
    // key 0.
    Tap(kLottery, "item05");
    EXPECT_EQ(ItemsManager::EquipMap.size(), pieces);
    EXPECT_FALSE(ItemsManager::EquipMap.contains(0));
}

TEST_F(Diamonds, ADrawThatMayGiveAnItemHeldAtTheMostTakesNothingAndSaysSo) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    const auto prizes =
        server().Ask<LotteryContent>(lord, CTS_GAMECMD_GET_LOTTERY_CONTENT_T{.nType3 = DrawType::HIGH_DRAW}).units;
    const auto item = std::ranges::find(prizes, LOTTERY_AWARD_TYPE::ITEM, &LotteryUnit::nAwardType2);
    ASSERT_NE(item, prizes.end());
    // It does not matter which item this is: the draw is refused if a prize it may give could not
    // be held, so the outcome does not hinge on what chance would pick.
    lord.items.Set(item->nAwardID3, kMostHeld);
    Tap("CityMenu", "DrawBtn");
    Tap(kLottery, "spend_draw_tab");
    KeepOwnBooks();
    const uint32_t diamonds = player_online_info.Diamond;
    Shuffle();
    Tap(kLottery, "item04");
    Acknowledge(MB_TEXT::DRAW_PRIZE_HELD_AT_MOST);
    EXPECT_EQ(lord.wallet.diamonds, diamonds);
    EXPECT_EQ(player_online_info.Diamond, diamonds);
    EXPECT_EQ(lord.items.Count(item->nAwardID3), kMostHeld);
}

TEST_F(Diamonds, RefusalsLeadToTheVipLevelsAndTheStore) {
    LogInAsVeteran();
    server().RefuseNext(GAME_MSG::GAMECMD_BUY_BUILD_QUEUE, STC_GAMECMD_BUY_BUILD_QUEUE_T::enum_rst::DIAMOND_NOT_ENOUGH);
    Tap("CityMenu", "buy_queue_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_TRUE(IsOpen(kStore));
    EXPECT_TRUE(Sees("You do not have enough diamonds."));
    Tap(PrefabName::PromptWin, "collider");
    CloseWindows();

    // A veteran's level allows two more builders.
    for (int bought = 0; bought < 2; ++bought) {
        Tap("CityMenu", "buy_queue_btn");
        Tap(PrefabName::PopConfirmWin, "Button1");
        Tap(PrefabName::PromptWin, "collider");
    }
    // The third purchase is the one that fails, so the refused try at the start did not use up one
    // of the two.
    Tap("CityMenu", "buy_queue_btn");
    EXPECT_EQ(Text(PrefabName::LackVipWin, "content_label"), ostrevan::Text(MB_TEXT::BUY_BUILDQUEUE_VIP_LEVEL, 6));
    Tap(PrefabName::LackVipWin, "recharge_btn");
    Tap(kStore, "close_button");
    Tap(PrefabName::LackVipWin, "vip_btn");
    EXPECT_EQ(Text(kVip, "Exp"), "800");
    Picture("VIP/VIPInfoWin-progress");
    Tap(kVip, "desc_tab");
    EXPECT_EQ(Count(kVip, "up_mark"), 2);
    EXPECT_TRUE(IsShown(kVip, "cells[4]/item03/up_mark"));

    // CalculateVIP takes no argument and reads the player's fields, so they are set directly: 1400
    // points at the veteran's level give 0.35 of the bar, and level 10 with 250,000 points fills
    // it.
    player_online_info.VipPoint = 1400;
    EXPECT_FLOAT_EQ(VIPInfoWin::CalculateVIP(), 0.35f);
    player_online_info.Vip = 10;
    player_online_info.VipPoint = 250'000;
    Tap(kVip, "vip_tab");
    EXPECT_EQ(VIPInfoWin::CalculateVIP(), 1);
    Tap(kVip, "upgrade_btn");
    EXPECT_TRUE(IsOpen(kStore));
    CloseWindows();

    // No button of this build leads to the other store.
    RechargeWin91::FindOrLoad()->RevealPanel();
    Settle();
    Tap(RechargeWin91::kPath, "vip_btn");
    EXPECT_LT(Find("BulletinWin").position.z, Find(RechargeWin91::kPath).position.z);  // nearer: in front of it
}

TEST_F(Diamonds, ARatingPaysOnceAndTheOtherOffersHaveNothingToShow) {
    LogInAsVeteran();
    KeepOwnBooks();
    const uint32_t before = player_online_info.Diamond;
    Tap("CityMenu", "FreeGemBtn");
    EXPECT_EQ(Count(kOffers, "get_btn"), 3);
    Tap(kOffers, "item00/get_btn");
    EXPECT_EQ(services().device.opened_urls.size(), 1u);
    EXPECT_EQ(player_online_info.Diamond, before + 20);
    EXPECT_EQ(Count(kOffers, "get_btn"), 2);
    PassTime(5s);

    // The paid rating has left the list and the rest have moved up, so item00 is now the video and
    // item01 the partners' offers.
    Tap(kOffers, "item00/get_btn");
    EXPECT_TRUE(Sees("There is no video"));
    PassTime(5s);
    Tap(kOffers, "item01/get_btn");
    Acknowledge(MB_TEXT::TAPJOY_NO_ADS);
    OfferWall::instance().content = "A partner's offer";
    Tap(kOffers, "item01/get_btn");
    EXPECT_TRUE(Sees("A partner's offer"));
}

TEST_F(Diamonds, RemindersThatWereSwitchedOffStayOffAfterARestart) {
    EarlierVisit([&] {
        LogInAsVeteran();
        Tap("CityMenu", "setting_btn");
        preferences::SetAlerts(false);
    });
    LogInAgain();
    // Reminders are queued when the game is paused, so the pause is what shows whether the setting
    // outlived the first visit.
    Minimise();
    EXPECT_TRUE(services().notifications.waiting().empty());
}

TEST_F(Diamonds, RemindersLastFromPauseToResume) {
    const auto delays = [this] {
        std::vector<int64_t> seconds;
        for (const auto& [id, reminder] : services().notifications.waiting()) {
            // Rounds to the nearest minute, so a clock that has moved on a little does no harm:
            // 299 becomes (299 + 30) / 60 * 60 = 300.
            seconds.push_back((reminder.due - Now() + 30) / 60 * 60);
        }
        return seconds;
    };
    LogInAsVeteran();
    TechnologyManager::ResearchingTechMap[1].nLeftTime4 = static_cast<uint32_t>(Now() + 600);
    TechnologyManager::ResearchingTechMap[2].nLeftTime4 = static_cast<uint32_t>(Now() + 300);
    BuildingManager::BuildingTeMap[3] = {.nLeftTime2 = static_cast<uint32_t>(Now() + 120),
                                         .nType7 = te_type_building::te_subtype_building_upgrade};
    testing::internal::CaptureStderr();
    Minimise();
    APIBase::instance().receiveYaoQianShuWaterTime(5);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("**** alerting Tech:300\n"));
    EXPECT_THAT(log, testing::HasSubstr("**** m_nYaoQianShuWaterTime:5\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("**** ****")));
    // Of the two technologies only the sooner is announced, so 600 is absent. After the building's
    // 120 and that 300 come 1, 2, 3, 7 and 10 days in seconds.
    EXPECT_EQ(delays(), (std::vector<int64_t>{120, 300, 86'400, 172'800, 259'200, 604'800, 864'000}));
    Minimise(false);
    EXPECT_TRUE(delays().empty());
    preferences::SetAlerts(false);
    Minimise();
    EXPECT_TRUE(delays().empty());
    Minimise(false);

    APIBase& bridge = APIBase::instance();
    bridge.CallbackFromPlugin("uuid");
    EXPECT_NE(CommonData::NowOpenUDID, "");
    // The word null stands for a missing identifier and must clear the one stored just before.
    bridge.CallbackFromPlugin("uuid null");
    EXPECT_EQ(CommonData::NowOpenUDID, "");
    // The reply is split at its first three spaces only; all that follows is the password, so "two
    // words" keeps the space of its own.
    bridge.CallbackFromPlugin("Login_OK wren 7 two words");
    EXPECT_EQ(player_online_info.AccountName, "wren");
    EXPECT_EQ(player_online_info.AccountPass, "two words");
}

}  // namespace ostrevan::test
