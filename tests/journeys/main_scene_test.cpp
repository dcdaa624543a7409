#include <array>
#include <functional>

#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "connection/loading_manager.h"
#include "engine/stage.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets.h"
#include "engine/view.h"
#include "engine/window.h"
#include "foundation/formats.h"
#include "foundation/names_under_controls.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/reward_names.h"
#include "foundation/scene_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/store_links.h"
#include "foundation/texts.h"
#include "items/market/market_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "quests/task_manager.h"
#include "realm/core/realm.h"
#include "realm/features/world_map.h"
#include "realm/fights.h"
#include "records/guild_records.h"
#include "records/item_records.h"
#include "records/quest_records.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/rank_events.h"
#include "tables/server_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "tests/support/test_services.h"
#include "world/map/tiled_storge.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;
using testing::ElementsAre;

const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

TEST_F(Journey, TheTopBarFollowsTheRecordAndAFailedReplyLeavesItAlone) {
    LogInAsVeteran();
    EXPECT_EQ(Text("TopBar", "DiamondLabel"), std::to_string(player.Diamond));
    const uint32_t level = player.Level + 2;
    const auto quarter = static_cast<uint32_t>(CommonMB::CharLevelExp_Map.at(level + 1).Exp / 4);
    server().Push(GAMECMD_GET_SIMPLE_CHAR_ATB, STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T{.nFood3 = 1500,
                                                                                 .nWood4 = 2'340'000,
                                                                                 .nOre5 = 999,
                                                                                 .nGold6 = 45'600,
                                                                                 .nDiamond7 = 30,
                                                                                 .nLevel8 = level,
                                                                                 .nExp9 = quarter});
    Settle();
    EXPECT_EQ(Text(PrefabName::LevelUpWin, "pop_title"), fmt::format("Level {}", level));
    EXPECT_THAT(Text(PrefabName::LevelUpWin, "pop_text"), testing::HasSubstr(ostrevan::Text(MB_TEXT::EXP)));
    PassTime(3s);
    EXPECT_FALSE(IsOpen(PrefabName::LevelUpWin));
    EXPECT_NEAR(Get<ProgressBar>("TopBar", "exp_slider").value(), 0.25, 0.01);
    const auto shown = Texts("TopBar");
    EXPECT_THAT(shown, testing::IsSupersetOf(std::vector<std::string>{"1.5K", "2.34M", "999", "45.6K", "30",
                                                                      fmt::format("Lv.{}", level)}));

    server().Push(GAMECMD_GET_SIMPLE_CHAR_ATB, STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T{.nRst1 = -1});
    server().Push(GAMECMD_GET_CHAR_ATB, STC_GAMECMD_GET_CHAR_ATB_T{.nRst1 = -1});
    Settle();
    EXPECT_EQ(Texts("TopBar"), shown);
    EXPECT_EQ(player.CharName, kLordName);

    PlayerInfoManager::instance().SubDiamonds(50);
    EXPECT_EQ(Text("TopBar", "DiamondLabel"), "0");
}

// A notice stands in front of the windows it speaks of, and where it hides nothing of them that the player has to read
// or tap next; no notice hides another.
TEST_F(Journey, NoticesStandInFrontOfTheirWindowsAndClearOfOneAnother) {
    LogInAsVeteran();
    const auto depth = [&](std::string_view window, std::string_view id = "") {
        return Find(window, id).WorldTransform().z;
    };
    const auto hides_nothing_of = [&](Object& notice, std::string_view window) {
        SCOPED_TRACE(fmt::format("{} over {}", notice.name(), window));
        EXPECT_TRUE(IsVisible(notice));
        // All but the window's own name, which the player knows already.
        std::vector<std::string> hidden = TextsHiddenBy(notice);
        if (Object* root = Object::Find(window); root && FindByPath(*root, "window_title"))
            std::erase(hidden, Text(window, "window_title"));
        for (const std::string& text : Texts(window)) EXPECT_THAT(hidden, testing::Not(testing::Contains(text)));
        EXPECT_THAT(BarsHiddenBy(notice), testing::IsEmpty());
        // A list's row itself, which takes taps along its whole length, may lie under it between its texts and
        // buttons; none of those.
        for (const std::string& control : ControlsUnder(notice, notice)) {
            const std::string_view leaf = std::string_view(control).substr(control.rfind(" > ") + 3);
            EXPECT_TRUE(leaf.size() > 4 && leaf.starts_with("item") &&
                        leaf.find_first_not_of("0123456789", 4) == std::string_view::npos)
                << control;
        }
    };
    // A picture's name: the window's own, without its folder.
    const auto leaf = [](std::string_view path) { return path.substr(path.find('/') + 1); };
    const auto level_panel = [&]() -> Object& { return Find(PrefabName::LevelUpWin, "panel"); };
    const auto toast = [&]() -> Object& { return Find(PrefabName::PromptWin, "box"); };

    // The hail of a new level over what the player reads next: it waits for the window if it cannot keep clear.
    struct Hailed {
        const char* window;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Hailed hails[] = {
        {"NewbieQuestWin",
         [] {
             CommonData::player_online_info.NewbieGuideStep = 4;
             ZelCmn::GetObjFromPrefab("NewbieQuestWin");
         },
         [&] { ZelCmn::SendMessage("NewbieQuestWin", "DismissPanel"); }},
        {"NewbieGuideWin",
         [] {
             CommonData::player_online_info.NewbieGuideStep = 9;
             ZelCmn::GetObjFromPrefab("NewbieQuestWin");
         },
         [&] { ZelCmn::SendMessage("NewbieGuideWin", "DismissPanel"); }},
        {PrefabName::QuestWin, [&] { Tap("CityMenu", "quest_btn"); },
         [&] { Tap(PrefabName::QuestWin, "close_button"); }},
    };
    const uint32_t level = player.Level;
    for (const Hailed& hail : hails) {
        SCOPED_TRACE(hail.window);
        hail.open();
        Settle();
        ZelCmn::ShowLevelUpWindow(level + 1);
        Settle();
        Picture(fmt::format("PopWindow/LevelUpWin-over-{}", leaf(hail.window)));
        if (IsVisible(level_panel())) hides_nothing_of(level_panel(), hail.window);
        hail.close();
        PassTime(1s);
        EXPECT_TRUE(IsVisible(level_panel()));
        PassTime(3s);
        EXPECT_FALSE(IsOpen(PrefabName::LevelUpWin));
    }

    // A notice that closes by itself, over the lists of marches, ore items, research and quests.
    struct List {
        const char* opener;
        const char* button;
        const char* window;
    };
    const List lists[] = {{"CityMenu", "army_btn", PrefabName::ArmyInfoWin},
                          {"CityMenu", "status_btn", PrefabName::KingdomStatusWin},
                          {"CityMap", "university", PrefabName::UniversityWin},
                          {"CityMenu", "quest_btn", PrefabName::QuestWin}};
    for (const auto& [opener, button, window] : lists) {
        CloseWindows();
        Tap(opener, button);
        Prompt(MB_TEXT::TRAIN_SOLDIER_OK, "Militia");
        Settle();
        Picture(fmt::format("PopWindow/PromptWin-over-{}", leaf(window)));
        EXPECT_LT(depth(PrefabName::PromptWin), depth(window));
        hides_nothing_of(toast(), window);
        PassTime(3s);
    }

    // The gifts of a purchase and the box that thanks for it: both in front, neither over the other.
    Object& banner = Find("QuestManager", "pop_text");
    QuestManager::instance().ShowRewardWin("Reward: Diamonds*30, Speed-Up (1 hour)*2, Medal*20", false);
    ZelCmn::ShowWarnWindow(ostrevan::Text(MB_TEXT::RECHARGE_SUCCESS_NO_GIFT, 220, 200));
    Settle();
    Picture("PopWindow/PopWarnWin-with-gifts");
    EXPECT_LT(banner.WorldTransform().z, depth(PrefabName::QuestWin));
    EXPECT_LT(banner.WorldTransform().z, depth(PrefabName::PopWarnWin));
    EXPECT_FALSE(banner.WorldRect().Overlaps(Find(PrefabName::PopWarnWin, "frame").WorldRect()));
    hides_nothing_of(banner, PrefabName::PopWarnWin);
}

// A notice that closes by itself, as the player meets it over the row it speaks of, at each size of screen: it hides
// neither that row's texts nor any control.
class NoticesAtSize : public Journey, public testing::WithParamInterface<ScreenSize> {};

TEST_P(NoticesAtSize, AToastStandsClearOfTheRowItSpeaksOf) {
    constexpr auto kArmy = PrefabName::ArmyInfoWin;
    constexpr auto kUniversity = PrefabName::UniversityWin;
    constexpr auto kKingdom = PrefabName::KingdomStatusWin;
    constexpr uint32_t kOrePack = 2021;
    screen_size = GetParam();
    LogInAsVeteran();
    realm::Lord& lord = server().Player();

    struct Scene {
        const char* name;
        // Plays up to the notice, and gives the text that it must show.
        std::function<std::string()> play;
        const char* window;
        // The list under it, none of whose texts it may hide.
        const char* list;
        // The text that the player reads next in the row it speaks of, and how that begins.
        const char* next;
        std::string reads = "";
        // The notice and the label of its words.
        const char* notice = PrefabName::PromptWin;
        const char* box = "box";
        const char* words = "pop_text";
        // Where the list's rows take taps along their whole length, all but their texts and buttons may be covered.
        bool rows_take_taps = false;
        // Where the list leaves room below it, the notice stands there clear of every row, with a margin.
        bool room_below = false;
    };
    const Scene scenes[] = {
        {"a gatherer recalled from the list of marches",
         [&] {
             const realm::Tile field = TilesOf(server().World(), TileKind::kResource).at(0);
             realm::Stacks few{BestStacks(lord).front()};
             few[0].nNum5 = 200;
             MarchManager::instance().StartResMarch(field.x, field.y, few);
             Settle();
             PassTime(
                 std::chrono::seconds(server().World().Left(MarchManager::instance().MarchMap.begin()->first) + 3));
             Tap("CityMenu", "army_btn");
             Tap(kArmy, "situation_tab");
             Tap(kArmy, "item00/operate_btn");
             return ostrevan::Text(MB_TEXT::MARCH_BEGIN_RETURN);
         },
         kArmy, "situation_grid", "situation_grid/item00/progress_label", ostrevan::Text(MB_TEXT::MARCH_RETURN, ""),
         PrefabName::PromptWin, "box", "pop_text", false, true},
        {"a research finished at once while another waits",
         [&] {
             Tap("CityMap", "university");
             Tap(kUniversity, "tech_tab");
             for (const char* row : {"item00", "item01"}) {
                 Tap(kUniversity, row);
                 Tap(kUniversity, "research_panel/button_1");
             }
             const uint32_t technology = TechnologyManager::ResearchingTechMap.begin()->second.nExcelID2;
             const uint32_t level = TechnologyManager::instance().GetTopTech(technology).nLevel2 + 1;
             Tap(kUniversity, "item00/speed_up_btn");
             Tap(PrefabName::AccelerateWin, "instant_btn");
             return ostrevan::Text(MB_TEXT::TECH_RESEARCH_OK, level, ZelCmn::GetTechDescFromMb(technology).Name);
         },
         // The one that waited runs now, first in the list, and counts down.
         kUniversity, "tech_grid", "tech_grid/item00/research_time_label", "", PrefabName::PromptWin, "box", "pop_text",
         true},
        {"an ore pack used from the kingdom's ore",
         [&] {
             lord.GrantItem(kOrePack, 3);
             Settle();
             Tap("CityMenu", "status_btn");
             Tap(kKingdom, "res_tab");
             TapText(kKingdom, "Ore");
             const std::string name = ZelCmn::GetItemInfo(kOrePack).Name;
             TapBeside(kKingdom, name, "use_btn");
             return ostrevan::Text(MB_TEXT::USE_ITEM_OK, name);
         },
         kKingdom, "props_grid", "cap_label", ostrevan::Text(MB_TEXT::CAPCITY_TITLE)},
        {"a lord's quest claimed, whose next one takes its row",
         [&] {
             Tap("CityMenu", "quest_btn");
             const std::string first = Text(PrefabName::QuestWin, "quest_grid/item00/desc_label");
             const auto& quests = QuestManager::instance().CharQuestList;
             const auto shown =
                 std::ranges::find(quests, first, [](const CharQuest& each) { return InfoOf(each).Desc; });
             EXPECT_NE(shown, quests.end());
             const CharQuest claimed = *shown;
             Tap(PrefabName::QuestWin, "item00/claim_btn");
             return QuestManager::GetRewardStr(InfoOf(claimed));
         },
         PrefabName::QuestWin, "quest_grid", "quest_grid/item00/desc_label", "Reach lord level 5", "QuestManager",
         "pop_text", "pop_text", true},
        {"a market offer accepted, whose caravans set out",
         [&] {
             Tap("CityMap", "market");
             Tap(PrefabName::MarketWin, "trade_tab");
             const auto& offer = MarketManager::instance().resource_deal_list.at(0);
             const std::string price =
                 ostrevan::Text(MB_TEXT::CARAVANS_SET_OUT, ZelCmn::GetNumStr(offer.nRequireResNum7),
                                ZelCmn::GetResName(offer.nRequireResType6));
             Tap(PrefabName::MarketWin, "item00/accept_btn");
             return price;
         },
         PrefabName::MarketWin, "caravan_grid", "caravan_grid/item00/from_lane/time_label", "", PrefabName::PromptWin,
         "box", "pop_text", false, true},
    };
    // The room between the notice and a row, plate and all, where the list leaves it room below.
    constexpr float kMargin = 2;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        CloseWindows();
        const std::string said = scene.play();
        Picture(
            fmt::format("PopWindow/PromptWin-beside-{}", scene.window + std::string_view(scene.window).find('/') + 1));
        Object& toast = Find(scene.notice, scene.box);
        ASSERT_TRUE(IsVisible(toast));
        EXPECT_EQ(Text(scene.notice, scene.words), said);
        const std::string next = Text(scene.window, scene.next);
        EXPECT_FALSE(next.empty());
        EXPECT_TRUE(next.starts_with(scene.reads)) << next;
        const std::vector<std::string> hidden = TextsHiddenBy(toast);
        for (const std::string& text : Texts(scene.window, scene.list)) {
            EXPECT_THAT(hidden, testing::Not(testing::Contains(text)));
        }
        EXPECT_THAT(BarsHiddenBy(toast), testing::IsEmpty());
        const Rect kept{toast.WorldRect().min - Vec2{kMargin, kMargin}, toast.WorldRect().max + Vec2{kMargin, kMargin}};
        for (const Object* row : Find(scene.window, scene.list).children()) {
            if (scene.room_below && IsVisible(*row)) {
                EXPECT_FALSE(kept.Overlaps(row->WorldRect())) << PathOf(*row);
            }
        }
        // A row itself, not a button in it.
        const std::string row = PathOf(Find(scene.window, scene.list)) + " > item";
        for (const std::string& control : ControlsUnder(toast, toast)) {
            const bool a_row = control.starts_with(row) && control.find(" > ", row.size()) == std::string::npos;
            EXPECT_TRUE(scene.rows_take_taps && a_row) << control;
        }
        PassTime(6s);
    }
}

// On the world map the names of the cities and camps around are what the player reads: a notice stands clear of them,
// and of the lord's own city, where the march it speaks of sets out, even where every tile around it is held by a lord
// and the notice must lie over some of their cities.
TEST_P(NoticesAtSize, AMarchNoticeOnTheWorldMapHidesNoNameThere) {
    screen_size = GetParam();
    LogInAsVeteran();
    const realm::Tile home = server().Player().position;
    const struct {
        const char* name;
        // Who holds the tiles around home before the map is shown.
        std::function<void()> settle;
        const char* picture;
    } scenes[] = {
        {"a map with bare ground around", [] {}, "PopWindow/PromptWin-over-world"},
        {"a map whose every tile around home a lord holds",
         [&] {
             int lords = 0;
             for (int dy = -9; dy <= 9; ++dy) {
                 for (int dx = -12; dx <= 12; ++dx) {
                     const realm::Tile tile{home.x + dx, home.y + dy};
                     if ((dx == 0 && dy == 0) || tile.x >= 400 || tile.y >= 400) continue;
                     realm::RemoveSite(server().World(), tile);
                     server().AddLord(fmt::format("Crowd{}", lords++)).position = tile;
                 }
             }
             TiledStorgeCacheData::instance().GPSRefreshAllUnit();
             ShowTile(home);
         },
         "PopWindow/PromptWin-over-a-crowded-world"},
    };
    for (int taps = 0; taps < 3 && SceneManager::now_scene != SCENE_TYPE::WORLD_MAP; ++taps) {
        Tap("MainHud", "switch_scene_btn");
    }
    ASSERT_EQ(SceneManager::now_scene, SCENE_TYPE::WORLD_MAP);
    // Each march to a field that no march of his holds yet.
    std::vector<realm::Tile> fields_taken;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        scene.settle();
        PassTime(2s);
        const std::vector<realm::Tile> fields = TilesOf(server().World(), TileKind::kResource);
        const realm::Tile field = *std::ranges::find_if(fields, [&](const realm::Tile& tile) {
            return std::ranges::find(fields_taken, tile) == fields_taken.end();
        });
        fields_taken.push_back(field);
        realm::Stacks few{BestStacks(server().Player()).front()};
        few[0].nNum5 = 200;
        MarchManager::instance().StartResMarch(field.x, field.y, few);
        Settle();
        Picture(scene.picture);
        Object& toast = Find(PrefabName::PromptWin, "box");
        ASSERT_TRUE(IsVisible(toast));
        EXPECT_EQ(Text(PrefabName::PromptWin, "pop_text"), ostrevan::Text(MB_TEXT::MARCH_OK, field.x, field.y));
        const Rect screen = Rect::Around({}, CurrentView().size);
        for (const auto& name : NamesUnderControls::On(Find("TiledPanel", "camera"))) {
            if (name.plate->alpha == 0 || !screen.Overlaps(name.area)) continue;
            EXPECT_FALSE(toast.WorldRect().Overlaps(name.area)) << PathOf(*name.plate);
        }
        const Vec2 place = TiledStorge::PlaceOf(static_cast<int32_t>(home.x), static_cast<int32_t>(home.y));
        const Object* city =
            Get<TiledStorge>("TiledPanel", "draggableStorge").SlotAt(place).object().FindInside("city_img");
        ASSERT_TRUE(city && IsVisible(*city));
        EXPECT_FALSE(toast.WorldRect().Overlaps(city->WorldTransform().ToWorld(city->Get<Sprite>()->ArtRect())));
        PassTime(6s);
    }
}

// A notice over a window that is not a list: it hides no text on the screen (a window's title, which names the task or
// the place, included), no icon that the player reads, such as a reward's, and no control, not even one that a window's
// shade holds back for now, such as the main screen's or the chat's field beside a lord's card, which he taps once the
// window is closed. Nor does it lie across a window's frame, half in it and half beside it: it stands in the window it
// speaks of, or beside every window. A notice too long for any bare place is at least read whole.
TEST_P(NoticesAtSize, ANoticeHidesNothingThatThePlayerReadsOrTapsNext) {
    constexpr auto kTask = "NewbieQuestWin";
    screen_size = GetParam();
    LogInAsVeteran();
    const uint32_t level = player.Level;

    struct Scene {
        const char* name;
        // Plays up to the notice, and gives the text that it must show.
        std::function<std::string()> play;
        const char* picture;
        const char* notice;
        const char* box;
        const char* words;
        // Icons that the player reads there, which the notice may not lie over: a window and a path in it that holds
        // them.
        std::vector<std::pair<const char*, const char*>> read = {};
        // What the player does next, such as closing the window, after which the notice still hides nothing; it must
        // be shown by then.
        std::function<void()> then = {};
        // A list (its window and id) whose rows take taps along their whole length: the bare stretch of one may be
        // covered where nothing else is bare, not its texts or buttons.
        std::pair<const char*, const char*> list = {};
        // Words too many for any bare place on the screen: the notice covers what it must of the window under it,
        // but is read whole, inside the window's frame.
        bool no_room = false;
    };
    const Scene scenes[] = {
        {"a building finished under the guide's task that it ends",
         [&] {
             CommonData::player_online_info.NewbieGuideStep = 4;
             ZelCmn::GetObjFromPrefab(kTask);
             Settle();
             const std::string farm = ZelCmn::GetBuildingDescFromMb(BuildingSort::FARM).Name;
             Prompt(MB_TEXT::BUILD_BUILDING_OK, farm);
             Settle();
             return ostrevan::Text(MB_TEXT::BUILD_BUILDING_OK, farm);
         },
         "PopWindow/PromptWin-over-NewbieQuestWin",
         PrefabName::PromptWin,
         "box",
         "pop_text",
         {{kTask, "reward_obj"}}},
        {"a new level as the guide offers its next task",
         [&] {
             CommonData::player_online_info.NewbieGuideStep = 2;
             ZelCmn::GetObjFromPrefab(kTask);
             Settle();
             ZelCmn::ShowLevelUpWindow(level + 1);
             Settle();
             return fmt::format("Level {}", level + 1);
         },
         "PopWindow/LevelUpWin-over-the-next-task",
         PrefabName::LevelUpWin,
         "panel",
         "pop_title",
         {{kTask, "reward_obj"}},
         [&] {
             ZelCmn::SendMessage(kTask, "DismissPanel");
             PassTime(1s);
         }},
        {"a new level as the guide's arrow shows the plot of the mint",
         [&] {
             for (const char* guide : {"LocateArrow", "LocatePosition"}) {
                 ZelCmn::SendMessage("CityMap", guide, BuildingSort::MINT);
             }
             PassTime(2s);
             ZelCmn::ShowLevelUpWindow(level + 1);
             Settle();
             return fmt::format("Level {}", level + 1);
         },
         "PopWindow/LevelUpWin-beside-the-guides-arrow",
         PrefabName::LevelUpWin,
         "panel",
         "pop_title",
         {{"CityMap", "city_prompt_arrow"}, {"CityMap", "Mint0"}}},
        {"the second stage of the Victor Path, still locked for a newcomer",
         [&] {
             VPManager::instance().max_stage = 1;
             Tap("CityMenu", "campaign_btn");
             Tap(PrefabName::VPLaunchWin, "Stage1");
             return ostrevan::Text(MB_TEXT::VP_STAGE_OPENS_AFTER, ZelCmn::GetVPInfoByID(2, 1).Name,
                                   ZelCmn::GetVPInfoByID(1, 1).Name);
         },
         "PopWindow/PromptWin-over-VPLaunchWin", PrefabName::PromptWin, "box", "pop_text"},
        {"a research finished as the guide's arrow shows the University's close control",
         [&] {
             // A newcomer's stores, whose counts run closer to the title than a veteran's.
             CommonData::player_online_info.Food = 14'400;
             CommonData::player_online_info.Wood = 12'900;
             CommonData::player_online_info.Ore = 12'400;
             Tap("CityMap", "university");
             Tap(PrefabName::UniversityWin, "tech_tab");
             ZelCmn::SendMessage("CityMap", "LocateArrow", BuildingSort::CLOSE_KING_INFO_WIN);
             Settle();
             Prompt(MB_TEXT::TECH_RESEARCH_OK, 1, "Crop Rotation");
             Settle();
             return ostrevan::Text(MB_TEXT::TECH_RESEARCH_OK, 1, "Crop Rotation");
         },
         "PopWindow/PromptWin-beside-the-guides-arrow-on-a-window",
         PrefabName::PromptWin,
         "box",
         "pop_text",
         {{"CityMap", "ui_prompt_up_arrow"}},
         {},
         {PrefabName::UniversityWin, "tech_grid"}},
        {"a friend asked for from a lord's card over the chat",
         [&] {
             Tap("ChatManager", "chat_btn");
             TapText("ChatWin", "Wren");
             Tap(PrefabName::ChatCharInfoWin, "add_friend_btn");
             Tap(PrefabName::SNSWin, "friend_btn");
             return ostrevan::Text(MB_TEXT::APPLY_OK);
         },
         "PopWindow/PromptWin-over-the-card-from-the-chat",
         PrefabName::PromptWin,
         "box",
         "pop_text",
         {},
         {},
         {"ChatWin", "chat_panel"}},
        {"the lead of his alliance handed to him as he reads the chat",
         [&] {
             realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
             wardens.Admit(server().Player());
             server().Push(GAMECMD_IN_GUILD, STC_GAMECMD_IN_GUILD_T{wardens.id});
             server().Player().PushRecord();
             Settle();
             Tap("ChatManager", "chat_btn");
             server().Act(*wardens.Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
             Settle();
             return ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, "DawnWardens");
         },
         "PopWindow/PromptWin-over-the-chat",
         PrefabName::PromptWin,
         "box",
         "pop_text",
         {},
         {},
         {"ChatWin", "chat_panel"}},
        {"a long notice over the Barracks, taller than the room beside it",
         [&] {
             Tap("CityMap", "barrack");
             std::string words;
             for (int line = 0; line < 7; ++line)
                 words += "Your scouts report that the caravan road to the northern hills is clear again. ";
             ZelCmn::ShowPromptWindow(true, words);
             Settle();
             return words;
         },
         "PopWindow/PromptWin-long-over-BarrackWin",
         PrefabName::PromptWin,
         "box",
         "pop_text",
         {},
         {},
         {},
         true},
        {"the gifts of a first purchase listed as the store thanks him for it",
         [&] {
             Tap("CityMenu", "offer_btn");
             Tap(PrefabName::FirstBuyWin, "buy_btn");
             Tap(PrefabName::RechargeWinApple, "package5/buy_btn");
             Tap("RechargeWin/StoreSheet", "buy_btn");
             const std::string gifts = Text("QuestManager", "pop_text");
             EXPECT_TRUE(gifts.starts_with(ostrevan::Text(MB_TEXT::REWARD_TITLE))) << gifts;
             return gifts;
         },
         "PopWindow/PopWarnWin-with-the-gifts-of-a-purchase", "QuestManager", "pop_text", "pop_text"},
    };
    // The main screen's controls and captions that lie under the notice, but those that a window's frame drawn over
    // them hides, such as all of them under a window that covers the whole screen.
    const auto main_screen_under = [&](const Object& notice) {
        std::vector<Rect> frames;
        for (Object* root : Stage::Current().roots()) {
            if (!root->Get<WindowBase>() || !IsVisible(*root)) continue;
            for (const DrawCommand& drawn : PictureOf(*root)) {
                if (drawn.kind == DrawCommand::Kind::kSprite && drawn.sprite &&
                    drawn.sprite->name.starts_with("frame_"))
                    frames.push_back(drawn.area.Intersection(drawn.clip));
            }
        }
        const auto framed = [&](const Object& object) {
            const Rect area = CurrentView().ToPixel(object.WorldRect());
            return std::ranges::any_of(frames, [&](const Rect& frame) {
                return frame.Contains(area.min + Vec2{1, 1}) && frame.Contains(area.max - Vec2{1, 1});
            });
        };
        std::vector<std::string> under;
        for (const char* hud : {"CityMenu", "MainHud", "ChatManager", "QuestManager", "TopBar"}) {
            Object* root = Object::Find(hud);
            for (Object* object : root ? VisibleIn(*root) : std::vector<Object*>{}) {
                const Widget* widget = object->Get<Widget>();
                const Label* label = object->Get<Label>();
                if (!(widget && widget->Responds()) && !(label && !label->plain().empty())) continue;
                if (object->WorldRect().Overlaps(notice.WorldRect()) && !framed(*object))
                    under.push_back(PathOf(*object));
            }
        }
        return under;
    };
    const auto hides_nothing = [&](const Scene& scene) {
        Object& notice = Find(scene.notice, scene.box);
        if (!IsVisible(notice)) return;
        // Read whole: no line of it beyond the screen's edge.
        const Rect screen = Rect::Around({}, CurrentView().size);
        EXPECT_TRUE(screen.Contains(notice.WorldRect().min) && screen.Contains(notice.WorldRect().max))
            << notice.WorldRect().min.y << " below " << screen.min.y;
        EXPECT_THAT(main_screen_under(notice), testing::IsEmpty());
        EXPECT_THAT(FramesCrossedBy(notice), testing::IsEmpty());
        if (scene.no_room) return;
        EXPECT_THAT(TextsHiddenBy(notice), testing::IsEmpty());
        EXPECT_THAT(BarsHiddenBy(notice), testing::IsEmpty());
        const auto [list_window, list] = scene.list;
        const std::string row = list ? PathOf(Find(list_window, list)) + " > item" : "";
        for (const std::string& control : ControlsUnder(notice, notice, true)) {
            EXPECT_TRUE(!row.empty() && control.starts_with(row) &&
                        control.find(" > ", row.size()) == std::string::npos)
                << control;
        }
        for (const auto& [window, id] : scene.read) {
            if (!IsOpen(window)) continue;
            for (Object* icon : VisibleIn(Find(window, id))) {
                const Sprite* sprite = icon->Get<Sprite>();
                if (!sprite || sprite->sprite().empty()) continue;
                const Rect art = icon->WorldTransform().ToWorld(sprite->ArtRect());
                EXPECT_FALSE(notice.WorldRect().Overlaps(art)) << PathOf(*icon);
            }
        }
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        // The guide's task takes no depth, so it is closed by name.
        ZelCmn::SendMessage(kTask, "DismissPanel");
        CloseWindows();
        const std::string said = scene.play();
        Picture(scene.picture);
        hides_nothing(scene);
        if (scene.then) {
            scene.then();
            Picture(fmt::format("{}-then", scene.picture));
            ASSERT_TRUE(IsVisible(Find(scene.notice, scene.box)));
            hides_nothing(scene);
        }
        ASSERT_TRUE(IsVisible(Find(scene.notice, scene.box)));
        EXPECT_EQ(Text(scene.notice, scene.words), said);
        PassTime(6s);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticesAtSize,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{960, 640},
                                         ScreenSize{2340, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_F(Journey, TheTopBarColoursAResourceByHowFullItsStoreIs) {
    LogInAsVeteran();
    CommonData::player_online_info.Food = 0;
    CommonData::player_online_info.Wood = BuildingManager::instance().CalResCapacity(BuildingSort::SAWMILL) - 1;
    CommonData::player_online_info.Ore = UINT32_MAX;
    PlayerInfoManager::instance().CheckResStatus();
    const auto shade = [this](const char* id) { return Get<Label>("TopBar", id).EditLook().color.on_dark; };
    EXPECT_EQ(shade("FoodLabel"), Theme::Get().ShadesOf(Ink::kText).on_dark);
    EXPECT_EQ(shade("WoodLabel"), Theme::Get().ShadesOf(Ink::kAccent).on_dark);
    EXPECT_EQ(shade("OreLabel"), Theme::Get().ShadesOf(Ink::kBad).on_dark);
}

TEST_F(Journey, TheViewButtonGoesRoundTheThreeViewsWithTheirMusic) {
    settings.edition = APP_VERSION_TYPE::DRASKOL_VERSION;
    LogInAsVeteran();
    for (const std::string_view button : {"farm_btn", "world_btn", "maincity_btn"}) {
        Tap("MainHud", "switch_scene_btn");
        const bool on_map = button == "world_btn";
        EXPECT_EQ(Get<Sprite>("MainHud", "switch_scene_btn").sprite(), button);
        EXPECT_EQ(SceneManager::world_map_obj->position.x == 0, on_map);
        EXPECT_EQ(IsShown("MainHud", "search_btn"), on_map);
        EXPECT_EQ(SoundManager::palying_music, on_map ? BG_MUSIC::WORLD_MUSIC : BG_MUSIC::MAINSCENE_MUSIC);
        if (on_map) Picture("Scenes/world-hud");
    }
}

TEST_F(Journey, JumpsThatComeBeforeTheMapLoadItOnce) {
    server().IgnoreNext(GAMECMD_GET_CHAR_ATB);
    server().SetVeteran(true);
    CreateLord();
    WaitFor("MainHud");
    ASSERT_FALSE(SceneManager::world_map_obj);
    SceneManager::instance().OpenGlobalMapLocation(12, 34);
    SceneManager::instance().OpenGlobalMapLocation(56, 78);
    PlayerInfoManager::instance().GetPlayerInfo();
    AwaitMainScene();
    EXPECT_EQ(std::ranges::count(Stage::Current().roots(), "Tiled", &Object::name), 1);
    EXPECT_EQ(SceneManager::world_map_obj->position.x, 0);
    EXPECT_FALSE(IsOpen("LoadingBg"));
}

// The gate opens as its last reply comes in, before that reply is handled; what follows the login waits for the
// handler.
TEST_F(Journey, WhatFollowsTheLoginKnowsTheReplyThatOpenedTheGate) {
    server().IgnoreNext(GAMECMD_GET_CHAR_ATB);
    server().SetVeteran(true);
    CreateLord();
    WaitFor("MainHud");
    // The realm sends the count of finished quests after the record; here it comes before, and the record last.
    const auto awaited = [](std::vector<GAME_MSG> numbers) {
        return [numbers] { return LoadingManager::instance().Awaited() == numbers; };
    };
    WaitUntil(awaited({GAMECMD_GET_CHAR_ATB, GAMECMD_GET_FINISHED_QUEST_NUM}));
    server().Push(GAMECMD_GET_FINISHED_QUEST_NUM, BareReply{});
    WaitUntil(awaited({GAMECMD_GET_CHAR_ATB}));
    PlayerInfoManager::instance().GetPlayerInfo();
    AwaitMainScene();
    // Only the lord's record says where his city is, and the world map is made ready there.
    const realm::Tile city = server().Player().position;
    EXPECT_EQ(std::pair(GlobeMapLocation::PosX, GlobeMapLocation::PosY),
              std::pair(static_cast<int32_t>(city.x), static_cast<int32_t>(city.y)));
    EXPECT_NE(city.x, 0u);
}

TEST_F(Journey, TheLoginsFollowUpsAreAskedInTurnAndNotAgainAfterAReconnect) {
    LogInAsVeteran();
    const auto number = [](GAME_MSG command) { return static_cast<int32_t>(command); };
    const std::vector<int32_t> follow_ups = {number(GAMECMD_GET_CHAT_GUILD),
                                             number(GAMECMD_GET_CHAT_WORLD),
                                             number(GAMECMD_GET_NEXT_GUIDE_QUEST),
                                             number(GAMECMD_GET_TIMED_STORE),
                                             number(GAMECMD_UPLOAD_SHADOW),
                                             number(GAMECMD_GET_ONLINE_QUEST),
                                             number(CommandsOf(EventId::RiseofEmpire).status)};
    const std::vector<GAME_MSG> order = server().RequestOrder();
    std::vector<int32_t> asked;
    for (auto each = std::ranges::find(order, GAMECMD_GET_CHAR_ATB); each != order.end(); ++each) {
        if (std::ranges::count(follow_ups, number(*each)) > 0) asked.push_back(number(*each));
    }
    EXPECT_EQ(asked, follow_ups);

    server().DropLinks();
    Settle();
    ASSERT_EQ(server().Requests<CTS_GAMECMD_GET_CHAR_ATB_T>().size(), 2u) << "the link was made again";
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_TIMED_STORE_T>().size(), 1u);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_ONLINE_QUEST_T>().size(), 1u);
}

// A lord who has ended the guide on this device, whom nothing holds back from the login's pop-ups.
void PastTheGuide() {
    SetAccountMark(TaskManager::NEWBIE_GUIDE);
    SetAccountMark(TaskManager::NEWBIE_QUEST);
}

// The login's pop-ups that come before the invitation.
constexpr std::array kBeforeTheInvitation = {PrefabName::EventWin, PrefabName::LoginRewardWin};

TEST_F(Journey, OnlyALordWorthKeepingIsAskedForAMailAddressAndOnlyOnce) {
    LogInAsNewLord();
    PastTheGuide();
    const auto log_in_over = [this] {
        ZelCmn::SendMessage("SceneManager", "LoginOver");
        for (const char* before : kBeforeTheInvitation) {
            Settle();
            if (IsOpen(before)) Tap(before, "close_button");
        }
        Settle();
        const bool asked = IsOpen(PrefabName::RegisterAccountWin);
        CloseWindows();
        return asked;
    };
    CommonData::player_online_info.Level = 9;
    EXPECT_FALSE(log_in_over());
    CommonData::player_online_info.Level = 10;
    EXPECT_TRUE(log_in_over());
    EXPECT_FALSE(log_in_over());
}

// Asked once, the player is not asked again at the next start; the Settings still offer it.
TEST_F(Journey, TheMailAddressIsNotAskedForAgainAtTheNextStart) {
    EarlierVisit([&] {
        LogInAsNewLord();
        PastTheGuide();
        CommonData::player_online_info.Level = 10;
        ZelCmn::SendMessage("SceneManager", "LoginOver");
        for (const char* before : kBeforeTheInvitation) {
            Settle();
            if (IsOpen(before)) Tap(before, "close_button");
        }
        Settle();
        ASSERT_TRUE(IsOpen(PrefabName::RegisterAccountWin));
    });
    LogInAgain();
    CommonData::player_online_info.Level = 10;
    ZelCmn::SendMessage("SceneManager", "LoginOver");
    Settle();
    EXPECT_FALSE(IsOpen(PrefabName::RegisterAccountWin));
}

constexpr std::string_view kEventCheckDay = "EventCheckTime";

TEST_F(Journey, ALordInTheGuideIsOfferedNoEventsAndNoLoginReward) {
    LogInAsNewLord();
    EXPECT_EQ(services().store.GetInt(kEventCheckDay), 0);
    EXPECT_FALSE(IsOpen(PrefabName::EventWin));
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_GET_ONLINE_QUEST_T>().empty());
}

TEST_F(Journey, ThePurchaseEventsGreetOnlyTheFirstLoginOfADay) {
    const auto greeted = [this] {
        AwaitMainScene();
        return IsOpen(PrefabName::EventWin);
    };
    const auto log_in_again = [&] {
        Launch();
        Tap("LoginManager", "inner_startbtn");
        return greeted();
    };
    EarlierVisit([&] {
        server().SetVeteran(true);
        LogInAsNewLord();
        EXPECT_TRUE(greeted());
    });
    EarlierVisit([&] { EXPECT_FALSE(log_in_again()) << "the same day"; });
    calendar += 24 * 3600;
    EXPECT_TRUE(log_in_again()) << "the next day";
}

TEST_F(Journey, OnlyARetiredClientIsSentToTheUpdatePage) {
    LogInAsVeteran();
    const std::string this_client = fmt::format("{}*{}", CommonMB::AppID, CommonData::select_server.ClientVersion);
    server().Push(GAMECMD_GET_KICK_CLIENT_ALL, STC_GAMECMD_GET_KICK_CLIENT_ALL_T{.Buff3 = "9" + this_client + ",1"});
    Settle();
    EXPECT_FALSE(IsOpen("NewVersionWin"));
    server().Push(GAMECMD_GET_KICK_CLIENT_ALL, STC_GAMECMD_GET_KICK_CLIENT_ALL_T{.Buff3 = "7*0.1," + this_client});
    Settle();
    EXPECT_TRUE(IsOpen("NewVersionWin"));

    CommonMB::Config_Map["APPID"] = "our.game";
    OpenAppUrl();
    OpenAppUrlForJump();
    EXPECT_THAT(services().device.opened_urls,
                ElementsAre(settings.google_play_page + "our.game",
                            settings.second_update_page + "/stratbox_first/update/update.php?appid=1"));
}

}  // namespace
}  // namespace ostrevan::test
