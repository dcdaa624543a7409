/*
 * Plays a set of unpaid claims through the game's windows against a test realm, each with a count
 * already at kMostHeld. The scenarios share one shape: bring the gift to the point of claiming,
 * fill the count, claim and acknowledge the refusal, check that the gift is still there, make room
 * and claim again. State lives on two sides, the realm's Lord reached through server() and the
 * client's managers and windows. A count changed directly on the Lord is therefore followed by
 * ReqItemData or PushRecord and then Settle before the client is tapped or read. A table of member
 * pointers at the end turns each scenario into its own parameterized test with a fresh fixture.
 */
#include <span>
#include <string>

#include "alliance/guild_texts.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "foundation/windows/setting_win.h"
#include "items/items_manager.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "realm/core/alliance.h"
#include "realm/core/deeds.h"
#include "realm/core/realm.h"
#include "realm/fights.h"
#include "records/friend_records.h"
#include "records/guild_instance_records.h"
#include "tables/alliance_tables.h"
#include "tables/item_kinds.h"
#include "tables/lord_tables.h"
#include "tables/quest_tables.h"
#include "tables/reward_text.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;

// A gift that nothing pays for, whose items or diamonds could not all be counted: it is not taken, the player is told
// why, and it is there to be claimed once he has made room.
class ClaimHeldAtMost : public AllianceJourney {
public:
    // One row of the table: the name shown for the test and the fixture method that plays it.
    // PrintTo is found by googletest through argument lookup, so a failure prints the name instead
    // of the raw bytes of the two pointers.
    struct Case {
        const char* name;
        void (ClaimHeldAtMost::*play)();
        friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
    };

    // Every item of the reward at the most held.
    void FillItemsOf(const std::string& rewards) {
        // The item ids come from the reward string itself, so a change to the reward tables needs
        // no change here. All of them are filled, so the refusal doesn't depend on which item of
        // the reward is counted first.
        realm::Lord& lord = server().Player();
        for (const LootUnit& unit : ParseItemRewards(rewards)) lord.items.Set(unit.nExtData2, kMostHeld);
        ItemsManager::instance().ReqItemData();
        Settle();
    }

    // Undoes FillItemsOf when given the same reward string. The counts go to zero, not to what the
    // lord held before.
    void EmptyItemsOf(const std::string& rewards) {
        for (const LootUnit& unit : ParseItemRewards(rewards)) server().Player().items.Set(unit.nExtData2, 0);
        ItemsManager::instance().ReqItemData();
        Settle();
    }

    void TheWishTreesFruitWithDiamondsAtTheirCap() {
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        // Other lords water the tree one after another until the realm reports a ripening time
        // above zero; the player is skipped as he is in the same list. If the visitors run out
        // first, nothing stops here, and the ASSERT on the shown diamonds below is what fails.
        for (realm::Lord* visitor : server().World().Lords()) {
            if (visitor == &lord) continue;
            server().Act(*visitor, CTS_GAMECMD_WATER_WISH_TREE_T{.nObjID3 = lord.id});
            if (server().Ask<STC_GAMECMD_GET_WISH_TREE_T>(lord, CTS_GAMECMD_GET_WISH_TREE_T{}).nRipeLeftTime4 > 0)
                break;
        }
        PassTime(61min);
        // Filled only now, when the fruit has had its time to ripen, so that the cap meets the
        // harvest and not the steps before it.
        lord.wallet.diamonds = kMostHeld;
        lord.PushRecord();
        Settle();
        Tap("CityMenu", "friend_btn");
        Tap(FriendWin, "tree_tab");
        ASSERT_TRUE(IsShown(FriendWin, "diamonds"));
        KeepOwnBooks();
        Tap(FriendWin, "diamonds");
        PassTime(2s);
        Settle();
        Acknowledge(MB_TEXT::HARVEST_HELD_AT_MOST);
        EXPECT_TRUE(IsShown(FriendWin, "diamonds")) << "the fruit is back on the tree";
        EXPECT_EQ(CommonData::player_online_info.Diamond, kMostHeld);

        // Room is made with a known round sum so the harvest can be checked exactly: 1,000 and the
        // fruit's 20 give 1,020. Had the refused tap been paid late as well, the sum would be
        // higher.
        lord.wallet.diamonds = 1'000;
        lord.PushRecord();
        Settle();
        Tap(FriendWin, "diamonds");
        PassTime(2s);
        Settle();
        EXPECT_EQ(CommonData::player_online_info.Diamond, 1'020u);
        KeepOwnBooks(false);
        EXPECT_EQ(lord.wallet.diamonds, 1'020u);
    }

    void AnAllianceGiftWithItsItemAtTheCap() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        // The box opened below comes from another lord's announced purchase, made once the player
        // is in the alliance.
        server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
        realm::Lord& lord = server().Player();
        lord.items.Set(ItemExcelID::MEDAL, kMostHeld);
        ItemsManager::instance().ReqItemData();
        Settle();
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "gift_btn");
        KeepOwnBooks();
        Tap(GuildGiftWin, "open_btn");
        Acknowledge(MB_TEXT::ALLIANCE_GIFT_HELD_TOO_MANY);
        EXPECT_FALSE(IsShown(GuildGiftWin, "got_item"));
        EXPECT_TRUE(IsShown(GuildGiftWin, "open_btn")) << "the box stays to be opened";
        EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::MEDAL).nNum2, kMostHeld);

        KeepOwnBooks(false);
        lord.items.Set(ItemExcelID::MEDAL, 0);
        ItemsManager::instance().ReqItemData();
        Settle();
        Tap(GuildGiftWin, "open_btn");
        EXPECT_TRUE(IsShown(GuildGiftWin, "got_item"));
        // The count was set to zero just above, so anything over zero came out of the box.
        EXPECT_GT(lord.items.Count(ItemExcelID::MEDAL), 0u);
    }

    void AnInstanceChestWithItsItemAtTheCap() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        realm::Lord& lord = server().Player();
        const realm::Stacks army = realm::BestStacks(lord);
        // Stage 1 has to be fought before its chest can be claimed. The stage is numbered from 1
        // here and in GetGuildInstanceInfo(1), but from 0 in the window's item00 and in
        // units.at(0); another stage means changing all four.
        server().Act(lord, CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T{
                               .nStage3 = 1, .nArmyData5 = DataConvert::StructArrayToByte(std::span(army))});
        Tap(BattleScene, "skip_btn");
        CloseWindows();
        const std::string chest = ZelCmn::GetGuildInstanceInfo(1).ItemStr;
        FillItemsOf(chest);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "instance_btn");
        Tap(GuildInstanceScene, "item00");
        Acknowledge(MB_TEXT::REWARD_HELD_TOO_MANY);
        // Asks the realm afresh at each call, so the same check serves before and after the claim
        // and doesn't rest on what the window shows.
        const auto shut = [&] {
            return server()
                       .Ask<InstanceStatus>(lord, CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{})
                       .units.at(0)
                       .bFetched5 == 0;
        };
        EXPECT_TRUE(shut());

        EmptyItemsOf(chest);
        Tap(GuildInstanceScene, "item00");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DRAW_RESULT, InstanceChestText(1, '*'))));
        EXPECT_FALSE(shut());
    }

    void TheNewbieQuestWithItsItemAtTheCap() {
        NewbieQuestManager::instance().finish_newbie = true;  // the guide's arrows are not what this plays
        LogInAsNewLord();
        CloseWindows();
        // Finishes the task behind the first quest so that its reward can be claimed.
        NewbieQuestManager::instance().FinishNewbieQuest(NewbieQuestManager::train_soldier_key);
        const NewBieQuestInfo& quest = CommonMB::NewBieQuestInfo_Map.at(1);
        FillItemsOf(quest.ItemStr);
        Tap("QuestManager", "NiebieQuest");
        Tap("NewbieQuestWin", "claim_btn");
        Acknowledge(MB_TEXT::REWARD_HELD_TOO_MANY);
        // The title tells which quest is up. Refused, the window stays on row 1 with guide_step at
        // 0; claimed, it moves to row 2 with guide_step at 1.
        EXPECT_EQ(Text("NewbieQuestWin", "window_title"), quest.Title);
        EXPECT_EQ(server().Player().guide_step, 0u);

        EmptyItemsOf(quest.ItemStr);
        Tap("NewbieQuestWin", "claim_btn");
        EXPECT_EQ(Text("NewbieQuestWin", "window_title"), CommonMB::NewBieQuestInfo_Map.at(2).Title);
        EXPECT_EQ(server().Player().guide_step, 1u);
    }

    // The day's gift, its item held at the most, is claimed and refused with nothing given; returns the items it gives.
    std::string RefuseTheDaysLoginGift() {
        LogInAsVeteran();
        QuestManager::instance().ReqContinuesLoginReward();
        Settle();
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // can't be used in a function that returns a string.
        EXPECT_TRUE(IsOpen(LoginRewardWin));
        // Looked up by the login day the client holds, so the items filled are those of the gift
        // on offer, whichever day that is.
        const std::string gift = ZelCmn::GetNextDayReward(CommonData::player_online_info.ContinuesLoginDay).ItemStr;
        FillItemsOf(gift);
        // The gift raises VIP points as well as items. Points have no part in the cap, so finding
        // them unchanged shows that the gift was not given in part.
        const uint32_t points = CommonData::player_online_info.VipPoint;
        Tap(LoginRewardWin, "claim_btn");
        Acknowledge(MB_TEXT::LOGIN_GIFT_HELD_TOO_MANY);
        EXPECT_EQ(CommonData::player_online_info.VipPoint, points);
        return gift;
    }

    void TheDaysLoginGiftWithItsItemAtTheCap() {
        const std::string gift = RefuseTheDaysLoginGift();
        const uint32_t points = CommonData::player_online_info.VipPoint;
        EXPECT_TRUE(IsOpen(LoginRewardWin)) << "the gift waits to be claimed";
        EXPECT_EQ(CommonData::player_online_info.VipPoint, points);

        EmptyItemsOf(gift);
        Tap(LoginRewardWin, "claim_btn");
        EXPECT_FALSE(IsOpen(LoginRewardWin));
        EXPECT_GT(CommonData::player_online_info.VipPoint, points);

        // Claimed from the window that stayed, it is not asked for again when another window closes.
        const size_t asked = server().RawRequests(GAME_MSG::GAMECMD_GET_ONLINE_QUEST).size();
        Tap("CityMenu", "items_btn");
        Tap(ItemsWin, "close_button");
        Settle();
        // Requests are counted, since a needless one could go unnoticed if no window opened in
        // answer.
        EXPECT_EQ(server().RawRequests(GAME_MSG::GAMECMD_GET_ONLINE_QUEST).size(), asked);
    }

    // Closed after the refusal, the gift's window comes back once he has made room elsewhere and is back in the city.
    void TheDaysLoginGiftClosedComesBackOnceRoomIsMade() {
        const std::string gift = RefuseTheDaysLoginGift();
        const uint32_t points = CommonData::player_online_info.VipPoint;
        Tap(LoginRewardWin, "close_button");
        Settle();
        EXPECT_FALSE(IsOpen(LoginRewardWin)) << "not forced on him as he closes it";

        Tap("CityMenu", "items_btn");
        Tap(ItemsWin, "close_button");
        Settle();
        EXPECT_FALSE(IsOpen(LoginRewardWin)) << "offered again before he has made room";

        // Room is made while the items window is open, so that closing it is the moment the gift
        // is offered again. The visit before this one closed the same window with the items still
        // full and brought nothing.
        Tap("CityMenu", "items_btn");
        ASSERT_TRUE(IsOpen(ItemsWin));
        EmptyItemsOf(gift);
        Tap(ItemsWin, "close_button");
        Settle();
        // ASSERT here, as the claim that follows needs the window.
        ASSERT_TRUE(IsOpen(LoginRewardWin)) << "offered again in the same visit";
        Tap(LoginRewardWin, "claim_btn");
        EXPECT_FALSE(IsOpen(LoginRewardWin));
        EXPECT_GT(CommonData::player_online_info.VipPoint, points);

        // Claimed, it is not asked for again.
        const size_t asked = server().RawRequests(GAME_MSG::GAMECMD_GET_ONLINE_QUEST).size();
        Tap("CityMenu", "items_btn");
        Tap(ItemsWin, "close_button");
        Settle();
        EXPECT_EQ(server().RawRequests(GAME_MSG::GAMECMD_GET_ONLINE_QUEST).size(), asked);
    }

    void AGiftCodeWithDiamondsAtTheirCap() {
        settings.edition = APP_VERSION_TYPE::DRASKOL_VERSION;
        LogInAsVeteran();
        realm::Lord& lord = server().Player();
        lord.wallet.diamonds = kMostHeld;
        lord.PushRecord();
        Settle();
        const auto redeem = [&] {
            Type(RedeemWin, "code_input", "WELCOME");
            Tap(RedeemWin, "redeem_btn");
        };
        Tap("CityMenu", "setting_btn");
        Tap(SettingWin::kPath, "account_tab");
        Tap(SettingWin::kPath, "redeem_btn");
        redeem();
        Acknowledge(MB_TEXT::CODE_GIFT_HELD_TOO_MANY);
        EXPECT_TRUE(IsOpen(RedeemWin));
        EXPECT_EQ(Text(RedeemWin, "code_input"), "WELCOME");

        lord.wallet.diamonds = 1'000;
        lord.PushRecord();
        Settle();
        // Only the button is tapped this time. The code typed before the refusal is still in the
        // field, as checked above, so the player needn't enter it twice.
        Tap(RedeemWin, "redeem_btn");
        EXPECT_FALSE(IsOpen(RedeemWin));
        EXPECT_GT(lord.wallet.diamonds, 1'000u);
    }
};

// The parameter is added in a derived class because Case and the scenarios belong to the base,
// which must be complete before WithParamInterface can name its Case.
class ClaimHeldAtMostInPlay : public ClaimHeldAtMost, public testing::WithParamInterface<ClaimHeldAtMost::Case> {};

// The parentheses are needed: a call binds tighter than ->*, so without them play would be called
// before it is bound to this.
TEST_P(ClaimHeldAtMostInPlay, AGiftThatCouldNotAllBeCountedIsLeftToClaimAndSaysWhy) { (this->*GetParam().play)(); }

// A scenario runs only if it has a row here. The last argument makes the row's name the test's
// suffix, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Prices, ClaimHeldAtMostInPlay,
    testing::Values(
        ClaimHeldAtMost::Case{"TheWishTreesFruitWithDiamondsAtTheirCap",
                              &ClaimHeldAtMost::TheWishTreesFruitWithDiamondsAtTheirCap},
        ClaimHeldAtMost::Case{"AnAllianceGiftWithItsItemAtTheCap", &ClaimHeldAtMost::AnAllianceGiftWithItsItemAtTheCap},
        ClaimHeldAtMost::Case{"AnInstanceChestWithItsItemAtTheCap",
                              &ClaimHeldAtMost::AnInstanceChestWithItsItemAtTheCap},
        ClaimHeldAtMost::Case{"TheNewbieQuestWithItsItemAtTheCap", &ClaimHeldAtMost::TheNewbieQuestWithItsItemAtTheCap},
        ClaimHeldAtMost::Case{"TheDaysLoginGiftWithItsItemAtTheCap",
                              &ClaimHeldAtMost::TheDaysLoginGiftWithItsItemAtTheCap},
        ClaimHeldAtMost::Case{"TheDaysLoginGiftClosedComesBackOnceRoomIsMade",
                              &ClaimHeldAtMost::TheDaysLoginGiftClosedComesBackOnceRoomIsMade},
        ClaimHeldAtMost::Case{"AGiftCodeWithDiamondsAtTheirCap", &ClaimHeldAtMost::AGiftCodeWithDiamondsAtTheirCap}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrevan::test
