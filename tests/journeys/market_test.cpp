#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/player_lookups.h"
#include "foundation/prefab_name.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "foundation/widgets/amount_picker.h"
#include "items/market/market_manager.h"
#include "realm/core/alliance.h"
#include "realm/core/realm.h"
#include "tables/city_tables.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kMarket = PrefabName::MarketWin;
constexpr auto kOffer = PrefabName::MarketOfferWin;
constexpr auto kRequest = PrefabName::MarketAllianceRequestWin;

class Market : public Journey {
protected:
    void Choose(std::string_view window, std::string_view list, std::string_view entry) {
        Tap(window, list);
        TapText("DropDownList", entry);
    }

    void Offer(std::string_view food, std::string_view wood) {
        Tap(kMarket, "offer_btn");
        Type(kOffer, "offering/num_input", food);
        Type(kOffer, "lookingfor/num_input", wood);
        Tap(kOffer, "offer_btn");
    }

    static std::string SetOut(uint32_t amount, RESOURCE_TYPE type) {
        return ostrevan::Text(MB_TEXT::CARAVANS_SET_OUT, ZelCmn::GetNumStr(amount), ZelCmn::GetResName(type));
    }

    MarketManager& market = MarketManager::instance();
};

TEST_F(Market, AnOfferIsPostedTakenAndCarriedBothWays) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    EXPECT_EQ(Text(kMarket, "page_num"), "1/3");
    // Another lord's offer: how long his goods take, and what it asks against the room that the caravans have.
    EXPECT_NE(Text(kMarket, "item00/time_label"), "------");
    EXPECT_THAT(Text(kMarket, "item00/term_label"), testing::HasSubstr("/"));
    EXPECT_TRUE(IsShown(kMarket, "item00/accept_btn"));
    EXPECT_FALSE(IsShown(kMarket, "item00/cancel_btn"));
    Tap(kMarket, "next_button");
    Choose(kMarket, "offering_res", "Gold");
    EXPECT_TRUE(Text(kMarket, "page_num").starts_with("1/"));
    for (const auto& offer : market.resource_deal_list) EXPECT_EQ(offer.nResType4, RESOURCE_TYPE::GOLD);
    Choose(kMarket, "offering_res", "All");
    Tap(kMarket, "check_my_offer");

    // The field's 0 gives way to the figures typed, whichever half of it the tap falls on; a figure beyond what the
    // caravans carry is cut to that at once, in the field.
    Tap(kMarket, "offer_btn");
    for (const float share : {0.25f, 0.75f}) {
        TapInText(kOffer, "offering/num_input", "", "0", share);
        TypeAtCaret("50000");
        EXPECT_EQ(Text(kOffer, "offering/num_input"), "50000") << "a tap at " << share << " of the 0";
        Type(kOffer, "offering/num_input", "0");
    }
    TypeAtCaret("999999999");
    const AmountPicker& offering = Get<AmountPicker>(kOffer, "offering");
    EXPECT_EQ(offering.value(), offering.maximum() - offering.maximum() % 1000);
    EXPECT_EQ(Text(kOffer, "offering/num_input"), std::to_string(offering.value()));
    Tap(kOffer, "close_button");
    Offer("0", "0");
    Acknowledge(MB_TEXT::TRADE_RES_CANNOT_NULL);
    Type(kOffer, "offering/num_input", "5999");
    Type(kOffer, "lookingfor/num_input", "1");
    Choose(kOffer, "lookingfor_res", "Food");
    EXPECT_EQ(Text(kOffer, "offering/num_input"), "5000");
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "3000");
    Tap(kOffer, "offer_btn");
    Acknowledge(MB_TEXT::TRADE_RES_CANNOT_SAME);
    Choose(kOffer, "lookingfor_res", "Wood");
    Tap(kOffer, "offer_btn");
    // His own: no time, no room to weigh it against, and a way to withdraw it.
    EXPECT_EQ(Text(kMarket, "item00/time_label"), "------");
    EXPECT_THAT(Text(kMarket, "item00/term_label"), testing::Not(testing::HasSubstr("/")));
    EXPECT_FALSE(IsShown(kMarket, "item00/accept_btn"));
    EXPECT_TRUE(IsShown(kMarket, "item00/cancel_btn"));
    Offer("20000", "30000");
    Tap(kMarket, "offer_btn");
    Acknowledge(MB_TEXT::NOT_ENOUGH_CARAVAN);
    Tap(kMarket, "item01/cancel_btn");
    TapText(PrefabName::PopConfirmWin, "OK");
    ASSERT_EQ(market.resource_deal_list.size(), 1u);

    realm::Lord& taker = server().LordNamed("Morwenna");
    server().Act(taker, CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = market.resource_deal_list[0].nEventID1});
    Tap(kMarket, "check_my_offer");
    const MarketResourceDeal_Browse accepted = market.resource_deal_list.at(0);
    KeepNotices();
    Tap(kMarket, "item00/accept_btn");
    // He is told what his caravans carry off as the price, once the realm has agreed.
    EXPECT_THAT(notices, testing::ElementsAre(SetOut(accepted.nRequireResNum7, accepted.nRequireResType6)));
    Picture("Market/Agreed");
    EXPECT_EQ(Count(kMarket, "from_lane"), 2);
    EXPECT_EQ(Text(kMarket, "item01/to_lane/res_label"), "30K");
    const uint32_t wood = CommonData::player_online_info.Wood;
    PassTime(20s);
    Picture("Market/Caravans");
    PassTime(35s);
    EXPECT_GE(CommonData::player_online_info.Wood, wood + 30'000);
    EXPECT_TRUE(IsShown(kMarket, "item01/from_lane/back_slider"));
    PassTime(55s);
    EXPECT_TRUE(IsShown(kMarket, "no_caravans"));
}

// An offer that asks for exactly the room the caravans have left fits them.
TEST_F(Market, AnOfferThatFillsTheCaravansToTheBrimMayBeAccepted) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    const uint64_t room = market.FreeCapacity();
    ASSERT_GT(room, 0u);
    realm::Lord& trader = server().LordNamed("Morwenna");
    trader.wallet.gold += room;
    const auto reply = server().Ask<STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>(
        trader, CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T{.nResType3 = RESOURCE_TYPE::GOLD,
                                                       .nResNum4 = static_cast<uint32_t>(room),
                                                       .nRequireResType5 = RESOURCE_TYPE::ORE,
                                                       .nRequireResNum6 = static_cast<uint32_t>(room)});
    ASSERT_EQ(reply.nRst1, STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst::RST_OK);
    Choose(kMarket, "offering_res", "Gold");
    Choose(kMarket, "lookingfor_res", "Ore");
    const auto brim = std::ranges::find_if(market.resource_deal_list, [&](const auto& offer) {
        return offer.nResType4 == RESOURCE_TYPE::GOLD && offer.nResNum5 == room && offer.nRequireResNum7 == room;
    });
    ASSERT_NE(brim, market.resource_deal_list.end());
    const std::string row = fmt::format("item{:02}", brim - market.resource_deal_list.begin());
    EXPECT_EQ(Get<Label>(kMarket, row + "/term_label").text(), ZelCmn::GetNumStr(room) + "/" + ZelCmn::GetNumStr(room));
    EXPECT_TRUE(IsEnabled(kMarket, row + "/accept_btn"));
}

TEST_F(Market, AlliesAnswerEachOthersRequests) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "alliance_tab");
    PassTime(2s);
    Tap(kMarket, "request_btn");
    Acknowledge(MB_TEXT::YOU_NEED_JOIN_ALLIANCE);

    realm::Lord& chief = server().LordNamed("AldricStone");
    chief.alliance->Admit(server().Player(), {});
    server().Player().PushRecord();
    Tap(kMarket, "trade_tab");
    Tap(kMarket, "alliance_tab");
    for (int posted = 0; posted < 3; ++posted) {
        Tap(kMarket, "request_btn");
        Type(kRequest, "num_input", "8000");
        Tap(kRequest, "request_btn");
    }
    Acknowledge(MB_TEXT::RES_REQUEST_FULL);
    EXPECT_EQ(Text(kRequest, "left_label"), "0/2");
    Tap(kRequest, "close_button");
    Picture("Market/Requests");

    server().Act(chief,
                 CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T{.nEventID3 = market.guild_resource_deal_list[0].nEventID1});
    const GuildMarketResourceDeal_Browse answered = market.guild_resource_deal_list.at(2);
    KeepNotices();
    Tap(kMarket, "item02/accept_btn");
    EXPECT_THAT(notices, testing::ElementsAre(SetOut(answered.nRequireResNum4, answered.nRequireResType3)));
    // A caravan coming to the player is the other party's alone; one that he sends names whom it goes to.
    EXPECT_EQ(Text(kMarket, "item00/to_lane/res_label"), "8K");
    EXPECT_EQ(Text(kMarket, "item00/to_lane/name_label"), "AldricStone");
    EXPECT_FALSE(IsShown(kMarket, "item00/from_lane"));
    EXPECT_TRUE(IsShown(kMarket, "item01/from_lane/load_obj"));
    EXPECT_FALSE(Text(kMarket, "item01/to_lane/name_label").empty());
    Picture("Market/AllianceCaravans");
}

// The row warns of a short stock and asks all the same, since the realm has the last word: its refusal names what
// is short, for an offer as for an ally's request.
TEST_F(Market, ATradeThatTheStockCannotPayForIsRefusedForThatStock) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    server().LordNamed("AldricStone").alliance->Admit(player, {});
    player.wallet.food = player.wallet.wood = player.wallet.ore = player.wallet.gold = 0;
    player.PushRecord();
    Tap("CityMap", "market");
    for (const auto& [tab, offers] : {std::pair{"trade_tab", true}, {"alliance_tab", false}}) {
        Tap(kMarket, tab);
        const RESOURCE_TYPE wanted = offers ? market.resource_deal_list.at(0).nRequireResType6
                                            : market.guild_resource_deal_list.at(0).nRequireResType3;
        KeepNotices();
        notices.clear();
        Tap(kMarket, "item00/accept_btn");
        EXPECT_THAT(notices,
                    testing::ElementsAre(ostrevan::Text(MB_TEXT::NOT_ENOUGH_RES_TRADE, ZelCmn::GetResName(wanted))))
            << tab;
        Tap(PrefabName::PopWarnWin, "Button");
    }
}

// His stock looks short to the client while the realm answers the trade: one tap gets one word, the realm's, for an
// offer as for an ally's request. The client's own figure may be behind, so it neither warns nor stops the trade.
TEST_F(Market, AStockThatLooksShortLeavesTheOneWordToTheRealm) {
    using Trade = STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst;
    using AllyTrade = STC_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T::enum_rst;
    struct Case {
        const char* tab;
        int32_t refused;  // 0: the realm agrees, as it holds enough
        MB_TEXT says{};
    };
    const auto offer = [](Trade code, MB_TEXT says) { return Case{"trade_tab", static_cast<int32_t>(code), says}; };
    const auto ally = [](AllyTrade code, MB_TEXT says) {
        return Case{"alliance_tab", static_cast<int32_t>(code), says};
    };
    const Case cases[] = {
        offer(Trade::DEAL_NOT_EXISTS, MB_TEXT::OFFER_NO_LONGER_OPEN),
        offer(Trade::TOOL_NOT_ENOUGH, MB_TEXT::CARAVANS_CANNOT_CARRY),
        ally(AllyTrade::DEAL_NOT_EXISTS, MB_TEXT::REQUEST_NO_LONGER_OPEN),
        ally(AllyTrade::NOT_ONE_GUILD, MB_TEXT::ASKER_NO_LONGER_ALLY),
        {"trade_tab", 0},
        {"alliance_tab", 0},
    };
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    server().LordNamed("AldricStone").alliance->Admit(player, {});
    player.PushRecord();
    Tap("CityMap", "market");
    KeepNotices();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} refused with {}", each.tab, each.refused));
        // The client is told of an empty store, which the realm then fills again without a word.
        const realm::Wallet full = player.wallet;
        player.wallet.food = player.wallet.wood = player.wallet.ore = player.wallet.gold = 0;
        Settle();
        server().HoldRecords(true);
        player.wallet = full;
        Tap(kMarket, "caravan_tab");
        Tap(kMarket, each.tab);
        const bool offers = each.tab == std::string_view("trade_tab");
        const auto [type, amount] = offers ? std::pair{market.resource_deal_list.at(0).nRequireResType6,
                                                       market.resource_deal_list.at(0).nRequireResNum7}
                                           : std::pair{market.guild_resource_deal_list.at(0).nRequireResType3,
                                                       market.guild_resource_deal_list.at(0).nRequireResNum4};
        ASSERT_LT(ZelCmn::GetOwnResNumByType(type), amount);
        if (each.refused != 0) {
            server().RefuseNext(
                offers ? GAME_MSG::GAMECMD_MARKET_RESOURCE_TRADE : GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_TRADE,
                each.refused);
        }
        notices.clear();
        Tap(kMarket, "item00/accept_btn");
        EXPECT_THAT(notices,
                    testing::ElementsAre(each.refused != 0 ? ostrevan::Text(each.says) : SetOut(amount, type)));
        if (IsOpen(PrefabName::PopWarnWin)) Tap(PrefabName::PopWarnWin, "Button");
        server().HoldRecords(false);
        PassTime(10s);
    }
}

// An ally's request that is no longer his to answer says why, once: another ally answered it first, and the list
// comes again; or the ally who asked has left the alliance, and the list comes again without it. Being expelled as he
// answers is told by the expulsion alone, which empties the tab.
TEST_F(Market, AnAllysRequestThatIsNoLongerHisToAnswerSaysWhyOnce) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Alliance& alliance = *server().LordNamed("AldricStone").alliance;
    alliance.Admit(player, {});
    player.PushRecord();
    Tap("CityMap", "market");
    Tap(kMarket, "alliance_tab");
    const auto& listed = market.guild_resource_deal_list;
    ASSERT_FALSE(listed.empty());
    const GuildMarketResourceDeal_Browse first = listed.front();
    const auto members = alliance.Members();
    const auto taker = std::ranges::find_if(
        members, [&](const realm::Lord* member) { return member != &player && member->id != first.nCharID2; });
    ASSERT_NE(taker, members.end());
    server().Act(**taker, CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T{.nEventID3 = first.nEventID1});
    const size_t asked = server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size();
    KeepNotices();
    Tap(kMarket, "item00/accept_btn");
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::REQUEST_NO_LONGER_OPEN)));
    EXPECT_GT(server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size(), asked) << "asked again";
    ASSERT_FALSE(listed.empty());
    PassTime(10s);

    // The ally who asked has left the alliance: the player has not, so he stays in it, and the list comes again
    // without that request.
    notices.clear();
    const GuildMarketResourceDeal_Browse next = listed.front();
    // Another ally asks for a little, which the list brings as it comes again.
    const auto asker = std::ranges::find_if(
        members, [&](const realm::Lord* member) { return member != &player && member->id != next.nCharID2; });
    ASSERT_NE(asker, members.end());
    ASSERT_EQ(server()
                  .Ask<STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T>(
                      **asker, CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T{.nRequireResType3 = RESOURCE_TYPE::WOOD,
                                                                            .nRequireResNum4 = 1'000})
                  .nRst1,
              STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst::RST_OK);
    alliance.Release(*server().World().FindLord(next.nCharID2));
    const size_t asked_before_leaving = server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size();
    Tap(kMarket, "item00/accept_btn");
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::ASKER_NO_LONGER_ALLY)));
    EXPECT_EQ(player.alliance, &alliance);
    EXPECT_EQ(CommonData::player_online_info.AllianceID, alliance.id) << "he is still in the alliance";
    EXPECT_TRUE(IsOpen(kMarket));
    EXPECT_GT(server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size(), asked_before_leaving);
    EXPECT_TRUE(std::ranges::none_of(listed, [&](const auto& deal) { return deal.nEventID1 == next.nEventID1; }));
    PassTime(10s);

    // He is expelled while his answer to a request is on its way: the expulsion alone says so, and its requests go
    // from the tab.
    notices.clear();
    server().IgnoreNext(GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_TRADE);
    TapBeside(kMarket, (*asker)->name, "accept_btn");
    alliance.Release(player);
    player.Push(GAME_MSG::GAMECMD_EXPELED_FROM_GUILD);
    const size_t asked_before_expelled = server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size();
    server().Push(GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_TRADE,
                  server().AnswerNewest(GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_TRADE));
    Settle();
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, alliance.name)));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().size(), asked_before_expelled);
    EXPECT_TRUE(listed.empty());
    EXPECT_TRUE(IsShown(kMarket, "no_deals"));
}

TEST_F(Market, TheWantedAmountSlidesFromTheLeastThatMayBeAskedToTheMost) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    Tap(kMarket, "offer_btn");
    // 5,000 offered may ask from 3,000 to 10,000.
    Type(kOffer, "offering/num_input", "5000");
    for (const auto& [share, wanted] : {std::pair{0.3f, "5000"}, {0.65f, "7000"}, {1.f, "10000"}, {0.f, "3000"}}) {
        Slide(kOffer, "lookingfor/num_slider", share);
        EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), wanted) << share;
    }
    Type(kOffer, "lookingfor/num_input", "6000");
    EXPECT_NEAR(Get<Slider>(kOffer, "lookingfor/num_slider").value(), 3.f / 7, 0.001f);
}

// A wanted figure below the least that may be asked stays while he types it, as "4" is on the way to "40000". Once
// the typing ends, the field, its slider and the rate show the least; a tap on Post that had to lift the figure shows
// it and says so, and only the next tap posts it.
TEST_F(Market, AWantedFigureBelowTheLeastIsShownLiftedBeforeItIsPosted) {
    struct Ending {
        const char* how;
        std::function<void()> end;
        bool tapped_post = false;
    };
    const Ending endings[] = {
        {"the caret goes to the other field", [this] { Tap(kOffer, "offering/num_input"); }},
        {"Enter", [this] { Press(Key::kEnter); }},
        {"a tap on Post", [this] { Tap(kOffer, "offer_btn"); }, true},
    };
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    KeepNotices();
    const auto posted = [this] { return server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>(); };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        Tap(kMarket, "offer_btn");
        Type(kOffer, "offering/num_input", "100000");
        Type(kOffer, "lookingfor/num_input", "40000");
        EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "40000") << "while he types";
        const size_t offers = posted().size();
        notices.clear();
        ending.end();
        EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "50000");
        EXPECT_FLOAT_EQ(Get<Slider>(kOffer, "lookingfor/num_slider").value(), 0);
        EXPECT_EQ(Text(kOffer, "benefit_label"), "2.0");
        EXPECT_EQ(posted().size(), offers) << "nothing goes before he has seen it";
        if (!ending.tapped_post) {
            EXPECT_THAT(notices, testing::IsEmpty());
            Tap(kOffer, "close_button");
            continue;
        }
        EXPECT_THAT(notices, testing::ElementsAre(
                                 ostrevan::Text(MB_TEXT::OFFER_FIGURES_SETTLED, "100K", "Food", "50K", "Wood", "50K")));
        Picture("Market/OfferLifted");
        PassTime(6s);
        Tap(kOffer, "offer_btn");
        EXPECT_FALSE(IsOpen(kOffer)) << "posted";
        ASSERT_EQ(posted().size(), offers + 1);
        EXPECT_EQ(posted().back().nResNum4, 100'000u);
        EXPECT_EQ(posted().back().nRequireResNum6, 50'000u);
    }
}

// A wanted figure above the least but between two thousands is cut down to whole thousands when Post is tapped: the
// notice speaks of the lots, not of the least, and the next tap posts what the field shows.
TEST_F(Market, AWantedFigureBetweenTwoThousandsIsShownCutBeforeItIsPosted) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    KeepNotices();
    const auto posted = [this] { return server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>(); };
    Tap(kMarket, "offer_btn");
    Type(kOffer, "offering/num_input", "100000");
    Type(kOffer, "lookingfor/num_input", "54321");
    notices.clear();
    Tap(kOffer, "offer_btn");
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "54000");
    EXPECT_THAT(posted(), testing::IsEmpty()) << "nothing goes before he has seen it";
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::AMOUNT_SETTLED_IN_LOTS, "Wood", "1K", "54K")));
    PassTime(6s);
    Tap(kOffer, "offer_btn");
    EXPECT_FALSE(IsOpen(kOffer)) << "posted";
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_EQ(posted().back().nResNum4, 100'000u);
    EXPECT_EQ(posted().back().nRequireResNum6, 54'000u);
}

TEST_F(Market, TheOffersAndTheAlliancesRequestsAreFilteredEachByTheirOwn) {
    LogInAsVeteran();
    server().LordNamed("AldricStone").alliance->Admit(server().Player(), {});
    server().Player().PushRecord();
    Tap("CityMap", "market");
    Tap(kMarket, "trade_tab");
    Choose(kMarket, "lookingfor_res", "Ore");
    Tap(kMarket, "check_my_offer");
    Tap(kMarket, "alliance_tab");
    const auto asked = [this] { return server().Requests<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>().back(); };
    EXPECT_EQ(asked().nRequireResType3, RESOURCE_TYPE{});
    EXPECT_EQ(asked().bSelf6, 0);
    Choose(kMarket, "alliance_trade_res", "Wood");
    EXPECT_EQ(asked().nRequireResType3, RESOURCE_TYPE::WOOD);
    Tap(kMarket, "check_my_demond");
    EXPECT_EQ(asked().bSelf6, 1);
    EXPECT_EQ(asked().nRequireResType3, RESOURCE_TYPE::WOOD);

    Tap(kMarket, "trade_tab");
    const auto offers = server().Requests<CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T>().back();
    EXPECT_EQ(offers.bSelf7, 1);
    Tap(kMarket, "alliance_tab");
    EXPECT_EQ(asked().nRequireResType3, RESOURCE_TYPE{});
    EXPECT_EQ(asked().bSelf6, 1);
}

TEST_F(Market, TheCaravanHelpNamesTheMarketLevelThatBringsAnother) {
    LogInAsVeteran();
    const auto help = [this] {
        Tap("CityMap", "market");
        Tap(kMarket, "trade_tab");
        Tap(kMarket, "caravan_help_btn");
        const std::string shown = Text(PrefabName::PopWarnWin, "pop_text");
        Tap(PrefabName::PopWarnWin, "Button");
        CloseWindows();
        return shown;
    };
    EXPECT_EQ(help(), "Each offer needs a caravan. You gain another at Market Lv.10.");

    for (auto& [place, building] : server().Player().buildings) {
        if (building.type == realm::kMarket) building.level = CommonMB::MarketInfo_Map.rbegin()->first;
    }
    server().DropLinks();
    PassTime(10s);
    const std::string top = help();
    EXPECT_THAT(top, testing::HasSubstr("no more caravans"));
    EXPECT_THAT(top, testing::Not(testing::HasSubstr("Lv.")));
}

TEST_F(Market, AnOverdueCaravanIsAskedAboutOnceASecondAtMost) {
    LogInAsVeteran();
    Tap("CityMap", "market");
    const TradeList overdue{.units = {{.nTransactionID2 = 1,
                                       .nAccountID3 = CommonData::player_online_info.AccountID,
                                       .nMarchType4 = march_enum::GO}}};
    for (int reply = 0; reply < 20; ++reply) server().AnswerNext(GAME_MSG::GAMECMD_MARKET_RESOURCE_GET_TRADE, overdue);
    Tap(kMarket, "caravan_tab");
    PassTime(3s);
    EXPECT_LE(server().Requests<CTS_GAMECMD_MARKET_RESOURCE_GET_TRADE_T>().size(), 5u);
}

}  // namespace
}  // namespace ostrevan::test
