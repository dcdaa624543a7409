/*
 * Trains, upgrades, summons and heals troops through the client's windows, then checks what became
 * of roster, queue and purse. The fixture reads the client's side from its managers and the
 * server's side from server().Player(), and ExpectRosterAsInRealm holds the two against each
 * other. A test that changes the server's record directly brings it to the client by an
 * announcement or by a dropped link and a new login. The last tests leave the windows aside: they
 * call the soldier manager itself or push replies made by hand, to check the choice of armies and
 * the handling of odd figures.
 */
#include "engine/ui/widgets.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/prefab_name.h"
#include "foundation/selected_server.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "realm/core/deeds.h"
#include "realm/features/rank_events.h"
#include "tables/skill_tables.h"
#include "tables/troop_tables.h"
#include "tests/support/journey.h"
#include "troops/barrack_win.h"
#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"
#include "troops/windows/treat_soldier_item.h"
#include "world/defense_manager.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kBarrack = PrefabName::BarrackWin;
constexpr auto kAltar = PrefabName::StormAltarWin;
// The summoning test asserts that the first troop offered at the altar takes this very rune, as
// its sums hold for no other.
constexpr uint32_t kRune = 51000;

class Troops : public Journey {
protected:
    static SoldierManager& army() { return SoldierManager::instance(); }
    // Counts in the client's roster, not the server's, and gives 0 once the last troop of a kind
    // has gone.
    static uint32_t Held(uint32_t type, uint32_t level) { return army().GetMySoldierInfo(type, level).nNum3; }
    static uint32_t InBag(uint32_t item) { return ItemsManager::instance().GetItem(item).nNum2; }
    static const CMN_PLAYER_CARD_INFO& player() { return CommonData::player_online_info; }

    // The change is made in the server's record, where the client cannot see it. The announcement
    // must follow the change, and Settle lets it arrive before the caller looks.
    void ChangeRoster(const std::function<void(realm::Lord&)>& change) {
        change(server().Player());
        server().Player().Announce(realm::RosterChanged{});
        Settle();
    }

    // Can be called with the barracks shut or open on any tab, since it opens the window only if
    // needed and returns to the soldier tab first. The troop is found by its name on screen, not
    // by its row.
    void Choose(const char* troop) {
        if (!IsOpen(kBarrack)) Tap("CityMap", "barrack");
        Tap(kBarrack, "soldier_tab");
        TapText(kBarrack, troop);
    }

    // The count is typed before the button is tapped, and the window may cut it down to what can
    // be paid. By default the order joins the queue; "instant_btn" has it carried out at once.
    void Order(const char* window, const char* count, const char* button = "order_btn") {
        Type(window, "num_input", count);
        Tap(window, button);
    }

    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    // A veteran whose buildings are all at their highest level, with 50 troops that upgrade to a special kind.
    void LogInWithFiftyChampions() {
        LogInAsVeteran();
        // Taken by reference, so the levels are written to the lord himself and not to copies.
        for (auto& [place, building] : server().Player().buildings) building.level = 25;
        server().Player().troops.Add({1, 8}, 50);
        // Buildings and troops were changed without an announcement, so the link is dropped and
        // the client reads them at the new login, for which ten seconds are left.
        server().DropLinks();
        PassTime(10s);
    }

    void ExpectRosterAsInRealm() {
        StackMap in_realm;
        for (const auto& [troop, count] : server().Player().troops) {
            AddToStacks(in_realm, {troop.type, troop.level, count});
        }
        StackMap in_client = army().SoldierMap;
        // The client keeps a stack whose count has fallen to 0, as when an upgrade takes the last
        // Swordsman. Such stacks are removed from a copy, so the comparison leaves the manager as
        // it was.
        std::erase_if(in_client, [](const auto& stack) { return stack.second.nNum3 == 0; });
        EXPECT_EQ(in_client, in_realm);
    }
};

TEST_F(Troops, TrainingQueuesBatchesAndRaisesTheForce) {
    LogInAsVeteran();
    KeepOwnBooks();
    const uint32_t force = army().total_force;
    EXPECT_GT(army().max_force, 0u);
    // The barracks is opened here without Choose, which would tap the soldier tab, so the flag has
    // to be set before the window opens.
    BarrackWin::ShowSoldierPanel = true;
    Tap("CityMap", "barrack");
    EXPECT_EQ(Text(kBarrack, "item04/unlock_label"), "Needs Barracks Lv.10");
    // A tap on the locked row must lead nowhere, so that item00 can still be tapped right after
    // it.
    Tap(kBarrack, "item04");
    Tap(kBarrack, "item00");
    EXPECT_EQ(Text(kBarrack, "strong_label"), "Strong against: Cavalry");

    Slide(kBarrack, "num_slider", 1);
    const std::string maximum = Text(kBarrack, "num_input");
    // A Militia costs 10 food, so 25000 food would allow 2500. The order of 700 below takes 7000
    // by the same price.
    EXPECT_EQ(maximum, std::to_string(player().Food / 10));
    // More than 32 bits can hold, so the field has to fall back to the maximum and not wrap to
    // some smaller number.
    Type(kBarrack, "num_input", "9999999999");
    EXPECT_EQ(Text(kBarrack, "num_input"), maximum);
    Type(kBarrack, "num_input", "700");
    EXPECT_EQ(Text(kBarrack, "order_btn/train_time_label"), "9m54s");
    Picture("Army/BarrackWin-train");
    const uint32_t food = player().Food;
    Tap(kBarrack, "order_btn");
    EXPECT_EQ(player().Food, food - 7000);
    EXPECT_TRUE(IsShown("CityMap", "barrack/produce_obj"));

    // These three batches wait behind the 700 in training and fill the queue.
    for (const char* count : {"900", "20", "30"}) {
        Choose("Footman");
        Order(kBarrack, count);
    }
    EXPECT_EQ(Text(kBarrack, "item01/train_time_label"), "Waiting");
    EXPECT_FALSE(IsEnabled(kBarrack, "item01/speed_up_btn"));
    Picture("Army/BarrackWin-queue");
    Choose("Footman");
    Order(kBarrack, "1");
    // The fifth order, for a single Footman, finds no place. It must not appear later either: the
    // 950 at the end are 900 + 20 + 30.
    EXPECT_EQ(army().WaitTrainList.size(), 3u);
    ExpectWalletAsInRealm();
    CloseWindows();

    // Just enough for the first batch, which takes 9m54s, so the 900 are in training when the link
    // drops and must be there again after the login.
    PassTime(10min);
    EXPECT_EQ(Held(1, 1), 700u);
    EXPECT_GT(army().total_force, force);
    server().DropLinks();
    PassTime(10s);
    ASSERT_EQ(army().TrainList.size(), 1u);
    EXPECT_EQ(army().TrainList.front().nNum7, 900u);
    PassTime(1h);
    EXPECT_EQ(Held(1, 2), 950u);
    EXPECT_FALSE(IsShown("CityMap", "barrack/produce_obj"));
    ExpectRosterAsInRealm();
}

// Troops that arrive while the barracks is open, by a reward or at the end of training, are counted there at once.
TEST_F(Troops, TheBarracksCountsTroopsThatArriveWhileItIsOpen) {
    LogInAsVeteran();
    Choose("Militia");
    EXPECT_EQ(Text(kBarrack, "have_soldier_label"), "Owned: 0");
    ChangeRoster([](realm::Lord& lord) { lord.troops.Add({1, 1}, 150); });
    EXPECT_EQ(Text(kBarrack, "have_soldier_label"), "Owned: 150");

    Order(kBarrack, "100");
    Choose("Militia");
    // Left in the field while the 100 are trained: the arrival must renew the count of owned
    // troops, 150 + 100, without wiping what the player has typed.
    Type(kBarrack, "num_input", "7");
    PassTime(10min);
    EXPECT_EQ(Held(1, 1), 250u);
    EXPECT_EQ(Text(kBarrack, "have_soldier_label"), "Owned: 250");
    EXPECT_EQ(Text(kBarrack, "num_input"), "7");
    Tap(kBarrack, "back_btn");
    EXPECT_EQ(Text(kBarrack, "item00/soldier_num"), "Owned: 250");
    ExpectRosterAsInRealm();
}

TEST_F(Troops, UpgradesTakeTroopsAndCancellingReturnsThem) {
    LogInAsVeteran();
    KeepOwnBooks();
    // Needs the troop's own panel in front. A queued order leaves that panel, so Choose comes
    // before the next upgrade; an instant one stays on it.
    const auto upgrade = [&](const char* count, const char* button) {
        Tap(kBarrack, "upgrade_btn");
        Order(PrefabName::UpgradeSoldierWin, count, button);
    };
    Choose("Swordsman");
    upgrade("0", "order_btn");
    Acknowledge(MB_TEXT::UPGRADE_NUM_IS_NULL);
    // The refused 0 leaves the upgrade window open, so the count is typed again without a new tap
    // on upgrade_btn.
    Order(PrefabName::UpgradeSoldierWin, "100", "instant_btn");
    EXPECT_EQ(Held(1, 4), 1300u);
    EXPECT_EQ(Text(kBarrack, "have_soldier_label"), "Owned: 1100");
    upgrade("500", "order_btn");
    Choose("Swordsman");
    upgrade("300", "order_btn");
    Choose("Swordsman");
    // Of the 1200 Swordsmen at the start, 100, 500 and 300 are taken, so the 5000 typed here come
    // down to the last 300.
    upgrade("5000", "order_btn");
    EXPECT_EQ(Held(1, 3), 0u);
    ExpectWalletAsInRealm();
    // What is given back comes with the realm's record.
    KeepOwnBooks(false);

    // The last batch is cancelled before the one in training, so both kinds are covered: 300 come
    // back, then 500, which makes 800. The middle batch moves up to item00 and can be sped up.
    Tap(kBarrack, "item02/cancel_btn");
    Agree();
    EXPECT_EQ(Held(1, 3), 300u);
    Tap(kBarrack, "item00/cancel_btn");
    Agree();
    EXPECT_EQ(Held(1, 3), 800u);
    EXPECT_TRUE(IsEnabled(kBarrack, "item00/speed_up_btn"));
    PassTime(10min);
    // 1300 after the instant upgrade and 300 from the one batch that was not cancelled.
    EXPECT_EQ(Held(1, 4), 1600u);
    EXPECT_TRUE(IsShown(kBarrack, "idle_note"));
    Picture("Army/BarrackWin-idle");

    Choose("Man-at-Arms");
    EXPECT_FALSE(IsEnabled(kBarrack, "upgrade_btn"));
    Tap(kBarrack, "detail_tab");
    Picture("Army/BarrackWin-details");
    Tap(kBarrack, "button_2");
    Agree();
    Choose("Man-at-Arms");
    EXPECT_TRUE(IsEnabled(kBarrack, "upgrade_btn"));
    ExpectRosterAsInRealm();
}

TEST_F(Troops, TheRiseOfEmpireCountsWhatTheBarrackPromises) {
    constexpr auto kUpgrade = PrefabName::UpgradeSoldierWin;
    LogInAsVeteran();
    const auto score = [this] { return realm::ScoreOf(server().Player(), EventId::RiseofEmpire); };
    // Drops the sign in front of the figure, so a label "+40" gives 40.
    const auto promised = [this](const char* window, const char* label) {
        return static_cast<uint32_t>(std::stoul(Text(window, label).substr(1)));
    };

    Choose("Swordsman");
    Type(kBarrack, "num_input", "100");
    const uint32_t for_training = promised(kBarrack, "train_soldier_panel/develop_point_label");
    Tap(kBarrack, "upgrade_btn");
    Type(kUpgrade, "num_input", "100");
    const uint32_t for_upgrade = promised(kUpgrade, "develop_point_label");
    ASSERT_GT(for_upgrade, 0u);
    // If both promised the same, the checks below could not tell whether an upgrade was scored as
    // training.
    ASSERT_NE(for_upgrade, for_training);

    uint32_t before = score();
    Tap(kUpgrade, "instant_btn");
    EXPECT_EQ(score(), before + for_upgrade);
    Tap(kBarrack, "upgrade_btn");
    Order(kUpgrade, "100");
    // Read again after the order is placed, so the points have to come when the troops are
    // finished and not when they are ordered.
    before = score();
    PassTime(1h);
    EXPECT_EQ(score(), before + for_upgrade);

    Choose("Swordsman");
    Order(kBarrack, "100");
    before = score();
    PassTime(1h);
    EXPECT_EQ(score(), before + for_training);
}

TEST_F(Troops, ShortagesAreShownAndRefused) {
    LogInAsVeteran();
    // Below the 8 ore that one Militia takes, with a diamond for a single instant training.
    server().Player().wallet.ore = 3;
    server().Player().wallet.diamonds = 1;
    Settle();
    KeepOwnBooks();
    Choose("Militia");
    EXPECT_FALSE(IsEnabled(kBarrack, "order_btn"));
    // The held amount stands between colour tags, red for a shortage, and the price follows plain.
    EXPECT_EQ(Get<Label>(kBarrack, "train_soldier_panel/ore_label").text(), "[FF0000]3[-]/8");
    Picture("Army/BarrackWin-short");

    // Instant training is paid in diamonds alone, so it works in spite of the missing ore. The
    // second try finds no diamond left, and the count stays at 1.
    Tap(kBarrack, "instant_btn");
    Agree();
    EXPECT_TRUE(Sees("Training finished: 1 Militia."));
    EXPECT_EQ(player().Diamond, 0u);
    PassTime(5s);
    Tap(kBarrack, "instant_btn");
    Agree();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_EQ(Held(1, 1), 1u);
}

TEST_F(Troops, TheHighestLevelsAlsoCostMedalsAndRunes) {
    LogInWithFiftyChampions();

    Choose("Champion");
    Tap(kBarrack, "upgrade_btn");
    Order(PrefabName::UpgradeSpecialTroopsWin, "4");
    EXPECT_EQ(InBag(kRune), 6u);
    Choose("Oathkeeper");
    Type(kBarrack, "num_input", "50");
    // The 50 typed here come down to 3, the most that can still be paid for after the upgrade.
    EXPECT_EQ(Text(kBarrack, "num_input"), "3");
    Picture("Army/BarrackWin-special");
    Order(kBarrack, "2", "instant_btn");
    Agree();
    EXPECT_EQ(Text(kBarrack, "soldier_name"), "Oathkeeper");
    EXPECT_EQ(Text(kBarrack, "have_soldier_label"), "Owned: 2");
    ExpectRosterAsInRealm();
}

// Training marks a resource that falls short; the upgrade windows leave it plain, and the special one has no diamonds.
TEST_F(Troops, OnlyTrainingMarksAShortageAndOnlyTheInstantUpgradeShowsDiamonds) {
    LogInWithFiftyChampions();
    struct Case {
        const char* troop;
        const char* window;
        const char* panel;
        bool marked;
        bool diamonds;
    };
    // The first entry names the type, and the list takes the type of the others from it.
    for (const auto& [troop, window, panel, marked, diamonds] : {
             Case{"Militia", kBarrack, "train_soldier_panel/", true, true},
             {"Swordsman", PrefabName::UpgradeSoldierWin, "", false, true},
             {"Champion", PrefabName::UpgradeSpecialTroopsWin, "", false, false},
         }) {
        Choose(troop);
        if (window != kBarrack) Tap(kBarrack, "upgrade_btn");
        Type(window, "num_input", "2");
        const uint32_t held = CommonData::player_online_info.Ore;
        // Only the client's copy is lowered, and the refresh then redraws the open window from it.
        CommonData::player_online_info.Ore = 1;  // as if it had been spent while the window was open
        PlayerInfoManager::instance().RefreshPlayerDataUI();
        Settle();
        const std::string ore = Get<Label>(window, std::string(panel) + "ore_label").text();
        EXPECT_EQ(ore.starts_with("[FF0000]1[-]/"), marked) << window << ": " << ore;
        // Checked apart from the marked form, so that a label in neither form fails as well.
        EXPECT_EQ(ore.starts_with("1/"), !marked) << window << ": " << ore;
        EXPECT_EQ(IsShown(window, std::string(panel) + "diamond_label"), diamonds) << window;
        // The server still holds the full amount, so the old figure is put back before the next
        // troop is chosen.
        CommonData::player_online_info.Ore = held;
        PlayerInfoManager::instance().RefreshPlayerDataUI();
        if (window != kBarrack) Tap(window, "close_button");
        Tap(kBarrack, "close_button");
    }
}

TEST_F(Troops, TheAltarSummonsAndUpgrades) {
    LogInAsVeteran();
    DragFrom({100, -30}, {-220, 80});
    Tap("CityMap", "stormaltar");
    Picture("StormAltar/StormAltarWin-details");
    Tap(kAltar, "summon_tab");
    Tap(kAltar, "item00");
    Tap(kAltar, "order_btn");
    Acknowledge(MB_TEXT::SUMMON_NUM_IS_NULL);
    Type(kAltar, "num_input", "2");
    Picture("StormAltar/StormAltarWin-summon");
    Tap(kAltar, "order_btn");
    Acknowledge(MB_TEXT::SUMMON_SUCCESS);
    EXPECT_EQ(Text(kAltar, "item00/soldier_num"), "Owned: 2");

    Tap(kAltar, "item00");
    Tap(kAltar, "upgrade_btn");
    // Upgrades one of the two just summoned, which is why the next row shows one owned at the end.
    Order(PrefabName::UpgradeSpecialTroopWin, "1");
    Acknowledge(MB_TEXT::UPGRADE_TROOP_SUCCESS);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_SPEC_ARMY_UPGRADE_T>().back().nLevel4, 105u);
    EXPECT_EQ(InBag(ItemExcelID::MEDAL), 2u);
    EXPECT_EQ(InBag(kRune), 3u);

    Tap(kAltar, "item02");
    EXPECT_FALSE(IsEnabled(kAltar, "order_btn"));
    EXPECT_FALSE(IsEnabled(kAltar, "upgrade_btn"));
    // The bag's 2 medals, as counted above, against the 8 that this troop takes, which is enough
    // to bar the summoning.
    EXPECT_EQ(Text(kAltar, "medal_obj/num_label"), "2/8");
    Tap(kAltar, "back_btn");
    EXPECT_EQ(Text(kAltar, "item01/soldier_num"), "Owned: 1");
    ExpectRosterAsInRealm();
}

// The most that can be summoned is what the scarcer of medals and runes pays for.
TEST_F(Troops, TheAltarSummonsNoMoreThanTheMedalsAndRunesPayFor) {
    LogInAsVeteran();
    // Gives the lord the two amounts, has the client read them at a new login, and returns the
    // number shown with the slider pushed to its end. The windows are closed so that it can be
    // called again.
    const auto most = [this](uint32_t medals, uint32_t runes) {
        server().Player().items.Set(ItemExcelID::MEDAL, medals);
        server().Player().items.Set(kRune, runes);
        server().DropLinks();
        PassTime(10s);
        DragFrom({100, -30}, {-220, 80});
        Tap("CityMap", "stormaltar");
        Tap(kAltar, "summon_tab");
        Tap(kAltar, "item00");
        Slide(kAltar, "num_slider", 1);
        const std::string shown = Text(kAltar, "num_input");
        CloseWindows();
        return shown;
    };
    // The limit when neither is scarce. The later figures mean something only if they fall below
    // it.
    const int plenty = std::stoi(most(1000, 1000));
    EXPECT_GT(plenty, 1);
    // The first troop that the altar offers, and the runes that each of them takes.
    const auto offered = std::ranges::find_if(CommonMB::SpecialTroopInfo_List, [](const SpecialTroopInfo& each) {
        return ZelCmn::GetSpecialTroopServerControl(each.ID, each.Level).Value != 0;
    });
    ASSERT_NE(offered, CommonMB::SpecialTroopInfo_List.end());
    ASSERT_EQ(offered->RuneID, kRune);
    // Whole troops only, so the division rounds down: at 2 runes each, 9 runes would pay for 4.
    const auto few = static_cast<int>(9 / offered->RuneNum);
    EXPECT_LT(few, plenty);
    EXPECT_EQ(std::stoi(most(1000, 9)), few) << "few runes";
    EXPECT_LT(std::stoi(most(9, 1000)), plenty) << "few medals";
}

// With every march at home, wounded troops alone still call the player to the Army.
TEST_F(Troops, WoundedTroopsRaiseTheArmysBadge) {
    LogInAsVeteran();
    // Checked first, so that the badge seen later can come only from the wounded.
    EXPECT_FALSE(IsShown("CityMenu", "army_btn/badge"));
    ChangeRoster([](realm::Lord& lord) { lord.wounded.Add({2, 2}, 5); });
    EXPECT_TRUE(IsShown("CityMenu", "army_btn/badge"));
}

TEST_F(Troops, HealingIsPaidInGoldOrDiamonds) {
    LogInAsVeteran();
    ChangeRoster([](realm::Lord& lord) { lord.wounded.Add({2, 2}, 57); });
    KeepOwnBooks();
    const uint32_t gold = player().Gold;
    const uint32_t diamonds = player().Diamond;
    constexpr auto kArmy = PrefabName::ArmyInfoWin;
    const auto open_healing = [&] {
        Tap("CityMenu", "army_btn");
        Tap(kArmy, "treat_tab");
    };
    open_healing();
    EXPECT_EQ(Text(kArmy, "item00/hurt_num"), "57");
    EXPECT_EQ(Text(kArmy, "item00/num_input"), "57") << "all of them, unless the player says otherwise";
    Type(kArmy, "item00/num_input", "50");
    // Two gold for each of the 50. The 7 left of the 57 are healed for a diamond below, and all 57
    // are then in the roster.
    EXPECT_EQ(Text(kArmy, "gold_treat_label"), "100");
    Tap(kArmy, "gold_treat_btn");
    EXPECT_TRUE(Sees("Your wounded are healed."));
    EXPECT_EQ(player().Gold, gold - 100);
    CloseWindows();

    open_healing();
    EXPECT_EQ(Text(kArmy, "item00/hurt_num"), "7");
    EXPECT_EQ(Text(kArmy, "diamond_treat_label"), "1");
    Tap(kArmy, "diamond_treat_btn");
    EXPECT_EQ(player().Diamond, diamonds - 1);
    EXPECT_TRUE(army().HurtSoldierMap.empty());
    EXPECT_EQ(Held(2, 2), 57u);
    CloseWindows();

    // The gold is about to be set in the realm's record, and that figure has to reach the client,
    // as with the troops given back by a cancelled upgrade.
    KeepOwnBooks(false);
    ChangeRoster([](realm::Lord& lord) {
        lord.wounded.Add({2, 2}, 1);
        lord.wallet.gold = 1;
    });
    open_healing();
    // One wounded troop costs 2 gold and the lord has 1.
    Tap(kArmy, "gold_treat_btn");
    Acknowledge(MB_TEXT::GOLD_NOT_ENOUGH);
}

// An attack technology raises the attack of its own kind of troops, and not their defence.
TEST_F(Troops, ATechnologysBonusRaisesItsOwnFigure) {
    LogInAsVeteran();
    struct Figures {
        std::string troop;
        int32_t base_attack;
        float attack;
        float defence;
    };
    // Reads the first army on the list. In a label such as "120+6.5", stoi stops at the plus sign
    // and gives the base, 120, while bonus reads the 6.5 behind it.
    const auto figures = [this] {
        Tap("CityMenu", "army_btn");
        Tap(PrefabName::ArmyInfoWin, "army_tab");
        Tap(PrefabName::ArmyInfoWin, "item00");
        const auto bonus = [this](const char* label) {
            const std::string text = Text(PrefabName::ArmyDetailInfoWin, label);
            return std::stof(text.substr(text.find('+') + 1));
        };
        const Figures shown{Text(PrefabName::ArmyDetailInfoWin, "soldier_name"),
                            std::stoi(Text(PrefabName::ArmyDetailInfoWin, "atk_label")), bonus("atk_label"),
                            bonus("def_label")};
        CloseWindows();
        return shown;
    };
    const Figures before = figures();
    // The window gives only a name, so the type is looked up through the lord's own troops. 0
    // means that none matched.
    uint32_t type = 0;
    for (const auto& [troop, count] : server().Player().troops) {
        const auto& row =
            ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(troop.type), static_cast<int32_t>(troop.level));
        if (row.Name == before.troop) type = troop.type;
    }
    ASSERT_NE(type, 0u);
    // Each type has its own attack technology, two ids apart: type 1 has 100, type 2 has 102, up
    // to 106 for type 4.
    const uint32_t own_technology = 100 + 2 * (type - 1);
    // The rise from the level that the lord has now to level 5, not the whole effect, since the
    // bonus shown before already holds the first part.
    const float gained =
        ZelCmn::GetTechInfoFromMb(own_technology, 5).Effect -
        ZelCmn::GetTechInfoFromMb(own_technology, server().Player().technologies.Count(own_technology)).Effect;
    ASSERT_GT(gained, 0);
    // All four rise together, so a bonus that also took in another kind's technology would come
    // out larger than the expected gain.
    for (uint32_t attack_technology : {100u, 102u, 104u, 106u})
        server().Player().technologies.Set(attack_technology, 5);
    server().DropLinks();
    PassTime(10s);

    const Figures after = figures();
    ASSERT_EQ(after.troop, before.troop);
    EXPECT_EQ(after.base_attack, before.base_attack);
    // The effect is a share of the base: a gain of 0.05 on a base of 120 adds 6. The margin allows
    // for the rounding on the label.
    EXPECT_NEAR(after.attack - before.attack, gained * static_cast<float>(before.base_attack), 0.01);
    EXPECT_FLOAT_EQ(after.defence, before.defence);
}

TEST_F(Troops, MaxForceFillsThePositionsWithTheStrongestBlocks) {
    LogInAsVeteran();
    const uint32_t command = ZelCmn::GetTotalCom();
    army().SoldierMap.clear();
    EXPECT_TRUE(army().MaxForce().empty());

    // A position holds at most the lord's command, so these fill two positions and leave a block
    // of 500.
    army().AddSoldier(1, 1, 2 * command + 500);
    army().AddSoldier(1, 2, 250);  // as strong as the last 500 of the level below
    // A stack of none must not take up a position.
    army().AddSoldier(3, 4, 0);
    EXPECT_EQ(army().MaxForce(),
              (Selection{{0, {1, 1, command}}, {1, {1, 1, command}}, {2, {1, 1, 500}}, {3, {1, 2, 250}}}));

    // Troops already on defence count as available for it: 250 + 50 make 300 of level 2, now
    // stronger than the 500 of level 1, so they move up to position 2.
    DefenseManager::instance().defense_soldier_map = {{4, {1, 2, 50}}};
    EXPECT_EQ(army().MaxForceForDefense().at(2), (ArmyUnit{1, 2, 300}));
    // There are now enough for more than ten full blocks, yet only six positions to fill.
    army().AddSoldier(1, 1, 9 * command);
    EXPECT_EQ(army().MaxForce().size(), 6u);

    // Positions run in rows of three, so position 5 becomes row 1, column 2, counted from 0. The
    // empty stack at position 4 is left out.
    EXPECT_EQ(army().ArmyUnitToDeploy({{0, {1, 1, 100}}, {4, {2, 1, 0}}, {5, {3, 2, 20}}}),
              (std::vector<ArmyDeploy>{{0, 0, 1, 1, 100}, {1, 2, 3, 2, 20}}));

    // The higher level comes first, and within a level the higher type, so type 3 at level 1 is
    // last.
    std::vector<ArmyUnit> stacks{{1, 2, 1}, {3, 1, 1}, {2, 2, 1}};
    std::ranges::sort(stacks, SoldierCompare());
    EXPECT_EQ(stacks, (std::vector<ArmyUnit>{{2, 2, 1}, {1, 2, 1}, {3, 1, 1}}));
}

TEST_F(Troops, BadRepliesChangeNothing) {
    LogInAsVeteran();
    Choose("Footman");
    // Leaves one batch in training, so there is something that a bad reply could overwrite.
    Order(kBarrack, "20");
    CloseWindows();
    const auto training = army().TrainList;
    ASSERT_EQ(training.size(), 1u);
    const StackMap roster = army().SoldierMap;
    const ItemUnit medal{ItemExcelID::MEDAL, 1};
    // Malformed on purpose: two of the replies have a stray byte after their unit, and the last
    // two end in 2 but bring a single medal. All are pushed before Settle, so the client has read
    // them when it is checked.
    server().Push(GAMECMD_GET_ARMY, STC_GAMECMD_GET_ARMY_T{0, 1, 0}, ArmyUnit{1, 1, 5}, uint8_t{0});
    server().Push(GAMECMD_GET_ARMY, STC_GAMECMD_GET_ARMY_T{0, 2, -1}, ArmyUnit{1, 1, 5});
    server().Push(GAMECMD_GET_TRAIN_ARMY_TE, STC_GAMECMD_GET_TRAIN_ARMY_TE_T{0, 1, 1}, ArmyTrainingUnit{7});
    server().Push(GAMECMD_GET_TRAIN_ARMY_TE, STC_GAMECMD_GET_TRAIN_ARMY_TE_T{0, 1, 0}, ArmyTrainingUnit{7}, uint8_t{0});
    server().Push(GAMECMD_SPEC_ARMY_CONSCRIPT, STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T{{}, 1, 100, 5, 2}, medal);
    server().Push(GAMECMD_UPGRADE_SKILL, STC_GAMECMD_UPGRADE_SKILL_T{{}, 1, 1, 0, 0, 2}, medal);
    Settle();
    EXPECT_EQ(army().SoldierMap, roster);
    ASSERT_EQ(army().TrainList.size(), 1u);
    EXPECT_EQ(army().TrainList.front().nEventID1, training.front().nEventID1);
    EXPECT_EQ(army().TrainList.front().nNum7, training.front().nNum7);
    EXPECT_EQ(army().TrainList.front().nLeftTime3, training.front().nLeftTime3);
    EXPECT_TRUE(SkillManager::instance().MySkillMap.empty());
    EXPECT_EQ(InBag(ItemExcelID::MEDAL), 10u);
}

TEST_F(Troops, CostsAreAlwaysTakenAndNeverWrap) {
    LogInAsVeteran();
    const uint32_t gold = player().Gold;
    // The price is one more than the food held. Plain unsigned subtraction would leave over four
    // thousand million, whereas the purse must stop at 0.
    server().Push(GAMECMD_CONSCRIPT_ARMY, STC_GAMECMD_CONSCRIPT_ARMY_T{{}, 1, 1, 5, 77, 0, 60, player().Food + 1});
    server().Push(GAMECMD_DIRECT_CONSCRIPT_ARMY,
                  STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T{{}, player().Diamond + 1, 1, 1, 5});
    server().Push(GAMECMD_HEAL_ARMY, STC_GAMECMD_HEAL_ARMY_T{{}, 1, 1, 5, 0, 40});  // of no known wounded
    Settle();
    EXPECT_EQ(player().Food, 0u);
    EXPECT_EQ(player().Diamond, 0u);
    EXPECT_EQ(player().Gold, gold - 40);
    // Five from the instant order and five from the healing. The five of the first reply are still
    // in training and do not count yet.
    EXPECT_EQ(Held(1, 1), 10u);
}

}  // namespace
}  // namespace ostrevan::test
