/*
 * Plays the world map against a test realm: moving about, loading and renewing tiles, the windows
 * that open on them, marches, favourites and moving the city. Two copies of the world matter here.
 * Tests change the realm's directly through server(), while the client's is TiledStorgeCacheData,
 * which fetches blocks of 20 by 20 tiles with browse requests and shows what it last received. A
 * change in the realm is therefore seen on the map once the cache is refreshed, as Put does, or
 * once the block has grown old. Counts of browse requests tell when the client asked.
 */
#include "realm/features/world_map.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <utility>

#include "engine/camera.h"
#include "engine/stage.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/view.h"
#include "foundation/common_data.h"
#include "foundation/names_under_controls.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "platform/screens.h"
#include "records/friend_records.h"
#include "records/guild_records.h"
#include "records/march_records.h"
#include "tables/item_tables.h"
#include "tables/server_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "world/map/move_city_win.h"
#include "world/map/tiled_storge.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"

namespace ostrevan::test {
namespace {

using realm::Tile;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kPanel = "TiledPanel";
constexpr auto kBrowse = GAME_MSG::GAMECMD_BROWSE_WORLD;

TiledStorgeCacheData& Cache() { return TiledStorgeCacheData::instance(); }
// Has to match the map's label to the last space, since the two are compared whole.
std::string Coordinates(Tile tile) { return fmt::format("( {},{} )", tile.x, tile.y); }

class WorldMap : public Journey {
protected:
    void OpenMap() {
        LogInAsVeteran();
        // From the scene after login the map is two taps away; from the map, one tap leads back to
        // the city.
        Tap("MainHud", "switch_scene_btn");
        Tap("MainHud", "switch_scene_btn");
    }

    // The coordinates are typed as text, so that a column outside the map, such as 400, can be
    // tried too.
    void GoTo(std::string_view x, std::string_view y) {
        Tap("MainHud", "search_btn");
        Type(PrefabName::WorldMapLocateWin, "xPosCol", x);
        Type(PrefabName::WorldMapLocateWin, "yPosCol", y);
        Tap(PrefabName::WorldMapLocateWin, "Button1");
    }

    // Lets go while still moving.
    void Flick(Vec2 by) {
        // Four moves with a frame after each cover the whole way in 4/60 of a second: for {-200,
        // 0} that is 50 units a frame, which gives the map its speed when the finger lifts.
        constexpr int kMoves = 4;
        Stage& stage = Stage::Current();
        const auto finger = [&](InputEvent::Kind kind, Vec2 point) {
            // Points are given in design units from the middle of the screen, while the stage
            // takes pixels.
            stage.HandleInput({.kind = kind, .pixel = CurrentView().ToPixel(point)});
        };
        finger(InputEvent::Kind::kDown, {});
        for (int move = 1; move <= kMoves; ++move) {
            finger(InputEvent::Kind::kMove, by * static_cast<float>(move) / kMoves);
            stage.Frame(1.f / 60);
        }
        finger(InputEvent::Kind::kUp, by);
    }

    // Replaces whatever the realm had there.
    void Put(Tile tile, const realm::Site& site) {
        // The tile is cleared first so that PlaceSite finds it free. A failed ASSERT leaves this
        // helper but not the test that called it.
        realm::RemoveSite(server().World(), tile);
        ASSERT_TRUE(realm::PlaceSite(server().World(), tile, site));
        // Without this the client would go on showing the block as it was fetched before the
        // change.
        Cache().GPSRefreshAllUnit();
    }

    Camera& camera() { return Get<Camera>(kPanel, "camera"); }
    // Counts from the start of the test, so callers keep an earlier count and compare or subtract.
    size_t Browses() { return server().RawRequests(kBrowse).size(); }
    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    // The picture on the tile, which must be in view.
    std::string_view PictureOn(Tile tile) {
        const Vec2 place = TiledStorge::PlaceOf(static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y));
        Object* picture = Get<TiledStorge>(kPanel, "draggableStorge").SlotAt(place).object().FindInside("city_img");
        // A slot without a picture and one whose picture is hidden both give "", which the tests
        // read as nothing shown on the tile.
        return picture && picture->ActiveInScene() ? picture->Get<Sprite>()->sprite() : "";
    }
};

TEST_F(WorldMap, OpensAtHomeAndReachesEveryCorner) {
    OpenMap();
    const Tile home = server().Player().position;
    EXPECT_EQ(Text(kPanel, "CurCoordXY"), Coordinates(home));
    EXPECT_EQ(PictureOn(home), "cityCard_0");
    Picture("WorldMap/Home");

    // Columns run from 0 to 399, so 400 is the first one outside; the map says so and stays where
    // it was.
    GoTo("400", "10");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::POS_NOT_IN_MAP)));
    EXPECT_EQ(Text(kPanel, "CurCoordXY"), Coordinates(home));
    PassTime(4s);

    // A flick glides on over a block's edge; nothing is asked for until it has come to rest.
    for (uint32_t x = 50; x < 100; ++x) Put({x, 50}, {.resource = RESOURCE_TYPE::WOOD});
    GoTo("50", "50");
    // Taken after the jump, whose own requests must not count against the glide.
    const size_t before = Browses();
    Flick({-200, 0});
    PassTime(0.3s);
    EXPECT_EQ(Browses(), before);
    PassTime(3s);
    // The division drops the fraction and leaves the column under the middle of the screen. The
    // map started in the block of columns 40 to 59, so anything past 60 lies in the next block,
    // and its forest shows only if that block was loaded after the glide.
    const auto reached = static_cast<uint32_t>(camera().centre().x / TiledStorge::kSpacing);
    EXPECT_GT(reached, 60u);
    EXPECT_EQ(PictureOn({reached, 50}), "Forest");

    const Rect world = TiledStorge::WorldArea();
    for (const Tile corner : {Tile{0, 0}, Tile{399, 0}, Tile{0, 399}, Tile{399, 399}}) {
        // Tile rows count downwards while design units count upwards, hence the opposite signs for
        // y. Dragging inward pulls the map away from its corner and so pushes the camera out
        // towards it.
        const Vec2 inward{corner.x == 0 ? 1.f : -1.f, corner.y == 0 ? -1.f : 1.f};
        ShowTile({corner.x == 0 ? 5u : 394u, corner.y == 0 ? 4u : 395u});
        DragFrom({}, inward * 140);
        // The view equals its own overlap with the world only when no part of it lies outside.
        EXPECT_EQ(camera().VisibleArea().Intersection(world), camera().VisibleArea());
        const Vec2 place = TiledStorge::PlaceOf(static_cast<int32_t>(corner.x), static_cast<int32_t>(corner.y));
        EXPECT_TRUE(camera().VisibleArea().Contains(place));
    }
    for (const auto& request : server().Requests<CTS_GAMECMD_BROWSE_WORLD_T>()) {
        // The end of a range is exclusive: the last block asks for 380 up to 400, and more would
        // reach past the map.
        EXPECT_LE(std::max(request.nPosXEnd5, request.nPosYEnd6), 400u);
    }
}

TEST_F(WorldMap, AFingerHeldStillLetsTheTilesLoad) {
    OpenMap();
    Stage& stage = Stage::Current();
    const auto finger = [&](InputEvent::Kind kind, Vec2 point) {
        stage.HandleInput({.kind = kind, .pixel = CurrentView().ToPixel(point)});
    };
    const auto asked = [&] {
        // Takes in what the client has sent so far; otherwise a request still on its way would be
        // missing from the count.
        while (server().Poll()) {
        }
        return server().Requests<CTS_GAMECMD_BROWSE_WORLD_T>().size();
    };
    constexpr float kStep = 1.f / 60;
    // Steps the stage by single frames, because the wait under test is judged to within a few of
    // them.
    const auto hold = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) stage.Frame(kStep);
    };
    finger(InputEvent::Kind::kDown, {});
    const size_t before = asked();
    // Thirty moves of 20 units drag the map 600 units in half a second, well away from the tiles
    // it opened on.
    for (int move = 1; move <= 30; ++move) {
        finger(InputEvent::Kind::kMove, {-20.f * static_cast<float>(move), 0});
        hold(1);
    }
    EXPECT_EQ(asked(), before) << "nothing is asked while the finger moves";
    hold(17);  // 0.28 s
    EXPECT_EQ(asked(), before) << "nor for the first 0.3 s that it is held still";
    hold(2);  // 0.32 s
    EXPECT_GT(asked(), before) << "and then the tiles in view are asked for";
    // Lifted where it already was, so that letting go adds no movement of its own.
    finger(InputEvent::Kind::kUp, {-600, 0});
}

TEST_F(WorldMap, TheCacheTakesOnlyTheReplyThatItWaitsFor) {
    LogInAsVeteran();
    // Hands the cache an encoded reply for the block that begins at x, y, so that the test decides
    // which replies come and in what order. The count must agree with the records that follow.
    const auto reply = [](uint32_t x, uint32_t y, std::vector<WorldResSimpleInfo> resources) {
        const auto count = static_cast<uint32_t>(resources.size());
        Cache().ProcessMapCacheCity(
            realm::Encode(STC_GAMECMD_BROWSE_WORLD_T{0, x, y, x + 20, y + 20, 0, count, 0}, resources));
    };
    // Gives 0 for a tile that holds no resource, which is why the records below have levels from 1
    // up.
    const auto level_at = [](int32_t x, int32_t y) {
        const auto* entry = std::get_if<TiledResEntry>(&Cache().EntryAt(x, y));
        return entry ? entry->nLevel : 0;
    };
    constexpr auto kFood = RESOURCE_TYPE::FOOD;

    // A reply from before a refresh is dropped in favour of the fresh one; so are records that do not belong.
    Cache().LoadUnit(0, 0);
    // With a request on either side of the refresh, the block awaits two replies. The first
    // belongs to the request before it, so its level 1 is dropped and the block goes on loading.
    Cache().GPSRefreshAllUnit();
    Cache().LoadUnit(0, 0);
    reply(0, 0, {{5, 5, kFood, 1}});
    EXPECT_EQ(Cache().LoadUnit(0, 0), UnitStatus::Loading);
    // Column 20 is one past the block's last. Were it stored by 5 * 20 + 20 = 120 in rows of
    // twenty, it would land on {0, 6}, which is why that tile is looked at. The record at {5, 0}
    // is not taken either, though it lies inside the block.
    reply(0, 0, {{5, 5, kFood, 2}, {20, 5, kFood, 3}, {5, 0, kFood, 4}});
    EXPECT_THAT((std::array{level_at(5, 5), level_at(0, 6), level_at(5, 0)}), ElementsAre(2, 0, 0));

    // The seventeenth block takes the place of the farthest, whose late reply must not fill it.
    Cache().GPSRefreshAllUnit();
    // Seventeen columns are asked for and sixteen kept. Column 0 is the farthest from column 16
    // and makes way for it.
    for (int32_t column = 0; column <= 16; ++column) Cache().LoadUnit(column, 1);
    EXPECT_EQ(Cache().UnitCount(), 16u);
    // Answers for column 0, which is gone: column 16 must still be loading afterwards. The reply
    // after it is for column 1, which was kept, and so its level 7 is stored.
    reply(0, 20, {{5, 25, kFood, 1}});
    reply(20, 20, {{25, 25, kFood, 7}});
    EXPECT_EQ(Cache().LoadUnit(16, 1), UnitStatus::Loading);
    EXPECT_EQ(level_at(25, 25), 7u);
}

TEST_F(WorldMap, ABlockThatFailedIsAskedForAgain) {
    LogInAsVeteran();
    Put({70, 70}, {.resource = RESOURCE_TYPE::ORE});
    // Lets the requests that the refresh set off finish first, so that the refusal falls on one
    // made for the tile in view.
    Settle();
    server().RefuseNext(kBrowse, -200);
    ShowTile({70, 70});
    EXPECT_EQ(PictureOn({70, 70}), "");
    PassTime(3s);
    EXPECT_EQ(PictureOn({70, 70}), "OreMine");

    // Nor does a request that was lost with the link keep the block from loading.
    server().IgnoreNext(kBrowse);
    Put({70, 70}, {.resource = RESOURCE_TYPE::GOLD});
    Settle();
    // The ignored request will never be answered. The link has to be made again before the block
    // can be asked for anew, hence the long limit on the wait.
    server().DropLinks();
    WaitUntil([&] { return PictureOn({70, 70}) == "GoldMine"; }, 20s);
}

// Cities founded after the map came: one shows when a move onto it is refused, the other once its block is old, and
// a map at rest asks for nothing before then.
TEST_F(WorldMap, ACityFoundedSinceTheMapCameShowsOnIt) {
    OpenMap();
    const Tile home = server().Player().position;
    // Both tiles lie within two columns and a row of home, so they stay in view without moving the
    // map.
    const Tile refused{home.x + 2, home.y + 1};
    const Tile aged{home.x - 2, home.y - 1};
    for (const Tile tile : {refused, aged}) {
        realm::RemoveSite(server().World(), tile);
        ASSERT_TRUE(server().World().IsFree(tile));
    }
    // Brings in the block with both tiles empty, so that the map has an old state to show once the
    // cities are founded.
    Cache().GPSRefreshAllUnit();
    Settle();
    const auto found = [&](Tile tile, std::string name) {
        // Changes the realm alone; nothing is refreshed, and so the tile still looks empty a
        // second later.
        server().AddLord(std::move(name)).position = tile;
        PassTime(1s);
        EXPECT_EQ(PictureOn(tile), "");
    };
    const auto lifetime = std::chrono::seconds(TiledStorgeCacheData::kBlockLifetime);

    found(refused, "Edda Newcome");
    // The client takes the tile for an empty one and offers to move there; it is the realm that
    // refuses.
    TapTile(refused);
    Tap(PrefabName::MoveCityWin, "use_btn");
    Agree();
    Acknowledge(MB_TEXT::THIS_POS_NOT_MOVE);
    EXPECT_EQ(server().Player().position, home);
    EXPECT_THAT(PictureOn(refused), testing::StartsWith("cityCard"));
    Tap(PrefabName::MoveCityWin, "close_button");

    found(aged, "Oswin Latecomer");
    const size_t browsed = Browses();
    // Half a lifetime is too short for the block to be old. With the whole one that follows, it is
    // past its age whenever in this test it was last fetched.
    PassTime(lifetime / 2);
    EXPECT_EQ(Browses(), browsed);
    EXPECT_EQ(PictureOn(aged), "");
    PassTime(lifetime);
    EXPECT_THAT(PictureOn(aged), testing::StartsWith("cityCard"));
}

// A map left at rest asks for each block in view again once it is old, and no sooner; what it does at rest, it does
// now and then, never in every frame.
TEST_F(WorldMap, AMapAtRestAsksForItsBlocksOnlyAsTheyAge) {
    constexpr int kHalfMinutes = 10;
    // The clock's minute turning and each reply may each have the names walked for a frame or two.
    constexpr uint64_t kMostWalks = kHalfMinutes * 6;
    OpenMap();
    // Lets the requests and name walks of opening the map pass before the counts are taken.
    PassTime(10s);
    const size_t before = Browses();
    const uint64_t walks = NamesUnderControls::Walks();
    for (int half_minute = 0; half_minute < kHalfMinutes; ++half_minute) PassTime(30s);

    // How often each block was asked for, under the tile at which it begins.
    std::map<std::pair<uint32_t, uint32_t>, int> asked;
    const auto browses = server().Requests<CTS_GAMECMD_BROWSE_WORLD_T>();
    // Skips the requests made before the map came to rest.
    for (auto each = browses.begin() + static_cast<ptrdiff_t>(before); each != browses.end(); ++each) {
        ++asked[{each->nPosXBegin3, each->nPosYBegin4}];
    }
    // Each passes on an empty map, so without this line a map that never asked again would pass
    // too.
    EXPECT_FALSE(asked.empty());
    // Five minutes hold two ages and a half.
    const auto ages = kHalfMinutes * 30 / TiledStorgeCacheData::kBlockLifetime;
    // Two and a half ages in 300 seconds make an age 120 seconds, and 300 / 120 gives 2 in whole
    // numbers. A block is thus asked for two or three times, depending on how old it was when the
    // count began.
    EXPECT_THAT(asked,
                testing::Each(testing::Pair(testing::_, testing::AllOf(testing::Ge(ages), testing::Le(ages + 1)))));
    EXPECT_LE(NamesUnderControls::Walks() - walks, kMostWalks);
}

TEST_F(WorldMap, EachTileHasItsWindow) {
    // Mixes letters written from the right with brackets, a symbol made of several code points and
    // a digit at the end, next to which the level could be drawn out of place.
    const realm::Lord& stranger = server().AddLord("נועה[Sky]*️⃣5");
    const Tile stranger_city = stranger.position;
    const uint32_t stranger_level = stranger.level;
    OpenMap();
    const auto city = PrefabName::WorldPlayerInfoWin;
    // Lists the buttons in this fixed order with a space after each, so the expected strings end
    // in a space.
    const auto buttons = [&] {
        std::string shown;
        for (const char* id : {"detect", "besiege", "attack", "assist", "rescue", "backcity"}) {
            if (IsShown(city, fmt::format("{}_btn", id))) shown += fmt::format("{} ", id);
        }
        return shown;
    };
    TapTile(server().LordNamed("Kestrel").position);
    EXPECT_EQ(Text(city, "charname_label"), "Kestrel (Lv36)");
    Tap(city, "close_button");
    // A name written from the right stands whole before the level, however it ends.
    TapTile(stranger_city);
    // Compared in the order in which it is drawn, since the stored text would not show that the
    // level had been moved into the name.
    EXPECT_THAT(AsDrawn(Text(city, "charname_label")), testing::EndsWith(fmt::format(" (Lv{})", stranger_level)));
    Picture("WorldMap/RightToLeftName");
    Tap(city, "close_button");
    TapTile(server().LordNamed("Kestrel").position);
    EXPECT_EQ(Text(city, "guild_label"), "IronRavens");
    EXPECT_EQ(buttons(), "detect besiege attack ");
    Tap(city, "attack_btn");
    EXPECT_FALSE(IsOpen(city));
    EXPECT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
    CloseWindows();

    // Set in the client alone: the card chooses between attack and assist by the client's own
    // alliance name.
    CommonData::player_online_info.AllianceName = "DawnWardens";
    const Tile fellow = server().LordNamed("Rowena").position;
    TapTile(fellow);
    EXPECT_EQ(buttons(), "detect assist ");
    EXPECT_EQ(Text(city, "desc_label"), ostrevan::Text(MB_TEXT::PLAYER_IS_ALLIANCE_MEMBER));
    Tap(city, "close_button");
    // Marks the city as besieged in the client's cache, with no siege in the realm. Rescue then
    // takes the place of assist.
    Cache().RefreshSiegeCity(static_cast<int32_t>(fellow.x), static_cast<int32_t>(fellow.y), true);
    TapTile(fellow);
    EXPECT_EQ(buttons(), "detect rescue ");
    Picture("WorldMap/BesiegedAlly");
    Tap(city, "close_button");

    // Fifty tiles from home, at three seconds each.
    const Tile home = server().Player().position;
    // 30 across and 40 down make 50 in a straight line.
    const Tile farm{home.x + 30, home.y + 40};
    Put(farm, {.level = 2, .resource = RESOURCE_TYPE::FOOD});
    TapTile(farm);
    const auto res = PrefabName::WorldResInfoWin;
    EXPECT_EQ(Text(res, "title_label"), "Farmland Lv.2");
    EXPECT_THAT(Get<Label>(res, "arrival_time_label").text(), HasSubstr("March time: 2m"));
    // Empties the client's purse only; the scouting is turned down for want of gold.
    CommonData::player_online_info.Gold = 0;
    Tap(res, "detect_btn");
    Acknowledge(MB_TEXT::GOLD_NOT_ENOUGH);
    Tap(res, "close_button");
    // An hour's march, and more, is told in red.
    float& per_tile = CommonMB::CmnDefineMBInfo_Map.at(static_cast<uint32_t>(CMN_DEF::MARCH_SPEED)).num;
    // This refers to the entry in the shared table, so the old value is kept and put back below;
    // later tests would otherwise march at this speed. 50 tiles at 72 seconds are 3600, yet the
    // label says 3104, about 0.862 of that.
    const float usual = std::exchange(per_tile, 72.f);
    TapTile(farm);
    EXPECT_EQ(Get<Label>(res, "arrival_time_label").text(), "March time: 51m44s");
    Tap(res, "close_button");
    // 50 * 90 = 4500 seconds come out as 3880 by the same ratio. That is over 3600, so the time is
    // wrapped in the colour tags.
    per_tile = 90;
    TapTile(farm);
    EXPECT_EQ(Get<Label>(res, "arrival_time_label").text(), "March time: [FF0000]1h4m40s[-]");
    Picture("WorldMap/LongMarch");
    per_tile = usual;
    Tap(res, "close_button");

    const Tile mine{farm.x + 1, farm.y};
    Put(mine, {.kind = TileKind::kCrystalMine, .level = 2, .occupier = server().Player().id});
    TapTile(mine);
    const auto crystal = PrefabName::WorldCrystalMineInfoWin;
    EXPECT_EQ(Text(crystal, "production_label"), "Output: 2 per minute");
    EXPECT_EQ(Text(crystal, "desc_label"), ostrevan::Text(MB_TEXT::HAVE_OCCUPY_CRYSTAL_MINE));
    EXPECT_FALSE(IsEnabled(crystal, "attack_btn"));
    Tap(crystal, "close_button");

    // Spreads the kinds over three rows of columns 48 to 52: kind 2 goes to {50, 50}, kind 5 to
    // {48, 51} and kind 10 to {48, 52}.
    for (uint32_t kind = 2; kind <= 10; ++kind) {
        Put({48 + kind % 5, 50 + kind / 5},
            {static_cast<TileKind>(kind), 2, RESOURCE_TYPE::ORE, server().Player().id, false, 12});
    }
    ShowTile({50, 51});
    EXPECT_EQ(PictureOn({48, 52}), "guildwarcity2");
    Picture("WorldMap/EventTiles");

    TapTile(home);
    EXPECT_EQ(buttons(), "backcity ");
    Picture("WorldMap/OwnCity");
    Tap(city, "backcity_btn");
    EXPECT_FALSE(IsShown("MainHud", "search_btn"));
}

// Two cities one tile apart, one above the other: the name under the upper one keeps clear of the flag that flies over
// the lower one's keep, by room that the eye sees, and so of its name too. The upper one's name is long, between a
// short one and one from the right: no two names in a row run into each other.
TEST_F(WorldMap, ACitysNameStandsClearOfTheFlagOfTheCityBelowIt) {
    constexpr float kRoom = 2;  // design units
    OpenMap();
    const Tile home = server().Player().position;
    // Rows count downwards, so the tile above has the smaller y.
    const Tile above{home.x, home.y - 1};
    // Listed from left to right, on which the check of neighbouring names at the end relies.
    const std::array row{std::pair{Tile{above.x - 1, above.y}, "Eirik"}, std::pair{above, "Theodoric Longname"},
                         std::pair{Tile{above.x + 1, above.y}, "[KSA]مراد"}};
    for (const auto& [tile, name] : row) {
        realm::RemoveSite(server().World(), tile);
        server().AddLord(name).position = tile;
    }
    Cache().GPSRefreshAllUnit();
    ShowTile(home);
    PassTime(1s);
    Picture("WorldMap/OneAboveTheOther");

    const auto part = [&](Tile tile, const char* id) -> Object& {
        const Vec2 place = TiledStorge::PlaceOf(static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y));
        Object* found = Get<TiledStorge>(kPanel, "draggableStorge").SlotAt(place).object().FindInside(id);
        if (!found) ADD_FAILURE() << id;
        return *found;
    };
    // Climbs to the top of the scene, so that the draw list holds the whole picture and not one
    // panel's part.
    Object* root = &Find(kPanel, "camera");
    while (root->parent()) root = root->parent();
    const DrawList picture = PictureOf(*root);
    // What draws an object, as its sprite.
    const auto drawn = [&](const Object& object, std::string_view sprite) {
        // Several names share one strip sprite, so the sprite's name is not enough: the command
        // must also be centred within a pixel of the object.
        const Rect area = CurrentView().ToPixel(object.WorldRect());
        const auto command = std::ranges::find_if(picture, [&](const DrawCommand& each) {
            return each.kind == DrawCommand::Kind::kSprite && each.sprite && each.sprite->name == sprite &&
                   (each.area.centre() - area.centre()).Length() < 1;
        });
        EXPECT_NE(command, picture.end()) << sprite;
        return command == picture.end() ? DrawCommand{} : *command;
    };
    const DrawCommand plate = drawn(part(above, "name_bg"), "map_name_strip");
    const DrawCommand keep = drawn(part(home, "city_img"), "cityCard_0");
    // The pixels, from the top left, that a command alone paints between two columns, as the rectangle around them.
    auto& screen = dynamic_cast<platform::OffscreenScreen&>(CurrentScreen());
    const Vec2 size = CurrentView().pixels;
    const auto painted = [&](const DrawCommand& command, float left, float right) {
        // An empty picture first, to learn the background colour; whatever differs from it
        // afterwards was painted by the command.
        screen.Present({});
        const Color bare = screen.PixelAt(0, 0);
        screen.Present({command});
        // Starts inside out, so that the first painted pixel sets both corners. If nothing is
        // painted, min stays above max, which the ASSERT_LE lines below catch before a gap is
        // worked out from it.
        Rect seen{{kUnbounded, kUnbounded}, {-kUnbounded, -kUnbounded}};
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (auto x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
                if (screen.PixelAt(x, y) == bare) continue;
                seen.min = {std::min(seen.min.x, static_cast<float>(x)), std::min(seen.min.y, static_cast<float>(y))};
                seen.max = {std::max(seen.max.x, static_cast<float>(x)), std::max(seen.max.y, static_cast<float>(y))};
            }
        }
        return seen;
    };
    const Rect plate_seen = painted(plate, plate.area.min.x, plate.area.max.x);
    // The keep is measured between the plate's columns alone, since parts of it to either side
    // cannot touch the name.
    const Rect keep_seen = painted(keep, plate.area.min.x, plate.area.max.x);
    std::vector<Rect> row_seen;
    for (const auto& [tile, name] : row)
        row_seen.push_back(painted(drawn(part(tile, "name_bg"), "map_name_strip"), 0, size.x));
    // The screen still holds the last single command, so the stage has to draw its full picture
    // again.
    Stage::Current().Repaint();
    ASSERT_LE(plate_seen.min.y, plate_seen.max.y);
    ASSERT_LE(keep_seen.min.y, keep_seen.max.y);
    // Rows count from the top, so this is the keep's highest row less the plate's lowest, turned
    // into design units. At two pixels a unit, a plate ending in row 99 and a keep starting in row
    // 103 are 4 / 2 = 2 units apart, which just passes.
    const float gap = (keep_seen.min.y - plate_seen.max.y) / CurrentView().pixels_per_unit;
    EXPECT_GE(gap, kRoom);
    for (size_t i = 0; i + 1 < row_seen.size(); ++i) {
        const float between = (row_seen[i + 1].min.x - row_seen[i].max.x) / CurrentView().pixels_per_unit;
        EXPECT_GE(between, kRoom) << row[i].second << " and " << row[i + 1].second;
    }
}

TEST_F(WorldMap, ACitysButtonsSendTheirMarchesAndAFriendship) {
    OpenMap();
    const auto city = PrefabName::WorldPlayerInfoWin;
    realm::Lord& ally = server().AddLord("Friend");
    realm::Lord& rival = server().AddLord("Rival");
    // Joins the two in the realm. The client is given the name by hand on the next line, and the
    // refresh brings it the cards with their new alliance.
    server().World().FoundAlliance("Pact", ally).Admit(server().Player(), realm::Post::kMember);
    CommonData::player_online_info.AllianceName = "Pact";
    Cache().GPSRefreshAllUnit();
    // Refused, so that every march can take the whole army.
    const auto march = [&](realm::Lord& lord, const char* button, GAME_MSG command) {
        TapTile(lord.position);
        // Has to be set before the march is sent, as it applies to the next such command.
        server().RefuseNext(command, -1);
        Tap(city, button);
        DeployMaxForceAndStart();
        Acknowledge(MB_TEXT::REFUSED_NOW);
        CloseWindows();
    };

    march(ally, "assist_btn", GAME_MSG::GAMECMD_START_COMBAT_ASSIST_DEFENDER);
    // The realm records a request even when it refuses it, so what was sent can still be read.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T>().at(0).nObjID3, ally.id);

    const Tile besieged = ally.position;
    // Done after the assist, because a besieged ally's card offers rescue instead.
    Cache().RefreshSiegeCity(static_cast<int32_t>(besieged.x), static_cast<int32_t>(besieged.y), true);
    march(ally, "rescue_btn", GAME_MSG::GAMECMD_START_COMBAT_RESCUE);
    const auto rescue = server().Requests<CTS_GAMECMD_START_COMBAT_RESCUE_T>().at(0);
    EXPECT_EQ((Tile{rescue.nPosX3, rescue.nPosY4}), besieged);
    EXPECT_EQ(rescue.nObjID5, ally.id);

    march(rival, "besiege_btn", GAME_MSG::GAMECMD_START_COMBAT_PVP);
    const auto siege = server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>().at(0);
    EXPECT_EQ((Tile{siege.nPosX3, siege.nPosY4}), rival.position);
    // The command is named for combat in general; the mode is what makes it a siege.
    EXPECT_EQ(siege.nMode5, PVP_TYPE::combat_pvp_mode_occupy);

    TapTile(rival.position);
    Tap(city, "friend_btn");
    // The first tap opens the window for dealing with a player, the second sends the request. The
    // city's card stays open through both.
    Tap(PrefabName::SNSWin, "friend_btn");
    EXPECT_EQ(server().Requests<CTS_GAMECMD_APPLY_FRIEND_T>().at(0).nObjID3, rival.id);
    EXPECT_TRUE(IsOpen(city));
}

// The cards fetched before the player's alliance changed, or a member's, would name the old one and offer an attack
// on a fellow.
TEST_F(WorldMap, ACitysCardNamesTheAllianceItIsInNow) {
    OpenMap();
    const auto city = PrefabName::WorldPlayerInfoWin;
    const Tile home = server().Player().position;
    realm::Lord& pip = server().LordNamed("Pip");
    // Gives the alliance on the card and then the buttons shown, as in "- attack" for a city in no
    // alliance.
    const auto open_card = [&] {
        std::string shown = Text(city, "guild_label");
        for (const char* id : {"attack", "assist", "backcity"}) {
            if (IsShown(city, fmt::format("{}_btn", id))) shown += fmt::format(" {}", id);
        }
        return shown;
    };
    const auto card = [&](Tile tile, const std::string& picture = {}) {
        TapTile(tile);
        if (!picture.empty()) Picture(picture);
        std::string shown = open_card();
        Tap(city, "close_button");
        return shown;
    };
    const auto in_the_alliance = [&](const auto& act) {
        // One tap leads from the map to the city, where the alliance button is, and two lead back.
        // The windows are closed in between so that they do not cover the button.
        Tap("MainHud", "switch_scene_btn");
        Tap("CityMenu", "alliance_btn");
        act();
        CloseWindows();
        Tap("MainHud", "switch_scene_btn");
        Tap("MainHud", "switch_scene_btn");
    };
    EXPECT_EQ(card(home), "- backcity");
    EXPECT_EQ(card(pip.position), "- attack");
    // His card is left open as he moves away: once his block comes again without him, it closes and says so.
    TapTile(pip.position);
    // Moves him in the realm alone, so the client learns of it when the block is renewed.
    pip.position = Tile{pip.position.x + 40, pip.position.y + 40};
    // The notice may be gone by the time the wait is over, so notices are collected from here on.
    KeepNotices();
    // One lifetime makes the block old; the 35 seconds on top leave time for it to be asked for
    // and to arrive.
    PassTime(std::chrono::seconds(TiledStorgeCacheData::kBlockLifetime + 35));
    EXPECT_FALSE(IsOpen(city));
    EXPECT_THAT(notices, testing::Contains(ostrevan::Text(MB_TEXT::TARGET_NOT_EXIST)));

    // The chief of an alliance that he applied to before takes him in, and then disbands it, while his card is open;
    // the map is asked for once each time.
    realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
    realm::Lord& warden = *wardens.Chief();
    // Acts in the realm as though the player had applied, without going through the client's
    // windows.
    server().Act(server().Player(), CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = wardens.id});
    TapTile(warden.position);
    size_t asked = Browses();
    Cache().GPSRefreshAllUnit();
    Settle();
    // What one full refresh costs in requests. The number depends on the blocks in view, so it is
    // measured and not written down.
    const size_t renewal = Browses() - asked;
    asked = Browses();
    // Time enough for the chief to take the applicant in.
    PassTime(6s);
    Picture("WorldMap/CardOfANewFellow");
    EXPECT_EQ(open_card(), "DawnWardens assist");
    EXPECT_EQ(Browses() - asked, renewal);
    // The reinforcement that he was about to send to a fellow goes no more.
    Tap(city, "assist_btn");
    ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
    server().Act(warden, CTS_GAMECMD_DISMISS_GUILD_T{});
    Settle();
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, "DawnWardens")));
    Tap(PrefabName::PopWarnWin, "Button");
    EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
    TapTile(warden.position);
    EXPECT_EQ(open_card(), "- attack");
    // Counted from before he was taken in: one renewal for joining and one for the disbanding.
    EXPECT_EQ(Browses() - asked, 2 * renewal);
    Tap(city, "close_button");

    // Founded, while the alliance's record does not come: it is known by the name that he typed, so that the cards
    // follow when it is renamed.
    in_the_alliance([&] {
        Tap(PrefabName::GuildCreateWin, "create_tab");
        Type(PrefabName::GuildCreateWin, "guild_name_input", "Oaks");
        // Must come before the alliance is founded, so that the record asked for afterwards never
        // arrives and the typed name is all the client has.
        server().IgnoreNext(GAME_MSG::GAMECMD_GET_GUILD_INFO);
        Tap(PrefabName::GuildCreateWin, "create_btn");
    });
    EXPECT_EQ(card(home), "Oaks backcity");
    // Renaming uses up an item, so the realm gives him one first.
    server().Player().items.Set(ItemExcelID::MODIFY_GUILD_NAME, 1);
    ItemsManager::instance().UseModifyNameItem(NameType::type_guild_name, "Elms");
    Settle();
    EXPECT_EQ(card(home), "Elms backcity");

    // Pip applies in the realm; the player then accepts him through the window, so that the client
    // itself brings about the change on the card.
    server().Act(pip, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().Player().alliance->id});
    in_the_alliance([&] {
        Tap(PrefabName::GuildInfoWin, "apply_btn");
        TapBeside(PrefabName::GuildApplyWin, "Pip", "agree_btn");
    });
    EXPECT_EQ(card(pip.position, "WorldMap/NewFellow"), "Elms assist");

    in_the_alliance([&] {
        Tap(PrefabName::GuildInfoWin, "member_tab");
        TapText(PrefabName::GuildInfoWin, "Pip");
        Tap(PrefabName::GuildMemberWin, "fire_btn");
        Agree();
    });
    EXPECT_EQ(card(pip.position), "- attack");

    in_the_alliance([&] {
        Tap(PrefabName::GuildInfoWin, "event_tab");
        Tap(PrefabName::GuildInfoWin, "dismiss_guild_btn");
        Agree();
    });
    EXPECT_EQ(card(home), "- backcity");

    // Taken in while the alliance's record is refused: the list he applied from names it.
    in_the_alliance([&] {
        TapBeside(PrefabName::GuildCreateWin, "IronRavens", "detail_btn");
        Tap(PrefabName::GuildCardWin, "operate_btn");
    });
    // Set after the windows are closed, so that it meets the request that follows his being taken
    // in.
    server().RefuseNext(GAME_MSG::GAMECMD_GET_GUILD_INFO, -1);
    PassTime(6s);
    realm::Alliance& ravens = *server().World().FindAlliance(std::string_view("IronRavens"));
    EXPECT_EQ(card(ravens.Chief()->position), "IronRavens assist");
    EXPECT_EQ(card(home), "IronRavens backcity");

    // Expelled, with troops readied for a friend in no alliance: they may go to him still, and do.
    server().Act(server().Player(), CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pip.id});
    // The friendship is made in the realm, and the refresh below brings the client a card that
    // offers assist without a common alliance.
    server().Act(pip, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = server().Player().id});
    Cache().GPSRefreshAllUnit();
    Settle();
    TapTile(pip.position);
    EXPECT_EQ(open_card(), "- assist");
    Tap(city, "assist_btn");
    // Taken out and told so in two steps. The troops were readied while he was still a member,
    // which is the case under test.
    ravens.Release(server().Player());
    server().Player().Push(GAME_MSG::GAMECMD_EXPELED_FROM_GUILD);
    Settle();
    Tap(PrefabName::PopWarnWin, "Button");
    // Unlike the reinforcement for the warden above, this one stays open, because its target is
    // still a friend.
    ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
    DeployMaxForceAndStart();
    EXPECT_EQ(MarchManager::instance().MarchMap.size(), 1u);
}

TEST_F(WorldMap, FavouritesAreSavedRenamedVisitedAndDeleted) {
    OpenMap();
    const auto city = PrefabName::WorldPlayerInfoWin;
    const auto save = PrefabName::CollectPosWin;
    const auto list = PrefabName::FavoriteWin;
    const Tile pip = server().LordNamed("Pip").position;
    // Opens the save window for a city from its card.
    const auto offer = [&](Tile tile) {
        TapTile(tile);
        Tap(city, "favorite_btn");
    };
    for (const auto& [tile, kind] :
         {std::pair{pip, "friend_tab"}, {server().LordNamed("Osric").position, "enemy_tab"}}) {
        offer(tile);
        Tap(save, kind);
        Tap(save, "save_btn");
        Acknowledge(MB_TEXT::COLLECT_OK);
    }
    offer(pip);
    Tap(save, "save_btn");
    // The tile is saved already, so a second mark on it is turned down and the window stays open.
    Acknowledge(MB_TEXT::FAVORITE_CONTAIN_POS);
    // The tile is still a duplicate, yet the notice is about the name: an empty name is looked at
    // first.
    Type(save, "name_input", "");
    Tap(save, "save_btn");
    Acknowledge(MB_TEXT::NAME_IS_NULL);
    Tap(save, "close_button");

    Tap("MainHud", "favorite_btn");
    // The latest mark heads the list, so Osric is item00 and Pip, saved before him, is item01.
    Tap(list, "item01/edit_btn");
    Type(save, "name_input", "Good old Pip");
    // A refusal from the realm is told as a full list. The window keeps what was typed, so the
    // second tap on save goes through.
    server().RefuseNext(GAME_MSG::GAMECMD_POSITION_MARK_ADD_RECORD, -1);
    Tap(save, "save_btn");
    Acknowledge(MB_TEXT::FAVORITE_IS_FULL);
    Tap(save, "save_btn");
    Acknowledge(MB_TEXT::COLLECT_OK);
    EXPECT_EQ(Text(list, "item00/name_label"), "Osric");
    Tap(list, "item00/delete_btn");
    Agree();
    Tap(list, "enemy_tab");
    EXPECT_TRUE(IsShown(list, "empty_note"));
    Picture("Favorite/Empty");

    // Asks the realm itself: one mark under the new name shows that editing replaced the old mark
    // and did not add another, and that Osric's is gone there too.
    const auto kept = server().Ask<PositionMarkList>(server().Player(), CTS_GAMECMD_POSITION_MARK_GET_RECORD_T{}).units;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].szName5, "Good old Pip");

    // Moves the map away first; otherwise it might already stand at Pip's city and the locate
    // button would prove nothing.
    Cache().GPSSetLocation(10, 10);
    Tap(list, "friend_tab");
    Tap(list, "item00/locate_btn");
    EXPECT_EQ(Text(kPanel, "CurCoordXY"), Coordinates(pip));
    // The middle of the screen, where the city now lies. Its card shows the tile as saved already.
    TapAt({});
    EXPECT_TRUE(IsShown(city, "collect_ok_btn"));
}

TEST_F(WorldMap, TheCityMovesToATappedOrTypedTile) {
    OpenMap();
    const auto move = PrefabName::MoveCityWin;
    realm::Lord& player = server().Player();
    // Both targets must be free in the realm, or it would refuse the move.
    for (const Tile tile : {Tile{120, 45}, Tile{30, 300}}) realm::RemoveSite(server().World(), tile);
    TapTile({120, 45});
    Tap(move, "use_btn");
    Agree();
    EXPECT_EQ(player.position, (Tile{120, 45}));
    EXPECT_EQ(PictureOn({120, 45}), "cityCard_0");
    PassTime(4s);

    // As the items window opens it: with no target, and here with no item left.
    player.TakeItem(ItemExcelID::LOCATE_MOVE_CITY, player.items.Count(ItemExcelID::LOCATE_MOVE_CITY));
    // The client has to hear that its items are gone before the window opens, as the button to buy
    // and use is shown for want of one.
    Settle();
    // No tile was tapped, so the coordinate fields have no valid target, and buying is turned down
    // until one is typed.
    MoveCityWin::OpenWindow();
    Tap(move, "buy_use_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::POS_NOT_IN_MAP)));
    PassTime(4s);
    Type(move, "xPosCol", "30");
    Type(move, "yPosCol", "300");
    Picture("WorldMap/BuyAndMove");
    // Read before the purchase; the difference below must be the price of exactly one item.
    const uint32_t diamonds = player.wallet.diamonds;
    KeepOwnBooks();
    Tap(move, "buy_use_btn");
    Agree();
    EXPECT_EQ(Text(kPanel, "CurCoordXY"), "( 30,300 )");
    EXPECT_EQ(diamonds - player.wallet.diamonds, ZelCmn::GetShopInfo(ItemExcelID::LOCATE_MOVE_CITY).Price);
    ExpectWalletAsInRealm();
}

}  // namespace
}  // namespace ostrevan::test
