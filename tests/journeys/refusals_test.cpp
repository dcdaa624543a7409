// What a player sees when the realm refuses what he asked for in ordinary play: each row is a state, the taps that
// reach the refusal, and what must then be on screen.

#include <fmt/format.h>

#include <functional>
#include <tuple>

#include "connection/tcp_msger.h"
#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "items/market/market_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "quests/quest_manager.h"
#include "realm/core/deeds.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "realm/fights.h"
#include "records/building_records.h"
#include "records/reward_records.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "troops/soldier_manager.h"
#include "world/march_manager.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kBarrack = PrefabName::BarrackWin;
constexpr auto kUpgrade = PrefabName::UpgradeSoldierWin;
constexpr auto kMarket = PrefabName::MarketWin;
constexpr auto kConfirm = PrefabName::PopConfirmWin;
constexpr uint32_t kRune = 51000;

class Refusals : public RefusalRows<AllianceJourney>, public testing::WithParamInterface<RefusalRow<Refusals>> {
public:
    static std::vector<RefusalRow<Refusals>> Cases() {
        return {
            JOURNEY_ROW(Refusals, UpgradeAtOnceWithoutDiamonds),
            JOURNEY_ROW(Refusals, CommandBoughtForWhatTheWindowShows),
            JOURNEY_ROW(Refusals, CommandBoughtWithoutDiamonds),
            JOURNEY_ROW(Refusals, RecallAMarchWithoutDiamonds),
            JOURNEY_ROW(Refusals, RecallAMarchWithDiamondsSpentElsewhere),
            JOURNEY_ROW(Refusals, UpgradeAtOnceWithoutFood),
            JOURNEY_ROW(Refusals, SpecialUpgradeWithoutRunes),
            JOURNEY_ROW(Refusals, GiveUpAFinishedDailyQuest),
            JOURNEY_ROW(Refusals, AttackAHolyCityAfterItsEvent),
            JOURNEY_ROW(Refusals, AttackAPegasusCityAfterItsEvent),
            JOURNEY_ROW(Refusals, AttackAWildDragonAfterItsEvent),
            JOURNEY_ROW(Refusals, AttackADarkKnightCityAfterItsEvent),
            JOURNEY_ROW(Refusals, AcceptAnOfferAnotherLordTook),
            JOURNEY_ROW(Refusals, AcceptAnOfferItsOwnerWithdrew),
            JOURNEY_ROW(Refusals, WithdrawAnOfferALordTook),
            JOURNEY_ROW(Refusals, WithdrawARequestAnAllyAnswered),
            JOURNEY_ROW(Refusals, AcceptAnOfferWithCaravansSentElsewhere),
            JOURNEY_ROW(Refusals, AnswerAnAllyWithCaravansSentElsewhere),
            JOURNEY_ROW(Refusals, PostAnOfferWithCaravansSentElsewhere),
            JOURNEY_ROW(Refusals, PostAnOfferWithOneCaravanLeft),
            JOURNEY_ROW(Refusals, PostAnOfferAsTheLinkFalls),
            JOURNEY_ROW(Refusals, PostAnOfferAsTheLinkFallsWithTheOfferOpen),
            JOURNEY_ROW(Refusals, PostAnOfferAsTheCaravansComeHome),
            JOURNEY_ROW(Refusals, PostAnOfferWithTheStockSpentElsewhere),
            JOURNEY_ROW(Refusals, TheStockFallsUnderAnOfferBeingWritten),
            JOURNEY_ROW(Refusals, TheStockFallsUnderALotUnderAnOfferBeingWritten),
            JOURNEY_ROW(Refusals, TheStockRisesUnderAFigureBeingTyped),
            JOURNEY_ROW(Refusals, TheStockRisesBeyondWhatTheCaravansCarry),
            JOURNEY_ROW(Refusals, TheFreeCaravansFallUnderAnOfferBeingWritten),
            JOURNEY_ROW(Refusals, NoCaravanIsLeftFreeUnderAnOfferBeingWritten),
            JOURNEY_ROW(Refusals, AMarchTurnedBackLeavesItsTargetOpen),
            JOURNEY_ROW(Refusals, AResetRefusedLeavesItsOfferOpen),
            JOURNEY_ROW(Refusals, ARefusedUpgradeLeavesTheBuildingOpen),
        };
    }

protected:
    void UpgradeAtOnceWithoutDiamonds();
    void CommandBoughtForWhatTheWindowShows();
    void CommandBoughtWithoutDiamonds();
    void RecallAMarchShortOfDiamonds(bool client_knows);
    void RecallAMarchWithoutDiamonds() { RecallAMarchShortOfDiamonds(true); }
    void RecallAMarchWithDiamondsSpentElsewhere() { RecallAMarchShortOfDiamonds(false); }
    void UpgradeAtOnceWithoutFood();
    void SpecialUpgradeWithoutRunes();
    void GiveUpAFinishedDailyQuest();
    void AttackAHolyCityAfterItsEvent();
    void AttackAPegasusCityAfterItsEvent();
    void AttackAWildDragonAfterItsEvent();
    void AttackADarkKnightCityAfterItsEvent();
    void AcceptAnOfferNoLongerOpen(bool withdrawn);
    void AcceptAnOfferAnotherLordTook() { AcceptAnOfferNoLongerOpen(false); }
    void AcceptAnOfferItsOwnerWithdrew() { AcceptAnOfferNoLongerOpen(true); }
    void WithdrawAnOfferALordTook();
    void WithdrawARequestAnAllyAnswered();
    void AcceptWithCaravansSentElsewhere(const char* tab);
    void AcceptAnOfferWithCaravansSentElsewhere() { AcceptWithCaravansSentElsewhere("trade_tab"); }
    void AnswerAnAllyWithCaravansSentElsewhere() { AcceptWithCaravansSentElsewhere("alliance_tab"); }
    void PostWithCaravansSentElsewhere(uint32_t kept);
    void PostAnOfferWithCaravansSentElsewhere() { PostWithCaravansSentElsewhere(0); }
    void PostAnOfferWithOneCaravanLeft() { PostWithCaravansSentElsewhere(1); }
    void PostAsTheLinkFalls(bool offer_open);
    void PostAnOfferAsTheLinkFalls() { PostAsTheLinkFalls(false); }
    void PostAnOfferAsTheLinkFallsWithTheOfferOpen() { PostAsTheLinkFalls(true); }
    void PostAnOfferAsTheCaravansComeHome();
    void PostAnOfferWithTheStockSpentElsewhere();
    void TheStockFallsUnderAnOfferBeingWritten();
    void TheStockFallsUnderALotUnderAnOfferBeingWritten();
    void TheStockRisesUnderAFigureBeingTyped();
    void TheStockRisesBeyondWhatTheCaravansCarry();
    void FreeCaravansFallUnderAnOfferBeingWritten(uint32_t kept);
    void TheFreeCaravansFallUnderAnOfferBeingWritten() { FreeCaravansFallUnderAnOfferBeingWritten(1); }
    void NoCaravanIsLeftFreeUnderAnOfferBeingWritten() { FreeCaravansFallUnderAnOfferBeingWritten(0); }
    void PostOverOneCaravanWithTheCountHeld();
    void SendTheCaravansElsewhere(uint32_t kept = 0);
    void AMarchTurnedBackLeavesItsTargetOpen();
    void AResetRefusedLeavesItsOfferOpen();
    void ARefusedUpgradeLeavesTheBuildingOpen();

    static uint32_t Held(uint32_t type, uint32_t level) {
        return SoldierManager::instance().GetMySoldierInfo(type, level).nNum3;
    }
    static MarketManager& market() { return MarketManager::instance(); }
    // More than `kept` caravans carry (83,300 each at this market's level), in whole thousands as offers are typed.
    static uint32_t OverTheCaravans(uint32_t kept) {
        return (kept * market().now_market_info.Capacity + 20'000) / 1000 * 1000;
    }

    void Agree() { TapText(kConfirm, "OK"); }

    void Choose(const char* troop) {
        if (!IsOpen(kBarrack)) Tap("CityMap", "barrack");
        Tap(kBarrack, "soldier_tab");
        TapText(kBarrack, troop);
    }

    // The realm's own record of the lord, pushed at once.
    void SetWallet(const std::function<void(realm::Lord&)>& change) {
        change(server().Player());
        server().Player().PushRecord();
        Settle();
    }

    realm::Target& TargetOfLevel(TileKind kind, uint32_t level = 1) {
        for (const realm::Tile tile : TilesOf(server().World(), kind)) {
            if (auto* target = TargetAt(server().World(), tile, kind); target->level == level) return *target;
        }
        throw std::runtime_error("no target of that level");
    }

    // The target's window is open when its event ends; the attack then finds nothing to fight.
    void AttackAfterTheEnd(TileKind kind, uint32_t level, const char* window, EventId event) {
        const realm::Tile tile = TargetOfLevel(kind, level).tile;
        TapTile(tile);
        realm::EndEvent(server().World(), event);
        Tap(window, "attack_btn");
        DeployMaxForceAndStart();
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        EXPECT_TRUE(MarchManager::instance().MarchMap.empty());
        EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    }

    realm::Lord& Other(uint64_t than) {
        for (const char* name : {"Morwenna", "AldricStone"}) {
            if (server().LordNamed(name).id != than) return server().LordNamed(name);
        }
        throw std::runtime_error("no other lord");
    }

    void OpenMarket(const char* tab) {
        Tap("CityMap", "market");
        Tap(kMarket, tab);
    }

    // The window of a new offer, opened from the market's list of offers.
    void OpenANewOffer() {
        OpenMarket("trade_tab");
        Tap(kMarket, "offer_btn");
    }
    // He taps Post, and the offer goes with these figures.
    void PostAndSee(uint32_t gives, uint32_t wants) {
        Tap(PrefabName::MarketOfferWin, "offer_btn");
        EXPECT_FALSE(IsOpen(PrefabName::MarketOfferWin)) << "posted";
        const auto posts = server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>();
        ASSERT_FALSE(posts.empty());
        EXPECT_EQ(posts.back().nResNum4, gives);
        EXPECT_EQ(posts.back().nRequireResNum6, wants);
    }
    // What he gives in the offer, and what he wants for it, typed as a player types them.
    void WriteAnOffer(const std::string& gives, const std::string& wants) {
        Type(PrefabName::MarketOfferWin, "offering/num_input", gives);
        Type(PrefabName::MarketOfferWin, "lookingfor/num_input", wants);
    }

    void ExpectCaravansShown() {
        EXPECT_TRUE(Get<Toggle>(kMarket, "caravan_tab").checked());
        EXPECT_GT(Count(kMarket, "to_lane"), 0);
    }
};

TEST_P(Refusals, SayWhy) { PlayRow(GetParam()); }

void Refusals::UpgradeAtOnceWithoutDiamonds() {
    LogInAsVeteran();
    SetWallet([](realm::Lord& lord) { lord.wallet.diamonds = 0; });
    Choose("Swordsman");
    Tap(kBarrack, "upgrade_btn");
    Type(kUpgrade, "num_input", "100");
    Tap(kUpgrade, "instant_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_TRUE(IsOpen(PrefabName::RechargeWinApple));
    EXPECT_TRUE(IsOpen(kUpgrade));
}

void Refusals::CommandBoughtForWhatTheWindowShows() {
    LogInAsVeteran();
    Tap("TopBar", "char_icon");
    Tap(PrefabName::CharInfoWin, "add_com_btn");
    Tap(PrefabName::UseItemWin, "use_btn");
    // The next level takes two books, and he has one.
    const uint32_t needed = ZelCmn::GetSkillInfoFromMb(kCommandSkill, 2).ItemNum;
    ASSERT_EQ(needed, 2u);
    realm::Lord& lord = server().Player();
    lord.TakeItem(ItemExcelID::ADD_COM, lord.items.Count(ItemExcelID::ADD_COM));
    lord.GrantItem(ItemExcelID::ADD_COM, 1);
    Settle();
    Tap(PrefabName::CharInfoWin, "add_com_btn");
    const uint32_t shown = std::stoul(Text(PrefabName::UseItemWin, "diamond_num_label"));
    EXPECT_EQ(shown, ZelCmn::GetShopInfo(ItemExcelID::ADD_COM).Price);
    const uint32_t diamonds = lord.wallet.diamonds;
    Tap(PrefabName::UseItemWin, "buy_use_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ADD_COM_OK)));
    EXPECT_EQ(lord.wallet.diamonds, diamonds - shown);
    EXPECT_EQ(lord.items.Count(ItemExcelID::ADD_COM), 0u);
    EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::ADD_COM).nNum2, 0u);
    EXPECT_EQ(lord.skills.Count(kCommandSkill), 2u);
}

void Refusals::CommandBoughtWithoutDiamonds() {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    lord.TakeItem(ItemExcelID::ADD_COM, lord.items.Count(ItemExcelID::ADD_COM));
    Settle();
    Tap("TopBar", "char_icon");
    Tap(PrefabName::CharInfoWin, "add_com_btn");
    // The client's own purse is a little behind the realm's.
    server().Player().wallet.diamonds = 0;
    Tap(PrefabName::UseItemWin, "buy_use_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_TRUE(IsOpen(PrefabName::UseItemWin));
}

// A march on its way out is called back for diamonds that the player lacks: he is offered the store, whether his
// purse showed the lack or the realm found it, and the march goes on.
void Refusals::RecallAMarchShortOfDiamonds(bool client_knows) {
    LogInAsVeteran();
    const realm::Lord& victim = server().LordNamed("Pip");
    TapTile(victim.position);
    Tap(PrefabName::WorldPlayerInfoWin, "besiege_btn");
    DeployMaxForceAndStart();
    CloseWindows();
    if (client_knows) SetWallet([](realm::Lord& lord) { lord.wallet.diamonds = 1; });
    Tap("CityMenu", "army_btn");
    Tap(PrefabName::ArmyInfoWin, "situation_tab");
    TapBeside(PrefabName::ArmyInfoWin, "Pip " + CoordinatesText(victim.position.x, victim.position.y), "detail_btn");
    Tap(PrefabName::MarchDetailWin, "recall_btn");
    if (!client_knows) server().Player().wallet.diamonds = 1;
    Agree();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_TRUE(IsOpen(PrefabName::RechargeWinApple));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_RECALL_ARMY_T>().size(), client_knows ? 0u : 1u);
    EXPECT_EQ(MarchManager::instance().MarchMap.size(), 1u);
}

void Refusals::UpgradeAtOnceWithoutFood() {
    LogInAsVeteran();
    SetWallet([](realm::Lord& lord) {
        lord.wallet.food = 0;
        lord.wallet.diamonds = 100'000;
    });
    const uint32_t from = Held(1, 3);
    const uint32_t to = Held(1, 4);
    Choose("Swordsman");
    Tap(kBarrack, "upgrade_btn");
    EXPECT_FALSE(IsEnabled(kUpgrade, "order_btn"));
    Type(kUpgrade, "num_input", "100");
    EXPECT_EQ(Text(kUpgrade, "num_input"), "100");
    EXPECT_FALSE(IsEnabled(kUpgrade, "order_btn"));
    Tap(kUpgrade, "instant_btn");
    EXPECT_FALSE(IsOpen(kUpgrade));
    EXPECT_EQ(Held(1, 3), from - 100);
    EXPECT_EQ(Held(1, 4), to + 100);
}

void Refusals::SpecialUpgradeWithoutRunes() {
    constexpr auto kSpecial = PrefabName::UpgradeSpecialTroopsWin;
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    for (auto& [place, building] : lord.buildings) building.level = 25;
    lord.troops.Add({1, 8}, 50);
    lord.TakeItem(kRune, lord.items.Count(kRune), realm::Notice::kSilent);
    server().DropLinks();
    PassTime(10s);
    Choose("Champion");
    Tap(kBarrack, "upgrade_btn");
    EXPECT_FALSE(IsEnabled(kSpecial, "order_btn"));
    EXPECT_EQ(Text(kSpecial, "num_input"), "1");
    EXPECT_TRUE(Get<Label>(kSpecial, "rune_obj/num_label").text().starts_with("[FF0000]0[-]/"));
}

void Refusals::GiveUpAFinishedDailyQuest() {
    constexpr auto kQuests = PrefabName::QuestWin;
    LogInAsVeteran();
    Tap("CityMenu", "quest_btn");
    Tap(kQuests, "daily_tab");
    Tap(kQuests, "refresh_daily_btn");
    Agree();
    Tap(kQuests, "item00/accept_btn");
    EXPECT_TRUE(IsShown(kQuests, "giveup_daily_btn"));
    server().Player().Announce(realm::Trained{{1, 1}, 100'000});
    Settle();
    EXPECT_TRUE(IsShown(kQuests, "item00/claim_btn"));
    EXPECT_FALSE(IsShown(kQuests, "giveup_daily_btn"));
    Tap(kQuests, "close_button");
    Tap("CityMenu", "quest_btn");
    Tap(kQuests, "daily_tab");
    EXPECT_FALSE(IsShown(kQuests, "giveup_daily_btn"));
}

void Refusals::AttackAHolyCityAfterItsEvent() {
    LogInAsVeteran();
    AttackAfterTheEnd(TileKind::kHolyCity, 1, PrefabName::HolyCityWin, EventId::HolyGrailWar);
}

void Refusals::AttackAPegasusCityAfterItsEvent() {
    LogInAsVeteran();
    AttackAfterTheEnd(TileKind::kPegasusCity, 1, PrefabName::PegasusCityWin, EventId::PegasusLegend);
}

void Refusals::AttackAWildDragonAfterItsEvent() {
    LogInAsVeteran();
    JoinAlliance();
    AttackAfterTheEnd(TileKind::kTamerDragon, 2, PrefabName::DragonInfoWin, EventId::DragonTamer);
}

void Refusals::AttackADarkKnightCityAfterItsEvent() {
    LogInAsVeteran();
    JoinAlliance();
    AttackAfterTheEnd(TileKind::kDarkKnightCity, 1, PrefabName::DarkKnightCityWin, EventId::DarkKnight);
}

// The realm tells neither apart from the other: what is said is true of both.
void Refusals::AcceptAnOfferNoLongerOpen(bool withdrawn) {
    LogInAsVeteran();
    OpenMarket("trade_tab");
    const MarketResourceDeal_Browse offer = market().resource_deal_list.at(0);
    if (withdrawn) {
        server().Act(*server().World().FindLord(offer.nAccountID2),
                     CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T{.nEventID3 = offer.nEventID1});
    } else {
        server().Act(Other(offer.nAccountID2), CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = offer.nEventID1});
    }
    const size_t pages = server().Requests<CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T>().size();
    Tap(kMarket, "item00/accept_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::OFFER_NO_LONGER_OPEN)));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T>().size(), pages + 1);
    for (const auto& each : market().resource_deal_list) EXPECT_NE(each.nEventID1, offer.nEventID1);
}

void Refusals::WithdrawAnOfferALordTook() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenMarket("trade_tab");
    Tap(kMarket, "check_my_offer");
    Tap(kMarket, "offer_btn");
    WriteAnOffer("20000", "30000");
    Tap(kOffer, "offer_btn");
    const uint64_t mine = market().resource_deal_list.at(0).nEventID1;
    server().Act(server().LordNamed("Morwenna"), CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = mine});
    Tap(kMarket, "item00/cancel_btn");
    Agree();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::MARKET_OWN_OFFER_TAKEN)));
    ExpectCaravansShown();
}

void Refusals::WithdrawARequestAnAllyAnswered() {
    constexpr auto kRequest = PrefabName::MarketAllianceRequestWin;
    LogInAsVeteran();
    JoinAlliance();
    OpenMarket("alliance_tab");
    Tap(kMarket, "check_my_demond");
    Tap(kMarket, "request_btn");
    Type(kRequest, "num_input", "8000");
    Tap(kRequest, "request_btn");
    const uint64_t mine = market().guild_resource_deal_list.at(0).nEventID1;
    server().Act(server().LordNamed("AldricStone"), CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T{.nEventID3 = mine});
    Tap(kMarket, "item00/cancel_btn");
    Agree();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALLIANCE_REQUEST_ANSWERED)));
    ExpectCaravansShown();
}

// His caravans set out from elsewhere after the market was drawn: its Accept says that those left cannot carry the
// trade, and the market comes again with what they can.
void Refusals::AcceptWithCaravansSentElsewhere(const char* tab) {
    LogInAsVeteran();
    JoinAlliance();
    OpenMarket(tab);
    ASSERT_TRUE(IsEnabled(kMarket, "item00/accept_btn"));
    SendTheCaravansElsewhere();
    Tap(kMarket, "item00/accept_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::CARAVANS_CANNOT_CARRY)));
    PassTime(6s);
    EXPECT_FALSE(IsEnabled(kMarket, "item00/accept_btn")) << "the market came again with his free caravans";
}

// His caravans set out from elsewhere while he writes an offer: posting it says that those left cannot carry it, and
// the offer comes down to what they can carry, at the rate he asked, and says so; as it now stands it is posted.
void Refusals::PostWithCaravansSentElsewhere(uint32_t kept) {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenANewOffer();
    ASSERT_GT(market().left_caravan_num, kept);
    SendTheCaravansElsewhere(kept);
    // At a rate of 20 to 30 for none kept.
    const uint32_t offered = OverTheCaravans(kept);
    WriteAnOffer(std::to_string(offered), std::to_string(offered + 10'000));
    Tap(kOffer, "offer_btn");
    EXPECT_TRUE(IsOpen(kOffer)) << "what he typed stays, to be tried again";
    EXPECT_THAT(Text(kOffer, "caravan_label"), testing::StartsWith(fmt::format("{}/", kept)))
        << "his free caravans were asked again";
    const auto [shown, asked, says] =
        kept == 0 ? std::tuple{"0", "0", ostrevan::Text(MB_TEXT::OFFER_NO_CARAVAN_LEFT)}
                  : std::tuple{"83000", "91000",
                               ostrevan::Text(MB_TEXT::OFFER_CUT_TO_FREE_CARAVANS, "83K", "Food", "91K", "Wood")};
    EXPECT_TRUE(Sees(says));
    EXPECT_EQ(Text(kOffer, "offering/num_input"), shown) << "the most that those left carry";
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), asked) << "at the rate that he asked";
    EXPECT_FLOAT_EQ(Get<Slider>(kOffer, "offering/num_slider").value(), kept == 0 ? 0 : 1);
    if (kept == 0) return;
    Picture("Market/OfferFitted");
    PassTime(6s);
    PostAndSee(83'000, 91'000);
}

// He keeps one caravan free and offers more than it carries: the realm refuses the offer for its caravans, and its
// count of those left is kept back.
void Refusals::PostOverOneCaravanWithTheCountHeld() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenANewOffer();
    SendTheCaravansElsewhere(1);
    const uint32_t offered = OverTheCaravans(1);
    WriteAnOffer(std::to_string(offered), std::to_string(offered + 10'000));
    server().IgnoreNext(GAMECMD_MARKET_RESOURCE_BROWSE);
    KeepNotices();
    Tap(kOffer, "offer_btn");
    Settle();
}

// The link falls before the market has counted the caravans left. With the offer still on screen, it is fitted to
// them over the new link, and says so; once it has closed, nothing is said of it when he opens the market again.
void Refusals::PostAsTheLinkFalls(bool offer_open) {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    PostOverOneCaravanWithTheCountHeld();
    CutLink();
    WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
    PassTime(10s);
    if (offer_open) {
        EXPECT_THAT(notices, testing::Contains(
                                 ostrevan::Text(MB_TEXT::OFFER_CUT_TO_FREE_CARAVANS, "83K", "Food", "91K", "Wood")));
        EXPECT_EQ(Text(kOffer, "offering/num_input"), "83000");
        EXPECT_THAT(Text(kOffer, "caravan_label"), testing::StartsWith("1/"));
        return;
    }
    CloseWindows();
    notices.clear();
    OpenMarket("trade_tab");
    PassTime(3s);
    EXPECT_THAT(notices, testing::IsEmpty()) << "opening the market after the link came back";
}

// His other offers are withdrawn elsewhere before the market has counted the caravans left: they are free again, and
// the offer goes as it stands.
void Refusals::PostAnOfferAsTheCaravansComeHome() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    PostOverOneCaravanWithTheCountHeld();
    const std::string offered = Text(kOffer, "offering/num_input");
    const auto mine = server().Ask<OfferPage>(
        server().Player(), CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = RESOURCE_TYPE::ALL,
                                                                .nRequireResType4 = RESOURCE_TYPE::ALL,
                                                                .nPage5 = 0,
                                                                .nPageSize6 = 50,
                                                                .bSelf7 = true});
    ASSERT_FALSE(mine.units.empty());
    for (const auto& offer : mine.units) {
        server().Ask<STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T>(
            server().Player(), CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T{.nEventID3 = offer.nEventID1});
    }
    server().Push(GAMECMD_MARKET_RESOURCE_BROWSE, server().AnswerNewest(GAMECMD_MARKET_RESOURCE_BROWSE));
    Settle();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::OFFER_CARAVANS_HOME_AGAIN)));
    EXPECT_EQ(Text(kOffer, "offering/num_input"), offered);
    PassTime(6s);
    Tap(kOffer, "offer_btn");
    EXPECT_FALSE(IsOpen(kOffer)) << "posted";
    EXPECT_EQ(std::to_string(server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>().back().nResNum4), offered);
}

// His food was spent elsewhere, and the client has not heard of it when he posts: he is told what he is short of, and
// the offer comes down to what he holds once the realm's record comes.
void Refusals::PostAnOfferWithTheStockSpentElsewhere() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenANewOffer();
    WriteAnOffer("40000", "50000");
    server().HoldRecords(true);
    server().Player().wallet.food = 10'000;
    Tap(kOffer, "offer_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::NOT_ENOUGH_RES_TRADE, "Food")));
    EXPECT_TRUE(IsOpen(kOffer)) << "what he typed stays, to be tried again";
    server().HoldRecords(false);
    Settle();
    EXPECT_EQ(Text(kOffer, "offering/num_input"), "10000");
}

// His food is spent or gained elsewhere while he writes an offer. The figures that he typed stand without a word as
// long as he holds them; when he holds less, the offer comes down to it at the rate that he asked, and says so.
void Refusals::TheStockFallsUnderAnOfferBeingWritten() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    struct Step {
        uint32_t food;
        const char* offered;
        const char* wanted;
        bool told;
    };
    LogInAsVeteran();
    OpenANewOffer();
    WriteAnOffer("40000", "50000");
    KeepNotices();
    for (const auto& [food, offered, wanted, told] :
         {Step{60'000, "40000", "50000", false}, {10'000, "10000", "12000", true}, {30'000, "10000", "12000", false}}) {
        SCOPED_TRACE(fmt::format("{} food held", food));
        notices.clear();
        server().Player().wallet.food = food;
        Settle();
        EXPECT_EQ(Text(kOffer, "offering/num_input"), offered);
        EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), wanted);
        if (told) {
            EXPECT_THAT(notices, testing::ElementsAre(
                                     ostrevan::Text(MB_TEXT::OFFER_CUT_TO_STOCK, "10K", "Food", "12K", "Wood")));
            Picture("Market/OfferCutToStock");
        } else {
            EXPECT_THAT(notices, testing::IsEmpty());
        }
        PassTime(6s);
    }
    PostAndSee(10'000, 12'000);
}

// Left with less than the thousand that offers go in, he is told that none of it can be offered, not that the offer
// now gives nothing for nothing.
void Refusals::TheStockFallsUnderALotUnderAnOfferBeingWritten() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenANewOffer();
    WriteAnOffer("40000", "50000");
    KeepNotices();
    server().Player().wallet.food = 500;
    Settle();
    EXPECT_EQ(Text(kOffer, "offering/num_input"), "0");
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "0");
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::OFFER_STOCK_UNDER_A_LOT, "1K", "Food")));
}

// His food grows elsewhere while he is still typing what he wants for it. The fields stay as he typed them, and the
// figure that he goes on typing is shown lifted before it is posted, as if nothing had moved.
void Refusals::TheStockRisesUnderAFigureBeingTyped() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    server().Player().wallet.food = 100'000;
    OpenANewOffer();
    WriteAnOffer("100000", "4");
    KeepNotices();
    server().Player().wallet.food += 5'000;
    Settle();
    EXPECT_EQ(Text(kOffer, "offering/num_input"), "100000");
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), "4");
    EXPECT_THAT(notices, testing::IsEmpty());
    const size_t posted = server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>().size();
    Type(kOffer, "lookingfor/num_input", Text(kOffer, "lookingfor/num_input") + "0000");
    Tap(kOffer, "offer_btn");
    EXPECT_THAT(notices, testing::ElementsAre(
                             ostrevan::Text(MB_TEXT::OFFER_FIGURES_SETTLED, "100K", "Food", "50K", "Wood", "50K")));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>().size(), posted) << "before he saw 50K";
}

// His stock rises by more than the caravans carry while he writes an offer: the most that he may offer stays, and what
// is left in store after the offer follows the stock.
void Refusals::TheStockRisesBeyondWhatTheCaravansCarry() {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    const uint64_t food = server().Player().wallet.food;
    ASSERT_GT(food, uint64_t{2} * market().FreeCapacity());
    OpenANewOffer();
    Type(kOffer, "offering/num_input", "100000");
    EXPECT_EQ(Text(kOffer, "stock_label"), ZelCmn::GetNumStr(food - 100'000));
    KeepNotices();
    server().Player().wallet.food += 10'000;
    Settle();
    EXPECT_EQ(Text(kOffer, "stock_label"), ZelCmn::GetNumStr(food + 10'000 - 100'000));
    EXPECT_EQ(Text(kOffer, "offering/num_input"), "100000");
    EXPECT_THAT(notices, testing::IsEmpty());
}

// His caravans set out from another device while he writes an offer, and a market page counts those left. Once his
// stock moves, the offer comes down to what those left carry, at the rate that he asked, and says why; with none
// left, he is told that none is free, not that the offer now gives nothing for nothing.
void Refusals::FreeCaravansFallUnderAnOfferBeingWritten(uint32_t kept) {
    constexpr auto kOffer = PrefabName::MarketOfferWin;
    LogInAsVeteran();
    OpenANewOffer();
    const uint32_t offered = OverTheCaravans(kept);
    WriteAnOffer(std::to_string(offered), std::to_string(offered + 10'000));
    KeepNotices();
    SendTheCaravansElsewhere(kept);
    server().Push(GAMECMD_MARKET_RESOURCE_BROWSE, server().AnswerNewest(GAMECMD_MARKET_RESOURCE_BROWSE));
    Settle();
    EXPECT_THAT(Text(kOffer, "caravan_label"), testing::StartsWith(fmt::format("{}/", kept)));
    server().Player().wallet.food += 1000;
    Settle();
    const auto [shown, asked, says] =
        kept == 0 ? std::tuple{"0", "0", ostrevan::Text(MB_TEXT::OFFER_NO_CARAVAN_FREE, "Food")}
                  : std::tuple{"83000", "91000",
                               ostrevan::Text(MB_TEXT::OFFER_CUT_TO_FEWER_CARAVANS, "83K", "Food", "91K", "Wood")};
    EXPECT_EQ(Text(kOffer, "offering/num_input"), shown);
    EXPECT_EQ(Text(kOffer, "lookingfor/num_input"), asked);
    EXPECT_THAT(notices, testing::ElementsAre(says));
    if (kept > 0) Picture("Market/OfferCutToFreeCaravans");
}

// Offers posted from another device take all his free caravans but `kept`.
void Refusals::SendTheCaravansElsewhere(uint32_t kept) {
    using Posted = STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T;
    for (uint32_t free = market().left_caravan_num; free > kept; --free) {
        const auto posted = server().Ask<Posted>(
            server().Player(), CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T{.nResType3 = RESOURCE_TYPE::WOOD,
                                                                      .nResNum4 = 20'000,
                                                                      .nRequireResType5 = RESOURCE_TYPE::FOOD,
                                                                      .nRequireResNum6 = 30'000});
        ASSERT_EQ(posted.nRst1, Posted::enum_rst::RST_OK);
    }
}

// Nothing closes before the realm has answered: a refused start leaves the target's window, and a refused reset the
// offer, to try again from.
void Refusals::AMarchTurnedBackLeavesItsTargetOpen() {
    LogInAsVeteran();
    TapTile(TargetOfLevel(TileKind::kHolyCity).tile);
    server().RefuseNext(GAMECMD_START_COMBAT_CUP_WAR, START_MARCH_RST::RST_MARCH_QUEUE_FULL);
    Tap(PrefabName::HolyCityWin, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::MARCH_QUEUE_FULL)));
    EXPECT_TRUE(IsOpen(PrefabName::HolyCityWin));
    EXPECT_TRUE(MarchManager::instance().MarchMap.empty());
    ZelCmn::SendMessage(PrefabName::LackVipWin, "DismissPanel");
    Settle();
    Tap(PrefabName::HolyCityWin, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_FALSE(IsOpen(PrefabName::HolyCityWin));
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
}

void Refusals::AResetRefusedLeavesItsOfferOpen() {
    constexpr auto kStage = PrefabName::VPStageWin;
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    for (uint32_t fight = 0; fight < 20; ++fight) {
        const auto army = DataConvert::StructArrayToByte(realm::BestStacks(lord));
        lord.LogOut();  // so that no log reaches the client
        server().Act(lord, CTS_GAMECMD_START_COMBAT_VICTORPATH_T{.nStage3 = 1, .nLevel4 = 1, .nArmyData6 = army});
    }
    lord.LogIn();
    lord.TakeItem(ItemExcelID::VP_RESET, lord.items.Count(ItemExcelID::VP_RESET));
    PassTime(5s);
    Tap("CityMenu", "campaign_btn");
    Tap(PrefabName::VPLaunchWin, "Stage0");
    Tap(kStage, "reset_btn");
    // The client's own purse is a little behind the realm's.
    lord.wallet.diamonds = 0;
    Tap(PrefabName::UseItemWin, "buy_use_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DIAMOND_NOT_ENOUGH)));
    EXPECT_TRUE(IsOpen(PrefabName::UseItemWin));
}

void Refusals::ARefusedUpgradeLeavesTheBuildingOpen() {
    constexpr auto kCastle = PrefabName::CastleInfoWin;
    LogInAsVeteran();
    Tap("CityMap", "castle");
    server().RefuseNext(GAMECMD_BUILD_BUILDING, STC_GAMECMD_BUILD_BUILDING_T::enum_rst::RST_RES_NOT_ENOUGH);
    Tap(kCastle, "button_1");
    Acknowledge(MB_TEXT::FOOD_NOT_ENOUGH);
    EXPECT_TRUE(IsOpen(kCastle));
    Tap(kCastle, "button_1");
    EXPECT_FALSE(IsOpen(kCastle));
}

INSTANTIATE_TEST_SUITE_P(Ordinary, Refusals, testing::ValuesIn(Refusals::Cases()), RowName{});

}  // namespace
}  // namespace ostrevan::test
