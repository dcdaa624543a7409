/*
 * Plays purchases, trades and withdrawals whose gain would pass the most that can be held. A
 * scenario sets amounts straight on the realm's lord, lets the client catch up with Settle, acts
 * through the windows as a player would, and acknowledges the notice that gives the reason. It
 * then checks that the price, job or offer is still there, in several cases both in the client's
 * count and in the realm's. Each scenario is a method of one fixture, and the table at the end
 * runs each as a test of its own.
 */
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "realm/core/alliance.h"
#include "records/wall_records.h"
#include "tables/item_kinds.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/rule_tables.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;

// What a price would buy cannot all be counted: the realm refuses before it takes anything, the player is told why,
// and the client takes nothing either.
class HeldAtMost : public AllianceJourney {
public:
    // One row of the table at the end: the scenario's method and the name its test goes by. The
    // members are public so that the table, which stands outside the class, can take the methods'
    // addresses. PrintTo lets a failure print the name instead of raw bytes.
    struct Case {
        const char* name;
        void (HeldAtMost::*play)();
        friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
    };

    void OpenBag() {
        Tap("CityMenu", "items_btn");
        Tap(ItemsWin, "props_tab");
        Tap(ItemsWin, "other_tab");
    }

    // The client's count of an item. The realm's own count is lord.items.Count, and the scenarios
    // compare the two separately.
    uint32_t InBag(uint32_t item) { return ItemsManager::instance().GetItem(item).nNum2; }

    // At the top level, with all the experience that can be counted.
    void AnExperienceItemWithExperienceAtItsCap() {
        constexpr uint32_t kLore = 11001;
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        // The last key of the experience table is the highest level, so there is no further level
        // for the experience to go into.
        lord.level = CommonMB::CharLevelExp_Map.rbegin()->first;
        lord.experience = kMostHeld;
        lord.GrantItem(kLore, 1);
        Settle();
        OpenBag();
        // Read after Settle, so the item just granted is in the count. The client's count is
        // compared before KeepOwnBooks(false) and the realm's after it, so that neither check
        // stands in for the other.
        const uint32_t held = InBag(kLore);
        KeepOwnBooks();
        TapBeside(ItemsWin, ZelCmn::GetItemInfo(kLore).Name, "use_btn");
        Acknowledge(MB_TEXT::EXP_HELD_AT_MOST);
        EXPECT_EQ(InBag(kLore), held);
        KeepOwnBooks(false);
        EXPECT_EQ(lord.items.Count(kLore), held);
    }

    // As many dragons as the army counts: the egg's window stays, to hatch another kind.
    void AnEggWithItsDragonsAtTheCap() {
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        lord.troops.Set({4, 100}, kMostHeld);
        lord.GrantItem(ItemExcelID::MEDAL, 100);
        Settle();
        OpenBag();
        // Eggs and medals are both noted, so a refusal that still took either of them would show.
        // A single egg is enough to pass the cap, as the army already holds the most of that
        // dragon.
        const uint32_t eggs = InBag(ItemExcelID::NORMAL_DRAGON_EGG);
        const uint32_t medals = InBag(ItemExcelID::MEDAL);
        KeepOwnBooks();
        TapBeside(ItemsWin, "Dragon Egg", "use_btn");
        Type(UseDragonEggWin, "num_input", "1");
        Tap(UseDragonEggWin, "hatch_btn");
        Acknowledge(MB_TEXT::TROOPS_HELD_TOO_MANY);
        EXPECT_TRUE(IsOpen(UseDragonEggWin));
        EXPECT_EQ(InBag(ItemExcelID::NORMAL_DRAGON_EGG), eggs);
        EXPECT_EQ(InBag(ItemExcelID::MEDAL), medals);
        KeepOwnBooks(false);
        EXPECT_EQ(lord.items.Count(ItemExcelID::NORMAL_DRAGON_EGG), eggs);
    }

    // Troops on the wall keep their room in the army: a batch that would take it is refused, and says why.
    void TrainingBesideTroopsOnTheWall() {
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        const realm::Troop militia{1, 1};
        // With M for the most: the army starts at M - 5 and 10 go to the wall, which leaves M -
        // 15. A batch of 10 would bring the army alone to M - 5, which fits, but with the 10 on
        // the wall it comes to M + 5, which does not. Only counting the wall makes the realm
        // refuse.
        lord.troops.Set(militia, kMostHeld - 5);
        const std::vector<ArmyDeploy> wall{{0, 0, militia.type, militia.level, 10}};
        // Sent to the realm as the lord's own request, without the wall's window, so the troops
        // are on the wall before the barrack is opened.
        server().Act(lord, CTS_GAMECMD_CONFIG_WALL_T{.nArmyData5 = DataConvert::StructArrayToByte(std::span(wall))});
        Settle();
        Tap("CityMap", "barrack");
        Tap(BarrackWin, "soldier_tab");
        TapText(BarrackWin, "Militia");
        Type(BarrackWin, "num_input", "10");
        Tap(BarrackWin, "order_btn");
        Acknowledge(MB_TEXT::TROOPS_HELD_TOO_MANY);
        EXPECT_EQ(lord.troops.Count(militia), kMostHeld - 15);
        EXPECT_TRUE(lord.promised_troops.Count(militia) == 10) << "the wall's troops keep their room";
    }

    // Offers 20,000 of the market's first goods for 30,000 of its first wanted ones.
    void PostAnOffer() {
        // Checks nothing itself, because one caller expects the offer to be refused and the other
        // expects it to be posted. On a refusal the offer window stays open with its numbers.
        Tap("CityMap", "market");
        Tap(MarketWin, "trade_tab");
        Tap(MarketWin, "offer_btn");
        Type(MarketOfferWin, "offering/num_input", "20000");
        Type(MarketOfferWin, "lookingfor/num_input", "30000");
        Tap(MarketOfferWin, "offer_btn");
    }

    // Every storehouse full: what the offer asks for in return could not come in. The offer keeps what was typed.
    void AnOfferAskingForWhatTheStorehouseCannotHold() {
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        // All four resources are filled, so the scenario does not depend on which of them the
        // market puts first.
        lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = kMostHeld;
        Settle();
        PostAnOffer();
        Acknowledge(MB_TEXT::OFFER_RETURN_HELD_TOO_MANY);
        EXPECT_EQ(Text(MarketOfferWin, "offering/num_input"), "20000");
        EXPECT_EQ(lord.wallet.food, kMostHeld);
    }

    // The storehouse filled after the offer was posted: it stays posted, to be withdrawn once there is room.
    void WithdrawingAnOfferIntoAFullStorehouse() {
        LogInAsVeteran();
        // Posted before the storehouse is filled, since the offer would be refused otherwise, as
        // the scenario above shows.
        PostAnOffer();
        ASSERT_TRUE(IsShown(MarketWin, "item00/cancel_btn"));
        realm::Lord& lord = server().Player();
        lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = kMostHeld;
        Settle();
        Tap(MarketWin, "item00/cancel_btn");
        TapText(PopConfirmWin, "OK");
        Acknowledge(MB_TEXT::WITHDRAW_HELD_TOO_MANY);
        EXPECT_TRUE(IsShown(MarketWin, "item00/cancel_btn"));

        // With the storehouse emptied the same two taps succeed, which shows that the refusal left
        // the offer whole and able to be withdrawn.
        lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = 0;
        Settle();
        Tap(MarketWin, "item00/cancel_btn");
        TapText(PopConfirmWin, "OK");
        EXPECT_FALSE(IsShown(MarketWin, "item00/cancel_btn"));
    }

    // Jobs taken out of their queues once the storehouse is full: each goes on, and says why.
    void JobsTakenOutWithAFullStorehouse() {
        LogInAsVeteran();
        Tap("CityMap", "castle");
        Tap(CastleInfoWin, "button_1");
        Tap("CityMap", "university");
        Tap(UniversityWin, "tech_tab");
        // Two researches and, below, two batches of troops, so that the second row of each queue
        // is tried as well as the first.
        for (const char* row : {"item00", "item01"}) {
            Tap(UniversityWin, row);
            Tap(UniversityWin, "research_panel/button_1");
        }
        Tap(UniversityWin, "close_button");
        Tap("CityMap", "barrack");
        for (int batch = 0; batch < 2; ++batch) {
            Tap(BarrackWin, "soldier_tab");
            TapText(BarrackWin, "Militia");
            Type(BarrackWin, "num_input", "10");
            Tap(BarrackWin, "order_btn");
        }
        realm::Lord& lord = server().Player();
        // Filled only after the jobs are ordered: a wallet that was full before would have paid
        // for them and so have had room for their return. The diamonds are kept as they are.
        lord.wallet = {kMostHeld, kMostHeld, kMostHeld, kMostHeld, lord.wallet.diamonds};
        Settle();

        // Tries to take one job out and expects it to stay. A refused job keeps its row, so item01
        // still means the second job after item00 has been tried. The barrack's window is still
        // open from the orders, which is why its two come first.
        const auto refused = [&](const char* window, const char* control) {
            SCOPED_TRACE(std::string(window) + " " + control);
            Tap(window, control);
            TapText(PopConfirmWin, "OK");
            Acknowledge(MB_TEXT::RETURN_HELD_TOO_MANY);
            EXPECT_TRUE(IsShown(window, control));
        };
        refused(BarrackWin, "item00/cancel_btn");
        refused(BarrackWin, "item01/cancel_btn");
        Tap(BarrackWin, "close_button");
        Tap("CityMap", "university");
        Tap(UniversityWin, "tech_tab");
        refused(UniversityWin, "item00/cancel_btn");
        refused(UniversityWin, "item01/cancel_btn");
        Tap(UniversityWin, "close_button");
        Tap("CityMap", "castle");
        // The same button that started the castle's work above now asks to take it back.
        refused(CastleInfoWin, "button_1");
    }

    // Every ally's storehouse full: what he would send could not come in, and the requests are asked for again.
    void AnAllyWhoseStorehouseIsFull() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        // Every other member is filled, since the first request in the list may come from any of
        // them. The player himself is left out, and his own wallet is set below.
        for (realm::Lord* ally : server().Player().alliance->Members()) {
            if (ally != &server().Player()) ally->wallet = {kMostHeld, kMostHeld, kMostHeld, kMostHeld, 0};
        }
        realm::Lord& lord = server().Player();
        lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = 10'000'000;
        Settle();
        Tap("CityMap", "market");
        Tap(MarketWin, "alliance_tab");
        // Counted with the tab already open, so that what opening it may ask for is not taken for
        // the new request that must follow the refusal.
        const size_t asked = server().RawRequests(GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_BROWSE).size();
        Tap(MarketWin, "item00/accept_btn");
        Acknowledge(MB_TEXT::PARTNER_HELD_TOO_MANY);
        EXPECT_GT(server().RawRequests(GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_BROWSE).size(), asked);
    }

    // A friend list that has grown as far as it can be counted.
    void FriendPlacesPastTheMost() {
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
        // The division rounds down, so the places come as near to the most as whole purchases
        // allow, and one more purchase would pass it. With small numbers, a most of 100, 30 places
        // to begin with and 20 a purchase: (100 - 30) / 20 is 3, which makes 90 places, and a
        // fourth purchase would make 110.
        lord.friend_places_bought = (kMostHeld - quota.FriendBasicNum) / quota.Num;
        Tolerate(
            std::to_string(quota.FriendBasicNum + lord.friend_places_bought * quota.Num));  // a count no label fits
        lord.PushRecord();
        Settle();
        const uint32_t diamonds = lord.wallet.diamonds;
        Tap("CityMenu", "friend_btn");
        const std::string places = Text(FriendWin, "friend_num");
        Tap(FriendWin, "apply_btn");
        KeepOwnBooks();
        Tap(FriendApplyWin, "expand_btn");
        Tap(PopConfirmWin, "Button1");
        Acknowledge(MB_TEXT::FRIEND_PLACES_AT_MOST);
        // The client must not have taken the price ahead of the realm's answer; the realm's own
        // diamonds are compared at the end.
        EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds);
        KeepOwnBooks(false);
        EXPECT_EQ(Text(FriendWin, "friend_num"), places);
        EXPECT_EQ(lord.wallet.diamonds, diamonds);
    }
};

// A class of its own, because the parameter type is nested in HeldAtMost and has to be complete
// before it can be named as the parameter.
class HeldAtMostInPlay : public HeldAtMost, public testing::WithParamInterface<HeldAtMost::Case> {};

// The method is called on the test's own fixture, so each scenario starts from a fresh one, and an
// ASSERT that fails inside it ends that scenario alone.
TEST_P(HeldAtMostInPlay, APriceWhoseGainCouldNotAllBeCountedIsRefusedAndSaysWhy) { (this->*GetParam().play)(); }

// A new scenario runs only once it has a row here. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Prices, HeldAtMostInPlay,
    testing::Values(
        HeldAtMost::Case{"AnExperienceItemWithExperienceAtItsCap", &HeldAtMost::AnExperienceItemWithExperienceAtItsCap},
        HeldAtMost::Case{"AnEggWithItsDragonsAtTheCap", &HeldAtMost::AnEggWithItsDragonsAtTheCap},
        HeldAtMost::Case{"AnOfferAskingForWhatTheStorehouseCannotHold",
                         &HeldAtMost::AnOfferAskingForWhatTheStorehouseCannotHold},
        HeldAtMost::Case{"WithdrawingAnOfferIntoAFullStorehouse", &HeldAtMost::WithdrawingAnOfferIntoAFullStorehouse},
        HeldAtMost::Case{"JobsTakenOutWithAFullStorehouse", &HeldAtMost::JobsTakenOutWithAFullStorehouse},
        HeldAtMost::Case{"AnAllyWhoseStorehouseIsFull", &HeldAtMost::AnAllyWhoseStorehouseIsFull},
        HeldAtMost::Case{"FriendPlacesPastTheMost", &HeldAtMost::FriendPlacesPastTheMost},
        HeldAtMost::Case{"TrainingBesideTroopsOnTheWall", &HeldAtMost::TrainingBesideTroopsOnTheWall}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrevan::test
