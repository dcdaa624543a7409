#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/tween.h"
#include "engine/window.h"
#include "foundation/names_under_controls.h"
#include "foundation/scene_manager.h"
#include "records/building_records.h"
#include "records/chat_records.h"
#include "tables/lord_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

// Stops what only repeats, pulses and bobs, and with `clips` the clips too, so that what a test makes happen is all
// that changes.
void StopRepeating(const std::vector<Object*>& objects, bool clips) {
    for (Object* object : objects) {
        for (Component* component : object->components()) {
            auto* tween = dynamic_cast<Tween*>(component);
            if (tween && tween->loop != Tween::Loop::kOnce) tween->Stop();
            auto* clip = dynamic_cast<SpriteClip*>(component);
            if (clip && clips) clip->Stop();
        }
        StopRepeating(object->children(), clips);
    }
}

// Draws every frame, which the window itself does not, and holds the stage to what it says of each: a frame that it
// calls unchanged must leave the picture as it was, and one that it calls changed should have changed it.
class RestingJourney : public Journey {
protected:
    struct Frames {
        int played = 0;
        int drawn = 0;   // said to be changed
        int wasted = 0;  // said to be changed, the same picture
        int stale = 0;   // said to be unchanged, another picture
    };

    void Watch() {
        after_each_frame = [this] {
            Stage& stage = Stage::Current();
            DrawList picture = stage.Paint();
            ++frames.played;
            if (stage.picture_changed()) {
                ++frames.drawn;
                if (picture == last_) ++frames.wasted;
            } else if (picture != last_) {
                ++frames.stale;
            }
            last_ = std::move(picture);
        };
    }

    // Lets the scene settle, then counts its frames over half a minute.
    Frames AtRest() {
        PassTime(10s);
        frames = {};
        PassTime(30s);
        return frames;
    }

    Frames frames;

private:
    DrawList last_;
};

// A message from the realm may change nothing on screen, and a scene that comes into view starts what it holds.
constexpr int kMostWasted = 2;

TEST_F(RestingJourney, ASceneAtRestIsDrawnOnlyWhenItsPictureChanges) {
    LogInAsVeteran();
    Watch();
    const struct {
        const char* name;
        // Once the pulses are stopped, what is left changes now and then: the clock, the chest, a fire, and in the
        // city the clouds drifting through the view.
        double most_drawn;
    } scenes[] = {{"city", 1}, {"farm", 0.3}, {"world map", 0.3}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const Frames rest = AtRest();
        EXPECT_EQ(rest.stale, 0);
        EXPECT_LE(rest.wasted, kMostWasted);
        StopRepeating(Stage::Current().roots(), /*clips=*/false);
        const Frames quieter = AtRest();
        EXPECT_EQ(quieter.stale, 0);
        EXPECT_LE(quieter.wasted, kMostWasted);
        EXPECT_LE(quieter.drawn, scene.most_drawn * quieter.played);
        Tap("MainHud", "switch_scene_btn");
    }
}

// While the pulses, clips and clouds go on, each picture is painted again from what changed its look alone, and is
// the picture that painting the whole scene makes.
TEST_F(RestingJourney, WhatPulsesIsPaintedAloneAndTheSameAsTheWhole) {
    LogInAsVeteran();
    for (const char* scene : {"city", "farm", "world map"}) {
        SCOPED_TRACE(scene);
        PassTime(10s);
        int drawn = 0;
        int in_part = 0;
        int differing = 0;
        after_each_frame = [&] {
            Stage& stage = Stage::Current();
            const uint64_t visits = Painter::Visits();
            const DrawList picture = stage.Repaint();
            const uint64_t walked = Painter::Visits() - visits;
            const DrawList whole = Painter::PaintScene(stage.roots(), CurrentView());
            if (!stage.picture_changed()) return;
            ++drawn;
            in_part += walked * 10 < Painter::Visits() - visits - walked;
            differing += picture != whole;
        };
        PassTime(10s);
        after_each_frame = nullptr;
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 20);
        EXPECT_GE(in_part, drawn * 3 / 4);
        Tap("MainHud", "switch_scene_btn");
    }
}

TEST_F(RestingJourney, ACountdownAMessageAndATapShowAtOnce) {
    LogInAsVeteran();
    PassTime(10s);
    StopRepeating(Stage::Current().roots(), /*clips=*/true);
    Watch();
    PassTime(5s);
    Tap("CityMap", "castle");
    Tap("Building/CastleInfoWin", "button_1");
    PassTime(5s);
    realm::Lord& neighbour = server().AddLord("Neighbour");
    server().Act(neighbour, CTS_GAMECMD_CHAT_WORLD_T{.szText4 = "Good morning"});
    Settle();
    EXPECT_TRUE(Sees("Good morning"));
    Tap("MainHud", "switch_scene_btn");
    PassTime(5s);
    EXPECT_EQ(frames.stale, 0);
    EXPECT_GT(frames.drawn, 0);
}

// While only pulses, clips and clouds go on, the names are left as they are, with no walk through the map; a glide, a
// drag and names coming into view still hold back or bring up names at once.
TEST_F(RestingJourney, NamesAreLeftAloneAtRestAndFollowWhatMovesThem) {
    // The minute turning on the clock, which may widen a column of controls, or a message from the realm.
    constexpr uint64_t kMostWalks = 3;
    LogInAsVeteran();
    Watch();
    for (const char* scene : {"city", "farm", "world map"}) {
        SCOPED_TRACE(scene);
        PassTime(10s);
        frames = {};
        const uint64_t walks = NamesUnderControls::Walks();
        PassTime(10s);
        EXPECT_GT(frames.drawn, 0);
        EXPECT_EQ(frames.stale, 0);
        EXPECT_LE(NamesUnderControls::Walks() - walks, kMostWalks);
        Tap("MainHud", "switch_scene_btn");
    }
    ASSERT_EQ(SceneManager::now_scene, SCENE_TYPE::MAIN_CITY);
    PassTime(2s);

    constexpr const char* kCity = "CityMap";
    const auto each_holds_back = [&](const char* map, const std::function<void()>& move) {
        const uint64_t walks = NamesUnderControls::Walks();
        move();
        PassTime(4s);
        EXPECT_GT(NamesUnderControls::Walks(), walks);
        EXPECT_THAT(NamesUnderControls(Find(map)), testing::IsEmpty());
    };
    {
        SCOPED_TRACE("glide");
        each_holds_back(kCity, [&] { ZelCmn::SendMessage(kCity, "LocatePosition", BuildingSort::MINT); });
    }
    for (const Vec2 by : {Vec2{240, 0}, Vec2{-240, 120}, Vec2{0, -240}}) {
        SCOPED_TRACE(fmt::format("drag by {} {}", by.x, by.y));
        each_holds_back(kCity, [&] { DragFrom({}, by); });
    }
    Tap("MainHud", "switch_scene_btn");
    Tap("MainHud", "switch_scene_btn");
    ASSERT_EQ(SceneManager::now_scene, SCENE_TYPE::WORLD_MAP);
    for (const realm::Tile tile : {realm::Tile{120, 80}, realm::Tile{300, 310}}) {
        SCOPED_TRACE(fmt::format("names come into view about {} {}", tile.x, tile.y));
        each_holds_back("TiledPanel", [&] { ShowTile(tile); });
    }
    EXPECT_EQ(frames.stale, 0);
}

}  // namespace
}  // namespace ostrevan::test
