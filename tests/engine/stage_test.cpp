/*
 * Drives the stage with fingers and frames and checks input, routines, calls by name, depth, the
 * camera and repainting. Most tests build Probe windows, which write what happens to them into the
 * shared notes, so that one comparison at the end covers both the events and their order. Later
 * tests look at the pictures: which frames call for one, and how many objects are walked to make
 * it.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/depth_stack.h"
#include "engine/painter.h"
#include "engine/routine.h"
#include "engine/singleton.h"
#include "engine/ui/tween.h"
#include "engine/window.h"
#include "tests/support/bare_stage.h"

namespace ostrevan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum InputEvent::Kind;

using StageTest = test::BareStage;

// A window 100 units square that notes what happens to it.
class Probe : public WindowBase {
public:
    explicit Probe(std::vector<std::string>& notes) : notes_(notes) {}

    void Say(const std::string& text) { notes_.push_back(text); }
    void Count(uint8_t number) { Say(std::to_string(number)); }
    void Maybe(std::optional<bool> flag) { Say(flag ? "some" : "none"); }
    Routine Pause() { co_await Seconds(1); }
    Routine Script() {
        Say("begun");
        co_await Pause();
        Say("waited");
        // Stops the routine that is running this very line, so the resumption after NextFrame must
        // not come and "never" is not noted.
        StopRoutine("script");
        co_await NextFrame();
        Say("never");
    }

    std::function<void()> on_tap;

private:
    // The operations that SendMessage can reach by their names. The parameter types matter,
    // because arguments are checked against them.
    OPERATIONS(Say, Count, Maybe);

    void OnCreated() override { object().size = {100, 100}; }
    void OnDestroyed() override { Say("destroyed"); }
    void Paint(Painter& painter) override { painter.Fill(object().LocalRect(), kWhite); }
    bool TakesTouch(Vec2 local) const override { return object().LocalRect().Contains(local); }
    void OnTap(const Touch&) override {
        // The callback may close this window, and the note after it still uses the object, so
        // destruction has to wait until the tap is over. The expected order shows that: tapped,
        // then destroyed.
        if (on_tap) on_tap();
        Say("tapped " + object().name());
    }

    std::vector<std::string>& notes_;
};

// Outlives the stage, whose end is noted too.
std::vector<std::string> notes;

Probe& NewProbe(std::string name, Object* parent = nullptr) {
    // Empties the notes on each call, which also drops what an earlier test's stage left. Create
    // all probes before the events that a test wants to see.
    notes.clear();
    return Object::Create(std::move(name), parent).Add<Probe>(notes);
}

TEST_F(StageTest, AWindowMayCloseItselfInItsOwnTapWhileItsRoutineAndSubscriptionRun) {
    Signal<> changed;
    const Handle<Probe> window = &NewProbe("Folder/Window");
    // The lambda goes through the handle, which is empty once the window has closed, so a tick
    // after that would have no window to reach.
    window->Every(0.1f, [&] { window->Say("tick"); });
    changed.Subscribe(window.get(), [&] { window->Say("changed"); });
    window->on_tap = [&] { window->DismissPanel(); };

    Finger(kDown, {});
    Finger(kUp, {});
    EXPECT_FALSE(window);
    // The signal outlives its subscriber. Neither this call, the message by name nor the three
    // frames may add a note.
    changed();
    ZelCmn::SendMessage("Folder/Window", "Say", "too late");
    RunFrames(3);

    EXPECT_THAT(notes, ElementsAre("tick", "tapped Folder/Window", "destroyed"));
}

TEST_F(StageTest, RoutinesRunAtOnceNestAndStopByName) {
    Probe& probe = NewProbe("probe");
    probe.StartRoutine("script", probe.Script());
    RunFrames(5);
    // Starting under a name in use replaces the run that has it. The first run would be fourteen
    // frames into its pause at the next check, and yet "waited" comes just once, counted from the
    // second start.
    probe.StartRoutine("script", probe.Script());
    RunFrames(9);
    EXPECT_THAT(notes, ElementsAre("begun", "begun"));
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre("begun", "begun", "waited"));
}

TEST_F(StageTest, CallsByNameCheckTheirArgumentAndSkipHiddenObjects) {
    Probe& probe = NewProbe("probe");
    ZelCmn::SendMessage("probe", "Say", "text");
    ZelCmn::SendMessage("probe", "Count", 200);
    // A missing argument is accepted for an optional and arrives empty, while false arrives as a
    // value, hence "none" and then "some".
    ZelCmn::SendMessage("probe", "Maybe");
    ZelCmn::SendMessage("probe", "Maybe", false);
    // 300 does not fit a uint8_t, so the call is logged and dropped, not cut to 44.
    ZelCmn::SendMessage("probe", "Count", 300);
    ZelCmn::SendMessage("probe", "Say");
    ZelCmn::SendMessage("probe", "Sing");
    // A hidden object is passed over in silence: there are three logged errors, and none is for
    // this call.
    probe.Hide();
    ZelCmn::SendMessage("probe", "Say", "hidden");

    EXPECT_THAT(notes, ElementsAre("text", "200", "none", "some"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Probe::Count"), HasSubstr("Probe::Say"), HasSubstr("Sing")));
}

TEST_F(StageTest, TheNearestObjectIsPaintedLastAndTapped) {
    Probe& front = NewProbe("front");
    Probe& back = NewProbe("back");
    back.BringToFront();
    front.BringToFront();
    front.object().MoveTo({10, 0});
    ZelCmn::ScaleScreen(back.object());
    // A z of -100 lifts the child above its own parent but not above the front window, which took
    // the nearer depth.
    NewProbe("raised child", &back.object()).object().position.z = -100;

    // The front window's 100 units cover 200 pixels, and its 10 units to the right put the centre
    // at x = 500. It spans -40 to 60, so the tap at 0 meets it and the one at -45 goes to the
    // child behind it.
    EXPECT_EQ(stage.Paint().back().area, (Rect{{400, 220}, {600, 420}}));
    for (const float x : {0.f, -45.f}) {
        Finger(kDown, {x, 0});
        Finger(kUp, {x, 0});
    }
    EXPECT_THAT(notes, ElementsAre("tapped front", "tapped raised child"));
}

TEST_F(StageTest, ReopeningAWindowGivesItsOldDepthBack) {
    Probe& scene = NewProbe("scene");
    Probe& popup = NewProbe("popup");
    scene.BringToFront();
    popup.BringToFront();
    // The second call has to give back the depth that the first one took. If that stayed taken,
    // the scene would not be frontmost after the popup is gone.
    popup.BringToFront();
    EXPECT_FALSE(scene.IsFrontMost());
    popup.DismissPanel();
    EXPECT_TRUE(scene.IsFrontMost());
}

TEST(DepthStack, LeavesGapsAndStartsOverPastTheFront) {
    DepthStack stack;
    for (float depth = -2; depth >= -9; --depth) EXPECT_EQ(stack.Take(), depth);
    // The freed -3 is not handed out again at once. The stack goes on to -10, and the take after
    // that starts over at -2.
    stack.GiveBack(-3);
    EXPECT_EQ(stack.Take(), -10);
    EXPECT_EQ(stack.Take(), -2);
    EXPECT_EQ(stack.FrontMost(), 0);
}

TEST_F(StageTest, DraggingPansTheCameraWithinItsBoundsAndCancelsTheTap) {
    Camera& camera = Object::Create("world").Add<Camera>();
    camera.SetBounds(Rect::Around({}, {1000, 1000}));
    NewProbe("house", &camera.object());
    RunFrames(1);

    Finger(kDown, {});
    Finger(kMove, {-40, 0});
    // The world follows the finger, so a move of 40 to the left takes the centre 40 to the right.
    EXPECT_EQ(camera.centre(), (Vec2{40, 0}));
    // The short frame makes the drag a fast one, so the camera glides on after the release until
    // it meets its bounds.
    RunFrames(1, 0.01f);
    Finger(kUp, {-40, 0});
    RunFrames(30);

    // The bounds reach to 500 and the view is 480 units wide, so the centre can go no further than
    // 500 - 240 = 260. The house lay under the finger, but the drag cancelled its tap.
    EXPECT_EQ(camera.centre(), (Vec2{260, 0}));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(StageTest, APinchZoomsAboutThePointBetweenTheFingers) {
    Camera& camera = Object::Create("world").Add<Camera>();
    camera.SetZoomRange(1, 2);
    Finger(kDown, {90, 0}, 1);
    Finger(kDown, {100, 0}, 2);
    Finger(kMove, {130, 0}, 2);

    // The distance between the fingers grows from 10 to 40, which would be a zoom of 4, so the
    // range holds it at 2. The point that stays in place is the new middle, (90 + 130) / 2 = 110.
    EXPECT_EQ(camera.zoom(), 2);
    EXPECT_EQ(camera.object().WorldTransform().ToLocal({110, 0}), (Vec2{110, 0}));
}

}  // namespace
}  // namespace ostrevan

namespace ostrevan {
namespace {

// The coroutine keeps copies of the two pointers, so the flag and the probe must live until it has
// finished.
Routine SayWhenReady(const bool* ready, Probe* probe) {
    co_await Until([ready] { return *ready; });
    probe->Say("ready");
}

// At rest a frame only checks what is due; whatever runs the game's code calls for a picture, and then rest returns.
TEST_F(StageTest, OnlyAFrameThatRunsSomethingCallsForAPicture) {
    Probe& probe = NewProbe("probe");
    bool ready = false;
    probe.StartRoutine(SayWhenReady(&ready, &probe));
    const auto changed_frames = [&](int count) {
        int changed = 0;
        while (count-- > 0) {
            stage.Frame(0.1f);
            changed += stage.picture_changed();
        }
        return changed;
    };
    changed_frames(3);
    // The routine is still waiting here, so testing its condition in each frame does not call for
    // a picture.
    EXPECT_EQ(changed_frames(20), 0);

    const struct {
        const char* what;
        std::function<void()> act;
    } changes[] = {
        {"a tap", [&] { Finger(kDown, {}), Finger(kUp, {}); }},
        {"a condition that comes to hold", [&] { ready = true; }},
        {"a timer", [&] { probe.After(0.5f, [&] { probe.Say("due"); }); }},
        {"a tween",
         [&] {
             Tween::Start(probe.object(), Tween::Property::kAlpha, {0.5f, 0}, 0.3f);
         }},
        {"an object shown", [&] { Object::Create("new", &probe.object()); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        change.act();
        // Ten frames are one second, enough for the timer at 0.5 s to fall due and the tween of
        // 0.3 s to end, so that the twenty frames after them can be at rest.
        EXPECT_GT(changed_frames(10), 0);
        EXPECT_EQ(changed_frames(20), 0);
    }
    EXPECT_THAT(notes, ElementsAre("tapped probe", "ready", "due"));
}

// A pulse paints again only the control that it swings, and every picture is the one that painting the whole scene
// makes, whatever else changes beside the pulse.
TEST_F(StageTest, APulseIsPaintedAloneAndNoOtherChangeIsMissed) {
    Probe& pulsing = NewProbe("pulsing");
    NewProbe("badge", &pulsing.object());
    Probe& other = NewProbe("other");
    std::vector<Probe*> probes{&pulsing, &other};
    std::vector<Object*> rows;
    // With these rows a full walk visits 23 objects, which sets it clearly apart from the two of
    // the pulse.
    for (int i = 0; i < 20; ++i) {
        probes.push_back(&NewProbe("row" + std::to_string(i), &other.object()));
        rows.push_back(&probes.back()->object());
    }
    Tween& pulse = Tween::Start(pulsing.object(), Tween::Property::kScale, {1.2f, 1.2f}, 1);
    pulse.loop = Tween::Loop::kBounce;
    DrawList last;
    // The objects walked for the picture.
    const auto paint = [&] {
        stage.Frame(0.1f);
        // Visits is a running total. The difference is taken before PaintScene below, which walks
        // the whole scene and would be counted too.
        const uint64_t visits = Painter::Visits();
        const DrawList picture = stage.Repaint();
        const uint64_t walked = Painter::Visits() - visits;
        EXPECT_EQ(picture, Painter::PaintScene(stage.roots(), CurrentView()));
        // The pulse moves in each frame, so a picture equal to the last one would mean that an old
        // one was kept.
        EXPECT_NE(picture, std::exchange(last, picture));
        return walked;
    };
    const auto at_rest = [&] {
        // The two objects are the pulsing window and the badge inside it.
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(paint(), 2u) << frame;
    };
    paint();
    at_rest();

    const struct {
        const char* what;
        std::function<void()> act;
    } changes[] = {
        {"a tween played once",
         [&] {
             Tween::Start(other.object(), Tween::Property::kPosition, {30, 0}, 0.25f);
         }},
        {"a timer", [&] { other.After(0.05f, [&] { rows[3]->alpha = 0.5f; }); }},
        {"a tap",
         [&] {
             // All probes get the callback, so the test does not depend on which of them the tap
             // meets.
             for (Probe* probe : probes) probe->on_tap = [&] { rows[4]->SetScale(0.5f); };
             Finger(kDown, {}), Finger(kUp, {});
         }},
        {"an object hidden", [&] { rows[5]->Hide(); }},
        {"the screen resized",
         [&] {
             screen.pixels = {1024, 768};
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        change.act();
        EXPECT_GT(paint(), 2u);
        // Lets the change run out before rest is expected: with the frame above these make 0.4 s,
        // past the 0.25 s of the tween.
        for (int frame = 0; frame < 3; ++frame) paint();
        at_rest();
    }

    SCOPED_TRACE("a second pulse");
    Tween& second = Tween::Start(*rows[6], Tween::Property::kAlpha, {0.2f, 0}, 1);
    second.loop = Tween::Loop::kRepeat;
    paint();
    // Three are walked: the pulsing window, its badge and the one row, but not the other rows or
    // their parent.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(paint(), 3u) << frame;
}

}  // namespace
}  // namespace ostrevan
