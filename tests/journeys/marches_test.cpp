#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "connection/loading_manager.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/scene_manager.h"
#include "foundation/texts.h"
#include "realm/features/marches/marches.h"
#include "realm/features/marches/places.h"
#include "realm/features/world_map.h"
#include "records/friend_records.h"
#include "records/guild_records.h"
#include "tests/support/journey.h"
#include "troops/soldier_manager.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/marches/march_detail_win.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kOverview = PrefabName::ArmyInfoWin;
constexpr auto kDetail = PrefabName::MarchDetailWin;
constexpr auto kDeploy = PrefabName::SoldierDeployWin;

class MarchJourney : public Journey {
protected:
    static MarchManager& marches() { return MarchManager::instance(); }
    static int32_t TroopsAtHome() { return SoldierManager::instance().GetSoldierNum(); }

    realm::Tile Nearest(TileKind kind, size_t place = 0) { return TilesOf(server().World(), kind).at(place); }
    realm::Stacks Best() { return BestStacks(server().Player()); }
    realm::Stacks Few(uint32_t count) {
        realm::Stacks army{Best().front()};
        army[0].nNum5 = count;
        return army;
    }

    void OpenOverview(std::string_view tab) {
        Tap("CityMenu", "army_btn");
        Tap(kOverview, tab);
    }

    void BesiegedByARival(realm::Lord& host) {
        server().Act(server().AddLord("Rival"),
                     CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = host.position.x,
                                                    .nPosY4 = host.position.y,
                                                    .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                    .ArmyData7 = DataConvert::StructArrayToByte(Few(300))});
        WaitUntil(
            [&] {
                PassTime(61s);
                return SiegeOf(host) != nullptr;
            },
            600s);
    }

    // The player sends an attack on `lord` from its deployment, and the realm is slow to take it: it takes it, and
    // answers, when the test calls TakeAttack; or never.
    void AttackHeldBack(const realm::Lord& lord) {
        TapTile(lord.position);
        Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
        server().IgnoreNext(GAMECMD_START_COMBAT_PVP);
        DeployMaxForceAndStart();
    }
    // The realm takes the player's `nth` attack now, and answers it.
    void TakeAttack(size_t nth) {
        const auto sent = server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>().at(nth);
        server().Push(GAMECMD_START_COMBAT_PVP, server().Act(server().Player(), sent));
    }
    void WaitRunsOut() {
        PassTime(31s);
        Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
    }
    static std::string Marching(MB_TEXT message, const realm::Lord& lord) {
        return ostrevan::Text(message, lord.position.x, lord.position.y);
    }

    // Until the first march on the road has reached its end.
    void AwaitArrival() {
        Settle();
        ASSERT_FALSE(marches().MarchMap.empty());
        PassTime(std::chrono::seconds(server().World().Left(marches().MarchMap.begin()->first) + 3));
    }
};

TEST_F(MarchJourney, AnArmyScoutsGathersAndIsRecalledWithItsHaul) {
    LogInAsVeteran();
    const int32_t troops = TroopsAtHome();
    const realm::Tile field = Nearest(TileKind::kResource);
    TapTile(field);
    KeepOwnBooks();
    Tap(PrefabName::WorldResInfoWin, "detect_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    ExpectWalletAsInRealm();
    KeepOwnBooks(false);
    Tap(PrefabName::DetectResultWin, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_LT(TroopsAtHome(), troops);

    OpenOverview("situation_tab");
    EXPECT_TRUE(Text(kOverview, "progress_label").starts_with("Marching"));
    AwaitArrival();
    PassTime(2min);
    EXPECT_TRUE(Text(kOverview, "progress_label").starts_with("Gathered"));
    Tap(kOverview, "detail_btn");
    EXPECT_EQ(Text(kDetail, "march_status_label"), "Gathering");
    Tap(kDetail, "locate_btn");
    EXPECT_FALSE(IsOpen(kOverview));

    // The next army to be shown has not said where it stands.
    MarchDetailWin::combat_type = COMBAT_TYPE::combat_type_guild_war_defend;
    MarchDetailWin::OpenWindow()->InitialData(realm::Stacks{{7, 9, 1, 1, 5}});
    Settle();
    EXPECT_FALSE(IsShown(kDetail, "locate_btn"));
    Tap(kDetail, "close_button");

    OpenOverview("situation_tab");
    Tap(kOverview, "operate_btn");
    EXPECT_TRUE(Text(kOverview, "progress_label").starts_with("Returning"));
    EXPECT_EQ(SiteAt(server().World(), field)->occupier, 0u);
    EXPECT_EQ(FindMarch(server().World(), [](auto&) { return true; })->loot.size(), 1u);
    AwaitArrival();
    EXPECT_EQ(TroopsAtHome(), troops);
    EXPECT_TRUE(IsShown(kOverview, "no_marches"));
}

TEST_F(MarchJourney, ARaidBringsPlunderAndWoundedWhoAreHealed) {
    LogInAsVeteran();
    realm::Lord& victim = server().AddLord("Rival");
    victim.position = server().World().FreeTileNear({230, 230}, 3);  // or the army is home before it is looked for
    victim.wallet.food = 50'000'000;
    realm::Lord& player = server().Player();
    marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, victim.position.x, victim.position.y, Best());
    AwaitArrival();
    EXPECT_LT(victim.wallet.food, 50'000'000u);
    const uint32_t food = player.wallet.food;
    AwaitArrival();
    EXPECT_GE(player.wallet.food - food, 50'000'000 - victim.wallet.food);

    const realm::Tile fortress = server().LordNamed("Morwenna").position;
    marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, fortress.x, fortress.y, Best());
    AwaitArrival();
    ASSERT_FALSE(player.wounded.empty());
    OpenOverview("army_tab");
    Picture("March/ArmyInfoWin-troops");
    Tap(kOverview, "item00");
    Tap(PrefabName::ArmyDetailInfoWin, "close_button");
    Tap(kOverview, "treat_tab");
    Picture("March/ArmyInfoWin-heal");
    Tap(kOverview, "diamond_treat_btn");
    EXPECT_TRUE(player.wounded.empty());
    EXPECT_TRUE(IsShown(kOverview, "no_wounded"));
}

TEST_F(MarchJourney, ARaiderTakesNoMoreThanHisStoresCanHoldAndTheRestStaysWithItsOwner) {
    LogInAsVeteran();
    realm::Lord& victim = server().AddLord("Rival");
    victim.position = server().World().FreeTileNear({230, 230}, 3);
    victim.wallet.food = 50'000'000;
    realm::Lord& player = server().Player();
    player.wallet.food = kMostHeld;
    marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, victim.position.x, victim.position.y, Best());
    AwaitArrival();
    EXPECT_EQ(victim.wallet.food, 50'000'000u);
    const realm::March* back = FindMarch(server().World(), [](auto&) { return true; });
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(std::ranges::any_of(back->loot, [](const LootUnit& unit) { return unit.nType1 == LOOT_TYPE::FOOD; }));
    EXPECT_FALSE(back->loot.empty());
    AwaitArrival();
    EXPECT_EQ(player.wallet.food, kMostHeld);
    EXPECT_EQ(CommonData::player_online_info.Food, kMostHeld);
}

TEST_F(MarchJourney, AnArmyHomeDuringAnOutageIsSeenHomeWithItsPlunderAfterTheReconnect) {
    LogInAsVeteran();
    realm::Lord& victim = server().AddLord("Rival");
    victim.position = server().World().FreeTileNear({230, 230}, 3);
    victim.wallet.food = 50'000'000;
    realm::Lord& player = server().Player();
    marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, victim.position.x, victim.position.y, Best());
    AwaitArrival();
    ASSERT_EQ(marches().MarchMap.size(), 1u);
    const uint32_t food = player.wallet.food;

    // The army comes home while the link is down, so its notice reaches nobody.
    CutLink();
    calendar += server().World().Left(marches().MarchMap.begin()->first) + 3;
    server().Poll();
    ASSERT_EQ(FindMarch(server().World(), [](const realm::March&) { return true; }), nullptr);
    ASSERT_GT(player.wallet.food, food);

    Settle();
    EXPECT_TRUE(marches().MarchMap.empty());
    EXPECT_EQ(CommonData::player_online_info.Food, player.wallet.food);
    EXPECT_EQ(Text("TopBar", "FoodLabel"), ZelCmn::GetNumStr(player.wallet.food));
    int32_t at_home = 0;
    for (const auto& [troop, count] : player.troops) at_home += static_cast<int32_t>(count);
    EXPECT_EQ(TroopsAtHome(), at_home);
    OpenOverview("situation_tab");
    EXPECT_TRUE(IsShown(kOverview, "no_marches"));
}

TEST_F(MarchJourney, StartsInFlightTakeTheirOwnArmiesAndEndInTheirOwnWays) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    const int32_t troops = TroopsAtHome();
    const realm::Tile field = Nearest(TileKind::kResource);
    const realm::Tile far = Nearest(TileKind::kResource, 900);
    marches().StartResMarch(field.x, field.y, Few(10));
    marches().StartResMarch(0, 0, Few(200));
    marches().StartResMarch(far.x, far.y, Few(30));
    Settle();
    Acknowledge(MB_TEXT::REFUSED_NOW);  // no field at (0, 0)
    EXPECT_EQ(TroopsAtHome(), troops - 40);

    const realm::Tile mine = Nearest(TileKind::kCrystalMine);
    marches().StartCrystalMineMarch(mine.x, mine.y, Best());
    Settle();
    OpenOverview("situation_tab");
    EXPECT_EQ(Text(kOverview, "march_label"), "Marches: 3/3");
    Picture("March/ArmyInfoWin-marches");

    const uint32_t diamonds = player.wallet.diamonds;
    KeepOwnBooks();
    Tap(kOverview, "item01/detail_btn");
    Tap(kDetail, "recall_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_FALSE(IsOpen(kDetail));
    EXPECT_LT(player.wallet.diamonds, diamonds);
    ExpectWalletAsInRealm();
    KeepOwnBooks(false);

    const uint32_t crystals = player.items.Count(ItemExcelID::CRYSTAL);
    PassTime(15min);
    EXPECT_TRUE(Sees("Mined"));
    PassTime(24h);
    EXPECT_TRUE(IsShown(kOverview, "no_marches"));
    EXPECT_GT(player.items.Count(ItemExcelID::CRYSTAL), crystals);
}

// A crystal mine yields by the whole minute: the row's count rises at the minutes that the realm counts, however far
// into a minute the list was asked for.
TEST_F(MarchJourney, TheForceUnderThePortraitIsTheRealmsOnceTheArmyIsHome) {
    struct Case {
        const char* march;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"an attack on a city, with wounded",
         [this] {
             TapTile(server().LordNamed("Pip").position);
             Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
             DeployMaxForceAndStart();
             AwaitArrival();
         }},
        {"gatherers called home",
         [this] {
             const realm::Tile field = Nearest(TileKind::kResource);
             marches().StartResMarch(field.x, field.y, Best());
             AwaitArrival();
             PassTime(1min);
             OpenOverview("situation_tab");
             Tap(kOverview, "operate_btn");
         }},
    };
    LogInAsVeteran();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.march);
        each.send();
        AwaitArrival();
        CloseWindows();
        ASSERT_TRUE(marches().MarchMap.empty());
        for (int taps = 0; taps < 3 && SceneManager::now_scene != SCENE_TYPE::MAIN_CITY; ++taps) {
            Tap("MainHud", "switch_scene_btn");
        }
        const realm::Lord& player = server().Player();
        EXPECT_EQ(Text("CityMenu", "max_force_label"), ZelCmn::GetNumStr(realm::ForceOf(player, BestStacks(player))));
    }
}

TEST_F(MarchJourney, AMinersCountRisesWithTheRealmsMinutes) {
    LogInAsVeteran();
    const realm::Tile mine = Nearest(TileKind::kCrystalMine);
    marches().StartCrystalMineMarch(mine.x, mine.y, Best());
    Settle();
    const auto mining = [](const realm::March& march) {
        return march.Is(COMBAT_TYPE::combat_type_diamond_ore, realm::Leg::kStaying);
    };
    WaitUntil([&] { return realm::FindMarch(server().World(), mining) != nullptr; }, 600s);
    const realm::March& miner = *realm::FindMarch(server().World(), mining);
    PassTime(std::chrono::seconds(80 + 60 - (server().World().Now() - miner.since) % 60));  // 20 s into a minute
    const int64_t into_the_minute = (server().World().Now() - miner.since) % 60;
    marches().GetCollectSituation();
    Settle();
    const int64_t asked = Now();
    OpenOverview("situation_tab");
    const auto shown = [this] {
        const std::string text = Text(kOverview, "item00/progress_label");
        return text.substr(text.find(' ') + 1, text.find('/') - text.find(' ') - 1);
    };
    const std::string before = shown();
    WaitUntil([&] { return shown() != before; }, 70s);
    EXPECT_NEAR(static_cast<double>(Now() - asked), static_cast<double>(60 - into_the_minute), 1.0)
        << "the next minute's yield comes when the realm's minute ends";
}

TEST_F(MarchJourney, AnAllyIsReinforcedAndRescued) {
    LogInAsVeteran();
    realm::Lord& ally = server().AddLord("Friend");
    server().World().FoundAlliance("Pact", ally).Admit(server().Player(), realm::Post::kMember);
    const realm::Tile city = ally.position;
    marches().StartAssistMarch(city.x, city.y, ally.id, Few(50));
    AwaitArrival();
    OpenOverview("situation_tab");
    EXPECT_TRUE(Text(kOverview, "defense_label").starts_with("Reinforcing Friend"));
    Tap(kOverview, "detail_btn");
    EXPECT_EQ(Text(kDetail, "Pos0/Num"), "50");
    Tap(kDetail, "close_button");
    Tap(kOverview, "operate_btn");
    AwaitArrival();

    BesiegedByARival(ally);
    marches().StartRescueMarch(city.x, city.y, ally.id, Best());
    AwaitArrival();
    EXPECT_EQ(SiegeOf(ally), nullptr);
}

TEST_F(MarchJourney, AFriendOutsideTheAllianceIsReinforcedAndRescuedFromHisTile) {
    LogInAsVeteran();
    realm::Lord& pal = server().AddLord("Pal");
    server().Act(server().Player(), CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pal.id});
    server().Act(pal, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = server().Player().id});
    const realm::Tile city = pal.position;
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    const auto send = [&](const char* button) {
        TapTile(city);
        Tap(PrefabName::WorldPlayerInfoWin, button);
        DeployMaxForceAndStart();
        AwaitArrival();
    };

    send("assist_btn");
    // Friends need no alliance, so leaving one sends nobody home.
    realm::Alliance& pact = server().World().FoundAlliance("Pact", server().AddLord("Chief"));
    pact.Admit(server().Player(), realm::Post::kMember);
    pact.Release(server().Player());
    OpenOverview("situation_tab");
    EXPECT_TRUE(Text(kOverview, "defense_label").starts_with("Reinforcing Pal"));
    Tap(kOverview, "operate_btn");
    AwaitArrival();
    CloseWindows();

    BesiegedByARival(pal);
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    send("rescue_btn");
    EXPECT_EQ(SiegeOf(pal), nullptr);
}

TEST_F(MarchJourney, AFriendsReinforcementGoesHomeWhenTheFriendshipEnds) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& pal = server().AddLord("Pal");
    const std::function<void()> endings[] = {
        [&] { server().Act(pal, CTS_GAMECMD_DELETE_FRIEND_T{.nFriendID3 = player.id}); },
        [&] { server().Act(pal, CTS_GAMECMD_BLACK_LIST_ADD_T{.nObjID3 = player.id}); },
    };
    for (const auto& end : endings) {
        server().Act(player, CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pal.id});
        server().Act(pal, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = player.id});
        marches().StartAssistMarch(pal.position.x, pal.position.y, pal.id, Few(50));
        AwaitArrival();
        OpenOverview("situation_tab");
        EXPECT_TRUE(Text(kOverview, "defense_label").starts_with("Reinforcing Pal"));

        end();
        Settle();
        EXPECT_TRUE(Text(kOverview, "progress_label").starts_with("Returning"));
        AwaitArrival();
        EXPECT_TRUE(marches().MarchMap.empty());
        CloseWindows();
    }
}

// Troops are readied on a lord's card to help him, and the friendship begins or ends from his side, which the map
// drawn before does not know. The window keeps or drops the help as the realm holds the friendship now: when he
// leaves the alliance, and when the troops set out.
struct HelpRow {
    const char* name;
    bool fellow;            // in the player's alliance, which expels the player once the troops are chosen
    bool friends_as_drawn;  // the friendship then changes
    bool stays;
    std::optional<MB_TEXT> refused;
};
void PrintTo(const HelpRow& row, std::ostream* out) { *out << row.name; }

class HelpForALord : public MarchJourney, public testing::WithParamInterface<HelpRow> {};

TEST_P(HelpForALord, FollowsTheFriendshipAsTheRealmHoldsIt) {
    const HelpRow& row = GetParam();
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& pal = server().AddLord("Pal");
    realm::Alliance& pact = server().World().FoundAlliance("Pact", server().AddLord("Chief"));
    if (row.fellow) {
        pact.Admit(player, realm::Post::kMember);
        pact.Admit(pal, realm::Post::kMember);
        player.Push(GAMECMD_IN_GUILD, STC_GAMECMD_IN_GUILD_T{pact.id});
        Settle();
        PassTime(9s);
    }
    const auto befriend = [&] {
        server().Act(player, CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pal.id});
        server().Act(pal, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = player.id});
    };
    if (row.friends_as_drawn) befriend();
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    TapTile(pal.position);
    Tap(PrefabName::WorldPlayerInfoWin, "assist_btn");
    ASSERT_TRUE(IsOpen(kDeploy));
    if (row.friends_as_drawn) {
        server().Act(pal, CTS_GAMECMD_DELETE_FRIEND_T{.nFriendID3 = player.id});
    } else {
        befriend();
    }
    Settle();
    if (row.fellow) {
        pact.Release(player);
        player.Push(GAMECMD_EXPELED_FROM_GUILD);
        Settle();
        Tap(PrefabName::PopWarnWin, "Button");
    }
    ASSERT_EQ(IsOpen(kDeploy), row.stays);
    if (!row.stays) return;
    DeployMaxForceAndStart();
    Settle();
    if (row.refused) {
        Acknowledge(*row.refused);
        TapTile(pal.position);
        EXPECT_FALSE(IsShown(PrefabName::WorldPlayerInfoWin, "assist_btn")) << "his card follows the refusal";
        return;
    }
    EXPECT_EQ(marches().MarchMap.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    , HelpForALord,
    testing::Values(HelpRow{"AFellowBefriendedUnseenAsHeIsExpelled", true, false, true, std::nullopt},
                    HelpRow{"AFellowNoLongerAFriendUnseenAsHeIsExpelled", true, true, false, std::nullopt},
                    HelpRow{"AFriendWhoEndedTheFriendship", false, true, true,
                            MB_TEXT::HELP_NO_LONGER_FELLOW_OR_FRIEND}),
    [](const testing::TestParamInfo<HelpRow>& info) { return std::string(info.param.name); });

TEST_F(MarchJourney, GatherersAreWarnedAndDrivenOff) {
    LogInAsVeteran();
    const realm::Tile field = Nearest(TileKind::kResource);
    marches().StartResMarch(field.x, field.y, Few(200));
    AwaitArrival();
    realm::Lord& rival = server().AddLord("Rival");
    const auto start = server().Ask<MarchStartReply>(
        rival,
        CTS_GAMECMD_START_COMBAT_WORLDRES_T{
            .nPosX3 = field.x, .nPosY4 = field.y, .nArmyData6 = DataConvert::StructArrayToByte(BestStacks(rival))});
    Settle();
    EXPECT_TRUE(IsShown("MarchWarnings", "defense_warn_icon"));
    Picture("March/MarchWarnings");
    PassTime(std::chrono::seconds(start.nMarchTime2 + 2));
    EXPECT_FALSE(IsShown("MarchWarnings", "defense_warn_icon"));
    EXPECT_EQ(marches().GetCollectEvent(field.x, field.y), 0u);
    EXPECT_EQ(marches().MarchMap.size(), 1u);
    EXPECT_EQ(SiteAt(server().World(), field)->occupier, rival.id);
}

TEST_F(MarchJourney, ARaidOnAnEventsTargetCarriesItsPrizeHome) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    const uint32_t diamonds = player.wallet.diamonds;
    realm::Launch({&player, COMBAT_TYPE::combat_type_world_boss, {player.position.x + 9, player.position.y}, "Dragon"},
                  DataConvert::StructArrayToByte(Best()), [](realm::March& march) {
                      auto battle = Attack(march, march.type, realm::ArmyOf("Dragon", realm::Stacks{{0, 0, 1, 1, 5}}));
                      Carry(march, battle, std::vector<LootUnit>{{LOOT_TYPE::DIAMOND, 0, 7}});
                      EndRaid(march, battle.combat.nCombatResult);
                  });
    marches().GetAtkWarSituation();
    AwaitArrival();
    EXPECT_EQ(player.wallet.diamonds, diamonds);
    AwaitArrival();
    EXPECT_EQ(player.wallet.diamonds, diamonds + 7);
    EXPECT_TRUE(marches().MarchMap.empty());
}

TEST_F(MarchJourney, AWarResultAsksOnlyForTheListsThatItChanges) {
    LogInAsVeteran();
    const auto asked = [this] {
        return std::array{server().Requests<CTS_GAMECMD_GET_ATTACK_MARCH_STATUS_T>().size(),
                          server().Requests<CTS_GAMECMD_GET_COLLECT_MARCH_STATUS_T>().size(),
                          server().Requests<CTS_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T>().size()};
    };
    const struct {
        uint32_t result;
        uint32_t no_combat_reason;
        bool own;
        std::array<size_t, 3> lists;  // marches, stations, threats
    } cases[] = {{0, 0, true, {0, 1, 1}},  {0, 0, false, {}}, {0, 1, true, {1, 0, 0}},  {1, 0, true, {1, 1, 1}},
                 {1, 0, false, {0, 1, 1}}, {2, 0, true, {}},  {2, 0, false, {0, 0, 1}}, {3, 0, true, {1, 1, 1}}};
    for (const auto& [result, reason, own, lists] : cases) {
        auto expected = asked();
        for (size_t i = 0; i < lists.size(); ++i) expected[i] += lists[i];
        server().Push(
            GAMECMD_COMBAT_RESULT_GUILD_WAR,
            STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T{1, own ? server().Player().id : 0, 0, COMBAT_RST{result}, reason});
        Settle();
        EXPECT_EQ(asked(), expected) << result << reason << own;
    }
}

TEST_F(MarchJourney, ABeatenCityAsksOnlyForWhatItsFightChanged) {
    LogInAsVeteran();
    using enum COMBAT_TYPE;
    const auto asked = [this] {
        return std::array{server().Requests<CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T>().size(),
                          server().Requests<CTS_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T>().size()};
    };
    const struct {
        COMBAT_TYPE type;
        uint32_t result;
        std::array<size_t, 2> lists;  // reinforcements, besieger
        bool pulses;
    } cases[] = {{combat_type_pvp_assist_defender, 1, {1, 0}, false},
                 {combat_type_pvp_occupier, 1, {0, 1}, false},
                 {combat_type_occupy, 1, {0, 1}, true},
                 {combat_type_occupy_assist_defender, 1, {1, 0}, false},
                 {combat_type_occupy_occupier, 1, {0, 1}, true},
                 {combat_type_counter_assist_defender, 1, {1, 0}, false},
                 {combat_type_pvp, 1, {}, false},
                 {combat_type_occupy, 2, {}, false}};
    const uint64_t me = server().Player().id;
    for (const auto& [type, result, lists, pulses] : cases) {
        auto expected = asked();
        for (size_t i = 0; i < lists.size(); ++i) expected[i] += lists[i];
        marches().show_siege_ainim = false;
        server().Push(
            GAMECMD_COMBAT_RESULT_PVP,
            STC_GAMECMD_COMBAT_RESULT_PVP_T{
                .nCombatResult2 = COMBAT_RST{result}, .nAttackerID4 = 1, .nObjID6 = me, .nCombatType7 = type});
        Settle();
        EXPECT_EQ(asked(), expected) << static_cast<int>(type) << " " << result;
        EXPECT_EQ(marches().show_siege_ainim, pulses) << static_cast<int>(type);
    }
}

// An attack whose answer comes after its wait has run out has gone all the same: the deployment that sent it, still
// open for its lord, closes as it would have in time, while one opened since for another lord is left alone.
TEST_F(MarchJourney, AnAttackTakenAfterItsWaitRanOutClosesTheDeploymentThatSentItOnly) {
    LogInAsVeteran();
    const realm::Lord& pip = server().LordNamed("Pip");
    const realm::Lord& kestrel = server().LordNamed("Kestrel");
    AttackHeldBack(pip);
    WaitRunsOut();
    CloseWindows();
    TapTile(kestrel.position);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    KeepNotices();
    TakeAttack(0);
    Settle();
    EXPECT_TRUE(IsOpen(kDeploy)) << "for another lord";
    EXPECT_EQ(notices, std::vector{Marching(MB_TEXT::MARCH_OK_AFTER_ALL, pip)});
    EXPECT_EQ(marches().MarchMap.size(), 1u);

    // Once that army is home, so that nothing it does ends the next wait.
    CloseWindows();
    PassTime(3min);
    AttackHeldBack(kestrel);
    WaitRunsOut();
    ASSERT_TRUE(IsOpen(kDeploy));
    notices.clear();
    TakeAttack(1);
    Settle();
    EXPECT_FALSE(IsOpen(kDeploy)) << "offering March for an army that has gone";
    EXPECT_EQ(notices, std::vector{Marching(MB_TEXT::MARCH_OK_AFTER_ALL, kestrel)});
    Picture("PopWindow/PromptWin-march-after-all");
    EXPECT_EQ(marches().MarchMap.size(), 1u);
}

// The realm answers the starts of a kind in order, however late: an answer that comes after its wait was ended, by
// its running out or by a notice, is its own start's, though a later start of its kind waits. An army that went is
// news; a refusal that nothing told of beforehand is told, and its deployment closes, as it would have in time.
TEST_F(MarchJourney, LateAnswersAreTheirOwnStartsInTheOrderSent) {
    using enum START_MARCH_RST;
    LogInAsVeteran();
    const realm::Lord& pip = server().LordNamed("Pip");
    const realm::Lord& kestrel = server().LordNamed("Kestrel");
    // The realm is slow to take it. A few troops go straight off, or all of them from the lord's deployment.
    const auto attack = [&](const realm::Lord& lord, bool deployed) {
        if (deployed) return AttackHeldBack(lord);
        server().IgnoreNext(GAMECMD_START_COMBAT_PVP);
        marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, lord.position.x, lord.position.y, Few(10));
        Settle();
    };
    const std::string protected_city = ostrevan::Text(MB_TEXT::CAN_NOT_ATTACK_PROTECT);
    const struct {
        const char* name;
        bool runs_out;                // Pip's wait; otherwise another notice ends it, and nothing is told of it
        std::chrono::seconds played;  // since, before Kestrel is attacked if he is, else before the answer
        bool then_kestrel;
        bool deployed;           // the last attack is sent from its deployment
        START_MARCH_RST answer;  // to the last attack; an attack before it the realm takes
        std::vector<std::string> told;
    } cases[] = {
        {"RefusedLongAfterANotice", false, 65s, false, true, RST_OBJ_IN_PROTECT, {protected_city}},
        {"InTurn",
         true,
         0s,
         true,
         false,
         RST_OK,
         {Marching(MB_TEXT::MARCH_OK_AFTER_ALL, pip), Marching(MB_TEXT::MARCH_OK, kestrel)}},
        {"LongAfter",
         true,
         35s,
         true,
         true,
         RST_OBJ_IN_PROTECT,
         {Marching(MB_TEXT::MARCH_OK_AFTER_ALL, pip), protected_city}},
    };
    KeepNotices();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const size_t sent = server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>().size();
        attack(pip, row.deployed && !row.then_kestrel);
        if (row.runs_out) {
            WaitRunsOut();
        } else {
            ZelCmn::ShowWarnWindow("A notice of something else");
            Settle();
        }
        for (auto left = row.played; left > 0s; left -= 13s) PassTime(std::min(left, 13s));
        if (row.then_kestrel) {
            CloseWindows();
            attack(kestrel, row.deployed);
        }
        notices.clear();
        if (row.then_kestrel) {
            TakeAttack(sent);
            Settle();
        }
        if (row.answer == RST_OK)
            TakeAttack(sent + (row.then_kestrel ? 1 : 0));
        else
            server().Push(GAMECMD_START_COMBAT_PVP, row.answer);
        Settle();
        EXPECT_EQ(notices, row.told);
        EXPECT_FALSE(IsOpen(kDeploy)) << "offering March again for an attack answered";
        // Once those armies are home, so that nothing they do ends the next wait.
        CloseWindows();
        PassTime(5min);
    }
}

TEST_F(MarchJourney, EachKindOfStartReadsItsRefusalsItsOwnWay) {
    LogInAsVeteran();
    const int32_t troops = TroopsAtHome();
    const auto army = Few(10);
    const auto attack = [&] { marches().StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, 1, 1, army); };
    const struct {
        GAME_MSG command;
        std::function<void()> start;
        int32_t code;
        MB_TEXT message;
    } cases[] = {
        {GAMECMD_START_COMBAT_PVP, attack, -5, MB_TEXT::CAN_NOT_ATTACK_PROTECT},
        {GAMECMD_START_COMBAT_PVP, attack, -98, MB_TEXT::NOT_ATTACK_BESIEGER},
        {GAMECMD_START_COMBAT_CALL_BOSS, [&] { marches().StartDragonSummonMarch(1, 1, army); }, -5,
         MB_TEXT::JOIN_EVENT_NEED_ALLIANCE},
        {GAMECMD_START_COMBAT_WORLD_MONSTER, [&] { marches().StartMonsterMarch(1, 1, army); }, -97,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_ASSIST_DEFENDER, [&] { marches().StartAssistMarch(1, 1, 7, army); }, -21,
         MB_TEXT::ASSISTED_LIMIT_WITHIN_TIME},
        // The lord is sought by his account, not on his tile: he may no longer be helped.
        {GAMECMD_START_COMBAT_ASSIST_DEFENDER, [&] { marches().StartAssistMarch(1, 1, 7, army); }, -2,
         MB_TEXT::HELP_NO_LONGER_FELLOW_OR_FRIEND},
        {GAMECMD_START_COMBAT_RESCUE, [&] { marches().StartRescueMarch(1, 1, 7, army); }, -2,
         MB_TEXT::TARGET_NOT_EXIST},
        {GAMECMD_START_COMBAT_GUILD_WAR, [&] { marches().StartAllianceWarCastleMarch(1, 1, 1, army); }, -21,
         MB_TEXT::GUILDWAR_ONETROOPS_AREA},
        // A besieged lord's march of any kind.
        {GAMECMD_START_COMBAT_RESCUE, [&] { marches().StartRescueMarch(1, 1, 7, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_WORLD_BOSS, [&] { marches().StartDragonMarch(1, 1, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_CALL_BOSS, [&] { marches().StartDragonSummonMarch(1, 1, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY, [&] { marches().StartDarkKnightCityMarch(1, 1, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE, [&] { marches().StartAllianceCastleMarch(1, 1, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
        {GAMECMD_START_COMBAT_GUILD_WAR, [&] { marches().StartAllianceWarCastleMarch(1, 1, 1, army); }, -99,
         MB_TEXT::NOT_MARCH_UNDER_SIEGE},
    };
    for (const auto& [command, start, code, message] : cases) {
        server().RefuseNext(command, code);
        start();
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(message))) << code;
        EXPECT_FALSE(LoadingManager::instance().IsShown());
        ZelCmn::SendMessage(PrefabName::PopSiegeWarnWin, "DismissPanel");
    }
    EXPECT_EQ(TroopsAtHome(), troops);
}

TEST_F(MarchJourney, OddListsFromTheServerAreShownSoundly) {
    LogInAsVeteran();
    server().Push(GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY,
                  SiegeList{{.nProduceTimeUnit2 = 0}, {{9, "[FF0000]Rival", 5, 6, 800, 50, 50, 50, 50, 60, 120}}});
    server().Push(GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY, STC_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T{.nNum3 = 1'000'000});
    Settle();
    OpenOverview("situation_tab");
    EXPECT_EQ(Text(kOverview, "target_label"), "[FF0000]Rival [5,6]");
    EXPECT_EQ(Text(kOverview, "progress_label"), "Plundered 0/800");
}

}  // namespace
}  // namespace ostrevan::test
