#include <fmt/format.h>

#include "alliance/guild_manager.h"
#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/grail/holy_grail_war_manager.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "modes/buried_treasure/bt_manager.h"
#include "realm/core/deeds.h"
#include "records/building_records.h"
#include "records/friend_records.h"
#include "records/guild_records.h"
#include "records/march_records.h"
#include "records/market_records.h"
#include "records/purchase_records.h"
#include "records/raid_records.h"
#include "records/treasure_records.h"
#include "tables/item_tables.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/march_manager.h"
#include "world/reports/siege_wins.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;
using enum GAME_MSG;

// Taps whose answer the realm refuses, or whose window used to close before the answer came: each says why, and what
// was on the screen stays to be tried again.
class RefusalsCensus : public RefusalRows<AllianceJourney> {
public:
    using Row = RefusalRow<RefusalsCensus>;

    // The list still showed an alliance that has since been disbanded.
    void ACardOfADisbandedAlliance() {
        LogInAsVeteran();
        Tap("CityMenu", "alliance_btn");
        ASSERT_TRUE(Sees("MerryMillers"));
        realm::Alliance& millers = *server().World().FindAlliance(std::string_view("MerryMillers"));
        server().Act(*millers.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{});
        TapBeside(GuildCreateWin, "MerryMillers", "detail_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALLIANCE_NO_LONGER_EXISTS)));
        PassTime(6s);
        EXPECT_FALSE(Sees("MerryMillers"));
    }

    // The gift was opened on another device while this one showed it.
    void AGiftOpenedElsewhere() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "gift_btn");
        ASSERT_EQ(Count(GuildGiftWin, "open_btn"), 1u);
        const uint64_t gift = GuildManager::instance().gift_list.front().nEventID1;
        server().Act(server().Player(), CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T{.nEventID3 = gift});
        Tap(GuildGiftWin, "open_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        PassTime(6s);
        EXPECT_EQ(Count(GuildGiftWin, "open_btn"), 0u);
    }

    // Expelled, with the notice still on its way, as he writes on the board.
    void WritingOnTheBoardAfterAnExpulsion() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "comment_btn");
        Tap(GuildCommentWin, "write_btn");
        Type(GuildWriteCommentWin, "content_input", "Hail!");
        server().RefuseNext(GAMECMD_ADD_GUILD_COMMENT, kNotInGuild);
        Tap(GuildWriteCommentWin, "send_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::YOU_NOT_IN_GUILD)));
        for (const char* window : {GuildInfoWin, GuildCommentWin, GuildWriteCommentWin}) {
            EXPECT_FALSE(IsOpen(window)) << window;
        }
    }

    // The rating was paid for on another device.
    void ARatingPaidElsewhere() {
        LogInAsVeteran();
        Tap("CityMenu", "FreeGemBtn");
        ASSERT_EQ(Count(FreeGemWin, "get_btn"), 3u);
        server().Act(server().Player(), CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate});
        Tap(FreeGemWin, "item00/get_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        PassTime(5s);
        EXPECT_EQ(Count(FreeGemWin, "get_btn"), 2u);
    }

    // A team founded on another device, as he founds one here: he is shown its room.
    void FoundingATreasureTeamWhenAlreadyInOne() {
        LogInAsVeteran();
        Tap("CityMenu", "treasure_btn");
        Tap(BTStageWin, "item00");
        server().Act(server().Player(),
                     CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = BTManager::instance().now_stage});
        Tap(BTTeamListWin, "create_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_IN_TREASURE_TEAM)));
        PassTime(6s);
        EXPECT_TRUE(IsOpen(BTRoomWin));
        EXPECT_FALSE(IsOpen(BTTeamListWin));
    }

    // The medals went elsewhere while the egg's window was open: it says so and stays, to hatch fewer.
    void HatchingWithTheMedalsGone() {
        constexpr auto kEgg = UseDragonEggWin;
        LogInAsVeteran();
        Tap("CityMenu", "items_btn");
        Tap(ItemsWin, "props_tab");
        Tap(ItemsWin, "other_tab");
        TapBeside(ItemsWin, "Dragon Egg", "use_btn");
        RefusedKeepsWhatWasTyped(kEgg, "num_input", "1", GAMECMD_USE_ITEM_ARMY_WITH_COST,
                                 STC_GAMECMD_USE_ITEM_ARMY_WITH_COST_T::enum_rst::EXT_COST_ITEM_NUM_NOT_ENOUGH,
                                 "hatch_btn", MB_TEXT::MEDALS_NOT_ENOUGH);
    }

    // Answers that used to bring only a reload: each now says why first.
    void AnswersThatOnlyReloaded() {
        LogInAsVeteran();
        JoinAlliance();
        ShowTile(server().LordNamed("Pip").position);
        // A place taken in a castle of the war is told once the castle's list shows who holds it now.
        const GuildWarCity castle =
            server().Ask<WarCastleList>(server().Player(), CTS_GAMECMD_GUILD_WAR_GET_AREA_T{}).units.at(1);
        PlayInTurn(std::vector<Row>{
            {"a donation to a summoning that has ended",
             {},
             GAMECMD_CALL_BOSS_DONATE,
             -1,
             [](auto&) { DragonSummonManager::instance().DonateResource(RESOURCE_TYPE::FOOD, 1000); },
             MB_TEXT::ALREADY_ENDED,
             GAMECMD_CALL_BOSS_GET_GUILD_STATUS},
            {"a donation of food no longer held",
             {},
             GAMECMD_CALL_BOSS_DONATE,
             -11,
             [](auto&) { DragonSummonManager::instance().DonateResource(RESOURCE_TYPE::FOOD, 1000); },
             MB_TEXT::RES_NOT_ENOUGH,
             GAMECMD_CALL_BOSS_GET_GUILD_STATUS},
            // Refused by the realm itself, which names the castle: the player stands nowhere in it, and is told that
            // his troops have left it.
            {"a move in a castle the player's troops have left",
             {},
             std::nullopt,
             0,
             [castle](auto&) { AllianceWarManager::instance().ChangeDefenderPos(castle.nPosX1, castle.nPosY2, 2); },
             MB_TEXT::WAR_TROOPS_ALREADY_LEFT,
             GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
            // A target killed, taken or ended since the map was drawn.
            {"a holy city that has gone",
             {},
             GAMECMD_CUP_WAR_GET_CITY,
             -1,
             [](auto&) { HolyGrailWarManager::instance().GetHolyCityDetailInfo(1, 1); },
             MB_TEXT::TARGET_NOT_EXIST,
             GAMECMD_BROWSE_WORLD},
        });
    }

    // A refused offer, or alliance request, keeps what was typed, and goes once the realm takes it.
    void AMarketOfferTheRealmRefuses() {
        constexpr auto kOffer = MarketOfferWin;
        constexpr auto kRequest = MarketAllianceRequestWin;
        LogInAsVeteran();
        JoinAlliance();
        Tap("CityMap", "market");
        Tap(MarketWin, "trade_tab");
        Tap(MarketWin, "offer_btn");
        Type(kOffer, "offering/num_input", "20000");
        RefusedKeepsWhatWasTyped(kOffer, "lookingfor/num_input", "30000", GAMECMD_MARKET_RESOURCE_ADD_DEAL,
                                 STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst::BENEFIT_ERR, "offer_btn",
                                 MB_TEXT::MAKE_OFFER_FAILED);
        EXPECT_EQ(Text(kOffer, "offering/num_input"), "20000");
        Tap(kOffer, "offer_btn");
        EXPECT_FALSE(IsOpen(kOffer));

        Tap(MarketWin, "alliance_tab");
        Tap(MarketWin, "request_btn");
        RefusedKeepsWhatWasTyped(kRequest, "num_input", "8000", GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL,
                                 STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst::REQUIRE_RES_NUM_TOO_MUCH,
                                 "request_btn", MB_TEXT::MAKE_OFFER_FAILED);
        Tap(kRequest, "request_btn");
        EXPECT_FALSE(IsOpen(kRequest));
    }

    // Every builder busy: hiring one, or building at once, that the realm refuses leaves the offer to take again.
    void TheBuilderOfferAfterARefusal() {
        constexpr auto kQueueWin = PrefabName::LackBuildQueueWin;
        LogInAsVeteran();
        Tap("MainHud", "switch_scene_btn");
        const auto queues = static_cast<int>(CommonData::player_online_info.TotalBuildNum);
        for (int plot = 0; plot <= queues; ++plot) {
            Tap("FarmMap", fmt::format("Tile{}", 6 + plot));
            Tap(ResBuildingInfoWin, "button_1");
        }
        ASSERT_TRUE(IsOpen(kQueueWin));
        server().RefuseNext(GAMECMD_BUY_BUILD_QUEUE, STC_GAMECMD_BUY_BUILD_QUEUE_T::enum_rst::DIAMOND_NOT_ENOUGH);
        Tap(kQueueWin, "buy_queue_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
        TapAt({0, 0});
        Tap(PrefabName::RechargeWinApple, "close_button");
        EXPECT_TRUE(IsOpen(kQueueWin));
        server().RefuseNext(GAMECMD_DIRECT_BUILD_BUILDING,
                            STC_GAMECMD_DIRECT_BUILD_BUILDING_T::enum_rst::RST_BUILDING_LEVEL_MAX);
        Tap(kQueueWin, "instant_build_btn");
        TapText(PopConfirmWin, "OK");
        Acknowledge(MB_TEXT::BUILDING_TOP_LEVEL);
        EXPECT_TRUE(IsOpen(kQueueWin));
        Tap(kQueueWin, "buy_queue_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::BUY_BUILDINGQUEUE_OK, queues + 1)));
        EXPECT_FALSE(IsOpen(kQueueWin));
    }

    // The siege's window waits for the realm to call the troops back; a friend's or a block's for the realm to agree.
    void RecallingASiegeAndChoosingAFriend() {
        constexpr auto kSiege = PrefabName::SiegeDetailWin;
        LogInAsVeteran();
        const realm::Lord& victim = server().LordNamed("Pip");
        TapTile(victim.position);
        Tap(WorldPlayerInfoWin, "besiege_btn");
        DeployMaxForceAndStart();
        MarchManager& marches = MarchManager::instance();
        WaitUntil([&] { return !marches.SiegeMap.empty(); });
        ostrevan::SiegeDetailWin::siege_data = marches.SiegeMap.at(victim.id);
        marches.ReqSiegeArmyInfo(victim.id, true);
        Settle();
        server().IgnoreNext(GAMECMD_CITY_OCCUPY_RECALL_ARMY);
        Tap(kSiege, "recall_btn");
        Tap(PopConfirmWin, "Button1");
        EXPECT_TRUE(IsOpen(kSiege));
        PassTime(40s);
        Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
        EXPECT_TRUE(IsOpen(kSiege));
        Tap(kSiege, "recall_btn");
        Tap(PopConfirmWin, "Button1");
        EXPECT_TRUE(marches.SiegeMap.empty());
        EXPECT_FALSE(IsOpen(kSiege));
        CloseWindows();

        TapTile(server().LordNamed("Wren").position);
        Tap(WorldPlayerInfoWin, "friend_btn");
        server().RefuseNext(GAMECMD_APPLY_FRIEND, STC_GAMECMD_APPLY_FRIEND_T::enum_rst::RST_PEER_MAX_FRIEND);
        Tap(PrefabName::SNSWin, "friend_btn");
        Acknowledge(MB_TEXT::TARGET_FRIEND_LIST_FULL);
        EXPECT_TRUE(IsOpen(PrefabName::SNSWin));
        server().RefuseNext(GAMECMD_BLACK_LIST_ADD, STC_GAMECMD_BLACK_LIST_ADD_T::enum_rst::RST_OBJ_NOT_EXIST);
        Tap(PrefabName::SNSWin, "block_btn");
        Acknowledge(MB_TEXT::REFUSED_NOW);
        EXPECT_TRUE(IsOpen(PrefabName::SNSWin));
        Tap(PrefabName::SNSWin, "friend_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::APPLY_OK)));
        EXPECT_FALSE(IsOpen(PrefabName::SNSWin));
    }
};

class RefusalsCensusInPlay : public RefusalsCensus, public testing::WithParamInterface<RefusalsCensus::Row> {};

TEST_P(RefusalsCensusInPlay, TheScreenSaysWhyAndKeepsWhatCanBeTriedAgain) { PlayRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalsCensusInPlay,
                         testing::Values(JOURNEY_ROW(RefusalsCensus, ACardOfADisbandedAlliance),
                                         JOURNEY_ROW(RefusalsCensus, AGiftOpenedElsewhere),
                                         JOURNEY_ROW(RefusalsCensus, WritingOnTheBoardAfterAnExpulsion),
                                         JOURNEY_ROW(RefusalsCensus, ARatingPaidElsewhere),
                                         JOURNEY_ROW(RefusalsCensus, FoundingATreasureTeamWhenAlreadyInOne),
                                         JOURNEY_ROW(RefusalsCensus, HatchingWithTheMedalsGone),
                                         JOURNEY_ROW(RefusalsCensus, AnswersThatOnlyReloaded)),
                         RowName{});

class RefusalsCensusWindows : public RefusalsCensus, public testing::WithParamInterface<RefusalsCensus::Row> {};

TEST_P(RefusalsCensusWindows, CloseOnlyWhenTheRealmHasDoneIt) { PlayRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalsCensusWindows,
                         testing::Values(JOURNEY_ROW(RefusalsCensus, AMarketOfferTheRealmRefuses),
                                         JOURNEY_ROW(RefusalsCensus, TheBuilderOfferAfterARefusal),
                                         JOURNEY_ROW(RefusalsCensus, RecallingASiegeAndChoosingAFriend)),
                         RowName{});

}  // namespace
}  // namespace ostrevan::test
