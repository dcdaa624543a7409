/*
 * Plays the game as a person would, through touches, keys and the passing of time, without a real
 * screen. An action first looks for its target, playing frames until a touch would land on it,
 * then sends input to the stage and settles. Step is the one place where the calendar moves frame
 * by frame and the network is drained; Settle, PassTime and the waits are built on it. When things
 * are calm, LookAround inspects the scene and the open windows, reports new faults and keeps the
 * best pictures. Whatever cannot be done ends the test through Stop, which throws.
 */
#include "tests/support/scripted_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "engine/view.h"
#include "tests/support/album.h"
#include "tests/support/inspection.h"
#include "tests/support/sight.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using Kind = InputEvent::Kind;

// In seconds. Frames are long, since each costs the same; those that only carry records take next to no time.
constexpr double kFrame = 0.25;
// Long enough for a frame to handle replies, short enough that animations hardly advance.
constexpr double kExchangeFrame = 1. / 1024;
constexpr double kGestureFrame = 1. / 32;
// A longer PassTime jumps the calendar and plays only the last kPlayedAfterJump seconds.
constexpr double kLongestPlayedThrough = 60;
constexpr double kPlayedAfterJump = 6;

// Calm frames needed in a row; a frame in which a window opens starts the count again.
constexpr int kSettlingFrames = 2;
constexpr int kMostSettlingFrames = 12;
// Frames Reach grants a target after the first try, and frames a dragging finger rests before it
// lifts.
constexpr int kPatienceFrames = 8;
constexpr int kSeeingFrames = 16;  // of kGestureFrame, half a second
constexpr int kMostExchangeFrames = 5000;

// The place of the object's middle first, then others, for one that is partly covered.
constexpr Vec2 kSpots[] = {{0, 0},         {0, 0.3f},       {0, -0.3f},      {0.3f, 0},       {-0.3f, 0},
                           {0.45f, 0.45f}, {-0.45f, 0.45f}, {0.45f, -0.45f}, {-0.45f, -0.45f}};

// True if anything had to move.
bool BringIntoView(const Object& target) {
    // Climbs through all ancestors, so a target in a list inside another list is revealed in both.
    // The answer tells Reach whether a short frame will do or whether it must wait for something
    // else to change.
    bool moved = false;
    for (const Object* above = target.parent(); above; above = above->parent()) {
        if (ScrollView* list = above->Get<ScrollView>()) {
            const float before = list->scrolled();
            list->Reveal(target);
            moved |= list->scrolled() != before;
        } else if (Camera* camera = above->Get<Camera>(); camera && camera->takes_input) {
            const Vec2 before = camera->centre();
            // LookAt is given a point in the space of the camera's object, hence the conversion
            // from world coordinates.
            camera->LookAt(above->WorldTransform().ToLocal(target.WorldRect().centre()));
            moved |= camera->centre() != before;
        }
    }
    return moved;
}

// A touch reaches its target through a part of it, or through the control or the world that it is a part of.
bool Reaches(const Component& hit, const Object& target) {
    // A label inside a button is reached through the button, but only while that button responds.
    // A hit that is no widget, such as the world around a building, passes without that condition.
    if (IsInside(hit.object(), target)) return true;
    const auto* widget = dynamic_cast<const Widget*>(&hit);
    return IsInside(target, hit.object()) && (!widget || widget->Responds());
}

// Returns the first point at which a touch would act on the target. On failure, `why_not` tells
// what stood in the way at the last spot tried on screen; "is off screen" survives only if all
// spots lay outside the view.
std::optional<Vec2> SpotOn(const Object& target, std::string& why_not) {
    const Rect area = target.WorldRect();
    why_not = PathOf(target) + (IsVisible(target) ? " is off screen" : " is hidden");
    if (!IsVisible(target)) return std::nullopt;
    for (const Vec2 spot : kSpots) {
        // Spots are shares of the size, measured from the middle: on an area of 200 by 100, {0.45,
        // -0.45} lies (90, -45) from the centre, still inside the edge.
        const Vec2 point = area.centre() + area.size() * spot;
        if (!Rect::Around({}, CurrentView().size).Contains(point)) continue;
        const Component* hit = PointerRouter::HitTest(point);
        const auto* widget = dynamic_cast<const Widget*>(hit);
        if (!hit || !Reaches(*hit, target)) {
            why_not =
                PathOf(target) + " gets no touch: " + (hit ? PathOf(hit->object()) + " takes it" : "nothing does");
        } else if (widget && !widget->enabled()) {
            why_not = PathOf(target) + " is disabled";
        } else {
            return point;
        }
    }
    return std::nullopt;
}

// The reason is filled in even when the object is found, so it means something only beside a null
// result.
Object* Lookup(std::string_view window, std::string_view id, std::string& why_not) {
    Object* root = Object::Find(window);
    why_not = root ? fmt::format("{} has no {}", window, id) : fmt::format("{} is not open", window);
    return root ? FindByPath(*root, id) : nullptr;
}

// Of several, one that a tap would act on, such as a button that repeats the title.
Object* LookupText(std::string_view window, std::string_view text, std::string& why_not) {
    Object* root = Lookup(window, "", why_not);
    if (!root) return nullptr;
    why_not = fmt::format("{} has no text \"{}\"", window, text);
    // The first match is kept as a fallback while the search goes on for one with a responding
    // widget on itself or above it. Without the fallback, plain text such as a title could not be
    // tapped.
    Object* first = nullptr;
    for (Object* object : VisibleIn(*root)) {
        if (OwnText(*object) != text) continue;
        for (const Object* above = object; above; above = above->parent()) {
            if (const Widget* widget = above->Get<Widget>(); widget && widget->Responds()) return object;
        }
        if (!first) first = object;
    }
    return first;
}

// A window's best picture has nothing in front of it and the most to read, and was not taken half-way through a fade.
size_t Merit(Object& window, bool in_front) {
    // Outweighs the number of texts a window would hold. A front window at rest with 10 texts
    // scores 100,013, a covered one at rest with 40 scores 43. Between two covered ones, 10 texts
    // at rest (13) win over 12 in motion (12).
    constexpr size_t kForBeingInFront = 100'000;
    constexpr size_t kForBeingAtRest = 3;
    const bool moving = std::ranges::any_of(VisibleIn(window), [](const Object* object) {
        const Tween* tween = object->Get<Tween>();
        // Looping tweens are left out, since a window with one would otherwise not count as being
        // at rest while it plays.
        return tween && tween->playing() && tween->loop == Tween::Loop::kOnce;
    });
    return TextsIn(window).size() + (in_front ? kForBeingInFront : 0) + (moving ? 0 : kForBeingAtRest);
}

// GoogleTest has a current test only while one runs, so this must not be called outside it.
std::string TestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

}  // namespace

struct ScriptedPlayer::Client : Tracked {
    Client(const std::string& directory, ScreenSize size)
        : services(directory), screen(platform::OffscreenScreen::Create(services.assets, size.width, size.height)) {
        WindowOpened().Subscribe(this, [this](Object& window) {
            // Drops dead handles and any earlier entry of the same window, so that one opened
            // again moves to the end: A, B, then A again leaves B, A. LookAround relies on this
            // order to tell which is in front.
            std::erase_if(windows, [&](const Handle<Object>& each) { return !each || each.Is(&window); });
            windows.emplace_back(&window);
            window_just_opened = true;
        });
    }

    // The order of the members matters: the screen is built from the assets of the services, the
    // album and the stage from the screen. Destruction runs backwards, so the stage goes while the
    // others still stand.
    TestServices services;
    std::unique_ptr<platform::OffscreenScreen> screen;
    Album album{*screen};
    std::vector<Handle<Object>> windows;  // in the order of opening
    bool window_just_opened = false;
    Stage stage{*screen};
};

ScriptedPlayer::ScriptedPlayer() {
    // Local times then read the same on whatever machine the tests run.
    setenv("TZ", "UTC", /*replace=*/true);
    EXPECT_EQ(settings.ReadDefaults(Assets()), std::nullopt);
    if (const char* size = std::getenv("OSTREVAN_SIZE")) screen_size = ScreenSize::Parse(size).value();
    Clock::SetCalendar([this] { return Now(); });
}

// The clock's function holds `this`, so it is taken back before the object is gone.
ScriptedPlayer::~ScriptedPlayer() { Clock::SetCalendar({}); }

void ScriptedPlayer::TearDown() {
    if (client_) {
        // Comes before the check for failures, because a fault found in this last look should also
        // bring the picture and the description.
        LookAround();
        if (HasFailure()) {
            const std::string picture = client_->album.Save("failed/" + TestName(), client_->stage.Paint());
            fmt::print("{}\nThe last picture: {}\n", DescribeStage(), picture);
        }
        client_->album.SaveBest();
        NoteLayoutsUsed();
        client_->stage.HandleInput({Kind::kQuit});
        client_.reset();
    }
    // Read after the client has closed, so errors logged on the way out fail the test as well.
    for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Logged: " << error;
}

void ScriptedPlayer::Launch() {
    if (client_) return;
    // The hook may still change `settings`, as Journey does with the update endpoints, so it runs
    // before they are applied.
    BeforeLaunch();
    SetAppSettings(settings);
    // Set before the first scene loads, since Journey's loading settles, and each step needs the
    // client.
    client_ = std::make_unique<Client>(directory() + "/client", screen_size);
    LoadFirstScene();
}

void ScriptedPlayer::Tap(const Name& window, std::string_view id) { TapAt(Reach(window, id)); }

void ScriptedPlayer::Tap(const Object& target, Where where) {
    // Reach plays frames, during which the target may be destroyed. The handle then gives null,
    // where the reference would dangle.
    const Handle<Object> handle(const_cast<Object*>(&target));
    TapAt(Reach(where, [&](std::string& why_not) {
        why_not = "the target was destroyed";
        return handle.get();
    }));
}

void ScriptedPlayer::TapText(const Name& window, std::string_view text) {
    TapAt(Reach(window.where, [&](std::string& why_not) { return LookupText(window.text, text, why_not); }));
}

// Climbs from the text and takes the control in the nearest ancestor that has one. In a list this
// finds the button in the text's own row before the search widens to other rows.
void ScriptedPlayer::TapBeside(const Name& window, std::string_view text, std::string_view id) {
    TapAt(Reach(window.where, [&](std::string& why_not) -> Object* {
        for (Object* around = LookupText(window.text, text, why_not); around; around = around->parent()) {
            if (Object* target = FindByPath(*around, id)) return target;
            why_not = fmt::format("there is no {} beside \"{}\"", id, text);
        }
        return nullptr;
    }));
}

void ScriptedPlayer::TapAt(Vec2 point) {
    // Reach has done this for the points it returns; points worked out by the caller, such as a
    // tile's, still need it.
    SeeFirst(point);
    Finger(Kind::kDown, point);
    Finger(Kind::kUp, point);
    Settle();
}

void ScriptedPlayer::TapTwice(Vec2 point, Seconds between) {
    Finger(Kind::kDown, point);
    Finger(Kind::kUp, point);
    // Only this step lies between the taps. Settling here would add at least half a second to the
    // gap.
    Step(between.count());
    Finger(Kind::kDown, point);
    Finger(Kind::kUp, point);
    Settle();
}

void ScriptedPlayer::Type(const Name& window, std::string_view id, std::string_view text) {
    const Vec2 point = Reach(window, id);
    Finger(Kind::kDown, point);
    Finger(Kind::kUp, point);
    // The tap must have given the focus to an input; otherwise the keys below would go elsewhere.
    const auto* input = dynamic_cast<const Input*>(Focus());
    if (!input) Stop(window.where, fmt::format("{} of {} takes no typing", id, window.text));
    // Wherever the tap has left the caret, the text is on its two sides.
    for (size_t left = input->text().size(); left > 0; --left) {
        // The size is in bytes, at least the number of characters, so the rounds suffice wherever
        // the caret is. With "abc" and the caret after "a", the first round removes "b" and "a",
        // the second "c", and the third finds nothing.
        Send({.kind = Kind::kKey, .key = Key::kDelete});
        Send({.kind = Kind::kKey, .key = Key::kBackspace});
    }
    Send({.kind = Kind::kText, .text = std::string(text)});
    Settle();
}

void ScriptedPlayer::TapInText(const Name& window, std::string_view id, std::string_view left_of_it,
                               std::string_view letter, float share) {
    Object* root = &Find(window, id);
    const Rect field = CurrentView().ToPixel(root->WorldRect());
    while (root->parent()) root = root->parent();
    std::vector<DrawCommand> lines;
    for (const DrawCommand& command : PictureOf(*root)) {
        // A line belongs to the field if a point one pixel in from its left edge, at half its
        // height, lies in it. The pixel keeps a text that begins exactly on the field's edge from
        // being missed by rounding.
        if (command.kind == DrawCommand::Kind::kText &&
            field.Contains({command.area.min.x + 1, command.area.centre().y})) {
            lines.push_back(command);
        }
    }
    if (lines.empty()) Stop(window.where, fmt::format("{} of {} shows no text", id, window.text));
    const DrawCommand& seen = lines.front();
    const auto width = [&](std::string_view text) {
        return client().screen->TextWidth(text, seen.style.font, seen.style.size);
    };
    // In pixels: a line that begins at 100, with 30 of text to the left and a letter 10 wide, is
    // tapped at 132.5 for a share of 0.25.
    const float x = seen.area.min.x + width(left_of_it) + share * width(letter);
    TapAt(CurrentView().FromPixel({x, seen.area.centre().y}));
}

void ScriptedPlayer::TypeAtCaret(std::string_view text) {
    Send({.kind = Kind::kText, .text = std::string(text)});
    Settle();
}

void ScriptedPlayer::Press(Key key) {
    Send({.kind = Kind::kKey, .key = key});
    Settle();
}

void ScriptedPlayer::Drag(const Name& window, std::string_view id, Vec2 by) { DragFrom(Reach(window, id), by); }

// A drag by 200 goes in moves to 50, 100, 150 and 200, one frame each. The finger then rests for
// eight frames, a quarter of a second, so that it is still when it lifts.
void ScriptedPlayer::DragFrom(Vec2 point, Vec2 by) {
    constexpr int kMoves = 4;
    Finger(Kind::kDown, point);
    for (int move = 1; move <= kMoves; ++move) {
        Finger(Kind::kMove, point + by * static_cast<float>(move) / kMoves);
        Step(kGestureFrame);
    }
    for (int rest = 0; rest < kPatienceFrames; ++rest) Step(kGestureFrame);
    Finger(Kind::kUp, point + by);
    Settle();
}

void ScriptedPlayer::Slide(const Name& window, std::string_view id, float share) {
    const Vec2 point = Reach(window, id);
    // Measured after Reach, which may have scrolled the track to another place.
    const Rect track = Find(window, id).WorldRect();
    constexpr float kInset = 0.1f;
    // Shares 0 and 1 land just inside the two ends, where a tap still hits the track.
    TapAt({Lerp(track.min.x + kInset, track.max.x - kInset, share), point.y});
}

void ScriptedPlayer::Wheel(const Name& window, std::string_view id, float notches) {
    Send({.kind = Kind::kWheel, .pixel = CurrentView().ToPixel(Reach(window, id)), .wheel = notches});
    Settle();
}

void ScriptedPlayer::Minimise(bool minimised) {
    Send({minimised ? Kind::kPause : Kind::kResume});
    Settle();
}

// The short first step lets replies arrive before calm is judged. With no window opening, two
// frames of a quarter second follow; windows that keep opening stretch this to twelve, three
// seconds. Tests that count time must allow for it.
void ScriptedPlayer::Settle() {
    Step(kExchangeFrame);
    for (int calm = 0, frames = 0; calm < kSettlingFrames && frames < kMostSettlingFrames; ++frames) {
        client().window_just_opened = false;
        Step(kFrame);
        calm = client().window_just_opened ? 0 : calm + 1;
    }
    LookAround();
}

void ScriptedPlayer::PassTime(Seconds time) {
    const double end = calendar + time.count();
    // For 100 s the calendar jumps 94 s at once, and the last 6 are played in 24 frames; 30 s are
    // played in full, in 120.
    if (time.count() > kLongestPlayedThrough) calendar = end - kPlayedAfterJump;
    while (calendar < end) Step(std::min(kFrame, end - calendar));
    // A window that opened on the last frames is given time to come in, which takes the calendar
    // past the time asked for.
    if (client().window_just_opened) return Settle();
    LookAround();
}

// Returns at once, without settling, if the condition already holds. It is tested before the
// limit, so one that comes true on the very last frame still counts.
void ScriptedPlayer::WaitUntil(const std::function<bool()>& condition, Seconds limit, Where where) {
    if (condition()) return;
    for (const double end = calendar + limit.count(); !condition(); Step(kFrame)) {
        if (calendar >= end) Stop(where, fmt::format("it did not happen within {} s", limit.count()));
    }
    Settle();
}

void ScriptedPlayer::WaitFor(const Name& window, Seconds limit) {
    SCOPED_TRACE("waiting for " + window.text);
    WaitUntil([&] { return IsOpen(window.text); }, limit, window.where);
}

bool ScriptedPlayer::IsOpen(std::string_view window) const {
    Object* object = Object::Find(window);
    // A root that is visible but draws nothing is not open. PictureOf is for roots, so an object
    // with a parent is judged by its visibility alone.
    return object && IsVisible(*object) && (object->parent() || !PictureOf(*object).empty());
}

bool ScriptedPlayer::IsShown(const Name& window, std::string_view id) { return IsVisible(Find(window, id)); }

bool ScriptedPlayer::IsEnabled(const Name& window, std::string_view id) { return Get<Widget>(window, id).enabled(); }

std::string ScriptedPlayer::Text(const Name& window, std::string_view id) {
    if (!IsShown(window, id)) Stop(window.where, fmt::format("{} of {} is hidden", id, window.text));
    // Several texts under one object are joined by spaces: "5", "/" and "10" read "5 / 10".
    return fmt::to_string(fmt::join(Texts(window, id), " "));
}

std::vector<std::string> ScriptedPlayer::Texts(const Name& window, std::string_view id) {
    return TextsIn(Find(window, id));
}

testing::AssertionResult ScriptedPlayer::Sees(std::string_view text) const {
    const std::string looked_for = AsRead(text);
    for (Object* root : Stage::Current().roots()) {
        for (const std::string& shown : TextsIn(*root)) {
            // A part of a shown text is enough, and both sides go through AsRead first. Roots that
            // draw nothing are passed over even if they hold the text.
            if (AsRead(shown).find(looked_for) == std::string::npos || PictureOf(*root).empty()) continue;
            return testing::AssertionSuccess() << root->name() << " says \"" << shown << '"';
        }
    }
    return testing::AssertionFailure() << "nothing says \"" << text << "\". " << DescribeStage();
}

// Counts id[0], id[1] and so on up to the first index that is not found.
size_t ScriptedPlayer::Count(const Name& window, std::string_view id) {
    size_t count = 0;
    while (FindByPath(Find(window), fmt::format("{}[{}]", id, count))) ++count;
    return count;
}

Object& ScriptedPlayer::Find(const Name& window, std::string_view id) {
    std::string why_not;
    Object* object = Lookup(window.text, id, why_not);
    if (!object) Stop(window.where, why_not);
    return *object;
}

void ScriptedPlayer::Picture(const std::string& name) { client().album.Keep(name, 0, client().stage.Paint()); }

// Does not return, so callers go on to use what they have just checked without a further test.
void ScriptedPlayer::Stop(Where where, const std::string& reason) {
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << reason;
    // GoogleTest takes this exception for a failure already reported, and goes on to TearDown.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, reason.c_str()});
}

TestServices& ScriptedPlayer::services() { return client().services; }

ScriptedPlayer::Client& ScriptedPlayer::client() {
    if (!client_) Stop(Where::current(), "the client is not running: launch it or log in first");
    return *client_;
}

// One frame of that length, and as many more as it takes for the network to fall quiet.
void ScriptedPlayer::Step(double seconds) {
    Client& running = client();
    // Moved before the frame, so that the game reads the new time during it.
    calendar += seconds;
    Exchange();
    running.stage.Frame(static_cast<float>(seconds));
    if (after_each_frame) after_each_frame();
    for (int frames = 0; Exchange(); ++frames) {
        if (frames == kMostExchangeFrames) Stop(Where::current(), "requests and replies go back and forth without end");
        // These extra frames do not move the calendar, so however many replies there are, the
        // test's time stays the same.
        running.stage.Frame(kExchangeFrame);
        if (after_each_frame) after_each_frame();
    }
}

void ScriptedPlayer::LookAround() {
    Client& running = client();
    running.window_just_opened = false;
    // A test that tolerates every fault has nothing to be inspected for, and its pictures would spoil the album.
    if (std::ranges::count(tolerated_, "") > 0) return;
    std::vector<std::pair<std::string, Object*>> open;
    // The scene comes first and the windows follow in the order of opening, which makes the last
    // entry the one in front.
    if (Object* scene = Object::Find(running.stage.scene())) open.emplace_back("Scenes/" + scene->name(), scene);
    for (const Handle<Object>& window : running.windows) {
        if (window && !PictureOf(*window).empty()) open.emplace_back(window->name(), window.get());
    }
    for (const auto& [name, root] : open) {
        for (const std::string& fault : Inspect(*root)) {
            const auto excuses = [&](const std::string& part) { return fault.find(part) != std::string::npos; };
            // Tolerated faults are not stored. The others are remembered, so a fault that stays on
            // screen is reported once, though this runs after nearly each action.
            if (std::ranges::none_of(tolerated_, excuses) && faults_.insert(fault).second) {
                ADD_FAILURE() << fault << "\n" << running.album.Save("failed/" + name, running.stage.Paint());
            }
        }
        const size_t merit = Merit(*root, /*in_front=*/root == open.back().second);
        if (running.album.Beats(name, merit)) running.album.Keep(name, merit, running.stage.Paint());
    }
}

// Nobody presses what he has not yet seen: a control that has just come under the finger is given a moment.
void ScriptedPlayer::SeeFirst(Vec2 point) {
    // After sixteen frames, half a second, the tap goes ahead even if the control still counts as
    // new.
    for (int frames = 0; frames < kSeeingFrames && client().stage.input().JustCame(point); ++frames) {
        Step(kGestureFrame);
    }
}

void ScriptedPlayer::Send(const InputEvent& event) { client().stage.HandleInput(event); }

// Points are in world units throughout, while input events carry pixels.
void ScriptedPlayer::Finger(Kind kind, Vec2 point) { Send({.kind = kind, .pixel = CurrentView().ToPixel(point)}); }

// Looks the target up anew each round, since frames may move, replace or destroy it. `frames`
// counts failed tries and `seeing` the moments given to a control that has just come, so that one
// does not use up the other. A target that does not appear gets nine rounds of a quarter second,
// 2.25 s, before the test stops.
Vec2 ScriptedPlayer::Reach(Where where, const std::function<const Object*(std::string&)>& find) {
    std::string why_not;
    for (int frames = 0, seeing = 0; frames <= kPatienceFrames;) {
        const Object* target = find(why_not);
        if (const auto point = target ? SpotOn(*target, why_not) : std::nullopt) {
            // What has just come under the finger is looked for again once it is seen: it may still be moving in.
            if (seeing < kSeeingFrames && client().stage.input().JustCame(*point)) {
                ++seeing;
                Step(kGestureFrame);
                continue;
            }
            // If frames were played, the screen may have changed, and the tap could close what is
            // on it before it was inspected.
            if (frames > 0 || seeing > 0) LookAround();
            return *point;
        }
        // After scrolling, a short frame is enough to put things in place; otherwise a full one
        // gives windows and animations time.
        Step(target && IsVisible(*target) && BringIntoView(*target) ? kExchangeFrame : kFrame);
        ++frames;
    }
    // Gives the reason found in the last round, the one nearest to what the screen shows now.
    Stop(where, why_not);
}

Vec2 ScriptedPlayer::Reach(const Name& window, std::string_view id) {
    return Reach(window.where, [&](std::string& why_not) { return Lookup(window.text, id, why_not); });
}

}  // namespace ostrevan::test
