#include <cfloat>
#include <cmath>
#include <map>
#include <tuple>

#include "alliance_events/war/alliance_war_manager.h"
#include "city/building_manager.h"
#include "city/buildings/city_building.h"
#include "city/views/farm_city.h"
#include "city/windows/building_status_item.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/depth_stack.h"
#include "engine/layout/layout_files.h"
#include "engine/ui/widgets.h"
#include "engine/view.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/names_under_controls.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/scene_manager.h"
#include "foundation/selected_server.h"
#include "foundation/texts.h"
#include "items/limit_shop_manager.h"
#include "realm/core/lord.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/rule_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "troops/soldier_manager.h"
#include "world/defense_manager.h"

namespace ostrevan {
// Names each screen size in the test's name as "1280x720".
static void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << 'x' << size.height; }
}  // namespace ostrevan

namespace ostrevan::test {
namespace {

using namespace BuildingSort;

constexpr auto kCity = "CityMap";
constexpr auto kFarmMap = "FarmMap";
constexpr auto kMenu = "CityMenu";
constexpr auto kCastleWin = PrefabName::CastleInfoWin;
constexpr auto kPlotWin = PrefabName::ResBuildingInfoWin;
constexpr auto kBuildWin = PrefabName::BuildWin;

CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

class CityJourney : public Journey {
protected:
    void Agree() { Tap(PrefabName::PopConfirmWin, "Button1"); }
    std::string Queues() { return Text(kMenu, "BuildQueue_label"); }
    static std::string Busy(int used) { return fmt::format("{}/{}", used, player.TotalBuildNum); }
    static BuildingStateInfo State(uint32_t sort) {
        return BuildingManager::FixedBuilding(sort)->GetBuildingStateInfo();
    }

    void UpgradePlot(const std::string& plot) {
        Tap(kFarmMap, plot);
        Tap(kPlotWin, "button_1");
    }

    // Whether the tip of the guide's arrow is on that control.
    // Its tip is on the control, and it leaves the texts around readable.
    bool PointsAt(std::string_view arrow, std::string_view window, std::string_view control) {
        if (!IsShown(kCity, arrow)) return false;
        Object& shown = Find(kCity, arrow);
        EXPECT_THAT(TextsHiddenBy(*shown.children().front()), testing::IsEmpty()) << control;
        return Find(window, control).WorldRect().Contains(shown.WorldTransform().origin);
    }

    void Guide(std::string_view operation, uint32_t target) {
        ZelCmn::SendMessage(kCity, operation, target);
        PassTime(2s);
    }
};

TEST_F(CityJourney, UpgradingTheCastleTakesItsPriceAndOpensANewPlot) {
    LogInAsVeteran();
    KeepOwnBooks();
    Picture("City/City");
    EXPECT_EQ(Text(kMenu, "WorldTime"), "08:00");
    const CMN_PLAYER_CARD_INFO before = player;
    const BuildingInfo& next = ZelCmn::GetBuildingInfoFromMb(CASTLE, 11);

    Tap(kCity, "castle");
    EXPECT_EQ(Text(kCastleWin, "window_title"), "Castle Lv.10");
    EXPECT_FALSE(IsShown(kCastleWin, "castle_term"));
    Tap(kCastleWin, "button_1");
    EXPECT_FALSE(IsOpen(kCastleWin));
    EXPECT_EQ(player.Food, before.Food - next.Food);
    EXPECT_EQ(player.Wood, before.Wood - next.Wood);
    EXPECT_EQ(player.Ore, before.Ore - next.Ore);
    EXPECT_EQ(Queues(), Busy(1));

    PassTime(std::chrono::seconds(State(CASTLE).BuildTotalTime / 2));
    EXPECT_NEAR(Get<ProgressBar>(kCity, "castle/time_slider").value(), 0.5, 0.06);
    Picture("City/Upgrading");
    Tap(kCity, "castle");
    EXPECT_EQ(Text(kCastleWin, "button_1"), "Cancel");
    EXPECT_EQ(Text(kCastleWin, "terms_title"), "Requirements");
    Picture("Building/CastleRunning");

    // The open window follows a speed-up and the finish.
    const int64_t end = State(CASTLE).BuildEndTime - 60;
    BuildingManager::instance().ProcessAcceRst(State(CASTLE).EventID, 60);
    EXPECT_EQ(Text(kCastleWin, "time_label"), ZelCmn::GetFullTimeStrFromSec(static_cast<int32_t>(end - Now())));
    PassTime(10min);
    EXPECT_EQ(Text(kCastleWin, "window_title"), "Castle Lv.11");
    EXPECT_EQ(Text(kCastleWin, "button_1"), "Upgrade");
    EXPECT_EQ(Text(kCastleWin, "button_2"), "Upgrade Now");
    EXPECT_EQ(Text(kCastleWin, "terms_title"), "Upgrade needs");
    EXPECT_EQ(Queues(), Busy(0));
    const uint32_t diamonds = player.Diamond;
    Tap(kCastleWin, "button_2");
    Agree();
    EXPECT_EQ(player.Diamond, diamonds - ZelCmn::GetBuildingInfoFromMb(CASTLE, 12).DiamondPrice);
    CloseWindows();
    EXPECT_EQ(Text(kCity, "castle/level_label"), "12");
    EXPECT_FALSE(IsShown(kCity, "castle/time_slider"));

    Tap("MainHud", "switch_scene_btn");
    EXPECT_TRUE(IsShown(kFarmMap, "Tile16/tile_bg"));
    EXPECT_FALSE(IsShown(kFarmMap, "Tile17/tile_bg"));
}

TEST_F(CityJourney, AnOpenWindowShowsWhatTheListsSayAfterAReconnect) {
    LogInAsVeteran();
    Tap(kCity, "castle");
    EXPECT_EQ(Text(kCastleWin, "button_1"), "Upgrade");

    // Begun elsewhere while this client was cut off: it hears of it only from the lists.
    server().Act(server().Player(),
                 CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = CASTLE, .nAutoID4 = State(CASTLE).AutoID});
    server().DropLinks();
    Settle();
    EXPECT_EQ(Text(kCastleWin, "window_title"), "Castle Lv.10");
    EXPECT_EQ(Text(kCastleWin, "button_1"), "Cancel");
    PassTime(std::chrono::seconds(State(CASTLE).BuildTotalTime + 1));
    EXPECT_EQ(Text(kCastleWin, "window_title"), "Castle Lv.11");
}

// The kingdom's rows of resources read what the head of the window reads, as the stores fill.
TEST_F(CityJourney, TheKingdomsStoresAgreeWithTheHeadOfItsWindow) {
    constexpr auto kKingdom = PrefabName::KingdomStatusWin;
    LogInAsVeteran();
    Tap("CityMenu", "status_btn");
    const auto held = [&](std::string_view row) {
        const std::string figures = Text(kKingdom, fmt::format("{}/res_cap_label", row));
        return figures.substr(0, figures.find('/'));
    };
    for (int tick = 0; tick < 3; ++tick) {
        PassTime(10min);
        SCOPED_TRACE(fmt::format("after {} minutes", 10 * (tick + 1)));
        for (const auto& [row, head] : {std::pair{"item00", "food_label"},
                                        {"item01", "wood_label"},
                                        {"item02", "ore_label"},
                                        {"item03", "gold_label"}}) {
            EXPECT_EQ(held(row), Text(kKingdom, head)) << row;
        }
    }
}

TEST_F(CityJourney, AFieldIsBuiltConvertedAndTornDown) {
    LogInAsVeteran();
    KeepOwnBooks();
    Tap("MainHud", "switch_scene_btn");
    Picture("City/Farm");
    BuildingManager& city = BuildingManager::instance();
    const int32_t sawmills = BuildingManager::GetBuildingNum(SAWMILL);
    const uint32_t ore_an_hour = city.CalResProduction(SMELTER);

    Tap(kFarmMap, "Tile14");
    EXPECT_EQ(Texts(kBuildWin, "item02/building_name"), std::vector<std::string>{"Smelter"});
    Picture("Building/BuildList");
    Tap(kBuildWin, "item00");
    // What a plot's first build and the list's title say is the message table's: a build, not an upgrade, and the
    // list under it is what the build takes (the one at once takes the diamonds under its button).
    EXPECT_EQ(Text(kBuildWin, "button_1"), ostrevan::Text(MB_TEXT::BUILD));
    EXPECT_EQ(Text(kBuildWin, "button_2"), ostrevan::Text(MB_TEXT::INSTANT_BUILD));
    EXPECT_EQ(Text(kBuildWin, "terms_title"), "Build needs");
    std::string& title = CommonMB::Warn_Err_Tips_Map[static_cast<int32_t>(MB_TEXT::BUILD_TITLE)];
    const std::string kept = std::exchange(title, "Raise Here");
    Tap(kBuildWin, "back_btn");
    EXPECT_EQ(Text(kBuildWin, "window_title"), "Raise Here");
    title = kept;
    Tap(kBuildWin, "item01");
    Tap(kBuildWin, "button_1");
    EXPECT_EQ(BuildingManager::GetBuildingNum(SAWMILL), sawmills);
    PassTime(10s);
    EXPECT_EQ(BuildingManager::GetBuildingNum(SAWMILL), sawmills + 1);
    EXPECT_EQ(Text(kFarmMap, "Tile14/level_label"), "1");

    const uint32_t diamonds = player.Diamond;
    Tap(kFarmMap, "Tile14");
    Tap(kPlotWin, "change_btn");
    EXPECT_TRUE(IsShown(PrefabName::ChangeResBuildingWin, "item100/SelectBg"));
    Tap(PrefabName::ChangeResBuildingWin, "item102");
    Tap(PrefabName::ChangeResBuildingWin, "convert_btn");
    Agree();
    EXPECT_FALSE(IsOpen(kPlotWin));
    EXPECT_EQ(player.Diamond, diamonds - ZelCmn::GetChangeResPrice(1));
    EXPECT_EQ(city.CalResProduction(SMELTER), ore_an_hour + ZelCmn::GetCityResInfo(SMELTER, 1).Production * 60);

    PassTime(5s);
    Tap(kFarmMap, "Tile14");
    Tap(kPlotWin, "destroy_btn");
    Agree();
    EXPECT_EQ(Get<Sprite>(kFarmMap, "Tile14/tile_bg").sprite(), "tile_active");
    EXPECT_EQ(city.CalResProduction(SMELTER), ore_an_hour);
}

TEST_F(CityJourney, BuildersAreOverworkedHiredAndCalledOffAndOutlastAReconnect) {
    LogInAsVeteran();
    Tap("MainHud", "switch_scene_btn");
    const auto queues = static_cast<int>(player.TotalBuildNum);
    for (int plot = 0; plot <= queues; ++plot) UpgradePlot(fmt::format("Tile{}", 6 + plot));
    EXPECT_EQ(Text(PrefabName::LackBuildQueueWin, "instant_build_price"),
              std::to_string(ZelCmn::GetBuildingInfoFromMb(kPlotSorts[queues % 3], 10).DiamondPrice));
    const uint32_t diamonds = player.Diamond, price = ZelCmn::GetBuildingQueuePrice(player.AddBuildNum + 1);
    KeepOwnBooks();
    Tap(PrefabName::LackBuildQueueWin, "buy_queue_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::BUY_BUILDINGQUEUE_OK, queues + 1)));
    TapAt({0, 0});
    EXPECT_EQ(player.Diamond, diamonds - price);
    // What a builder called off gives back comes with the realm's record.
    KeepOwnBooks(false);
    EXPECT_EQ(Queues(), fmt::format("{}/{}", queues, queues + 1));

    UpgradePlot(fmt::format("Tile{}", 6 + queues));
    Picture("City/FarmWorks");

    server().DropLinks();
    PassTime(10s);
    EXPECT_EQ(Queues(), Busy(queues + 1));
    EXPECT_TRUE(IsShown(kFarmMap, "Tile6/time_slider"));
    EXPECT_EQ(Text(kFarmMap, "Tile6/level_label"), "9");

    const uint32_t wood = player.Wood;
    Tap(kFarmMap, "Tile6");
    EXPECT_FALSE(IsShown(kPlotWin, "destroy_btn"));
    Tap(kPlotWin, "button_1");
    Agree();
    EXPECT_EQ(Queues(), Busy(queues));
    EXPECT_GT(player.Wood, wood);
    PassTime(1h);
    EXPECT_EQ(Text(kFarmMap, "Tile6/level_label"), "9");
    EXPECT_EQ(Text(kFarmMap, "Tile7/level_label"), "10");
}

TEST_F(CityJourney, AtTheTopVipLevelNoBuilderIsOfferedForSale) {
    constexpr auto kQueueWin = PrefabName::LackBuildQueueWin;
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    lord.vip = 10;
    lord.build_queues_bought = static_cast<uint32_t>(CommonMB::BuildQueue_Map.size());
    lord.PushRecord();
    Tap("MainHud", "switch_scene_btn");
    const auto queues = static_cast<int>(lord.BuildQueues());
    for (int plot = 0; plot <= queues; ++plot) UpgradePlot(fmt::format("Tile{}", 6 + plot));
    EXPECT_EQ(Queues(), Busy(queues));
    EXPECT_FALSE(IsShown(kQueueWin, "buy_queue_price"));
    // The two buttons still stand side by side.
    EXPECT_NEAR(Find(kQueueWin, "buy_queue_btn").WorldRect().min.y,
                Find(kQueueWin, "instant_build_btn").WorldRect().min.y, 0.5f);
    Picture("PopWindow/LackBuildQueueWin-all-hired");
    Tap(kQueueWin, "buy_queue_btn");
    Acknowledge(MB_TEXT::BUILDING_QUEUE_MAX);
    // Building at once is still on offer.
    EXPECT_TRUE(IsShown(kQueueWin, "instant_build_btn"));
    Tap(kQueueWin, "close_button");
    Tap(kMenu, "buy_queue_btn");
    Acknowledge(MB_TEXT::BUILDING_QUEUE_MAX);
}

TEST_F(CityJourney, AFieldIsBoughtOutrightWhenNoBuilderIsFreeAndAnotherIsCalledOff) {
    constexpr auto kQueueWin = PrefabName::LackBuildQueueWin;
    LogInAsVeteran();
    Tap("MainHud", "switch_scene_btn");
    const auto queues = static_cast<int>(player.TotalBuildNum);
    for (int plot = 0; plot < queues; ++plot) UpgradePlot(fmt::format("Tile{}", 6 + plot));
    Tap(kFarmMap, "Tile14");
    Tap(kBuildWin, "item01");
    Tap(kBuildWin, "button_1");
    const uint32_t price = ZelCmn::GetBuildingInfoFromMb(SAWMILL, 1).DiamondPrice;
    EXPECT_EQ(Text(kQueueWin, "instant_build_price"), std::to_string(price));
    const uint32_t diamonds = player.Diamond;
    KeepOwnBooks();
    Tap(kQueueWin, "instant_build_btn");
    Agree();
    EXPECT_EQ(player.Diamond, diamonds - price);
    EXPECT_EQ(Text(kFarmMap, "Tile14/level_label"), "1");
    EXPECT_EQ(Queues(), Busy(queues));

    // A field torn down and begun again, then called off before it stands.
    Tap(kFarmMap, "Tile6");
    Tap(kPlotWin, "button_1");
    Agree();
    Tap(kFarmMap, "Tile14");
    Tap(kPlotWin, "destroy_btn");
    Agree();
    Tap(kFarmMap, "Tile14");
    Tap(kBuildWin, "item02");
    Tap(kBuildWin, "button_1");
    EXPECT_TRUE(IsShown(kFarmMap, "Tile14/time_slider"));
    Tap(kFarmMap, "Tile14");
    EXPECT_EQ(Text(kPlotWin, "button_1"), "Cancel");
    Tap(kPlotWin, "button_1");
    Agree();
    EXPECT_EQ(Get<Sprite>(kFarmMap, "Tile14/tile_bg").sprite(), "tile_active");
    EXPECT_FALSE(IsShown(kFarmMap, "Tile14/time_slider") || IsShown(kFarmMap, "Tile14/level_label"));
    EXPECT_EQ(Queues(), Busy(queues - 1));
    Tap(kFarmMap, "Tile14");
    EXPECT_EQ(Count(kBuildWin, "building_name"), 3u);
}

TEST_F(CityJourney, TheButtonsFollowWhatTheUpgradeLacks) {
    constexpr auto kWindow = PrefabName::WareHouseInfoWin;
    LogInAsVeteran();
    server().Player().wallet.ore = 0;
    PassTime(2s);
    Tap(kCity, "warehouse");
    EXPECT_FALSE(IsEnabled(kWindow, "button_1"));
    EXPECT_TRUE(IsEnabled(kWindow, "button_2"));

    // The smelters fill the store again, but no higher than it holds.
    PassTime(240h);
    EXPECT_TRUE(IsEnabled(kWindow, "button_1"));
    EXPECT_GE(player.Ore, BuildingManager::instance().CalResCapacity(SMELTER));
    EXPECT_LT(player.Ore, BuildingManager::instance().CalResCapacity(SMELTER) * 2);

    Tap(kWindow, "button_2");
    Agree();
    EXPECT_EQ(Text(kWindow, "castle_term/need_label"), "Lv11");
    EXPECT_FALSE(IsEnabled(kWindow, "button_1"));
    EXPECT_FALSE(IsEnabled(kWindow, "button_2"));
}

TEST_F(CityJourney, OddRepliesDoNoHarm) {
    LogInAsVeteran();
    BuildingManager& city = BuildingManager::instance();
    const size_t buildings = city.GetAllBuildingState().size();

    // A price above the stock, for a building that the client does not have.
    server().Push(
        GAME_MSG::GAMECMD_BUILD_BUILDING,
        STC_GAMECMD_BUILD_BUILDING_T{.nEventID2 = 999, .nUseTime3 = 60, .nExcelID4 = EMBASSY, .nFood8 = 4'000'000});
    // A list that promises more than it holds.
    server().Push(GAME_MSG::GAMECMD_GET_BUILDING_LIST, STC_GAMECMD_GET_BUILDING_LIST_T{.nNum2 = 1000},
                  BuildingUnit{1, CASTLE, 3});
    server().Push(GAME_MSG::GAMECMD_DESTROY_BUILDING,
                  STC_GAMECMD_DESTROY_BUILDING_T{.nExcelID2 = MINT, .nAutoID3 = 200});
    Settle();
    EXPECT_EQ(player.Food, 0U);
    EXPECT_EQ(Queues(), Busy(1));
    EXPECT_EQ(BuildingManager::CastleLevel, 10U);
    EXPECT_EQ(city.GetAllBuildingState().size(), buildings);

    city.ProcessAcceRst(999, UINT32_MAX);
    EXPECT_EQ(BuildingManager::BuildingTeMap.at(999).nLeftTime2, Now());

    // The marquee waits for offers.
    auto& offers = LimitShopManager::instance().item_list;
    offers.clear();
    city.CheckLimitShopAnim(true);
    EXPECT_FALSE(IsShown(kMenu, "LimitShopObj"));
    offers.push_back({.nType1 = GoodsType::kItem, .nExcelID2 = 3001, .Flag9 = 1});
    WaitUntil([&] { return IsShown(kMenu, "LimitShopObj"); });
}

TEST_F(CityJourney, TheCityIsPannedZoomedAndExplored) {
    screen_size = {1280, 720};  // each class of screen has zoom limits of its own
    LogInAsVeteran();
    EXPECT_EQ(Find("KeepOut").position.z, DepthStack::kFront);  // a long screen's side bars
    const Camera& camera = Get<Camera>(kCity, "mycamera");
    Wheel(kCity, "market", 20);
    EXPECT_GT(camera.zoom(), 0.99);
    Wheel(kCity, "market", -20);
    EXPECT_FLOAT_EQ(camera.zoom(), 1 / 1.2f);

    Tap(kCity, "watchtower");
    Tap("ShaoTaWin", "close_button");
    for (int drag = 0; drag < 2; ++drag) DragFrom({-120, 0}, {240, 0});
    // The mints' help button level with the lord's force box.
    DragFrom({0, 0}, {0, Find(kMenu, "force_btn").WorldRect().centre().y -
                             Find(kCity, "mint_help_btn").WorldRect().centre().y});
    PassTime(2s);
    EXPECT_NEAR(camera.VisibleArea().min.x, -450, 0.01);
    Picture("City/Mints");

    Tap(kCity, "Mint4");
    EXPECT_EQ(Text(PrefabName::PopWarnWin, "pop_text"), "This mint opens at Castle Lv.20.");
    TapText(PrefabName::PopWarnWin, "OK");
    Tap(kCity, "Mint2");
    EXPECT_EQ(Count(kBuildWin, "building_name"), 1U);
    Tap(kBuildWin, "item00");
    Tap(kBuildWin, "button_2");
    Agree();
    EXPECT_EQ(BuildingManager::GetBuildingNum(MINT), 3);
    PassTime(5s);
    Tap(kCity, "Mint2");
    EXPECT_FALSE(IsShown(kPlotWin, "destroy_btn"));
    CloseWindows();
    // There the mints' help button would lie under the lord's force box, so it is held back; a drag brings it clear.
    EXPECT_FALSE(IsVisible(Find(kCity, "mint_help_btn")));
    DragFrom({0, 0}, {0, -80});
    PassTime(1s);
    Tap(kCity, "mint_help_btn");
    EXPECT_TRUE(Sees("Mints strike the gold"));
}

TEST_F(CityJourney, AFormationForTheWallIsCutDownToTheTroopsAtHand) {
    constexpr auto kWindow = PrefabName::CityWallWin;
    LogInAsVeteran();
    Tap(kCity, "citywall");
    EXPECT_EQ(Text(kWindow, "window_title"), "City Wall Lv.9");
    Picture("CityWall/Details");
    Tap(kWindow, "defense_tab");

    // 300 at home and 100 on the wall, and no archers of that level.
    DefenseManager& defense = DefenseManager::instance();
    SoldierManager::instance().SoldierMap = {{StackKey(1, 1), {1, 1, 300}}};
    defense.defense_soldier_map = {{0, {1, 1, 100}}};
    defense.select_soldier_map = {{1, {1, 1, 300}}, {4, {1, 1, 300}}, {5, {2, 1, 50}}};
    ZelCmn::SendMessage(kWindow, "LoadFormation");
    Settle();
    EXPECT_EQ(defense.select_soldier_map.at(1).nNum3, 300U);
    EXPECT_EQ(defense.select_soldier_map.at(4).nNum3, 100U);
    EXPECT_EQ(defense.select_soldier_map.at(5).nNum3, 0U);
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::FORMATION_NOT_ENOUGH_TROOPS)));
}

TEST_F(CityJourney, ARowOfTheBuildingListStartsItsUpgradeAndMovesOnAtItsEnd) {
    constexpr auto kList = "Test/Buildings";
    LogInAsVeteran();
    DefineLayout("Prefab/Test/Buildings",
                 R"(<window z="-1.5"><include prefab="KingdomStatus/BuildingStatusItem" id="row"/></window>)");
    ZelCmn::GetObjFromPrefab(kList);
    auto& row = Get<BuildingStatusItem>(kList, "row");
    row.InitialData(State(WAREHOUSE));
    Tap(kList, "info_btn");
    EXPECT_EQ(Text(PrefabName::SmpBuildInfoWin, "castle_term/need_label"), "Lv10");
    Tap(PrefabName::SmpBuildInfoWin, "close_button");

    Tap(kList, "build_btn");
    row.InitialData(State(WAREHOUSE));
    Settle();
    EXPECT_TRUE(IsShown(kList, "cancel_btn"));
    Picture("KingdomStatus/BuildingRow");
    PassTime(10min);
    EXPECT_EQ(Text(kList, "building_label"), "Warehouse Lv.10");
    EXPECT_FALSE(IsEnabled(kList, "build_btn"));  // the castle is no higher
}

TEST_F(CityJourney, TheMenuSaysWhatIsStillClosed) {
    LogInAsVeteran();
    player.Level = 1;
    Tap(kMenu, "treasure_btn");
    EXPECT_TRUE(Sees("Buried Treasure opens at lord level"));
    TapText(PrefabName::PopWarnWin, "OK");
    Tap(kMenu, "halls_btn");
    Picture("City/Halls");
    Tap(kMenu, "gold_market_btn");
    Acknowledge(MB_TEXT::TRADE_MARKET_RECENT_OPEN);

    player.AddBuildNum = 2;  // all that his VIP level allows
    Tap(kMenu, "buy_queue_btn");
    EXPECT_FALSE(IsOpen(PrefabName::PopConfirmWin));
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_BUY_BUILD_QUEUE_T>().empty());
}

// The Halls menu folds away once a window opens, picked from it, from the other buttons or from the city beneath it:
// coming back, the player sees his city, not the menu.
TEST_F(CityJourney, APickFromTheHallsFoldsTheMenuAway) {
    LogInAsVeteran();
    using namespace PrefabName;
    const struct {
        const char* from;
        const char* control;
        const char* window;
    } picks[] = {
        {kMenu, "barrack_btn", BarrackWin},   {kMenu, "university_btn", UniversityWin},
        {kMenu, "workshop_btn", WorkShopWin}, {kMenu, "market_btn", MarketWin},
        {kMenu, "mail_btn", MessageWin},      {kMenu, "army_btn", ArmyInfoWin},
        {kCity, "barrack", BarrackWin},
    };
    for (const auto& [from, control, window] : picks) {
        SCOPED_TRACE(control);
        if (!IsShown(kMenu, "halls")) Tap(kMenu, "halls_btn");
        ASSERT_TRUE(IsShown(kMenu, "halls"));
        Tap(from, control);
        EXPECT_TRUE(IsOpen(window));
        CloseWindows();
        EXPECT_FALSE(IsShown(kMenu, "halls"));
        EXPECT_FALSE(Get<Toggle>(kMenu, "halls_btn").checked());
        Picture(fmt::format("City/HallsAfter-{}-{}", from, control));
    }
    // A notice that comes and goes by itself leaves the Halls open under the player's hand.
    const struct {
        const char* notice;
        std::function<void()> raise;
        const char* window;
        const char* picture;
        std::string words = {};
    } notices[] = {
        {"a prompt", [] { Prompt(MB_TEXT::FIELD_FULL); }, PromptWin, "City/HallsUnderANotice",
         ostrevan::Text(MB_TEXT::FIELD_FULL)},
        {"the new level", [] { ZelCmn::ShowLevelUpWindow(21); }, LevelUpWin, "City/HallsUnderTheNewLevel"},
    };
    for (const auto& [notice, raise, window, picture, words] : notices) {
        SCOPED_TRACE(notice);
        Tap(kMenu, "halls_btn");
        raise();
        Settle();
        EXPECT_TRUE(IsOpen(window));
        if (!words.empty()) {
            EXPECT_TRUE(Sees(words));
        }
        EXPECT_TRUE(IsShown(kMenu, "halls"));
        Picture(picture);
        Tap(kMenu, "halls_btn");
        PassTime(std::chrono::seconds(6));
    }
    // And so again in the city laid out anew after a visit to the world map.
    for (int taps = 0; taps < 6 && SceneManager::now_scene != SCENE_TYPE::WORLD_MAP; ++taps)
        Tap("MainHud", "switch_scene_btn");
    for (int taps = 0; taps < 6 && SceneManager::now_scene != SCENE_TYPE::MAIN_CITY; ++taps)
        Tap("MainHud", "switch_scene_btn");
    ASSERT_EQ(SceneManager::now_scene, SCENE_TYPE::MAIN_CITY);
    Tap(kMenu, "halls_btn");
    Tap(kMenu, "barrack_btn");
    CloseWindows();
    EXPECT_FALSE(IsShown(kMenu, "halls"));
}

TEST_F(CityJourney, EveryButtonOfTheMenuLeadsSomewhere) {
    LogInAsVeteran();
    using namespace PrefabName;
    for (const auto& [button, window] : {std::pair{"status_btn", KingdomStatusWin},
                                         {"shop_btn", LimitShopWin},
                                         {"DrawBtn", DrawInfoWin},
                                         {"event_btn", EventWin},
                                         {"store_btn", RechargeWinApple},
                                         {"offer_btn", FirstBuyWin},
                                         {"FreeGemBtn", FreeGemWin},
                                         {"treasure_btn", BTStageWin},
                                         {"conquest_btn", WCStageWin},
                                         {"force_btn", RankWin},
                                         {"queue_btn", KingdomStatusWin},
                                         {"items_btn", ItemsWin},
                                         {"friend_btn", FriendWin},
                                         {"vip_btn", VIPInfoWin},
                                         {"campaign_btn", VPLaunchWin},
                                         {"army_btn", ArmyInfoWin},
                                         {"quest_btn", QuestWin},
                                         {"alliance_btn", GuildCreateWin},
                                         {"mail_btn", MessageWin},
                                         {"setting_btn", SettingWin}}) {
        Tap(kMenu, button);
        EXPECT_TRUE(IsOpen(window)) << button;
        CloseWindows();
    }
}

TEST_F(CityJourney, TheGuidesArrowsRestOnTheirControls) {
    LogInAsVeteran();
    Guide("LocatePosition", ENTER_VP_BTN);
    EXPECT_TRUE(PointsAt("ui_prompt_arrow", kMenu, "campaign_btn"));
    Guide("LocatePosition", ORE_ITEM_ENTER);
    EXPECT_TRUE(PointsAt("ui_prompt_up_arrow", kMenu, "status_btn"));
    Guide("LocateArrow", QUEST_MENU);
    Guide("RemoveArrow", CASTLE);
    EXPECT_TRUE(PointsAt("ui_prompt_arrow", kMenu, "quest_btn"));

    for (const auto& [sort, building] :
         {std::pair{UNIVERSITY, "university"}, {BARRACK, "barrack"}, {MINT, "Mint0"}, {CASTLE, "castle"}}) {
        Guide("LocateArrow", sort);
        Guide("LocatePosition", sort);
        EXPECT_TRUE(PointsAt("city_prompt_arrow", kCity, building)) << building;
        EXPECT_TRUE(Rect::Around({}, CurrentView().size).Contains(Find(kCity, building).WorldRect().centre()))
            << building;
    }
    Picture("City/Arrows");

    Tap(kCity, "castle");
    Guide("LocateArrow", UPGRADE_CASTLE_BTN);
    EXPECT_TRUE(PointsAt("ui_prompt_up_arrow", kCastleWin, "button_2"));
    player.Diamond = 0;
    Guide("LocateArrow", UPGRADE_CASTLE_BTN);
    EXPECT_TRUE(PointsAt("ui_prompt_up_arrow", kCastleWin, "button_1"));
    Guide("LocateArrow", CLOSE_KING_INFO_WIN);
    EXPECT_TRUE(PointsAt("ui_prompt_up_arrow", kCastleWin, "close_button"));
    CloseWindows();

    Guide("LocatePosition", FARM);
    EXPECT_TRUE(PointsAt("ui_prompt_arrow", "MainHud", "switch_scene_btn"));
    Tap("MainHud", "switch_scene_btn");
    ZelCmn::SendMessage(kFarmMap, "LocateArrow", FARM);
    EXPECT_FALSE(IsShown(kFarmMap, "city_prompt_arrow"));
    FarmCity::locate_farm = true;
    ZelCmn::SendMessage(kFarmMap, "LocateArrow", FARM);
    // His first plots are built or going up: the arrow is on the first that is still bare, where he builds next.
    EXPECT_TRUE(
        Find(kFarmMap, "Tile14").WorldRect().Contains(Find(kFarmMap, "city_prompt_arrow").WorldTransform().origin));

    Tap(kFarmMap, "Tile14");
    for (const auto& [target, row] : {std::pair{BUILD_FARM_PANEL, "item00/select_btn"},
                                      {BUILD_SAWMILL_PANEL, "item01/select_btn"},
                                      {BUILD_SMELTER_PANEL, "item02/select_btn"}}) {
        Guide("LocateArrow", target);
        EXPECT_TRUE(PointsAt("ui_prompt_arrow", kBuildWin, row)) << row;
    }
}

TEST_F(CityJourney, ABuildingAtItsTopLevelRisesNoFurther) {
    LogInAsVeteran();
    server().RefuseNext(GAME_MSG::GAMECMD_BUILD_BUILDING,
                        STC_GAMECMD_BUILD_BUILDING_T::enum_rst::RST_BUILDING_LEVEL_ERR);
    Tap(kCity, "warehouse");
    Tap(PrefabName::WareHouseInfoWin, "button_1");
    Acknowledge(MB_TEXT::BUILDING_TOP_LEVEL);
    EXPECT_EQ(Queues(), Busy(0));
    // The refusal leaves the window open.
    Tap(PrefabName::WareHouseInfoWin, "close_button");

    const uint32_t top = ZelCmn::GetServerControl(GAME_FEATURE::CITYHALL).Value;
    ASSERT_GT(top, 0u);
    server().Player().buildings.at(1).level = top;
    server().DropLinks();
    PassTime(10s);
    Tap(kCity, "castle");
    EXPECT_EQ(Text(kCastleWin, "window_title"), fmt::format("Castle Lv.{}", top));
    for (const char* button : {"button_1", "button_2"}) {
        Tap(kCastleWin, button);
        Acknowledge(MB_TEXT::BUILDING_TOP_LEVEL);
    }
    EXPECT_EQ(server().Requests<CTS_GAMECMD_BUILD_BUILDING_T>().size(), 1u);
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_DIRECT_BUILD_BUILDING_T>().empty());
}

TEST_F(CityJourney, MasterBuildersShowTheirSignWhileTheyWork) {
    constexpr uint32_t kMasterBuilders = 1241;
    LogInAsVeteran();
    server().Player().GrantItem(kMasterBuilders, 1);
    Settle();
    EXPECT_FALSE(IsShown(kMenu, "TimeHalfIcon"));
    Tap(kMenu, "status_btn");
    Tap(PrefabName::KingdomStatusWin, "status_tab");
    TapText(PrefabName::KingdomStatusWin, "Master Builders");
    TapBeside(PrefabName::KingdomStatusWin, ZelCmn::GetItemInfo(kMasterBuilders).Name, "use_btn");
    CloseWindows();
    EXPECT_TRUE(IsShown(kMenu, "TimeHalfIcon"));

    for (int view = 0; view < 3; ++view) Tap("MainHud", "switch_scene_btn");
    EXPECT_TRUE(IsShown(kMenu, "TimeHalfIcon"));
    PassTime(8h);
    EXPECT_FALSE(IsShown(kMenu, "TimeHalfIcon"));
}

TEST_F(CityJourney, TheWarsMedalsAreAskedForUntilTheWarIsOver) {
    LogInAsVeteran();
    const auto asked = [this] { return server().Requests<CTS_GAMECMD_GUILD_WAR_GET_SCORE_T>().size(); };
    const size_t before = asked();
    AllianceWarManager::instance().medal_refresh_time = 10;
    server().AnswerNext(GAME_MSG::GAMECMD_GUILD_WAR_GET_SCORE, STC_GAMECMD_GUILD_WAR_GET_SCORE_T{.bEventOpen3 = 1});
    server().AnswerNext(GAME_MSG::GAMECMD_GUILD_WAR_GET_SCORE, STC_GAMECMD_GUILD_WAR_GET_SCORE_T{.bEventOpen3 = 0});
    BuildingManager::instance().OpenAllianceWarMedalRefresh(30);
    PassTime(30s);
    EXPECT_EQ(asked(), before);
    PassTime(2s);
    EXPECT_EQ(asked(), before + 1);
    PassTime(10s);
    EXPECT_EQ(asked(), before + 2);
    PassTime(1min);
    EXPECT_EQ(asked(), before + 2);
}

class CityAtSize : public CityJourney, public testing::WithParamInterface<ScreenSize> {};

// The names on the maps against every control of the main screen that takes taps or shows a plate to read (the clock,
// a button's caption), the chat and task strips too, and the lord's bars along the top: no name that shows lies under
// one or shows only in part at the screen's edge, in the first view of the city, wherever the guide glides it, on the
// farm and on the world map. Where the guide glides, the building it shows stands well in view, and its name and those
// around it are not held back. The mint's plots lie under the left column at the narrower screens wherever the map
// stands, so that glide holds some of them back, but not the one it shows. In the first view and after every glide,
// no building shown whole goes without its name: where its own place lies under a control, it stands above the
// building or beside it, over no other name; one held back runs off the screen's edge.
// A name held back or shown again fades out or in.
TEST_P(CityAtSize, TheStartingViewShowsEveryNameClearOfTheControls) {
    constexpr float kNeighbours = 120;
    screen_size = GetParam();
    LogInAsVeteran();
    const Rect screen = Rect::Around({}, CurrentView().size);
    // The names whose own places the screen shows whole and that show neither there nor beside their buildings,
    // leaving out those inside `besides`.
    const auto held_back_in_view = [&](const Object* besides = nullptr) {
        std::vector<std::string> held;
        for (const auto& name : NamesUnderControls::On(Find(kCity))) {
            const Rect own = name.places.front();
            const bool left_out = besides && PathOf(*name.plate).starts_with(PathOf(*besides) + " >");
            if (name.plate->alpha < 1 && screen.Contains(own.min) && screen.Contains(own.max) && !left_out)
                held.push_back(PathOf(*name.plate));
        }
        return held;
    };
    // Names that show, each over another.
    const auto names_on_names = [&] {
        std::vector<std::string> over;
        const std::vector<NamesUnderControls::Name> names = NamesUnderControls::On(Find(kCity));
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = i + 1; j < names.size(); ++j) {
                if (names[i].plate->alpha > 0 && names[j].plate->alpha > 0 && names[i].area.Overlaps(names[j].area))
                    over.push_back(PathOf(*names[i].plate) + " and " + PathOf(*names[j].plate));
            }
        }
        return over;
    };
    Picture("City/StartingView");
    EXPECT_THAT(NamesUnderControls(Find(kCity)), testing::IsEmpty());
    EXPECT_THAT(held_back_in_view(), testing::IsEmpty());
    EXPECT_THAT(names_on_names(), testing::IsEmpty());

    // What the guide shows, the point it shows it by, and what that stands on.
    const std::tuple<uint32_t, const char*, const char*> glides[] = {{CASTLE, "castle", "castle"},
                                                                     {UNIVERSITY, "university", "university"},
                                                                     {WAREHOUSE, "warehouse", "warehouse"},
                                                                     {BARRACK, "barrack_anchor", "barrack"},
                                                                     {WORKSHOP, "victor_path_anchor", "market"},
                                                                     {MINT, "Mint0", "Mint0"}};
    const Rect well_in_view{screen.min + Vec2{60, 50}, screen.max - Vec2{60, 50}};
    // A name that is held back, or shown again, fades out or in: between two frames none goes from shown to hidden
    // or back at once.
    std::map<const Object*, float> shown_as;
    std::vector<std::string> popped;
    int fading = 0;
    const auto watch_names = [&] {
        for (const auto& name : NamesUnderControls::On(Find(kCity))) {
            const float alpha = name.plate->alpha;
            if (const auto before = shown_as.find(name.plate);
                before != shown_as.end() && std::abs(alpha - before->second) > 0.9f)
                popped.push_back(fmt::format("{} from {} to {}", PathOf(*name.plate), before->second, alpha));
            if (alpha > 0 && alpha < 1) ++fading;
            shown_as[name.plate] = alpha;
        }
    };
    for (const auto& [target, anchor, building] : glides) {
        SCOPED_TRACE(anchor);
        shown_as.clear();
        ZelCmn::SendMessage(kCity, "LocatePosition", target);
        const double rests_by = Clock::FrameTime() + 4;
        WaitUntil([&] {
            watch_names();
            return Clock::FrameTime() >= rests_by;
        });
        Picture(fmt::format("City/Glide-{}", anchor));
        const Object& shown = Find(kCity, anchor);
        EXPECT_TRUE(well_in_view.Contains(shown.WorldTransform().origin));
        // What it shows lies under no control.
        EXPECT_THAT(ControlsOver(Find(kCity, building)), testing::IsEmpty());
        EXPECT_THAT(NamesUnderControls(Find(kCity)), testing::IsEmpty());
        // Its own name and level always show.
        EXPECT_THAT(NamesHeldBack(Find(kCity, building), shown, FLT_MAX), testing::IsEmpty());
        if (target != MINT) {
            EXPECT_THAT(NamesHeldBack(Find(kCity), shown, kNeighbours), testing::IsEmpty());
        }
        // A building shown whole keeps its name, beside it where its own place lies under a control.
        EXPECT_THAT(held_back_in_view(target == MINT ? &Find(kCity, "MintObj") : nullptr), testing::IsEmpty());
        EXPECT_THAT(names_on_names(), testing::IsEmpty());
    }

    EXPECT_THAT(popped, testing::IsEmpty());
    EXPECT_GT(fading, 0);

    bool farm_seen = false;
    for (int taps = 0; taps < 3 && SceneManager::now_scene != SCENE_TYPE::WORLD_MAP; ++taps) {
        Tap("MainHud", "switch_scene_btn");
        if (SceneManager::now_scene != SCENE_TYPE::FARM_CITY) continue;
        PassTime(2s);
        Picture("City/Farm-names");
        EXPECT_THAT(NamesUnderControls(Find(kFarmMap)), testing::IsEmpty());
        farm_seen = true;
    }
    EXPECT_TRUE(farm_seen);
    ASSERT_EQ(SceneManager::now_scene, SCENE_TYPE::WORLD_MAP);
    PassTime(2s);
    Picture("Scenes/world-names");
    Object& world = Find("TiledPanel", "camera");
    EXPECT_THAT(NamesUnderControls(world), testing::IsEmpty());
    // Nor do they show between the lord's bars along the top, nor behind the plate of the coordinates.
    const std::pair<const char*, Rect> plates[] = {
        {"among the bars", Find("TopBar").children().front()->WorldRect()},
        {"behind the coordinates", Find("TiledPanel", "CurCoordXY").parent()->WorldRect()}};
    for (const Object* object : VisibleIn(world)) {
        const Label* label = object->Get<Label>();
        if (!label || label->plain().empty()) continue;
        for (const auto& [where, plate] : plates) {
            EXPECT_FALSE(plate.Overlaps(object->WorldRect())) << '"' << label->plain() << "\" shows " << where;
        }
    }
    // The names clear of them still show.
    EXPECT_TRUE(std::ranges::any_of(VisibleIn(world), [](const Object* object) {
        const Label* label = object->Get<Label>();
        return label && object->name() == "cityname_label" && !label->plain().empty();
    }));
}

INSTANTIATE_TEST_SUITE_P(Screens, CityAtSize,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{960, 640},
                                         ScreenSize{2340, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

}  // namespace
}  // namespace ostrevan::test
