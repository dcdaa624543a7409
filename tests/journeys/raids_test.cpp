/*
 * Plays the raid events from the lord's side: windows are tapped, marches sent, and the outcome is
 * read back from labels, mail, the client's own stores and the server's world. Each test logs in
 * first, then usually finds a target in the world, weakens it if it must fall, opens it by its
 * tile and sends an attack from its window. The server's world is shared state that tests may
 * change directly, while a reply set with AnswerNext or RefuseNext is meant for the next request
 * of that kind, after which the server answers for itself. Client copies catch up only once
 * messages have arrived, which is why pushes and grants are followed by Settle.
 */
#include <gmock/gmock.h>

#include "tests/support/alliance_journey.h"

#include <fmt/format.h>
#include <functional>

#include "engine/ui/sprite.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "foundation/widgets/amount_picker.h"
#include "items/items_manager.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "tables/alliance_event_tables.h"
#include "tables/item_kinds.h"
#include "tables/reward_text.h"

namespace ostrevan::test {
namespace {

// Holds the steps that the raid tests share. Those that touch targets work on the live world, so a
// change made through them is what the next window or fight sees.
class RaidJourney : public AllianceJourney {
protected:
    // Returns the first target of that kind and level in tile order, as a reference into the world
    // itself and not a copy. A target that is slain can leave the world, so keep its tile and look
    // it up again when it may be gone. With no match it throws, which fails the test at once.
    realm::Target& TargetOfLevel(TileKind kind, uint32_t level = 1) {
        for (const realm::Tile tile : TilesOf(server().World(), kind)) {
            if (auto* target = TargetAt(server().World(), tile, kind); target->level == level) return *target;
        }
        throw std::runtime_error("no target of that level");
    }

    // From the target's window, there and back.
    void Attack(std::string_view window) {
        // The target's window must already be open, and any window opened over it closed. The
        // march's start has to close it; the half hour then covers the way out, the fight and the
        // way home, so that losses, spoils and scores are settled when this returns.
        Tap(window, "attack_btn");
        DeployMaxForceAndStart();
        EXPECT_FALSE(IsOpen(window));
        PassTime(30min);
        CloseWindows();
    }

    // For use from the world map, where a raid leaves the player: the scene is switched first, and
    // the event is then opened as it is right after login.
    void OpenFromCity(std::string_view title) {
        Tap("MainHud", "switch_scene_btn");
        OpenEvent(title);
    }

    // Cuts every stack of the guard to 10 troops so that one attack wins. The stacks stay in place
    // and keep their other fields, so a window still shows them, as in 10/500.
    static void Weaken(realm::Target& target) {
        for (ArmyDeploy& stack : target.guard) stack.nNum5 = 10;
    }

    // Reads the lord's score from the server, which lets a test compare it with what the windows
    // display.
    uint32_t Score(EventId event) { return ScoreOf(server().Player(), event); }
};

}  // namespace

// Goes through both city events in one session: the list and its paging, a refused look at a city,
// one raid on each kind, and then the score that the holy city brought.
TEST_F(RaidJourney, HolyAndPegasusCitiesAreListedAndStormed) {
    constexpr auto kGrail = PrefabName::HolyGrailWarWin;
    constexpr auto kPegasus = PrefabName::PegasusLegendWin;
    LogInAsVeteran();
    // One row is sent with a total of 11, so there is a further page to ask for although the first
    // holds a single city.
    server().AnswerNext(GAME_MSG::GAMECMD_WORLD_MONSTER_GET_CITY_LIST,
                        TargetPage{{.nTotalNum2 = 11}, {{"", 1, 1, 1, 0, 0}}});
    OpenEvent("Pegasus Legend");
    EXPECT_EQ(Text(kPegasus, "item00"), "Foals' Meadow 0/0");
    EXPECT_EQ(Text(kPegasus, "refresh_label"), "New pegasus cities appear every 3 hours.");
    Tap(kPegasus, "next_button");
    // Pages are counted from zero in the request, so one tap on next asks for page 1.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_WORLD_MONSTER_GET_CITY_LIST_T>().back().nPage3, 1u);
    Tap(kPegasus, "close_button");
    // The scripted page was good for one request. Opening the event anew gets the server's own
    // list, with five cities on the page.
    OpenEvent("Pegasus Legend");
    EXPECT_EQ(Count(kPegasus, "city_name"), 5u);
    CloseWindows();

    realm::Target& shrine = TargetOfLevel(TileKind::kHolyCity);
    Weaken(shrine);
    // Only the first look at the shrine is refused. It must end in a message with no window left
    // open, and the second tap on the same tile then gets the real answer.
    server().AnswerNext(GAME_MSG::GAMECMD_CUP_WAR_GET_CITY, BareReply{-1});
    TapTile(shrine.tile);
    Acknowledge(MB_TEXT::TARGET_NOT_EXIST);
    EXPECT_FALSE(IsOpen(PrefabName::HolyCityWin));
    TapTile(shrine.tile);
    EXPECT_EQ(Text(PrefabName::HolyCityWin, "Pos5/soldier_num_label"), "10/500");
    EXPECT_EQ(Texts(PrefabName::HolyCityWin, "reward_obj"), (std::vector<std::string>{"5", "10", "5", "5K"}));
    Tap(PrefabName::HolyCityWin, "favorite_btn");
    Tap(PrefabName::CollectPosWin, "close_button");
    Attack(PrefabName::HolyCityWin);

    realm::Target& meadow = TargetOfLevel(TileKind::kPegasusCity);
    Weaken(meadow);
    // Counted on the server before the raid and compared with the client's store after it, so the
    // check also proves that the client was told of the new horn.
    const uint32_t horns = server().Player().items.Count(ItemExcelID::NORMAL_PEGASUS_HORN);
    TapTile(meadow.tile);
    Attack(PrefabName::PegasusCityWin);
    EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::NORMAL_PEGASUS_HORN).nNum2, horns + 1);

    OpenFromCity("Holy Grail War");
    EXPECT_EQ(Text(kGrail, "status/score_label"), "5");
    EXPECT_EQ(Count(kGrail, "city_name"), 4u);
    Picture("HolyGrailWar/HolyGrailWarWin-details");
    Tap(kGrail, "reward_tab");
    Tap(kGrail, "personal_tab");
    EXPECT_EQ(Text(kGrail, "my_rank/score_label"), "5");
}

// Stores that are nearly full take only part of a holy city's spoils: the report lists what they could hold, and that
// is what comes home.
TEST_F(RaidJourney, AHolyCitysSpoilsAreListedAsTheStoresCouldHoldThem) {
    LogInAsVeteran();
    realm::Target& shrine = TargetOfLevel(TileKind::kHolyCity);
    Weaken(shrine);
    realm::Lord& lord = server().Player();
    const std::vector<LootUnit> spoils = ParseRewardsByTypeID(ZelCmn::GetHolyCityInfo(shrine.level).RewardStr);
    for (const LootUnit& unit : spoils) {
        // Leaves room for 2 of each item, 4 diamonds and 1,000 gold. Each room must be no larger
        // than the spoils, or the stores would not end up full as the checks below expect.
        if (unit.nType1 == LOOT_TYPE::ITEM) lord.items.Set(unit.nExtData2, kMostHeld - 2);
    }
    lord.wallet.diamonds = kMostHeld - 4;
    lord.wallet.gold = kMostHeld - 1'000;
    TapTile(shrine.tile);
    Attack(PrefabName::HolyCityWin);
    Tap("CityMenu", "mail_btn");
    Tap(PrefabName::MessageWin, "item00");
    // The experience, then the diamonds, the items and the gold that there was room for.
    EXPECT_EQ(Texts(PrefabName::BattleLogWin, "award_obj"), (std::vector<std::string>{"+60", "+4", "+2", "+1K"}));
    // Diamonds and gold are read from the client's copy and the items from the server's, so the
    // cut has to hold on both sides and not just in the report.
    EXPECT_EQ(CommonData::player_online_info.Diamond, kMostHeld);
    EXPECT_EQ(CommonData::player_online_info.Gold, kMostHeld);
    for (const LootUnit& unit : spoils) {
        if (unit.nType1 == LOOT_TYPE::ITEM) {
            EXPECT_EQ(lord.items.Count(unit.nExtData2), kMostHeld);
        }
    }
}

// The dragon is deliberately not weakened: it has to survive the first attack so that its wounds,
// the report and the medals can be followed into a second one.
TEST_F(RaidJourney, AWildDragonKeepsItsWoundsAndPaysMedals) {
    constexpr auto kEvent = PrefabName::DragonTamerWin;
    constexpr auto kDragon = PrefabName::DragonInfoWin;
    LogInAsVeteran();
    JoinAlliance();
    OpenEvent("Dragon Tamer");
    EXPECT_EQ(Count(kEvent, "city_name"), 5u);
    Picture("DragonTamer/DragonTamerWin-details");
    CloseWindows();

    // Only the tile is kept, and the force is looked up afresh at each call, so the numbers
    // compared are those of the dragon that stands there at that moment.
    const realm::Tile lair = TargetOfLevel(TileKind::kTamerDragon, 2).tile;
    const auto force = [&] { return TargetAt(server().World(), lair, TileKind::kTamerDragon)->Force(); };
    const uint32_t unhurt = force();
    TapTile(lair);
    // The name is taken while the window is open, since the attack closes it and the report and
    // replay are checked against it later.
    const std::string dragon = Text(kDragon, "window_title");
    EXPECT_EQ(Text(kDragon, "force_label"), ZelCmn::GetNumStr(unhurt) + "/" + ZelCmn::GetNumStr(unhurt));
    EXPECT_EQ(Text(kDragon, "my_rank"), "DawnWardens 0");
    Attack(kDragon);
    const uint32_t wounded = force();
    EXPECT_LT(wounded, unhurt);
    // The fight's report can be watched again, and the dragon wears no lord's face in either. It has one name: on the
    // map, in the report, in the replay and as the troops that it is.
    const std::string dragon_face = ZelCmn::GetCharIconName(kDragonPortrait);
    Tap("CityMenu", "mail_btn");
    Tap(PrefabName::MessageWin, "item00");
    EXPECT_EQ(Get<Sprite>(PrefabName::BattleLogWin, "defender/head_icon").sprite(), dragon_face);
    EXPECT_THAT(Text(PrefabName::BattleLogWin, "defender/who_label"), testing::HasSubstr(dragon));
    EXPECT_EQ(Text(PrefabName::BattleLogWin, "defender/item00/Name"), dragon);
    Picture("Battle/BattleLogWin-dragon");
    Tap(PrefabName::BattleLogWin, "watch_btn");
    EXPECT_EQ(Get<Sprite>(PrefabName::BattleScene, "right_info/head").sprite(), dragon_face);
    EXPECT_EQ(Text(PrefabName::BattleScene, "right_info/name"), dragon);
    Picture("Battle/BattleScene-dragon");
    Tap(PrefabName::BattleScene, "skip_btn");
    PassTime(10s);
    CloseWindows();
    // Stops the test at a score of zero, because the comparisons below would otherwise match
    // labels that had never moved from 0.
    ASSERT_GT(Score(EventId::DragonTamer), 0u);
    const std::string medals = std::to_string(Score(EventId::DragonTamer));
    TapTile(lair);
    EXPECT_EQ(Text(kDragon, "my_rank/amount_label"), medals);
    Tap(kDragon, "record_btn");
    EXPECT_EQ(Text(PrefabName::DragonAllianceRecordWin, "item00"), "1 Aldric " + medals);
    CloseWindows();

    OpenFromCity("Dragon Tamer");
    Tap(kEvent, "achieve_tab");
    EXPECT_EQ(Text(kEvent, "achieve_status/score_label"), medals);
    Picture("DragonTamer/DragonTamerWin-achievements");
    Tap(kEvent, "personal_tab");
    EXPECT_EQ(Text(kEvent, "my_rank/score_label"), medals);
    EXPECT_EQ(Texts(kEvent, "personal_reward/item00/rewards"), (std::vector<std::string>{"+1K", "+300", "+5", "+1"}));
    Picture("DragonTamer/DragonTamerWin-ranks");
    CloseWindows();

    // The next hunt begins where the last one left it.
    EXPECT_EQ(force(), wounded);
    TapTile(lair);
    Attack(kDragon);
    EXPECT_LT(force(), wounded);
}

// Follows one egg through its whole round: refusals without an alliance, two donations that fill
// it, the dragon that comes out, its death and the next egg.
TEST_F(RaidJourney, DonationsFillTheEggAndWakeTheDragon) {
    constexpr auto kEvent = PrefabName::DragonSummonWin;
    constexpr auto kDonate = PrefabName::DragonSummonDonateWin;
    constexpr auto kDragon = PrefabName::DragonInfoSummonWin;
    LogInAsVeteran();
    // Outside an alliance the window says so as it opens, and again at a tap on Donate.
    OpenEvent("Dragon Summon");
    Acknowledge(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE);
    Tap(kEvent, "donate_btn");
    Acknowledge(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE);
    Tap(kEvent, "close_button");
    const realm::Alliance& alliance = JoinAlliance();
    OpenEvent("Dragon Summon");
    EXPECT_FALSE(IsShown(kEvent, "locate_btn"));

    Tap(kEvent, "donate_btn");
    Tap(kDonate, "donate_btn");
    Acknowledge(MB_TEXT::RES_DONATE_IS_NULL);
    Tap(kDonate, "gold_check");
    // At 1,000 gold a medal, 25,500 is worth 25 medals and the odd 500 buys nothing. The first tap
    // on Donate therefore only corrects the field to 25,000, and the second one gives it.
    Type(kDonate, "num_input", "25500");
    EXPECT_EQ(Text(kDonate, "medal_label"), "25");
    // Read before both taps, so the check after them would also catch 25,000 being taken twice.
    // The margin of 500 allows for small changes in gold meanwhile.
    const auto gold = CommonData::player_online_info.Gold;
    Tap(kDonate, "donate_btn");
    EXPECT_EQ(Text(kDonate, "num_input"), "25000") << "what goes is shown first";
    PassTime(6s);
    Tap(kDonate, "donate_btn");
    EXPECT_NEAR(CommonData::player_online_info.Gold, gold - 25'000, 500);
    EXPECT_EQ(Text(kEvent, "status/score_label"), "25");
    Picture("DragonSummon/DragonSummonWin-egg");
    Tap(kEvent, "alliance_tab");
    EXPECT_EQ(Text(kEvent, "my_rank/name_label"), "DawnWardens");
    // The expected score comes from the world and not from the lord's 25 medals, so the check does
    // not rest on him being the alliance's only giver.
    EXPECT_EQ(Text(kEvent, "my_rank/score_label"),
              std::to_string(realm::ScoreOf(server().World(), alliance, EventId::DragonSummon)));
    Picture("DragonSummon/DragonSummonWin-alliances");
    Tap(kEvent, "detail_tab");

    Tap(kEvent, "donate_btn");
    // The slider's end is what the egg still lacks: 75,000 here, which with the 25,000 already
    // given makes 100,000.
    Slide(kDonate, "num_slider", 1);
    EXPECT_EQ(Text(kDonate, "num_input"), "75000");
    // One refusal is scripted while the egg is in truth not yet full. The donate window stays open
    // with its amount, so the next tap sends the same 75,000 and really wakes the dragon.
    server().RefuseNext(GAME_MSG::GAMECMD_CALL_BOSS_DONATE, STC_GAMECMD_CALL_BOSS_DONATE_T::enum_rst::DONATION_FULL);
    Tap(kDonate, "donate_btn");
    Acknowledge(MB_TEXT::DRAGON_BEEN_SUMMONED);
    Tap(kDonate, "donate_btn");
    Picture("DragonSummon/DragonSummonWin-dragon");
    Tap(kEvent, "record_btn");
    EXPECT_EQ(Text(PrefabName::DragonDonationRecordWin, "item00/name_label"), kLordName);
    Tap(PrefabName::DragonDonationRecordWin, "close_button");

    // The tile is copied out because the dragon is gone from the world by the end of the fight.
    const realm::Tile lair = TargetOf(server().World(), alliance, TileKind::kSummonedDragon)->tile;
    EXPECT_EQ(Text(kEvent, "coords_label"), fmt::format("[{},{}]", lair.x, lair.y));
    Tap(kEvent, "locate_btn");
    EXPECT_FALSE(IsOpen(PrefabName::EventWin));
    TapTile(lair);
    EXPECT_EQ(Text(kDragon, "my_rank"), "0 Aldric DawnWardens 0");
    // The own row is taken out of any place on the page.
    server().Push(GAME_MSG::GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER,
                  EventRankPage{{.nTotalNum2 = 25},
                                {{1, 999'999, 90, "Wren", ""}, {2, server().Player().id, 80, kLordName, ""}}});
    Settle();
    EXPECT_EQ(Text(kDragon, "my_rank"), "2 Aldric 80");
    EXPECT_EQ(Text(kDragon, "page_num"), "1/3");
    Weaken(*TargetOf(server().World(), alliance, TileKind::kSummonedDragon));
    Attack(kDragon);
    // The two donations, 25,000 and 75,000, account for 100 medals, so anything above that must
    // come from the fight.
    EXPECT_GT(Score(EventId::DragonSummon), 100u);

    // Once slain, the dragon leaves a bigger egg to fill.
    EXPECT_EQ(TargetOf(server().World(), alliance, TileKind::kSummonedDragon), nullptr);
    OpenFromCity("Dragon Summon");
    EXPECT_TRUE(IsShown(kEvent, "egg_obj"));
    EXPECT_FALSE(IsShown(kEvent, "dragon_obj"));
    EXPECT_EQ(Text(kEvent, "res_need_label"), "0/200K");
    Tap(kEvent, "donate_btn");
    EXPECT_TRUE(IsOpen(kDonate));
}

// The slider spans all that the egg still takes, and every amount is cut to whole medals' worth within it.
TEST_F(RaidJourney, ADonationIsChosenOverAllTheEggTakesInWholeMedals) {
    constexpr auto kDonate = PrefabName::DragonSummonDonateWin;
    LogInAsVeteran();
    JoinAlliance();
    OpenEvent("Dragon Summon");
    // Fixes the rate so that the amounts below do not depend on the tables. The status is pushed
    // after the event has opened, so that it replaces the one the window began with.
    CommonMB::DragonMedalResRate = 1000;
    server().Push(GAME_MSG::GAMECMD_CALL_BOSS_GET_GUILD_STATUS,
                  STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T{.nMaxResNum7 = 5000, .nCurResNum8 = 500});
    Settle();
    Tap(PrefabName::DragonSummonWin, "donate_btn");
    // The egg still takes 5,000 - 500 = 4,500. The slider's end is cut to 4,000; at 0.7 it stands
    // at 3,150 and is cut to 3,000, where a span of only 4,000 would have given 2,000. Typing
    // 9,999 is held to 4,500 and so to 4,000, and 2,500 becomes 2,000.
    const struct {
        std::function<void()> choose;
        uint32_t amount;
        const char* medals;
    } cases[] = {
        {[&] { Slide(kDonate, "num_slider", 1); }, 4000, "4"},
        {[&] { Slide(kDonate, "num_slider", 0.7f); }, 3000, "3"},
        {[&] { Type(kDonate, "num_input", "9999"); }, 4000, "4"},
        {[&] { Type(kDonate, "num_input", "2500"); }, 2000, "2"},
    };
    // The cases run in order in the same window, so each also starts from the amount that the one
    // before it left.
    for (const auto& [choose, amount, medals] : cases) {
        choose();
        EXPECT_EQ(Get<AmountPicker>(kDonate, "amount").value(), amount) << medals;
        EXPECT_EQ(Text(kDonate, "medal_label"), medals);
    }
}

// Takes the alliance's castle through its states: absent without an alliance, growing with each
// dark city raided, full and open to a siege, one level higher, and finally the event's end.
TEST_F(RaidJourney, DarkCitiesMakeTheCastleProsperUntilItIsBesieged) {
    constexpr auto kEvent = PrefabName::DarkKnightWin;
    constexpr auto kSiege = PrefabName::AllianceCastleSiegeWin;
    LogInAsVeteran();
    // A lord with no alliance has no castle to be shown.
    OpenEvent("Dark Knight");
    EXPECT_FALSE(IsShown(kEvent, "castle_level_label"));
    EXPECT_FALSE(IsShown(kEvent, "coords_label"));
    // The namespace is spelled out because the fixture's own Text, which reads a label, hides the
    // function that looks up a message.
    EXPECT_EQ(Text(kEvent, "no_alliance_note"), ostrevan::Text(MB_TEXT::JOIN_EVENT_NEED_ALLIANCE));
    Picture("DarkKnight/DarkKnightWin-no-alliance");
    CloseWindows();
    const realm::Alliance& alliance = JoinAlliance();
    // Looks the city up at each call, since the one raided before may no longer stand. The map
    // must be showing, as the tile is tapped right away.
    const auto raid = [&](uint32_t level) {
        realm::Target& city = TargetOfLevel(TileKind::kDarkKnightCity, level);
        Weaken(city);
        TapTile(city.tile);
        Attack(PrefabName::DarkKnightCityWin);
    };
    OpenEvent("Dark Knight");
    EXPECT_FALSE(IsShown(kEvent, "fire_obj"));
    EXPECT_FALSE(IsShown(kEvent, "no_alliance_note"));
    const realm::Tile seat = TargetOf(server().World(), alliance, TileKind::kAllianceCastle)->tile;
    EXPECT_EQ(Text(kEvent, "coords_label"), fmt::format("[{},{}]", seat.x, seat.y));
    Tap(kEvent, "list_btn");
    EXPECT_EQ(Text(PrefabName::DarkCityListWin, "city_panel/item00/prizes"), "40 20");
    Tap(PrefabName::DarkCityListWin, "close_button");
    Tap(kEvent, "locate_btn");
    // Unlike a slain dragon, the castle stays in the world after its siege, and this reference is
    // used again once the attack is over.
    realm::Target& castle = *TargetOf(server().World(), alliance, TileKind::kAllianceCastle);

    raid(1);
    TapTile(castle.tile);
    EXPECT_EQ(Text(PrefabName::AllianceCastleWin, "force_label"), "20/100");
    EXPECT_EQ(Text(PrefabName::AllianceCastleWin, "my_rank"), "1 Aldric 20");
    CloseWindows();
    raid(2);
    EXPECT_EQ(Score(EventId::DarkKnight), 200u);
    // Put to the server directly and left at its defaults, so it names no city. The reply is still
    // about the castle: after the second raid it is full, and no further march on a dark city may
    // start.
    const CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY_T another;
    EXPECT_EQ(server().Ask<MarchStartReply>(server().Player(), another).nRst1, START_MARCH_RST::RST_CASTLE_READY);

    OpenFromCity("Dark Knight");
    EXPECT_TRUE(IsShown(kEvent, "fire_obj"));
    Picture("DarkKnight/DarkKnightWin-besieged");
    Tap(kEvent, "locate_btn");
    Weaken(castle);
    // The same tile opens a different window by the castle's state: the siege window while it is
    // full, the ordinary one before that and again after the siege.
    TapTile(castle.tile);
    Tap(kSiege, "army_btn");
    Tap(PrefabName::BTLevelTroopWin, "close_button");
    Attack(kSiege);
    TapTile(castle.tile);
    EXPECT_EQ(Text(PrefabName::AllianceCastleWin, "level_label"), "Lv.2");
    CloseWindows();

    // The countdown's end asks once more, and the answer shows the event as over.
    server().AnswerNext(GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_STATUS,
                        STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T{.nEndLeftTime3 = 5});
    OpenFromCity("Dark Knight");
    // The window has opened with 5 seconds left by the scripted answer. The event is now ended in
    // the world, and 10 seconds carry the countdown past its end, so the renewed request gets the
    // server's true state.
    realm::EndEvent(server().World(), EventId::DarkKnight);
    PassTime(10s);
    EXPECT_EQ(Text(kEvent, "event_end_desc"), "This event has ended.");
    EXPECT_FALSE(IsShown(kEvent, "info_obj"));
}

// Spends one stock of medals on eggs and then on a horn, so the later numbers depend on the
// earlier ones: 17 held, 10 spent on two eggs, 5 on a horn, 2 left.
TEST_F(RaidJourney, EggsAndHornsBecomeTroopsForMedals) {
    constexpr auto kEgg = PrefabName::UseDragonEggWin;
    constexpr auto kHorn = PrefabName::UsePegasusHornWin;
    LogInAsVeteran();
    Tap("CityMenu", "items_btn");
    Tap(PrefabName::ItemsWin, "props_tab");
    Tap(PrefabName::ItemsWin, "other_tab");
    // Granted on the server; Settle lets the client hear of it before the egg's window reads how
    // many medals there are.
    server().Player().GrantItem(ItemExcelID::MEDAL, 7);
    Settle();
    TapBeside(PrefabName::ItemsWin, "Dragon Egg", "use_btn");
    EXPECT_EQ(Text(kEgg, "medal_label"), "5/17");
    // Nine eggs at 5 medals each would cost 45, more than the 17 held, so the choice is cut to
    // three eggs for 15.
    Type(kEgg, "num_input", "9");
    EXPECT_EQ(Text(kEgg, "medal_label"), "17/15");
    Type(kEgg, "num_input", "2");
    Tap(kEgg, "hatch_btn");
    Acknowledge(MB_TEXT::HATCH_SUCCESS);
    EXPECT_EQ(server().Player().troops.Count({4, 100}), 2u);
    EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::NORMAL_DRAGON_EGG).nNum2, 8u);

    TapBeside(PrefabName::ItemsWin, "Pegasus Horn", "use_btn");
    EXPECT_EQ(Text(kHorn, "medal_label"), "7/5");
    Tap(kHorn, "hatch_btn");
    Acknowledge(MB_TEXT::SUMMON_PEGASUS_SUCCESS);
    TapBeside(PrefabName::ItemsWin, "Pegasus Horn", "use_btn");
    // Horns are still listed, but the 2 medals left do not reach the price of 5, so the window
    // opens with its button disabled.
    EXPECT_FALSE(IsEnabled(kHorn, "hatch_btn"));
}

}  // namespace ostrevan::test
