#include "engine/stage.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/tween.h"
#include "records/chat_records.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

// Stops what only repeats, pulses, bobs and looping clips, so that what a test makes happen is all that changes.
void StopRepeating(const std::vector<Object*>& objects) {
    for (Object* object : objects) {
        for (Component* component : object->components()) {
            if (auto* tween = dynamic_cast<Tween*>(component); tween && tween->loop != Tween::Loop::kOnce)
                tween->Stop();
            if (auto* clip = dynamic_cast<SpriteClip*>(component)) clip->Stop();
        }
        StopRepeating(object->children());
    }
}

// Draws every frame, which the window itself does not, and holds the stage to what it says of each: a frame that it
// calls unchanged must leave the picture as it was, and one that it calls changed should have changed it.
class RestingJourney : public Journey {
protected:
    struct Frames {
        int drawn = 0;   // said to be changed
        int wasted = 0;  // said to be changed, the same picture
        int stale = 0;   // said to be unchanged, another picture
    };

    void Watch() {
        after_each_frame = [this] {
            const Stage& stage = Stage::Current();
            DrawList picture = stage.Paint();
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

TEST_F(RestingJourney, ASceneAtRestIsDrawnOnlyWhenItsPictureChanges) {
    LogInAsVeteran();
    Watch();
    for (const char* scene : {"city", "farm", "world map"}) {
        SCOPED_TRACE(scene);
        const Frames rest = AtRest();
        EXPECT_EQ(rest.stale, 0);
        EXPECT_EQ(rest.wasted, 0);
        Tap("MainHud", "switch_scene_btn");
    }
}

TEST_F(RestingJourney, ACountdownAMessageAndATapShowAtOnce) {
    LogInAsVeteran();
    PassTime(10s);
    StopRepeating(Stage::Current().roots());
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

}  // namespace
}  // namespace ostrevan::test
