/*
 * Drives the workshop window through ordering, waiting, cancelling and delivery, and holds what
 * the client shows against the realm's own figures. The fixture's helpers tap and type as a player
 * would, and the tests then move time by hand so that jobs finish. Stocks are read in two places,
 * the client's managers and server().Player(), while WorkshopManager's static records tell which
 * jobs are under way. Where a test changes the realm's lord directly, it does so before the order
 * or cancellation whose refusal it expects.
 */
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "items/workshop/workshop_manager.h"
#include "realm/core/realm.h"
#include "realm/features/items.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kShop = PrefabName::WorkShopWin;
constexpr uint32_t kSpeedUp = 3002;  // the first recipe: 200 gold, a medal and 12 seconds
constexpr uint32_t kHelmet = 101;

// A reference and not a copy, so that a read gives the client's balance as it stands after the
// latest reply.
const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

// The client's count; the realm's is server().Player().items.Count.
uint32_t Held(uint32_t item) { return ItemsManager::instance().GetItem(item).nNum2; }

class Workshop : public Journey {
protected:
    void Open() {
        LogInAsVeteran();
        Tap("CityMap", "workshop");
    }

    void Order(std::string_view panel, std::string_view count) {
        Type(kShop, fmt::format("{}/num_input", panel), count);
        Tap(kShop, fmt::format("{}/make_btn", panel));
    }

    // Rows go by their place in the grid: item00 cuts a diamond from crystal, item01 makes
    // kSpeedUp.
    void MakeItems(std::string_view row, std::string_view count) {
        Tap(kShop, "props_tab");
        Tap(kShop, fmt::format("props_grid/{}/make_btn", row));
        Order("make_props_panel", count);
    }

    void ForgeHelmets(std::string_view count) {
        Tap(kShop, "equip_tab");
        Tap(kShop, "equip_grid/item00/make_btn");
        Tap(kShop, "equip_root/item00");
        Order("make_equip_panel", count);
    }

    // Rows are counted from the running job down and close up when one goes, so item01 is the
    // first job that waits.
    void CancelJob(std::string_view row) {
        Tap(kShop, fmt::format("making_grid/{}/cancel_btn", row));
        TapText(PrefabName::PopConfirmWin, "OK");
    }
};

TEST_F(Workshop, ItemJobsWaitTheirTurnAndAreCreditedOnce) {
    Open();
    KeepOwnBooks();
    Tap(kShop, "props_tab");
    Picture("Workshop/ItemRecipes");
    MakeItems("item01", "0");
    Acknowledge(MB_TEXT::MAKE_ITEM_NUM_IS_NULL);
    Type(kShop, "make_props_panel/num_input", "250");
    EXPECT_EQ(Text(kShop, "make_props_panel/num_input"), "10");
    Picture("Workshop/MakeItem");
    Order("make_props_panel", "4");
    MakeItems("item01", "2");
    MakeItems("item01", "3");
    // Ten medals less 4, 2 and 3 leave one.
    EXPECT_EQ(Held(ItemExcelID::MEDAL), 1u);
    EXPECT_EQ(Text(kShop, "making_grid/item02/make_time_label"), ostrevan::Text(MB_TEXT::WAITING));
    EXPECT_EQ(player.Gold, server().Player().wallet.gold);

    // The waiting job gives back its gold and medals, which the client hears of from the realm; the running one
    // nothing.
    KeepOwnBooks(false);
    CancelJob("item01");
    // The cancelled job was for two, so 1 + 2 = 3. The running job for four gives none back below,
    // and the job for three moves up to item00.
    EXPECT_EQ(Held(ItemExcelID::MEDAL), 3u);
    EXPECT_EQ(player.Gold, server().Player().wallet.gold);
    KeepOwnBooks();
    CancelJob("item00");
    EXPECT_EQ(Held(ItemExcelID::MEDAL), 3u);
    EXPECT_EQ(Text(kShop, "making_grid/item00/make_num_label"), "x3");
    MakeItems("item01", "1");
    // 3 + 1 pieces at 12 seconds take 48, so both jobs are over; the four join the ten held at
    // first.
    PassTime(50s);
    EXPECT_TRUE(IsShown(kShop, "idle_note"));
    EXPECT_EQ(Held(kSpeedUp), 14u);
    EXPECT_EQ(server().Player().items.Count(kSpeedUp), 14u);

    EXPECT_EQ(Held(ItemExcelID::MEDAL), server().Player().items.Count(ItemExcelID::MEDAL));
}

TEST_F(Workshop, EquipmentAndDiamondsAreMadeOneBatchAtATime) {
    Open();
    const uint32_t diamonds = player.Diamond;
    const uint32_t helmets = ItemsManager::instance().GetEquipNum(kHelmet);
    Tap(kShop, "equip_tab");
    Picture("Workshop/EquipmentGrades");
    ForgeHelmets("3");
    ForgeHelmets("1");
    Acknowledge(MB_TEXT::EQUIP_ONLY_ONE_QUEUE);
    Picture("Workshop/MakeEquipment");
    MakeItems("item00", "1");
    Picture("Workshop/Jobs");
    EXPECT_EQ(Held(ItemExcelID::CRYSTAL), 0u);

    // Replies that fail or cannot be read leave the jobs as they are; with the workshop open, a refusal is said.
    server().Push(GAME_MSG::GAMECMD_GET_MAKE_EQUIPMENT_QUEUE, BareReply{-1});
    server().Push(GAME_MSG::GAMECMD_GET_MAKE_DIAMOND_QUEUE, BareReply{});
    // A made-up job. The next reply claims one unit but carries none, so a client that cleared its
    // queue before reading the reply through would lose this entry.
    WorkshopManager::MakingWaitPropsMap[7] = {7, kSpeedUp, 1};
    server().Push(GAME_MSG::GAMECMD_GET_MAKE_ITEM_QUEUE, STC_GAMECMD_GET_MAKE_ITEM_QUEUE_T{.nTEUnitNum2 = 1});
    Settle();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_NE(WorkshopManager::MakingEquipsEvent.nEventID1, 0u);
    EXPECT_NE(WorkshopManager::MakingGemEvent.nEventID1, 0u);
    // This also takes the made-up job out again, since the map is static and the realm knows of no
    // such job.
    EXPECT_EQ(WorkshopManager::MakingWaitPropsMap.erase(7), 1u);

    PassTime(40s);
    EXPECT_EQ(player.Diamond, diamonds + 1);
    EXPECT_EQ(ItemsManager::instance().GetEquipNum(kHelmet), helmets + 3);

    // The helmets have been delivered, so the forge takes a new batch where it refused the second
    // one above.
    ForgeHelmets("2");
    CancelJob("item00");
    EXPECT_TRUE(IsShown(kShop, "idle_note"));
}

TEST_F(Workshop, DiamondsOrARefundThatWouldPassTheMostHeldAreRefusedAndSaidSo) {
    Open();
    realm::Lord& lord = server().Player();
    lord.wallet.diamonds = kMostHeld;
    const uint32_t crystals = Held(ItemExcelID::CRYSTAL);
    KeepOwnBooks();
    MakeItems("item00", "1");
    Acknowledge(MB_TEXT::DIAMONDS_CUT_HELD_AT_MOST);
    EXPECT_EQ(Held(ItemExcelID::CRYSTAL), crystals);
    EXPECT_EQ(lord.items.Count(ItemExcelID::CRYSTAL), crystals);
    EXPECT_EQ(WorkshopManager::MakingGemEvent.nEventID1, 0u);
    KeepOwnBooks(false);
    Tap(kShop, "back_btn");

    // A waiting job whose medals would not all fit back stays in the queue.
    MakeItems("item01", "1");
    MakeItems("item01", "1");
    lord.items.Set(ItemExcelID::MEDAL, kMostHeld);
    // The medals were set in the realm alone; the client must fetch them before its count can be
    // compared. One medal more would pass kMostHeld.
    ItemsManager::instance().ReqItemData();
    Settle();
    const auto gold = lord.wallet.gold;
    CancelJob("item01");
    Acknowledge(MB_TEXT::RETURN_HELD_TOO_MANY);
    EXPECT_EQ(WorkshopManager::MakingWaitPropsMap.size(), 1u);
    EXPECT_EQ(Text(kShop, "making_grid/item01/make_time_label"), ostrevan::Text(MB_TEXT::WAITING));
    EXPECT_EQ(lord.wallet.gold, gold);
    EXPECT_EQ(Held(ItemExcelID::MEDAL), kMostHeld);
}

TEST_F(Workshop, AForgeThatWouldOverfillTheBagIsRefusedAndTakesNothing) {
    Open();
    realm::Lord& lord = server().Player();
    // Leaves room for exactly one helmet, so that a batch of three is refused whole while a batch
    // of one still fits.
    realm::MakeEquipment(lord, kHelmet, realm::EquipmentRoom(lord) - 1);
    KeepOwnBooks();
    const uint32_t helmets = ItemsManager::instance().GetEquipNum(kHelmet);
    const auto gold = player.Gold;
    const uint32_t medals = Held(ItemExcelID::MEDAL);
    ForgeHelmets("3");
    Acknowledge(MB_TEXT::FORGE_EQUIP_NO_ROOM);
    EXPECT_EQ(player.Gold, gold);
    EXPECT_EQ(Held(ItemExcelID::MEDAL), medals);
    EXPECT_EQ(WorkshopManager::MakingEquipsEvent.nEventID1, 0u);

    // The panel is still open after the refusal, so the count alone is typed anew.
    Order("make_equip_panel", "1");
    KeepOwnBooks(false);
    PassTime(40s);
    EXPECT_EQ(ItemsManager::instance().GetEquipNum(kHelmet), helmets + 1);
    ExpectWalletAsInRealm();
}

}  // namespace
}  // namespace ostrevan::test
