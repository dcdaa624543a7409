#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "app/features.h"
#include "connection/game_logic_msg.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/ui/input.h"
#include "engine/view.h"
#include "foundation/widgets/countdown_label.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/sight.h"

// An allocation sized by garbage is a failure, not a slow test.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256:hard_rss_limit_mb=3000"; }

namespace ostrevan::test {
namespace {

size_t FromEnvironment(const char* name, size_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : otherwise;
}

// Plays a veteran's game at random. It prints what it is about to do, so a crash comes with the road to it.
class Monkey : public AllianceJourney {
protected:
    void SetUp() override {
        Tolerate("");
        for (int32_t number = 0; number <= UINT16_MAX; ++number) {
            if (routes_.Has(static_cast<GAME_MSG>(number))) routed_.push_back(static_cast<GAME_MSG>(number));
        }
        GameLogicMsg::SetListener([this](GAME_MSG number, ByteView payload) {
            heard_[number] = Bytes(payload.begin(), payload.end());
            just_heard_.insert(number);
            NoteARefusalHeard(number);
        });
        LogInAsVeteran();
        if (Below(4) > 0) JoinAlliance("DawnWardens", Below(2) ? realm::Post::kChief : realm::Post::kMember);
    }
    ~Monkey() override { GameLogicMsg::SetListener({}); }

    size_t Below(size_t limit) { return dice_() % limit; }
    static size_t Actions(size_t otherwise) { return FromEnvironment("OSTREVAN_ACTIONS", otherwise); }
    // Every deed begins here, so the one before has ended.
    void Say(const std::string& deed) {
        ExpectRefusalsSeen();
        std::puts(deed.c_str());
        std::fflush(stdout);
        road_.push_back(deed);
        if (road_.size() > kRoadShown) road_.pop_front();
    }

    // A deed of the player's finger that the realm refused must change what he sees after the refusal arrives: a
    // notice, a window opened or closed, a text or a control. What a timer or a reconnect asked for is not his deed.
    void ExpectRefusalsSeen() {
        const bool by_the_player =
            watch_refusals_ && !road_.empty() &&
            (road_.back().starts_with("tap") || road_.back().starts_with("type") || road_.back().starts_with("drag"));
        if (by_the_player) {
            for (const Heard& heard : heard_refusals_) {
                ++refusals_seen_;
                if (heard.sight_then != Sight() || !silent_.emplace(heard.command, heard.result).second) continue;
                std::string road;
                for (const std::string& deed : road_) road += "\n  " + deed;
                ADD_FAILURE() << "The realm refused " << static_cast<int32_t>(heard.command) << " with " << heard.result
                              << " and nothing on screen changed. The road:" << road;
            }
        }
        heard_refusals_.clear();
        unheard_refusals_.clear();
        server().TakeRefusals();
    }

    void Act() {
        constexpr Seconds kWaits[] = {3s, 70s, 10min, 3h, 25h};
        const size_t roll = Below(100);
        if (dynamic_cast<const Input*>(Focus()) && roll < 60) return TypeAnything();
        if (roll < 82) return TapAControl();
        if (roll < 90) return Say("tap anywhere"), TapAt(Anywhere());
        if (roll < 95) return Say("drag"), DragFrom({Anywhere()}, Anywhere() * 0.5f);
        if (roll < 98) return Say("wait"), PassTime(kWaits[Below(std::size(kWaits))]);
        if (roll < 99) return Say("minimise"), Minimise(), Minimise(false);
        if (Below(4) == 0) {
            Say("cut the realm's power");
            server().Kill();
            TapAControl();
            PassTime(30s);
            return server().Restart();
        }
        Say("cut the link");
        server().DropLinks();
        TapAControl();
    }

    bool InTheCity() const {
        return IsOpen("CityMap") && std::ranges::count(Controls(), "event_btn", &Object::name) > 0;
    }

    // By tapping alone: mostly what looks like a way out, and otherwise anything.
    void ReturnToTheCity() {
        constexpr int kMostTaps = 150;
        for (int taps = 0; taps < kMostTaps; ++taps) {
            if (InTheCity()) return;
            std::vector<Object*> controls = Controls();
            std::erase_if(controls, [](const Object* control) { return !LooksLikeAWayOut(control->name()); });
            if (controls.empty() || Below(4) == 0) {
                TapAControl();
            } else {
                TapOn(*controls[Below(controls.size())]);
            }
        }
        Stop(Where::current(), "the city cannot be reached");
    }

    // From the city. Chance alone seldom finds a building, a tile with something on it, or an event far down the list.
    void SetOut() {
        const size_t roll = Below(4);
        if (roll == 0) {
            realm::Realm& world = server().World();
            std::vector<realm::Tile> tiles(world.taken_tiles.begin(), world.taken_tiles.end());
            if (tiles.empty() || Below(2) == 0) tiles = {world.Lords()[Below(world.Lords().size())]->position};
            Say("tap a tile");
            TapTile(tiles[Below(tiles.size())]);
        } else if (roll == 1) {
            Say("tap the events");
            Tap("CityMenu", "event_btn");
            DragFrom({}, {0, static_cast<float>(Below(400))});
        } else if (roll == 2) {
            Say("tap about the city");
            DragFrom({}, Anywhere());
            TapAt(Anywhere() * 0.6f);
        }
    }

    // Hands the number's handler nothing, noise, and its latest real payload cut short and altered.
    void FeedGarbage(GAME_MSG number) {
        Say(fmt::format("garbage for {}", static_cast<int32_t>(number)));
        const Bytes real = heard_[number];
        // Zeros read as success and as empty lists, which stands in for a payload that was never heard.
        const Bytes base = real.empty() ? Bytes(1024) : real;
        Bytes noise(Below(1024));
        for (uint8_t& byte : noise) byte = static_cast<uint8_t>(dice_());
        routes_.Run(number, {});
        routes_.Run(number, noise);
        routes_.Run(number, Bytes(base.begin(), base.begin() + static_cast<ptrdiff_t>(Below(base.size()))));
        for (size_t rounds = FromEnvironment("OSTREVAN_MUTATIONS", 6); rounds > 0; --rounds) {
            routes_.Run(number, Mutated(base));
            routes_.Run(number, WithRowsAdded(real));
            Stage::Current().Frame(0.01f);
        }
        // Whatever is drawn next has seen garbage only if the real payload does not follow.
        if (!real.empty() && Below(2) == 0) routes_.Run(number, real);
    }

    void FeedEveryRoute() {
        for (const GAME_MSG number : routed_) FeedGarbage(number);
        Settle();
    }

    void ExpectNoErrors(std::initializer_list<std::string_view> except = {}) {
        for (const std::string& error : TakeLoggedErrors()) {
            const auto excuses = [&](std::string_view start) { return error.starts_with(start); };
            if (std::ranges::none_of(except, excuses)) ADD_FAILURE() << "Logged: " << error;
        }
    }

    std::vector<GAME_MSG> routed_;
    std::set<GAME_MSG> just_heard_;
    bool watch_refusals_ = false;

private:
    static constexpr size_t kRoadShown = 12;

    // A refusal whose reply has reached the client, and what was on screen just before its handler ran.
    struct Heard {
        GAME_MSG command{};
        int32_t result = 0;
        std::vector<std::string> sight_then;
    };

    void NoteARefusalHeard(GAME_MSG number) {
        if (!watch_refusals_ || !server().IsRunning()) return;
        for (const TestRealm::Refused& refused : server().TakeRefusals()) unheard_refusals_.push_back(refused);
        const auto refused = std::ranges::find(unheard_refusals_, number, &TestRealm::Refused::command);
        if (refused == unheard_refusals_.end()) return;
        heard_refusals_.push_back({number, refused->result, Sight()});
        unheard_refusals_.erase(refused);
    }

    // Each visible object's path, text and whether it can be tapped. A countdown changes by itself, and the overlay
    // that waits for replies goes with any answer, so neither tells of one.
    static std::vector<std::string> Sight() {
        std::vector<std::string> sight;
        for (Object* root : Stage::Current().roots()) {
            if (root->name() == "LoadingBg") continue;
            for (Object* object : VisibleIn(*root)) {
                if (object->GetAbove<CountdownLabel>()) continue;
                const Widget* widget = object->Get<Widget>();
                sight.push_back(PathOf(*object) + "|" + OwnText(*object).value_or("") +
                                (widget && widget->enabled() ? "|on" : "|off"));
            }
        }
        return sight;
    }

    static bool LooksLikeAWayOut(std::string_view id) {
        constexpr std::string_view kWords[] = {"close",     "back", "cancel", "skip",
                                               "reconnect", "city", "world",  "start"};
        return std::ranges::any_of(kWords, [&](std::string_view word) { return id.find(word) != id.npos; });
    }

    // Those that a finger reaches.
    static std::vector<Object*> Controls() {
        std::vector<Object*> controls;
        for (Object* root : Stage::Current().roots()) {
            for (Object* object : VisibleIn(*root)) {
                const Widget* widget = object->Get<Widget>();
                if (!widget || !widget->Responds() || !widget->enabled()) continue;
                const Vec2 point = object->WorldRect().centre();
                if (!Rect::Around({}, CurrentView().size).Contains(point)) continue;
                const Component* hit = PointerRouter::HitTest(point);
                if (hit && &hit->object() == object) controls.push_back(object);
            }
        }
        return controls;
    }

    Vec2 Anywhere() {
        const auto share = [&] { return static_cast<float>(Below(1000)) / 1000 - 0.5f; };
        return CurrentView().size * Vec2{share(), share()};
    }

    void TapOn(const Object& control) {
        const std::string path = PathOf(control);
        ++taps_[path];
        Say("tap " + path);
        TapAt(control.WorldRect().centre());
    }

    // Mostly one that has just appeared, and the least tried of a few, which leads deeper into the game than an even
    // choice.
    void TapAControl() {
        std::vector<Object*> controls = Controls();
        std::vector<Object*> fresh;
        std::set<std::string> paths;
        for (Object* control : controls) {
            if (!last_offered_.contains(*paths.insert(PathOf(*control)).first)) fresh.push_back(control);
        }
        last_offered_ = std::move(paths);
        if (!fresh.empty() && Below(4) > 0) controls = fresh;
        if (controls.size() > 2 && Below(3) > 0) {
            std::erase_if(controls, [](const Object* control) { return control->name().starts_with("close"); });
        }
        if (controls.empty()) return TapAt(Anywhere());
        const Object* choice = controls[Below(controls.size())];
        for (int other = 0; other < 3; ++other) {
            const Object* rival = controls[Below(controls.size())];
            if (taps_[PathOf(*rival)] < taps_[PathOf(*choice)]) choice = rival;
        }
        TapOn(*choice);
    }

    void TypeAnything() {
        const std::string texts[] = {"0",   "7",        "-1",    "99999999999999999999", "Aldric",
                                     "{0}", "[FF0000]", "王国é", "[12,345] %s",          std::string(600, 'w')};
        const std::string& text = texts[Below(std::size(texts))];
        Say("type " + text.substr(0, 20));
        Stage::Current().HandleInput({.kind = InputEvent::Kind::kText, .text = text});
        Press(static_cast<Key>(Below(static_cast<size_t>(Key::kPaste))));
    }

    // A list that came empty has no rows to spoil. This one claims a few, and has the bytes for them.
    Bytes WithRowsAdded(Bytes payload) {
        constexpr size_t kUsualHead = 8;
        if (payload.size() < 4) payload.resize(kUsualHead);
        const size_t words = std::min<size_t>(payload.size() / 4, 8);
        payload[4 * (Below(2) ? words - 1 : Below(words))] = static_cast<uint8_t>(1 + Below(4));
        for (int part = 0; part < 32; ++part) {
            const Bytes more = Mutated(Bytes(32));
            payload.insert(payload.end(), more.begin(), more.end());
        }
        return payload;
    }

    // Counts and kinds are mostly near the start, so half of the changes fall there.
    Bytes Mutated(Bytes payload) {
        constexpr uint32_t kValues[] = {0, 1, 2, 7, 100, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
        const size_t most_changes = Below(4) > 0 ? 4 : 1 + payload.size() / 8;
        for (size_t changes = 1 + Below(most_changes); changes > 0; --changes) {
            size_t at = Below(Below(2) ? payload.size() : std::min<size_t>(payload.size(), 48));
            if (Below(4) > 0) at -= at % 4;
            const uint32_t value = kValues[Below(std::size(kValues))];
            for (size_t byte = 0; byte < 4 && at + byte < payload.size(); ++byte) {
                payload[at + byte] = static_cast<uint8_t>(value >> (8 * byte));
            }
        }
        return payload;
    }

    std::mt19937_64 dice_{FromEnvironment("OSTREVAN_SEED", 1)};
    const Routes routes_ = FeatureRoutes();
    std::map<GAME_MSG, Bytes> heard_;
    std::map<std::string, int> taps_;
    std::set<std::string> last_offered_;
    std::deque<std::string> road_;
    std::vector<TestRealm::Refused> unheard_refusals_;
    std::vector<Heard> heard_refusals_;
    std::set<std::pair<GAME_MSG, int32_t>> silent_;

protected:
    size_t refusals_seen_ = 0;
};

// And that every refusal of what the player did shows him something.
TEST_F(Monkey, CannotBreakTheGameOrLoseTheCity) {
    constexpr size_t kActionsAnOuting = 30;
    watch_refusals_ = true;
    for (size_t done = 1, actions = Actions(600); done <= actions; ++done) {
        Act();
        if (done % kActionsAnOuting == 0 || done == actions) {
            ReturnToTheCity();
            SetOut();
        }
        ExpectNoErrors();
    }
    Say("stop");
    std::printf("%zu refusals of the player's deeds were looked at\n", refusals_seen_);
}

// A window's replies are spoilt while it is open; then every number's, windows open and closed.
TEST_F(Monkey, GarbageFromTheServerCrashesNothing) {
    const auto check = [&] { ExpectNoErrors({"there is no sprite", "there is no clip"}); };
    for (size_t left = Actions(300); left > 0; --left) {
        just_heard_.clear();
        if (left % 20 == 0) CloseWindows();
        if (left % 20 == 0 && InTheCity()) {
            SetOut();
        } else {
            Act();
        }
        if (Below(2) == 0) {
            for (const GAME_MSG number : std::set(just_heard_)) FeedGarbage(number);
        } else {
            FeedGarbage(routed_[Below(routed_.size())]);
        }
        check();
    }
    FeedEveryRoute();
    CloseWindows();
    FeedEveryRoute();
    PassTime(5s);
    check();
}

}  // namespace
}  // namespace ostrevan::test
