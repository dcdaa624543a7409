#include <fmt/format.h>

#include "city/building_manager.h"
#include "city/kingdom_status_manager.h"
#include "city/speed_up/pop_accelate_pin.h"
#include "city/technology_manager.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "realm/core/realm.h"
#include "records/troop_records.h"
#include "records/workshop_records.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "tests/support/journey.h"
#include "troops/soldier_manager.h"

namespace ostrevan::test {
namespace {

constexpr auto kUniversity = PrefabName::UniversityWin;
constexpr auto kSpeedUp = PrefabName::AccelerateWin;
constexpr auto kKingdom = PrefabName::KingdomStatusWin;
constexpr uint32_t kMinuteSpeedUp = 3001;

const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

uint32_t LevelOf(uint32_t technology) { return TechnologyManager::instance().GetTopTech(technology).nLevel2; }

class Research : public Journey {
protected:
    void Study(std::string_view row) {
        Tap(kUniversity, row);
        Tap(kUniversity, "research_panel/button_1");
    }

    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    // The open speed-up window's task is finished for the price that it shows.
    void FinishForDiamonds() {
        KeepOwnBooks();
        const uint32_t before = player.Diamond;
        const std::string price = Text(kSpeedUp, "instant_btn");
        Tap(kSpeedUp, "instant_btn");
        EXPECT_EQ(std::to_string(before - player.Diamond), price);
        EXPECT_FALSE(IsOpen(kSpeedUp));
        KeepOwnBooks(false);
    }
};

// A level that needs a greater university is marked in its row, and cannot be had at once for diamonds either.
TEST_F(Research, ALevelBeyondTheUniversityIsMarkedAndNotSoldAtOnce) {
    LogInAsVeteran();
    const TechInfo& next = ZelCmn::GetTechInfoFromMb(1, LevelOf(1) + 1);
    ASSERT_GT(next.UniversityLevel, 1u);
    const auto university_at = [this](uint32_t level) {
        for (auto& [place, building] : server().Player().buildings) {
            if (building.type == realm::kUniversity) building.level = level;
        }
        server().DropLinks();
        PassTime(10s);
        Tap("CityMap", "university");
        Tap(kUniversity, "tech_tab");
    };
    for (const uint32_t level : {next.UniversityLevel - 1, next.UniversityLevel}) {
        SCOPED_TRACE(level);
        const bool enough = level >= next.UniversityLevel;
        university_at(level);
        EXPECT_EQ(IsShown(kUniversity, "item00/tech_status_bg"), !enough);
        Tap(kUniversity, "item00");
        EXPECT_EQ(IsEnabled(kUniversity, "research_panel/button_2"), enough);
        CloseWindows();
    }
}

TEST_F(Research, OneRunsWhileAnotherWaitsAndBothSurviveAReconnect) {
    LogInAsVeteran();
    KeepOwnBooks();
    const uint32_t level = LevelOf(1);
    Tap("CityMap", "university");
    Tap(kUniversity, "tech_tab");
    Tap(kUniversity, "item00");
    Picture("Technology/ResearchPanel");
    Tap(kUniversity, "research_panel/button_1");
    Study("item01");
    EXPECT_EQ(Text(kUniversity, "item01/research_time_label"), ostrevan::Text(MB_TEXT::WAITING));
    ExpectWalletAsInRealm();

    server().Push(GAME_MSG::GAMECMD_GET_TECHNOLOGY, TechnologyList{{.nRst1 = -1}});
    server().Push(GAME_MSG::GAMECMD_GET_RESEARCH_TE, STC_GAMECMD_GET_RESEARCH_TE_T{.nResearchingNum2 = 1});
    Settle();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_EQ(LevelOf(1), level);
    EXPECT_EQ(TechnologyManager::ResearchWaitTechMap.size(), 1u);
    TechnologyManager::ResearchWaitTechMap.clear();
    server().DropLinks();
    WaitUntil([] { return TechnologyManager::ResearchWaitTechMap.size() == 1; });

    Tap(kUniversity, "item00/speed_up_btn");
    FinishForDiamonds();
    EXPECT_EQ(LevelOf(1), level + 1);
    // The notice writes the level as the list and the requirements do.
    EXPECT_EQ(Text(PrefabName::PromptWin, "pop_text"),
              fmt::format("Research finished: {} Lv{}.", ZelCmn::GetTechDescFromMb(1).Name, level + 1));
    EXPECT_TRUE(TechnologyManager::ResearchWaitTechMap.empty());

    Study("item01");
    Tap(kUniversity, "item01/cancel_btn");
    Agree();
    Tap(kUniversity, "item00/cancel_btn");
    Agree();
    EXPECT_TRUE(TechnologyManager::ResearchingTechMap.empty());

    KeepOwnBooks();
    Tap(kUniversity, "item00");
    Tap(kUniversity, "research_panel/button_2");
    Agree();
    ExpectWalletAsInRealm();
    EXPECT_EQ(LevelOf(1), level + 2);
    EXPECT_EQ(TechnologyManager::instance().GetTechAddRate(100), ZelCmn::GetTechInfoFromMb(1, level + 2).Effect);
    EXPECT_EQ(TechnologyManager::instance().GetTechAddRate(1), 0);
}

TEST_F(Research, BuildsAreSpedUpWithItemsAndDiamondsAndCancelledFromTheKingdomsList) {
    LogInAsVeteran();
    Tap("CityMap", "castle");
    Tap(PrefabName::CastleInfoWin, "button_1");
    Tap("CityMenu", "queue_btn");
    const uint32_t end = BuildingManager::BuildingTeMap.begin()->second.nLeftTime2;
    Tap(kKingdom, "item00/acc_btn");
    Tap(kSpeedUp, "item00/use_btn");
    EXPECT_EQ(BuildingManager::BuildingTeMap.begin()->second.nLeftTime2, end - 60);
    EXPECT_EQ(ItemsManager::instance().GetItem(kMinuteSpeedUp).nNum2, 9u);
    FinishForDiamonds();
    EXPECT_EQ(BuildingManager::CastleLevel, 11u);

    Tap(kKingdom, "item00/build_btn");
    Picture("KingdomStatus/Buildings");
    Tap(kKingdom, "item00/cancel_btn");
    Agree();
    EXPECT_TRUE(BuildingManager::BuildingTeMap.empty());
}

TEST_F(Research, TrainingForgingAndMarchesAreSpedUpToo) {
    LogInAsVeteran();
    Tap("CityMap", "barrack");
    Tap(PrefabName::BarrackWin, "soldier_tab");
    Tap(PrefabName::BarrackWin, "soldier_grid/item00");
    Type(PrefabName::BarrackWin, "train_soldier_panel/num_input", "1000");
    Tap(PrefabName::BarrackWin, "train_soldier_panel/order_btn");
    Tap(PrefabName::BarrackWin, "training_tab");
    const uint32_t end = SoldierManager::instance().TrainList.front().nLeftTime3;
    Tap(PrefabName::BarrackWin, "item00/speed_up_btn");
    Tap(kSpeedUp, "item00/use_btn");
    EXPECT_EQ(SoldierManager::instance().TrainList.front().nLeftTime3, end - 60) << "the batch ends a minute sooner";
    FinishForDiamonds();
    EXPECT_TRUE(IsShown(PrefabName::BarrackWin, "idle_note"));
    CloseWindows();

    Tap("CityMap", "workshop");
    Tap(PrefabName::WorkShopWin, "equip_tab");
    Tap(PrefabName::WorkShopWin, "equip_grid/item00/make_btn");
    Tap(PrefabName::WorkShopWin, "equip_root/item00");
    Type(PrefabName::WorkShopWin, "make_equip_panel/num_input", "5");
    Tap(PrefabName::WorkShopWin, "make_equip_panel/make_btn");
    Tap(PrefabName::WorkShopWin, "speedup_btn");
    Tap(kSpeedUp, "item00/use_btn");
    EXPECT_FALSE(IsOpen(kSpeedUp));
    EXPECT_TRUE(IsShown(PrefabName::WorkShopWin, "idle_note"));
    CloseWindows();

    TapTile(server().LordNamed("Pip").position);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    DeployMaxForceAndStart();
    Tap("CityMenu", "army_btn");
    Tap(PrefabName::ArmyInfoWin, "situation_tab");
    const realm::Tile pip = server().LordNamed("Pip").position;
    EXPECT_EQ(Text(PrefabName::ArmyInfoWin, "target_label"), fmt::format("Pip [{},{}]", pip.x, pip.y));
    Tap(PrefabName::ArmyInfoWin, "operate_btn");
    ASSERT_TRUE(IsOpen(kSpeedUp));
    FinishForDiamonds();
    EXPECT_TRUE(Sees("Victory"));
}

TEST_F(Research, AShieldCountsDownAndIsGivenUpForAnAttack) {
    LogInAsVeteran();
    Tap("CityMenu", "status_btn");
    TapText(kKingdom, "Food");
    Picture("KingdomStatus/Items");
    TapBeside(kKingdom, ZelCmn::GetItemInfo(1000).Name, "use_btn");
    Tap(kKingdom, "back_btn");
    EXPECT_TRUE(Sees("+25%"));
    Picture("KingdomStatus/Resources");

    Tap(kKingdom, "status_tab");
    TapText(kKingdom, "Peace Shield");
    TapBeside(kKingdom, ZelCmn::GetItemInfo(1101).Name, "use_btn");
    Tap(kKingdom, "back_btn");
    EXPECT_EQ(Text(kKingdom, "item00/status_name"), "Peace Shield");
    Picture("KingdomStatus/Boosts");
    const std::string shown = Text(kKingdom, "item00/time_label");
    PassTime(10min);
    EXPECT_NE(Text(kKingdom, "item00/time_label"), shown);
    CloseWindows();

    TapTile(server().LordNamed("Pip").position);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    Tap(PrefabName::SoldierDeployWin, "atk_boost_btn");
    Tap(kKingdom, "item00/use_btn");
    Tap(kKingdom, "close_button");
    EXPECT_TRUE(KingdomStatusManager::instance().IsActive(STATUS_DETAIL_TYPE::ATK_BOOST));
    DeployMaxForceAndStart();
    Agree();
    EXPECT_EQ(KingdomStatusManager::instance().GetProtectStatus(), 0);
}

// A server whose tables are not the client's may finish what the client has never heard of.
TEST_F(Research, AFinishedTaskThatNamesNoKnownRowIsDroppedAndLoggedOnce) {
    using enum GAME_MSG;
    LogInAsVeteran();
    CloseWindows();
    SoldierManager& troops = SoldierManager::instance();
    const uint32_t level = LevelOf(1);
    const int32_t soldiers = troops.GetSoldierNum();
    const realm::Troop troop = server().Player().troops.begin()->first;
    const struct {
        std::function<void()> push;
        std::string_view prompt;
        bool known;
    } cases[] = {
        {[&] { server().Push(GAMECMD_RESEARCH_TE, STC_GAMECMD_RESEARCH_TE_T{.nExcelID2 = 1, .nLevel3 = 1563439152}); },
         "Research finished", false},
        {[&] { server().Push(GAMECMD_RESEARCH_TE, STC_GAMECMD_RESEARCH_TE_T{.nExcelID2 = 9999, .nLevel3 = 1}); },
         "Research finished", false},
        {[&] {
             server().Push(GAMECMD_TRAIN_ARMY_TE,
                           STC_GAMECMD_TRAIN_ARMY_TE_T{.nExcelID2 = 9999, .nLevel3 = 1, .nNum4 = 5});
         },
         "Training finished", false},
        {[&] { server().Push(GAMECMD_TE_MAKE_ITEM, STC_GAMECMD_TE_MAKE_ITEM_T{.nExcelID2 = 999'999, .nNum3 = 1}); },
         "Your workshop has finished", false},
        {[&] { server().Push(GAMECMD_TE_MAKE_EQUIPMENT, STC_GAMECMD_TE_MAKE_EQUIPMENT_T{.nExcelID2 = 999'999}); },
         "Your workshop has finished", false},
        {[&] {
             server().Push(GAMECMD_TRAIN_ARMY_TE,
                           STC_GAMECMD_TRAIN_ARMY_TE_T{.nExcelID2 = troop.type, .nLevel3 = troop.level, .nNum4 = 5});
         },
         "Training finished", true},
    };
    testing::internal::CaptureStderr();
    for (const auto& [push, prompt, known] : cases) {
        push();
        Settle();
        EXPECT_EQ(bool(Sees(prompt)), known) << prompt;
        PassTime(10s);
    }
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LevelOf(1), level);
    EXPECT_EQ(TechnologyManager::instance().GetTopTech(9999).nLevel2, 0u);
    EXPECT_EQ(troops.GetSoldierNum(), soldiers + 5) << "only the known troops were added";
    size_t lines = 0;
    for (size_t at = 0; (at = logged.find("names no known", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 4u) << "once for each kind of record:\n" << logged;
}

TEST_F(Journey, TheSpeedUpPickerReportsOneChoiceAndClosesWithItsCountdown) {
    constexpr auto kPicker = PopAccelatePin::kPath;
    LogInAsVeteran();
    CloseWindows();
    std::vector<int32_t> chosen;
    PopAccelatePin* picker = PopAccelatePin::OpenWindow();
    picker->processAccelDelegate = [&](int32_t, int32_t seconds) { chosen.push_back(seconds); };
    picker->SetAccel(EndTimeIn(3630));
    EXPECT_EQ(Text(kPicker, "RestTime"), "01:00:30");
    EXPECT_EQ(Text(kPicker, "now_price"), "61");
    EXPECT_EQ(Text(kPicker, "price_2hours"), "120");

    Tap(kPicker, "chk10min");
    Tap(kPicker, "btnAccel");
    Tap(kPicker, "btnAccel");
    EXPECT_EQ(chosen, std::vector{600});
    EXPECT_EQ(PopAccelatePin::Find(), nullptr);

    PopAccelatePin::OpenWindow()->SetAccel(EndTimeIn(3));
    PassTime(5s);
    EXPECT_EQ(PopAccelatePin::Find(), nullptr);
}

}  // namespace
}  // namespace ostrevan::test
