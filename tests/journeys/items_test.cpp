/*
 * Plays the bag, the item shop and the limited shop through the client's windows against a test
 * realm, and compares what the client shows and remembers with what the realm has on record. A
 * test logs in, may set stock or diamonds in the realm's record, and then acts by taps or by calls
 * to ItemsManager. After KeepOwnBooks the client has to work out its counts from the replies, so
 * ExpectBagsAgree catches a reply that was counted wrongly. Stock written straight into the
 * realm's record is fetched with ReqItemData before the client's count is relied on.
 */
#include "realm/features/items.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "items/material_item.h"
#include "items/shop/equip_material_help_win.h"
#include "realm/core/realm.h"
#include "tables/item_tables.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kItems = PrefabName::ItemsWin;
constexpr auto kChest = PrefabName::ChestInfoWin;
constexpr auto kMaterials = PrefabName::BuyEquipMaterialWin;
constexpr auto kLimitShop = PrefabName::LimitShopWin;

const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

uint32_t Held(uint32_t item) { return ItemsManager::instance().GetItem(item).nNum2; }

class ItemsJourney : public Journey {
protected:
    // Can be called again while the window is open, since the city menu is tapped only when it is
    // closed. The tab goes before the kind, because the bag and the shop remember a kind each, and
    // the second tap sets it for the tab just shown.
    void OpenItems(std::string_view tab, std::string_view kind) {
        if (!IsOpen(kItems)) Tap("CityMenu", "items_btn");
        Tap(kItems, tab);
        Tap(kItems, kind);
    }

    void OpenLimitShop() {
        Tap("CityMenu", "shop_btn");
        WaitFor(kLimitShop);
    }

    void Use(std::string_view kind, std::string_view name) {
        OpenItems("props_tab", kind);
        TapBeside(kItems, name, "use_btn");
    }

    void ChooseOffer(std::string_view name) { TapText(kLimitShop, name); }

    // The realm's record tells the client; what follows is kept back again.
    void SetDiamonds(uint32_t diamonds) {
        server().Player().wallet.diamonds = diamonds;
        Settle();
        KeepOwnBooks(false);
        KeepOwnBooks();
    }

    // The client keeps its own books from the replies; the realm's are the truth.
    void ExpectBagsAgree() {
        // Puts the realm's record into the client's own form, so that whole maps are compared: an
        // item missing on one side, or left behind at zero on just one, fails as surely as a wrong
        // count.
        std::map<uint32_t, ItemUnit> truth;
        for (const auto& [item, count] : server().Player().items) truth[item] = {item, count};
        EXPECT_EQ(ItemsManager::ItemMap, truth);
        EXPECT_EQ(player.Diamond, server().Player().wallet.diamonds);
    }
};

// Forty diamonds pay for exactly one Settler's Chest, so the second try at the end must fail. The
// client refuses that one by itself: the realm has still received a single request to buy.
TEST_F(ItemsJourney, AChestIsBoughtLookedIntoAndOpened) {
    LogInAsNewLord();
    KeepOwnBooks();
    CloseWindows();
    OpenItems("props_tab", "chest_tab");
    EXPECT_TRUE(Sees("You have no items of this kind."));
    Picture("Items/ItemsWin-empty");

    SetDiamonds(40);
    OpenItems("shop_tab", "chest_tab");
    Picture("Items/ItemsWin-shop");
    EXPECT_EQ(Text(kItems, "shop_panel/item00/title_label"), "Settler's Chest");
    Tap(kItems, "shop_panel/item00/buy_btn");
    EXPECT_EQ(Text(kItems, "shop_panel/item00/have_label"), "Owned: 1");
    EXPECT_EQ(Text(kItems, "diamond_label"), "0");

    // Holds the chest's name, the text of its first row, the number of rows, and how many are
    // marked as left to chance. The Silver Mystery Chest has 5 rows and 4 marks, so one row is
    // certain.
    for (const auto& [chest, first, rows, by_chance] : {std::tuple{"Settler's Chest", "10,000 Food x1", 5u, 0u},
                                                        {"Archer Muster", "Bowman x200", 1u, 0u},
                                                        {"Silver Mystery Chest", "Medal x6", 5u, 4u}}) {
        TapBeside(kItems, chest, "info_btn");
        EXPECT_EQ(Text(kChest, "Pos0"), first);
        EXPECT_EQ(Count(kChest, "num_label"), rows);
        EXPECT_EQ(Count(kChest, "random_icon"), by_chance);
        Tap(kChest, "close_button");
    }

    Use("chest_tab", "Settler's Chest");
    EXPECT_TRUE(Sees("You used Settler's Chest."));
    Tap(kItems, "acc_tab");
    EXPECT_EQ(Text(kItems, "props_panel/item00/have_label"), "Owned: 2");
    EXPECT_FALSE(IsShown(kItems, "props_panel/item00/use_btn"));
    ExpectBagsAgree();

    Tap(kItems, "shop_tab");
    Tap(kItems, "shop_panel/item00/buy_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_BUY_ITEM_T>().size(), 1u);
}

// The shop and the bag each keep the kind the player picked in it.
TEST_F(ItemsJourney, TheShopAndTheBagKeepTheirOwnKinds) {
    LogInAsVeteran();
    OpenItems("props_tab", "res_tab");
    // Read from the screen, so the test needs no more than that the first resource is not the
    // first chest. If both tabs shared one kind, the return to the bag would show a chest.
    const std::string resource = Text(kItems, "props_panel/item00/title_label");
    OpenItems("shop_tab", "chest_tab");
    EXPECT_EQ(Text(kItems, "shop_panel/item00/title_label"), "Settler's Chest");
    Tap(kItems, "props_tab");
    EXPECT_EQ(Text(kItems, "props_panel/item00/title_label"), resource);
    Tap(kItems, "shop_tab");
    EXPECT_EQ(Text(kItems, "shop_panel/item00/title_label"), "Settler's Chest");
}

TEST_F(ItemsJourney, EveryKindOfItemHasItsEffect) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    // A row names the tab and item to use, a figure to watch and how much it must rise. The figure
    // is taken before and after, so the starting stock does not matter: item 2031 must add 2,000
    // gold to whatever is there. The battle item is judged by one more request sent.
    const struct {
        const char* tab;
        uint32_t item;
        std::function<int64_t()> measure;
        int64_t gain;
    } cases[] = {
        {"battle_tab", 1201, [&] { return server().Requests<CTS_GAMECMD_USE_ITEM_STATUS_T>().size(); }, 1},
        {"res_tab", 2031, [] { return player.Gold; }, 2'000},
        {"chest_tab", 4003, [] { return Held(ItemExcelID::MEDAL); }, 20},
        {"chest_tab", 9001, [] { return Held(ItemExcelID::MEDAL); }, 2},
        {"chest_tab", 10003,
         [&] {
             return lord.troops.Count({3, 2});
         },
         200},
        {"other_tab", 11001, [] { return player.Exp; }, 500},
    };
    for (const auto& [tab, item, measure, gain] : cases) {
        SCOPED_TRACE(item);
        const int64_t before = measure();
        const uint32_t held = Held(item);
        Use(tab, ZelCmn::GetItemInfo(item).Name);
        EXPECT_EQ(measure() - before, gain);
        EXPECT_EQ(Held(item), held - 1);
    }
    Picture("Items/ItemsWin-bag");

    Use("other_tab", "Letter of Naming");
    Type(PrefabName::ChangeNameWin, "new_name_input", "Pip");
    Tap(PrefabName::ChangeNameWin, "use_btn");
    Acknowledge(MB_TEXT::CHAR_NAME_DUPLICATE);
    Type(PrefabName::ChangeNameWin, "new_name_input", "Baldwyn");
    Tap(PrefabName::ChangeNameWin, "use_btn");
    EXPECT_EQ(player.CharName, "Baldwyn");

    Use("other_tab", "Herald's Decree");
    Type(PrefabName::ChangeNameWin, "new_name_input", "Thornguard");
    Tap(PrefabName::ChangeNameWin, "use_btn");
    Acknowledge(MB_TEXT::ONLY_CHIEF_MODIY_NAME);
    // The lord is no chief at first, hence the refusal. Once he has founded an alliance, the same
    // window with the same typed name goes through, and Thornguard replaces Hedgerow.
    server().World().FoundAlliance("Hedgerow", lord);
    Tap(PrefabName::ChangeNameWin, "use_btn");
    EXPECT_EQ(player.AllianceName, "Thornguard");

    Use("other_tab", "Painter's Sitting");
    Tap(PrefabName::ChangeHeadWin, "head5");
    TapText(PrefabName::ChangeHeadWin, "Confirm");
    EXPECT_EQ(player.nHeadID, 5u);
    EXPECT_FALSE(IsOpen(PrefabName::ChangeHeadWin));

    const realm::Tile home = lord.position;
    Use("other_tab", "Wanderer's Compass");
    PassTime(3s);
    EXPECT_NE(lord.position, home);
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::RANDOM_MOVE_OK, lord.position.x, lord.position.y)));
    EXPECT_EQ((realm::Tile{player.PosX, player.PosY}), lord.position);
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, BuyingToUseCostsDiamondsAndLeavesTheBagAsItWas) {
    LogInAsVeteran();
    KeepOwnBooks();
    ItemsManager& bag = ItemsManager::instance();
    // Empties the bag of item 2001, while 1201 and 11001 are in the veteran's stock. Buying to use
    // must leave the count alone in both cases.
    server().Player().TakeItem(2001, Held(2001));
    Settle();
    uint32_t diamonds = player.Diamond;
    for (const uint32_t item : {1201, 2001, 2011, 11001}) {
        bag.UseItem(ZelCmn::GetItemInfo(item), true);
        Settle();
        diamonds -= ZelCmn::GetShopInfo(item).Price;
    }

    // A tile where another lord lives is refused. The sum below takes off the price of one move
    // for two attempts, so the refused one must cost nothing.
    const realm::Tile taken = server().LordNamed("Pip").position;
    bag.UseLocateMoveItem(ItemExcelID::LOCATE_MOVE_CITY, taken.x, taken.y, true);
    Settle();
    Acknowledge(MB_TEXT::THIS_POS_NOT_MOVE);
    const realm::Tile free = server().World().FreeTileNear(taken, 9);
    bag.UseLocateMoveItem(ItemExcelID::LOCATE_MOVE_CITY, free.x, free.y, true);
    Settle();
    EXPECT_EQ((realm::Tile{player.PosX, player.PosY}), free);
    EXPECT_EQ(player.Diamond, diamonds - ZelCmn::GetShopInfo(ItemExcelID::LOCATE_MOVE_CITY).Price);
    ExpectBagsAgree();

    // The refusal is arranged before the request that will meet it. A failed fetch must not empty
    // the client's bag, and a chest that the realm would not open must stay in the count.
    server().RefuseNext(GAME_MSG::GAMECMD_GET_ITEM, -1);
    bag.ReqItemData();
    server().RefuseNext(GAME_MSG::GAMECMD_USE_ITEM_BOX, UseItemResult::ADD_ITEM_FAIL);
    bag.UseChestItem(4001, 1);
    Settle();
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, MaterialsAndMedalsAreBoughtByTheNumber) {
    LogInAsVeteran();
    KeepOwnBooks();
    SetDiamonds(1'000);
    OpenItems("props_tab", "acc_tab");
    EquipMaterialHelpWin::OpenWindow();
    Settle();
    Tap(EquipMaterialHelpWin::kPath, "shop_btn");

    TapBeside(kItems, "Fine Steel", "buy_btn");
    const auto expect_order = [&](std::string_view number, std::string_view cost) {
        EXPECT_EQ(Text(kMaterials, "num_input"), number);
        EXPECT_EQ(Text(kMaterials, "diamond_label"), cost);
    };
    expect_order("1", "12");
    // At 12 diamonds apiece, 1,000 diamonds buy 83 for 996, while 84 would cost 1,008. The typed
    // number is also too large for 32 bits, so it must be cut to 83 without wrapping on the way.
    Type(kMaterials, "num_input", "9999999999");
    expect_order("83", "996");
    Slide(kMaterials, "num_slider", 0);
    expect_order("1", "12");
    Type(kMaterials, "num_input", "0");
    EXPECT_FALSE(IsEnabled(kMaterials, "buy_btn"));
    Type(kMaterials, "num_input", "25");
    Tap(kMaterials, "buy_btn");
    EXPECT_FALSE(IsOpen(kMaterials));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_BUY_ITEM_T>().size(), 1u);

    const uint32_t medals = Held(ItemExcelID::MEDAL);
    Tap(kItems, "other_tab");
    TapBeside(kItems, "Medal", "buy_btn");
    Type(PrefabName::BuyMedalWin, "num_input", "100");
    Tap(PrefabName::BuyMedalWin, "buy_btn");
    EXPECT_FALSE(IsOpen(PrefabName::BuyMedalWin));
    EXPECT_EQ(Held(ItemExcelID::MEDAL), medals + 100);
    EXPECT_EQ(player.Diamond, 200u);
    ExpectBagsAgree();
}

// With none chosen, a window that buys or hatches by the number offers no button that would do nothing.
TEST_F(ItemsJourney, NoneChosenOffersNothingToTap) {
    LogInAsVeteran();
    for (const auto& [tab, item, opener, window, button] :
         {std::tuple{"shop_tab", "Medal", "buy_btn", PrefabName::BuyMedalWin, "buy_btn"},
          {"props_tab", "Dragon Egg", "use_btn", PrefabName::UseDragonEggWin, "hatch_btn"}}) {
        SCOPED_TRACE(window);
        OpenItems(tab, "other_tab");
        TapBeside(kItems, item, opener);
        // A button that was disabled from the start would pass the check for 0 and prove nothing.
        // The return to 1 shows that the button comes back.
        ASSERT_TRUE(IsEnabled(window, button));
        Type(window, "num_input", "0");
        EXPECT_FALSE(IsEnabled(window, button));
        Type(window, "num_input", "1");
        EXPECT_TRUE(IsEnabled(window, button));
        Tap(window, "close_button");
    }
}

TEST_F(ItemsJourney, ABagNearlyFullOfOneItemShowsWhatTheRealmCounts) {
    LogInAsVeteran();
    // Leaves room for ten medals. A gain of 100 then has to stop at kMostHeld on both sides; plain
    // addition in the client would show 90 more than the realm has.
    server().Player().items.Set(ItemExcelID::MEDAL, kMostHeld - 10);
    ItemsManager::instance().ReqItemData();
    Settle();
    // Told of the gain by the number given, as the workshop and the bag's other notices are.
    server().Push(GAME_MSG::GAMECMD_NEW_ITEM, NewItems{.units = {{ItemExcelID::MEDAL, 100}}});
    // Silent, so that the notice pushed above stays the only word the client gets of this gain.
    server().Player().GrantItem(ItemExcelID::MEDAL, 100, realm::Notice::kSilent);
    Settle();
    EXPECT_EQ(Held(ItemExcelID::MEDAL), kMostHeld);
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, AnItemHeldAtTheCapShowsItsCountAndIsNotSoldPastIt) {
    LogInAsVeteran();
    server().Player().items.Set(ItemExcelID::MEDAL, kMostHeld);
    ItemsManager::instance().ReqItemData();
    Settle();
    OpenItems("props_tab", "other_tab");
    EXPECT_TRUE(Sees("Owned: " + ZelCmn::GetNumStr(kMostHeld)));
    Picture("Items/ItemsWin-full");

    KeepOwnBooks();
    const uint32_t diamonds = player.Diamond;
    Tap(kItems, "shop_tab");
    Tap(kItems, "other_tab");
    TapBeside(kItems, "Medal", "buy_btn");
    Type(PrefabName::BuyMedalWin, "num_input", "1");
    Tap(PrefabName::BuyMedalWin, "buy_btn");
    Acknowledge(MB_TEXT::HELD_TOO_MANY);
    EXPECT_EQ(Held(ItemExcelID::MEDAL), kMostHeld);
    EXPECT_EQ(player.Diamond, diamonds);
    KeepOwnBooks(false);
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, AHugeNeedOfMaterialDoesNotWrapToAnAffordableOne) {
    LogInAsVeteran();
    Object& object = *ZelCmn::GetObjFromPrefab("Items/MaterialItem");
    MaterialItem& row = *object.Get<MaterialItem>();
    const Label& figures = *object.FindInside("num_label")->Get<Label>();
    row.InitialData({50001, 2}, 5);
    EXPECT_EQ(figures.text(), "10/10");
    // 2 x 2,147,483,648 is 4,294,967,296, one more than the largest 32-bit number. Cut to 32 bits
    // the need would be 0 and look affordable, so the product has to be formed in a wider type.
    row.InitialData({50001, 2}, 2'147'483'648);
    EXPECT_EQ(figures.text(), "[FF0000]10[-]/4294967296");
}

TEST_F(ItemsJourney, TheLimitedShopKeepsItsLimitsAndRestocks) {
    LogInAsVeteran();
    KeepOwnBooks();
    OpenLimitShop();
    Picture("LimitShop/LimitShopWin-offers");
    ChooseOffer("Warlord's Claymore");
    Picture("LimitShop/LimitShopWin-equipment");
    // One purchase lowers the shared stock from 5 to 4 and uses up this lord's own limit of one,
    // so the button goes dead although stock is left.
    Tap(kLimitShop, "buy_btn");
    EXPECT_EQ(Text(kLimitShop, "total_label"), "4/5");
    EXPECT_EQ(Text(kLimitShop, "own_label"), "1");
    EXPECT_FALSE(IsEnabled(kLimitShop, "buy_btn"));
    Tap(kLimitShop, "back_btn");

    ChooseOffer("Dragon Scale");
    Tap(kLimitShop, "buy_btn");
    Type(kMaterials, "num_input", "17");
    Tap(kMaterials, "buy_btn");
    EXPECT_EQ(Text(kLimitShop, "buy_label"), "17/20");
    Tap(kLimitShop, "buy_btn");
    // With 17 of 20 bought, the same number is cut to the 3 still allowed, and 90 diamonds is
    // their price at 30 each.
    Type(kMaterials, "num_input", "17");
    EXPECT_EQ(Text(kMaterials, "diamond_label"), "90");
    Tap(kMaterials, "close_button");
    ExpectBagsAgree();
    PassTime(16h);
    PassTime(2s);
    EXPECT_EQ(Text(kLimitShop, "buy_label"), "0/20");
    Tap(kLimitShop, "back_btn");

    // Another lord is quicker.
    ChooseOffer("Speed-Up (8 hours)");
    EXPECT_EQ(Text(kLimitShop, "buy_label"), "Unlimited");
    // The rival takes all 50 while the player's window is open on the offer. After the refusal the
    // label must show the real stock.
    server().Act(server().AddLord("Rival"),
                 CTS_GAMECMD_BUY_IN_TIMED_STORE_T{.nType3 = GoodsType::kItem, .nExcelID4 = 3006, .nNum5 = 50});
    Tap(kLimitShop, "buy_btn");
    Acknowledge(MB_TEXT::LACK_ITEM);
    EXPECT_EQ(Text(kLimitShop, "total_label"), "0/50");
    Tap(kLimitShop, "back_btn");

    ChooseOffer("Golden Mystery Chest");
    Picture("LimitShop/LimitShopWin-chest");
    Tap(kLimitShop, "info_btn");
    Tap(kChest, "close_button");
    Tap(kLimitShop, "help_btn");
    EXPECT_TRUE(IsOpen(PrefabName::SettingWin));
}

TEST_F(ItemsJourney, AFullBagOfEquipmentTurnsAwayAnOfferAndAChestThatWouldNotFitAndSaysSo) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    // Fills exactly the room that is left, so that not one more piece fits.
    realm::MakeEquipment(lord, 101, realm::EquipmentRoom(lord));
    KeepOwnBooks();
    const size_t pieces = ItemsManager::EquipMap.size();
    OpenLimitShop();
    ChooseOffer("Warlord's Claymore");
    Tap(kLimitShop, "buy_btn");
    Acknowledge(MB_TEXT::SHOP_EQUIP_NO_ROOM);
    EXPECT_EQ(Text(kLimitShop, "total_label"), "5/5");
    EXPECT_EQ(Text(kLimitShop, "buy_label"), "0/1");
    CloseWindows();

    const uint32_t chests = Held(9001);
    // This chest is item 9001. It must still be in the bag after the refusal, with no piece of
    // equipment added.
    Use("chest_tab", "Bronze Mystery Chest");
    Acknowledge(MB_TEXT::CHEST_EQUIP_NO_ROOM);
    EXPECT_EQ(Held(9001), chests);
    EXPECT_EQ(ItemsManager::EquipMap.size(), pieces);
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, AnOfferOfAnItemHeldAtTheMostIsTurnedAwayAndSaysSo) {
    LogInAsVeteran();
    server().Player().items.Set(3006, kMostHeld);
    ItemsManager::instance().ReqItemData();
    Settle();
    KeepOwnBooks();
    const uint32_t diamonds = player.Diamond;
    OpenLimitShop();
    ChooseOffer("Speed-Up (8 hours)");
    Tap(kLimitShop, "buy_btn");
    Acknowledge(MB_TEXT::HELD_TOO_MANY);
    EXPECT_EQ(Text(kLimitShop, "total_label"), "50/50");
    EXPECT_EQ(player.Diamond, diamonds);
    EXPECT_EQ(server().Player().wallet.diamonds, diamonds);
    ExpectBagsAgree();
}

TEST_F(ItemsJourney, AnOfferIsKnownByTypeAndIdAndAnEndedOneIsAskedForCalmly) {
    LogInAsVeteran();
    // An item and a piece of equipment that share an id, both with no time left.
    CommonMB::ItemInfo_Map[404] = ZelCmn::GetItemInfo(3001);
    // The two differ in their last number, 1 for the item and 700 for the equipment. The price
    // label of 700 further down therefore proves that the equipment was found, which a look-up by
    // id alone could miss.
    const TimedStoreList twins{
        .units = {{GoodsType::kItem, 404, 9, 9, 0, 0, 0, 1}, {GoodsType::kEquipment, 404, 9, 9, 0, 0, 0, 700}}};
    const auto asked = [&] { return server().Requests<CTS_GAMECMD_GET_TIMED_STORE_T>().size(); };
    constexpr size_t kStaleReplies = 8;
    for (size_t reply = 0; reply < kStaleReplies; ++reply)
        server().AnswerNext(GAME_MSG::GAMECMD_GET_TIMED_STORE, twins);
    server().AnswerNext(GAME_MSG::GAMECMD_GET_TIMED_STORE, TimedStoreList{});
    OpenLimitShop();
    const size_t asked_before = asked();

    ChooseOffer("Warlord's Claymore");
    EXPECT_EQ(Text(kLimitShop, "item_detail_panel/price_label"), "700");
    EXPECT_EQ(Text(kLimitShop, "time_label"), "00:00:00");
    PassTime(3s);
    // An offer whose time is up calls for a new list, but not in every frame: at most 4 requests
    // may go out in three seconds.
    EXPECT_LE(asked() - asked_before, 4u);

    PassTime(20s);
    EXPECT_TRUE(IsShown(kLimitShop, "sold_out_icon"));
    // Opening the shop used one of the nine prepared replies. The eight requests after it met
    // seven stale lists and then the empty one, and with the offer gone the asking stops.
    EXPECT_EQ(asked() - asked_before, kStaleReplies);
}

}  // namespace
}  // namespace ostrevan::test
