#include <gmock/gmock.h>

#include "engine/ui/drop_down.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_clip.h"
#include "engine/utf8.h"
#include "engine/window.h"
#include "tests/engine/ui/kit_test.h"

namespace ostrevan::test {
namespace {

using Widgets = KitTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct SelfClosing : WindowBase {
    OPERATIONS(Close, Count);
    void OnCreated() override {
        Every(0.05f, [this] { Count(); });
    }
    void Count() { ++calls; }
    void Close() {
        DismissPanel();
        closer->SetText("Gone");
        closer->on_tap = nullptr;
    }
    static inline int calls = 0;
    WIDGET(Button, closer);
};
COMPONENT(SelfClosing);

TEST_F(Widgets, AWindowMayDestroyItselfInItsTapHandler) {
    Load(R"(<window frame="popup" component="SelfClosing">
              <tween style="fade" seconds="1" play="true" on-finish="Count"/><button id="closer" on-tap="Close"/>
            </window>)");
    Tap("closer");
    const int calls = SelfClosing::calls;
    Run(40);
    EXPECT_FALSE(root);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(SelfClosing::calls, calls);
}

// A sprite named by a server may be missing, and asked for every frame.
TEST_F(Widgets, AMissingSpriteIsToldOnceByName) {
    Load(R"(<column><sprite id="portrait"/></column>)");
    for (int frame = 0; frame < 5; ++frame) {
        for (const char* name : {"junzhu22884400", "junzhu99"}) Get<Sprite>("portrait").SetSprite(name);
        Run(1);
    }
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre("there is no sprite \"junzhu22884400\"", "there is no sprite \"junzhu99\""));
}

TEST_F(Widgets, ADisabledOrCoveredButtonDoesNothing) {
    Load(R"(<stack><button id="button"/></stack>)");
    std::vector<std::string> heard;
    WidgetTapped().Subscribe(root.get(), [&](Widget&) { heard.emplace_back("click"); });
    root->Get<Widget>()->on_tap = [&] { heard.emplace_back("behind"); };
    Get("button").on_tap = [&] { heard.emplace_back("button"); };
    Tap("button");
    Get("button").SetEnabled(false);
    Tap("button");
    Get("button").SetEnabled(true);
    Load(R"(<window frame="none"/>)");
    Tap(Vec2{});
    EXPECT_THAT(heard, ElementsAre("click", "button"));
}

// A patch of the screen that counts its taps, and keeps the size it is given.
struct Pad : Component {
    bool TakesTouch(Vec2 local) const override { return object().LocalRect().Contains(local); }
    void OnTap(const Touch&) override { on_tap(); }
    std::function<void()> on_tap = [] {};
};

// The second tap of a double tap, a tenth of a second after the first, does not press a control that the first brought
// under the finger, shown, made or moved there, or opened anew in a window of the same name; a tap a moment later does.
// A control that was there already takes every tap, and so does one that pulses, one that was covered a moment, as by
// the busy overlay, or one that a list rebuilds under the finger with the same name in the same place.
TEST_F(Widgets, AControlThatHasJustComeUnderTheFingerTakesNoTapForAMoment) {
    std::vector<std::string> pressed;
    const auto make = [&pressed](Object& board, std::string name) -> Object& {
        Object& made = Object::Create(std::move(name), &board);
        made.size = {80, 30};
        made.Add<Pad>().on_tap = [&pressed, &made] { pressed.push_back(made.name()); };
        return made;
    };
    // Placed by hand, where no layout moves them: under the finger `a`, and `b` hidden; `c` stands aside.
    const auto lay_out = [&](Object& window) -> Object& {
        Object& board = Object::Create("board", &window);
        make(board, "a");
        make(board, "b").Hide();
        make(board, "c").MoveTo({0, 60});
        return board;
    };
    struct Case {
        std::string_view name;
        // What the first tap on `a` does.
        std::function<void(Object& board)> first_tap;
        std::vector<std::string> double_tap;  // what the two taps press
        Vec2 slip;                            // of the first tap's finger before it lifts, where the second comes
        std::function<void(Object& board)> then = [](Object&) {};  // a frame after the first tap
    };
    const Case cases[] = {
        {"shown in its place",
         [](Object& board) { board.FindInside("a")->Hide(), board.FindInside("b")->Show(); },
         {"a"}},
        {"shown where the first tap's finger slipped to",
         [](Object& board) { board.FindInside("a")->Hide(), board.FindInside("b")->Show(); },
         {"a"},
         {3, 1}},
        {"moved into its place",
         [](Object& board) { std::swap(board.FindInside("a")->position, board.FindInside("c")->position); },
         {"a"}},
        {"moved, but still under the finger",
         [](Object& board) {
             board.FindInside("a")->MoveTo({30, 0});
         },
         {"a"}},
        {"made in its place", [&](Object& board) { board.FindInside("a")->Destroy(), make(board, "made"); }, {"a"}},
        {"opened anew in a window of the same name",
         [&](Object&) {
             root->Destroy();
             root = &Object::Create("Test");
             lay_out(*root);
         },
         {"a"}},
        {"already there", [](Object&) {}, {"a", "a"}},
        {"swung about its middle, as a pulse swings it",
         [](Object& board) {
             board.FindInside("a")->scale = {1.15f, 1.15f, 1};
         },
         {"a", "a"}},
        {"bared again after a moment's cover",
         [](Object& board) { board.FindInside("b")->Show(); },
         {"a", "a"},
         {},
         [](Object& board) { board.FindInside("b")->Hide(); }},
        {"rebuilt with the same name in the same place",
         [&](Object& board) { board.FindInside("a")->Destroy(), make(board, "a"); },
         {"a", "a"}},
    };
    for (const auto& [name, first_tap, double_tap, slip, then] : cases) {
        SCOPED_TRACE(name);
        if (root) root->Destroy();
        Object& board = lay_out(Load("<stack w=\"300\" h=\"200\"/>"));
        board.FindInside("a")->Get<Pad>()->on_tap = [&, tapped = false]() mutable {
            pressed.emplace_back("a");
            if (!std::exchange(tapped, true)) first_tap(board);
        };
        pressed.clear();
        Run(10);  // the board itself has just come under the finger
        Send({InputEvent::Kind::kDown});
        // A finger slips as it lifts, in the same frame.
        if (slip != Vec2{}) stage.HandleInput({.kind = InputEvent::Kind::kMove, .pixel = CurrentView().ToPixel(slip)});
        Send({InputEvent::Kind::kUp}, slip);
        then(board);
        Run(1);
        Tap(slip);
        EXPECT_THAT(pressed, ElementsAreArray(double_tap));
        Run(10);
        pressed.clear();
        Tap(slip);
        EXPECT_EQ(pressed.size(), 1u) << "a moment later";
    }
}

TEST_F(Widgets, TabsShowOnePageAndReportEachChangeOnce) {
    Load(R"(<column><tabs id="tabs"><tab id="a" page="one"/><tab id="b" page="two"/></tabs>
              <label id="one"/><label id="two"/><checkbox id="box"/></column>)");
    std::vector<int> changes;
    Get<Tabs>("tabs").on_change = [&](int index) { changes.push_back(index); };
    EXPECT_FALSE(Get("two").object().active());
    Tap("b");
    Tap("b");
    EXPECT_FALSE(Get("one").object().active());
    EXPECT_TRUE(Get("two").object().active());
    Get<Toggle>("a").SetChecked();
    Get<Tabs>("tabs").SelectQuietly(1);
    EXPECT_THAT(changes, ElementsAre(1, 0));

    for (const bool expected : {true, false}) {
        Tap("box");
        EXPECT_EQ(Get<Toggle>("box").checked(), expected);
    }
}

TEST_F(Widgets, AListCoastsStopsAtItsEndsAndLeavesSidewaysDragsToSliders) {
    Load(R"(<scroll w="218" h="100" gap="0"><stack h="39"/><slider id="slider"/>
              <stack id="row" h="939"/><stack id="last" h="20"/></scroll>)");
    ScrollView& list = *root->Get<ScrollView>();
    Slider& slider = Get<Slider>("slider");
    Get("row").on_tap = [] { ADD_FAILURE() << "a drag, or a tap outside the view, reached a row"; };
    Tap(Vec2{0, -80});
    Drag({0, 0}, {50, 0});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);

    Drag({0, 0}, {0, -60});
    Run(20);
    EXPECT_EQ(list.scrolled(), 0);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    Drag({0, -40}, {0, 0});
    Run(60);
    EXPECT_GT(list.scrolled(), 60);

    list.Reveal(Get("last").object());
    EXPECT_NEAR(Area("last").min.y, -50, 0.01);
    Send({.kind = InputEvent::Kind::kWheel, .wheel = 1});
    EXPECT_NEAR(list.scrolled(), 920 - 36, 0.01);
    Get("row").Hide();
    Run(1);
    EXPECT_EQ(list.scrolled(), 0);
}

TEST_F(Widgets, ASliderSetFromCodeReportsChangesInRange) {
    Slider& slider = *Load("<slider/>").Get<Slider>();
    std::vector<float> values;
    slider.on_change = [&](float value) { values.push_back(value); };
    for (const float value : {0.5f, 0.5f, 7.f, NAN}) slider.SetValue(value);
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0));
}

TEST_F(Widgets, InputsTakeTypingPastingAndTabAndHidePasswords) {
    Load(R"(<column w="200"><input id="name" limit="5"/><input id="secret" password="true"/></column>)");
    std::string submitted;
    Get<Input>("secret").on_submit = [&](const std::string& text) { submitted = text; };
    const auto press = [&](Key key) { Send({.kind = InputEvent::Kind::kKey, .key = key}); };
    services.device.clipboard = "pässe";
    Tap("name");
    Send({.kind = InputEvent::Kind::kText, .text = "é"});
    Tap(Area("name").min + Vec2{2, 10});
    Send({.kind = InputEvent::Kind::kText, .text = "A"});
    for (const Key key : {Key::kPaste, Key::kTab, Key::kPaste, Key::kEnter}) press(key);
    EXPECT_EQ(submitted, "pässe");
    std::vector<std::string> drawn;
    for (const DrawCommand& command : stage.Paint()) {
        if (!command.text.empty()) drawn.push_back(command.text);
    }
    EXPECT_THAT(drawn, ElementsAre("Apäsé", "•••••"));
}

// A field is checked as the player leaves it for another control, once that tap has been handled; not when the tap
// closes its window, which gives up what was typed there.
TEST_F(Widgets, AFieldIsCheckedAsItIsLeftButNotAsItsWindowCloses) {
    const struct {
        const char* tapped;
        int checks;
    } cases[] = {{"other", 1}, {"closer", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tapped);
        Object& window = Load(R"(<window frame="none" component="SelfClosing"><column w="200">
                                   <input id="field"/><button id="other"/><button id="closer" on-tap="Close"/>
                                 </column></window>)");
        int checks = 0;
        Get<Input>("field").on_leave = [&](const std::string&) { ++checks; };
        Get("other").on_tap = [] {};
        Tap("field");
        Send({.kind = InputEvent::Kind::kText, .text = "ald"});
        Tap(each.tapped);
        EXPECT_EQ(checks, each.checks);
        if (root) window.Destroy();
        Run(1);
    }
}

// Ctrl+A selects the whole text, shown lit behind it; typing or pasting then takes its place, even in a field that
// is full, Backspace or Delete clears it, and Left or Right lets it go with the caret at that end.
TEST_F(Widgets, AFieldSelectedWholeIsReplacedOrClearedAtOnce) {
    Load(R"(<column w="200"><input id="name" limit="8"/><input id="count" digits="true"/></column>)");
    Input& name = Get<Input>("name");
    const auto press = [&](Key key) { Send({.kind = InputEvent::Kind::kKey, .key = key}); };
    const auto type = [&](const char* text) { Send({.kind = InputEvent::Kind::kText, .text = text}); };
    const auto lit = [&] {
        return std::ranges::count_if(stage.Paint(), [&](const DrawCommand& command) {
            // Wider than the caret.
            return command.kind == DrawCommand::Kind::kFill && command.area.size().x > 10;
        });
    };
    services.device.clipboard = "Gawain";
    Tap("name");
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"typing takes its place", {}, "Bors", "Bors"},
        {"so does pasting", {Key::kPaste}, "", "Gawain"},
        {"Backspace clears it", {Key::kBackspace}, "", ""},
        {"and Delete", {Key::kDelete}, "", ""},
        {"Left lets it go at the start", {Key::kLeft, Key::kDelete}, "", "ancelot"},
        {"Right at the end", {Key::kRight, Key::kBackspace}, "", "Lancelo"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        name.SetText("Lancelot");
        EXPECT_EQ(lit(), 0);
        press(Key::kSelectAll);
        EXPECT_EQ(lit(), 1);
        for (const Key key : each.keys) press(key);
        if (*each.typed) type(each.typed);
        EXPECT_EQ(name.text(), each.expected);
        EXPECT_EQ(lit(), 0);
    }

    // A letter that a field for digits refuses leaves its selection as it was.
    Input& count = Get<Input>("count");
    Tap("count");
    count.SetText("250");
    press(Key::kSelectAll);
    type("x");
    type("7");
    EXPECT_EQ(count.text(), "7");
}

// A field kept in a fixed number of bytes takes whole letters as they are seen, a letter with its marks, and says
// when it left something out. Typing comes in pieces, and a keycap's key refused in a later piece than its figure
// takes the figure with it.
TEST_F(Widgets, AFullFieldCutsBetweenWholeLettersAndSaysSo) {
    const struct {
        const char* held;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ", "abcdefghijklmnopqrstuvwxyzABCDEF"},
        {"", "สมชาย नमस्ते", "สมชาย नम"},  // a conjunct with its vowel sign: 34 bytes
        {"abcdefghijklmnopqrstuvwxyz1", "เก", "abcdefghijklmnopqrstuvwxyz1"},  // a vowel written before its consonant
        {"abcdefghijklmnopqrstuvwxyz12", "e\u0301e\u0301",
         "abcdefghijklmnopqrstuvwxyz12e\u0301"},  // a combining accent
        {"", "สมชาย", "สมชาย"},
        {"abcd🇫🇷🇩🇪🇮🇹", "🇯🇵", "abcd🇫🇷🇩🇪🇮🇹"},  // a flag is two letters, and one sign
        {"abcdefghijklmnopqrstuvwxyz1234", "\uFE0F\u20E3", "abcdefghijklmnopqrstuvwxyz123"},  // a keycap come apart
    };
    Load(R"(<column w="200"><input id="name" byte-limit="32"/></column>)");
    int told = 0;
    TextCutShort().Subscribe(root.get(), [&](Input&) { ++told; });
    Tap("name");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pasted);
        Get<Input>("name").SetText(each.held);
        services.device.clipboard = each.pasted;
        told = 0;
        Send({.kind = InputEvent::Kind::kKey, .key = Key::kPaste});
        EXPECT_EQ(Get<Input>("name").text(), each.kept);
        EXPECT_EQ(told, std::string_view(each.kept) == std::string(each.held) + each.pasted ? 0 : 1);
    }
}

// Typed key by key, a virama, a joiner or a Thai vowel written before its consonant waits for the letter it joins;
// where a full field refuses that letter, what waited for it goes too, and the field keeps whole signs: a figure
// refused its keycap's key goes with it. A virama before a refused space ends the word as the player wrote it, and
// stays.
TEST_F(Widgets, AFullFieldThatRefusesALetterLeavesNoHalfSign) {
    const struct {
        const char* rule;
        const char* typed;
        const char* kept;
    } cases[] = {
        {R"(limit="5")", "क्षत्र", "क्षत"},
        {R"(limit="3")", "क्\u200Dष", "क"},  // a half form asked for by a joiner
        {R"(byte-limit="6")", "क्ष", "क"},
        {R"(limit="4")", "वाक् ", "वाक्"},
        {R"(limit="4")", "👨\u200D👩\u200D👧", "👨\u200D👩"},
        {R"(limit="1")", "👍🏽", "👍"},
        {R"(limit="3")", "สมเก", "สม"},
        {R"(limit="1")", "ก่", "ก"},
        {R"(byte-limit="32")", "abcd🇫🇷🇩🇪🇮🇹🇯🇵", "abcd🇫🇷🇩🇪🇮🇹"},
        {R"(limit="3")", "ab🇫🇷", "ab"},
        {R"(byte-limit="32")", "abcdefghijklmnopqrstuvwxyz124\uFE0F\u20E3", "abcdefghijklmnopqrstuvwxyz12"},
        {R"(byte-limit="32")", "abcdefghijklmnopqrstuvwxyz12#\uFE0F\u20E3", "abcdefghijklmnopqrstuvwxyz12"},
        {R"(byte-limit="32")", "abcdefghijklmnopqrstuvwxyz12*\uFE0F\u20E3", "abcdefghijklmnopqrstuvwxyz12"},
    };
    std::string fields;
    for (size_t i = 0; i < std::size(cases); ++i) fields += fmt::format(R"(<input id="f{}" {}/>)", i, cases[i].rule);
    Load("<column w=\"300\">" + fields + "</column>");
    int told = 0;
    TextCutShort().Subscribe(root.get(), [&](Input&) { ++told; });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].typed);
        const std::string field = fmt::format("f{}", i);
        Tap(field);
        told = 0;
        const std::string_view typed = cases[i].typed;
        for (size_t at = 0; at < typed.size(); at = utf8::Next(typed, at)) {
            Send({.kind = InputEvent::Kind::kText, .text = std::string(typed.substr(at, utf8::Next(typed, at) - at))});
        }
        EXPECT_EQ(Get<Input>(field).text(), cases[i].kept);
        EXPECT_EQ(told, 1);
    }
}

// Where each line of a label stands, from the top, as "left", "right" or "centre" of the label.
std::vector<std::string> Sides(const DrawList& picture, Rect label) {
    std::map<float, Rect> lines;
    for (const DrawCommand& command : picture) {
        if (command.kind != DrawCommand::Kind::kText || command.text.empty()) continue;
        auto [line, is_new] = lines.try_emplace(command.area.min.y, command.area);
        line->second.min.x = std::min(line->second.min.x, command.area.min.x);
        line->second.max.x = std::max(line->second.max.x, command.area.max.x);
    }
    std::vector<std::string> sides;
    for (const auto& [top, line] : lines) {
        const bool left = std::abs(line.min.x - label.min.x) < 1;
        const bool right = std::abs(line.max.x - label.max.x) < 1;
        sides.push_back(left && right ? "whole" : left ? "left" : right ? "right" : "centre");
    }
    return sides;
}

// In a text of paragraphs, one that reads from the right stands as its label's alignment mirrored, and its coloured
// runs stand from the right; one that reads from the left stands as it always did. A label of one line, such as a
// name beside its banner or a title beside its envelope, stays at the side its layout gives it, whichever way it reads.
TEST_F(Widgets, ALineThatReadsFromTheRightStandsAtTheMirroredSide) {
    const struct {
        const char* lines;
        const char* align;
        const char* text;
        std::vector<std::string> sides;
    } cases[] = {
        {"3", "left", "Lord Aldric", {"left"}},
        {"3", "left", "שלום לכולם", {"right"}},
        {"3", "left", "مرحبا يا أمير 12", {"right"}},
        {"3", "left", "12 שלום", {"right"}},
        {"3", "left", "\u200FHi there", {"right"}},
        {"3", "left", "Hi שלום", {"left"}},
        {"3", "right", "שלום", {"left"}},
        {"3", "right", "Lord", {"right"}},
        {"3", "center", "שלום", {"centre"}},
        {"0", "left", "فرسان🐉", {"left"}},
        {"0", "left", "12 שלום", {"left"}},
        {"0", "right", "مرحبا", {"right"}},
        {"0", "center", "שלום", {"centre"}},
        {"3", "left", "Lord\\nשלום\\nLord", {"left", "right", "left"}},
    };
    for (const auto& [lines, align, text, sides] : cases) {
        if (root) root->Destroy();
        Load(fmt::format(R"(<column w="300"><label id="line" w="300" lines="{}" align="{}" text="{}"/></column>)",
                         lines, align, text));
        EXPECT_EQ(Sides(stage.Paint(), CurrentView().ToPixel(Area("line"))), sides) << text << " in " << lines;
    }
    Get<Label>("line").SetText("[FF0000]שלום[-] עולם");
    Run(1);
    std::vector<std::string> drawn;
    for (const DrawCommand& command : stage.Paint()) {
        if (command.kind == DrawCommand::Kind::kText) drawn.push_back(command.text);
    }
    EXPECT_THAT(drawn, ElementsAre(" עולם", "שלום")) << "from the left: the run written last first";
    EXPECT_EQ(Sides(stage.Paint(), CurrentView().ToPixel(Area("line"))), std::vector<std::string>{"right"});

    // Within a line that reads from the left, the coloured pieces of a right-to-left stretch stand from the right.
    const struct {
        const char* text;
        std::vector<std::string> from_the_left;  // the words drawn, each without the spaces around it
    } pieces[] = {
        {"Hi [FF0000]שלום[-] עולם", {"Hi", "עולם", "שלום"}},
        {"[00FF00]Hi[-] [FF0000]שלום[-] עולם!", {"Hi", "עולם", "שלום", "!"}},
        {"[FF0000]שלום[-] abc [00FF00]עולם[-]", {"עולם", "abc", "שלום"}},
    };
    for (const auto& [text, from_the_left] : pieces) {
        Get<Label>("line").SetText(text);
        Run(1);
        std::vector<std::pair<float, std::string>> seen;
        for (const DrawCommand& command : stage.Paint()) {
            if (command.kind == DrawCommand::Kind::kText) seen.emplace_back(command.area.min.x, command.text);
        }
        std::ranges::sort(seen);
        drawn.clear();
        for (const auto& [left, piece] : seen) {
            const size_t begin = piece.find_first_not_of(" \u200E\u200F");
            if (begin != std::string::npos)
                drawn.push_back(piece.substr(begin, piece.find_last_not_of(' ') + 1 - begin));
        }
        EXPECT_EQ(drawn, from_the_left) << text;
    }
}

// Colour does not change the letters: a word coloured in part keeps the joined forms of the word written whole, and
// its letters the shapes and places they have there, each piece in its own colour.
TEST_F(Widgets, AColourChangeInsideAWordKeepsItsLettersJoined) {
    Load(R"(<column w="300"><label id="line" w="300" size="24" text="x"/></column>)");
    size_t red = 0;
    const auto ink = [&](const char* text) {
        red = 0;
        Get<Label>("line").SetText(text);
        Run(1);
        screen->Present(stage.Paint());
        const Rect area = CurrentView().ToPixel(Area("line"));
        std::vector<bool> inked;
        for (auto y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
            for (auto x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
                const Color pixel = screen->PixelAt(x, y);
                inked.push_back(std::max({pixel.r, pixel.g, pixel.b}) > 96);
                red += pixel.r > 2 * pixel.g + 40;
            }
        }
        return inked;
    };
    const auto apart = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        size_t differ = 0;
        size_t inked = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            differ += a[i] != b[i];
            inked += a[i];
        }
        return static_cast<float>(differ) / static_cast<float>(std::max<size_t>(inked, 1));
    };
    for (const auto& [whole, coloured] : std::initializer_list<std::pair<const char*, const char*>>{
             {"مرحبا", "مر[FF0000]حب[-]ا"},
             {"مرحبا", "م[FF0000]ر[-]حبا"},
             {"سلام عليكم", "سل[FF0000]ا[-]م ع[00FF00]لي[-]كم"},
             {"بببب", "[FF0000]ب[-]ب[FF0000]ب[-]ب"},
             {"Lord שלום", "Lord [FF0000]ש[-]לום"},
             {"नमस्ते", "नमस[FF0000]्ते[-]"},  // a conjunct cut before its virama
             {"नमस्ते", "नमस्[FF0000]ते[-]"},  // and after it
             {"सत्य", "स[FF0000]त्[-]य"},
             {"สวัสดี", "สว[FF0000]ั[-]สดี"},  // a vowel mark alone
             {"เก่ง", "เก[FF0000]่[-]ง"},    // a tone mark alone
             {"น้ำ", "น[FF0000]้ำ[-]"},
         }) {
        const std::vector<bool> plain = ink(whole);
        EXPECT_LT(apart(plain, ink(coloured)), 0.1f) << coloured;
        EXPECT_GT(red, 20) << coloured << ": its coloured piece";
    }
}

// In a line that reads from the right the caret stands where the next letter will appear: after a Hebrew letter at
// its left, after a Latin one at its right. The arrows move it as it is seen, past one letter at a time, and
// backspace takes the letter written before it.
TEST_F(Widgets, TheCaretInARightToLeftLineStandsWhereTheNextLetterGoes) {
    Load(R"(<column w="300"><input id="field"/></column>)");
    Tap("field");
    const auto press = [&](Key key) { Send({.kind = InputEvent::Kind::kKey, .key = key}); };
    const auto type = [&](const char* text) { Send({.kind = InputEvent::Kind::kText, .text = text}); };
    const struct {
        std::function<void()> act;
        const char* text;
        const char* left_of_caret;  // what is seen left of the caret, from the left, in written order
    } steps[] = {
        {[&] { type("שלום"); }, "שלום", ""},
        {[&] { type(" 12 abc"); }, "שלום 12 abc", "abc"},
        {[&] { press(Key::kBackspace); }, "שלום 12 ab", "ab"},
        {[&] { press(Key::kLeft); }, "שלום 12 ab", "a"},
        {[&] { press(Key::kLeft); }, "שלום 12 ab", ""},
        {[&] { press(Key::kLeft); }, "שלום 12 ab", ""},
        {[&] { press(Key::kRight); }, "שלום 12 ab", "a"},
        {[&] { press(Key::kHome); }, "שלום 12 ab", "ab 12 שלום"},
        {[&] { press(Key::kLeft); }, "שלום 12 ab", "ab 12 לום"},
        {[&] { type("א"); }, "שאלום 12 ab", "ab 12 לום"},
        {[&] { press(Key::kRight); }, "שאלום 12 ab", "ab 12 אלום"},
        {[&] { press(Key::kBackspace); }, "אלום 12 ab", "ab 12 אלום"},
        {[&] { press(Key::kEnd); }, "אלום 12 ab", "ab"},
        {[&] {
             Tap(Vec2{Area("field").max.x - 2, Area("field").centre().y});
         },
         "אלום 12 ab", "ab 12 אלום"},
        {[&] { type("ב"); }, "באלום 12 ab", "ab 12 אלום"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(Get<Input>("field").text(), steps[i].text) << "step " << i;
        std::optional<DrawCommand> line;
        std::optional<Rect> caret;
        for (const DrawCommand& command : stage.Paint()) {
            if (command.kind == DrawCommand::Kind::kText) line = command;
            if (command.kind == DrawCommand::Kind::kFill && command.area.size().x < 3) caret = command.area;
        }
        ASSERT_TRUE(line && caret) << "step " << i;
        const float width = screen->TextWidth(line->text, line->style.font, line->style.size);
        const float left = screen->TextWidth(steps[i].left_of_caret, line->style.font, line->style.size);
        EXPECT_NEAR(caret->min.x - line->area.min.x, left, 1.5f) << "step " << i << " of " << width;
        const float right = CurrentView().ToPixel(Area("field")).max.x;
        EXPECT_LT(right - (line->area.min.x + width), 30) << "step " << i << ": the line stands at the right";
    }

    // In a field of several lines each paragraph stands at the side it reads from.
    root->Destroy();
    Load(R"(<column w="300"><input id="notes" lines="3"/></column>)");
    Tap("notes");
    type("Lord");
    press(Key::kEnter);
    type("שלום");
    std::vector<DrawCommand> lines;
    std::optional<Rect> caret;
    for (const DrawCommand& command : stage.Paint()) {
        if (command.kind == DrawCommand::Kind::kText) lines.push_back(command);
        if (command.kind == DrawCommand::Kind::kFill && command.area.size().x < 3) caret = command.area;
    }
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(caret);
    const Rect field = CurrentView().ToPixel(Area("notes"));
    const float hebrew = screen->TextWidth(lines[1].text, lines[1].style.font, lines[1].style.size);
    EXPECT_LT(lines[0].area.min.x - field.min.x, 30);
    EXPECT_LT(field.max.x - (lines[1].area.min.x + hebrew), 30);
    EXPECT_NEAR(caret->min.x, lines[1].area.min.x, 1.5f) << "where the next Hebrew letter goes";
    for (int letter = 0; letter <= 4; ++letter) press(Key::kRight);
    type("!");
    EXPECT_EQ(Get<Input>("notes").text(), "Lord!\nשלום") << "past the right end, back to the line before";

    // A name that reads from the left and ends in Arabic: a tap past its end, or on the Arabic letter typed last, puts
    // the caret after that letter, where typing goes on; a tap on the Latin letter beside it, after the Latin one.
    root->Destroy();
    Load(R"(<column w="300"><input id="name"/></column>)");
    Run(10);
    Tap("name");
    const struct {
        float from_the_boundary;  // where the tap falls, from between the Latin and the Arabic words
        const char* typed;
        const char* expected;
    } taps[] = {
        {+40, "ب", "Lordمرادب"},
        {+1, "ب", "Lordمرادب"},
        {-1, "x", "Lordxمراد"},
    };
    for (const auto& [from_the_boundary, typed, expected] : taps) {
        Get<Input>("name").SetText("Lordمراد");
        std::optional<DrawCommand> line;
        for (const DrawCommand& command : stage.Paint()) {
            if (command.kind == DrawCommand::Kind::kText) line = command;
        }
        ASSERT_TRUE(line);
        const float boundary = line->area.min.x + screen->TextWidth("Lord", line->style.font, line->style.size);
        Tap(CurrentView().FromPixel({boundary + from_the_boundary, CurrentView().ToPixel(Area("name")).centre().y}));
        type(typed);
        EXPECT_EQ(Get<Input>("name").text(), expected) << "a tap " << from_the_boundary << " from the boundary";
    }
}

// In joined Arabic, Thai and Devanagari words the caret stands only between whole signs, where the player sees a
// gap between letters, and the arrows step over one sign at a time. Backspace takes back the last thing typed, a Thai
// tone mark or a Devanagari vowel sign or virama alone, as the player corrects his typing, but never leaves a joiner,
// a variation or a skin tone without its letter; Delete takes the whole sign after the caret.
TEST_F(Widgets, TheCaretStandsBetweenWholeSignsOfJoinedWords) {
    Load(R"(<column w="300"><input id="field"/></column>)");
    Input& field = Get<Input>("field");
    Tap("field");
    const auto press = [&](Key key) { Send({.kind = InputEvent::Kind::kKey, .key = key}); };
    const struct {
        const char* text;
        std::vector<Key> keys;
        const char* typed;
        const char* expected;
        const char* left_of_caret;  // what is seen left of the caret once the keys are pressed, as written
    } cases[] = {
        {"สวัสดี", {Key::kLeft}, "ก", "สวัสกดี", "สวัส"},
        {"สวัสดี", {Key::kLeft, Key::kLeft, Key::kLeft}, "ก", "สกวัสดี", "ส"},
        {"สวัสดี", {Key::kHome, Key::kRight, Key::kRight}, "ก", "สวักสดี", "สวั"},
        {"เก่ง", {Key::kLeft}, "ก", "เก่กง", "เก่"},
        {"เก่ง", {Key::kLeft, Key::kLeft}, "ก", "กเก่ง", ""},
        {"नमस्ते", {Key::kLeft}, "क", "नमकस्ते", "नम"},
        {"नमस्ते", {Key::kHome, Key::kRight, Key::kRight, Key::kRight}, "", "नमस्ते", "नमस्ते"},
        {"سَلام", {Key::kRight, Key::kRight, Key::kRight}, "ب", "سَبلام", "\u200Dلام"},
        {"سلام", {Key::kRight, Key::kRight}, "ب", "سلبام", "\u200Dام"},
        {"เก่ง", {Key::kBackspace, Key::kBackspace}, "", "เก", "เก"},
        {"नमस्ते", {Key::kBackspace, Key::kBackspace}, "", "नमस्", "नमस्"},
        {"Hi 👍🏽", {Key::kBackspace}, "", "Hi ", "Hi "},
        {"a\u2764\uFE0F", {Key::kBackspace}, "", "a", "a"},
        {"สวัสดี", {Key::kHome, Key::kDelete, Key::kDelete}, "", "สดี", ""},
        {"नमस्ते", {Key::kHome, Key::kRight, Key::kRight, Key::kDelete}, "", "नम", "नम"},
        // Two flag letters make one flag, paired from the first.
        {"a🇫🇷🇮🇹", {Key::kLeft}, "x", "a🇫🇷x🇮🇹", "a🇫🇷"},
        {"a🇫🇷🇮🇹", {Key::kBackspace}, "", "a🇫🇷", "a🇫🇷"},
        {"a🇫🇷🇮🇹", {Key::kHome, Key::kRight, Key::kDelete}, "", "a🇮🇹", "a"},
    };
    for (const auto& each : cases) {
        const std::string text = fmt::format(fmt::runtime(each.text));
        SCOPED_TRACE(text);
        field.SetText("");
        Send({.kind = InputEvent::Kind::kText, .text = text});
        for (const Key key : each.keys) press(key);
        std::optional<DrawCommand> line;
        std::optional<Rect> caret;
        for (const DrawCommand& command : stage.Paint()) {
            if (command.kind == DrawCommand::Kind::kText) line = command;
            if (command.kind == DrawCommand::Kind::kFill && command.area.size().x < 3) caret = command.area;
        }
        ASSERT_TRUE(line && caret);
        const std::string left_of_caret = fmt::format(fmt::runtime(each.left_of_caret));
        const float left = screen->TextWidth(left_of_caret, line->style.font, line->style.size);
        EXPECT_NEAR(caret->min.x - line->area.min.x, left, 1.5f) << "where the caret stands";
        if (*each.typed) Send({.kind = InputEvent::Kind::kText, .text = each.typed});
        EXPECT_EQ(field.text(), each.expected);
    }
}

// Where a field of several lines breaks a Thai run or a long word, the end of one line and the start of the next are
// one place in the text. A tap at the end of the first line leaves the caret there, at its written end (the right of
// a Thai line, the left of a Hebrew or Arabic one), and what is typed next goes there.
TEST_F(Widgets, TheCaretAtTheEndOfABrokenLineStaysOnThatLine) {
    Load(R"(<column w="300"><input id="notes" w="110" lines="3"/></column>)");
    Input& notes = Get<Input>("notes");
    Tap("notes");
    const struct {
        const char* text;
        const char* typed;
        bool right_to_left;
    } cases[] = {
        {"สวัสดีครับท่านลอร์ดผู้ยิ่งใหญ่แห่งเมือง", "ก", false},
        {"שלוםשלוםשלוםשלוםשלוםשלוםשלום", "א", true},
        {"مرحبامرحبامرحبامرحبامرحبا", "ب", true},
        {"שלום עולם שלום עולם שלום", "א", true},
    };
    const Rect design = Area("notes");
    const Rect pixels = CurrentView().ToPixel(design);
    const auto to_design = [&](Vec2 pixel) {
        return Vec2{design.min.x + (pixel.x - pixels.min.x) * design.size().x / pixels.size().x,
                    design.max.y - (pixel.y - pixels.min.y) * design.size().y / pixels.size().y};
    };
    for (const auto& [text, typed, right_to_left] : cases) {
        SCOPED_TRACE(text);
        notes.SetText("");
        Send({.kind = InputEvent::Kind::kText, .text = text});
        const auto look = [&] {
            std::vector<DrawCommand> lines;
            std::optional<Rect> caret;
            for (const DrawCommand& command : stage.Paint()) {
                if (command.kind == DrawCommand::Kind::kText) lines.push_back(command);
                if (command.kind == DrawCommand::Kind::kFill && command.area.size().x < 3) caret = command.area;
            }
            return std::pair{lines, caret};
        };
        const auto [lines, ignored] = look();
        ASSERT_GE(lines.size(), 2u);
        const DrawCommand& first = lines.front();
        std::string written = first.text;
        if (written.starts_with("\u200F")) written.erase(0, std::string_view("\u200F").size());
        const float width = screen->TextWidth(first.text, first.style.font, first.style.size);
        const float end = right_to_left ? first.area.min.x : first.area.min.x + width;
        Tap(to_design({end + (right_to_left ? 1.f : -1.f), first.area.min.y + first.style.size / 2}));
        const auto [after, caret] = look();
        ASSERT_TRUE(caret);
        EXPECT_NEAR(caret->min.y, first.area.min.y, 1.f) << "on the first line";
        EXPECT_NEAR(caret->min.x, end, 1.5f) << "at its end";
        Send({.kind = InputEvent::Kind::kText, .text = typed});
        const std::string_view whole = text;
        EXPECT_EQ(notes.text(),
                  std::string(whole.substr(0, written.size())) + typed + std::string(whole.substr(written.size())));
    }
}

// The tap that takes a field holding text puts the caret where it lands, as any later tap does, whichever way its
// line reads and whichever line it falls on, and what is typed next goes there.
TEST_F(Widgets, TheFirstTapIntoAFieldPutsTheCaretWhereItLands) {
    const struct {
        int lines;
        const char* text;
        size_t line;              // the line tapped, from the top
        const char* left_of_tap;  // what is seen left of the tap on that line, in written order
        const char* typed;
        const char* expected;
    } cases[] = {
        {1, "Lancelot", 0, "Lance", "x", "Lancexlot"},
        {1, "שלום", 0, "לום", "א", "שאלום"},
        {2, "Lancelot\nGawain", 0, "Lance", "x", "Lancexlot\nGawain"},
    };
    for (const auto& [lines, text, line, left_of_tap, typed, expected] : cases) {
        SCOPED_TRACE(text);
        if (root) root->Destroy();
        Load(fmt::format(R"(<column w="300"><input id="field" lines="{}"/></column>)", lines));
        Get<Input>("field").SetText(text);
        Run(1);
        std::vector<DrawCommand> drawn;
        for (const DrawCommand& command : stage.Paint()) {
            if (command.kind == DrawCommand::Kind::kText) drawn.push_back(command);
        }
        ASSERT_GT(drawn.size(), line);
        const DrawCommand& seen = drawn[line];
        const float x = seen.area.min.x + screen->TextWidth(left_of_tap, seen.style.font, seen.style.size);
        Tap(CurrentView().FromPixel({x, seen.area.min.y + seen.style.size / 2}));
        Send({.kind = InputEvent::Kind::kText, .text = typed});
        EXPECT_EQ(Get<Input>("field").text(), expected);
    }
}

TEST_F(Widgets, ADropDownsListGoesWithAChoiceOrWithItsOwner) {
    DropDown& choice = *Load(R"(<dropdown anchor="bottom" items="a|b|c"/>)").Get<DropDown>();
    int chosen = -1;
    choice.on_change = [&](int index) { chosen = index; };
    Tap("Test");
    Tap(Object::Find("items")->children().back()->WorldRect().centre());
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(choice.text(), "c");
    EXPECT_EQ(Object::Find("DropDownList"), nullptr);
    Tap("Test");
    root->Destroy();
    Run(1);
    EXPECT_TRUE(stage.roots().empty());
}

TEST_F(Widgets, ATweenTurnsBackFromWhereItIsAndFinishesAtEitherEnd) {
    Load(R"(<stack anchor="left" w="20" z="-3"><tween id="slide" to="100 0" seconds="1"/></stack>)");
    Tween& slide = Get<Tween>("slide");
    std::vector<float> ends;
    slide.on_finish = [&] { ends.push_back(root->position.x); };
    slide.PlayForward();
    Run(2, 0.25f);
    EXPECT_EQ(root->position, (Vec3{-180, 0, -3}));
    slide.PlayBackward();
    Run(2, 0.25f);
    slide.PlayForward();
    Run(9, 0.25f);
    EXPECT_THAT(ends, ElementsAre(-230, -130));

    slide.loop = Tween::Loop::kBounce;
    slide.Restart();
    Run(5, 0.25f);
    EXPECT_EQ(root->position.x, -155);
    slide.Stop();
    Tween::Start(*root, Tween::Property::kPosition, {}, 1).on_finish = [] { ADD_FAILURE() << "it was replaced"; };
    Tween::Start(*root, Tween::Property::kPosition, {25, 0}, 1);
    Run(2, 0.25f);
    EXPECT_EQ(root->position.x, -180);
    Run(4, 0.25f);
}

// A bob that loops is seen as smooth at 20 steps a second, and the frames between change nothing. A tween played once
// is followed by the eye, and asks for every frame while it plays.
TEST_F(Widgets, ALoopingTweenStepsAtItsOwnRateAndOnePlayedOnceWantsEveryFrame) {
    Load(R"(<stack w="20"><tween to="0 10" seconds="0.5" ease="in-out" loop="bounce" play="true"/></stack>)");
    constexpr float kFrame = 1.f / 60;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = root->position.y;
        Run(1, kFrame);
        steps += root->position.y != before;
        EXPECT_FALSE(stage.every_frame_wanted());
    }
    EXPECT_NEAR(steps, 20, 1);

    Tween::Start(*root, Tween::Property::kAlpha, {0.5f, 0}, 0.1f);
    Run(1, kFrame);
    EXPECT_TRUE(stage.every_frame_wanted());
    EXPECT_LT(root->alpha, 1);
    Run(6, kFrame);
    EXPECT_EQ(root->alpha, 0.5f);
    Run(1, kFrame);
    EXPECT_FALSE(stage.every_frame_wanted());
}

TEST_F(Widgets, AClipShowsEachFrameAndEndsOnce) {
    SpriteClip& clip = *Load(R"(<clip fps="4"/>)").Get<SpriteClip>();
    ASSERT_TRUE(SpriteClip::Exists("gallery/lamp"));
    std::vector<std::string> seen;
    clip.on_finish = [&] { seen.emplace_back("end"); };
    clip.Play("gallery/lamp");
    for (int i = 0; i < 3; ++i, Run(1, 0.25f)) seen.emplace_back(clip.sprite());
    clip.Loop("gallery/lamp");
    for (int i = 0; i < 3; ++i, Run(1, 0.25f)) seen.emplace_back(clip.sprite());
    EXPECT_THAT(seen, ElementsAre("gallery_lamp_0", "gallery_lamp_1", "end", "gallery_lamp_1", "gallery_lamp_0",
                                  "gallery_lamp_1", "gallery_lamp_0"));
}

// Left alone, a focused field blinks its caret: every frame in which it turns calls for a picture.
TEST_F(Widgets, AFocusedCaretBlinksWhileNothingElseHappens) {
    Load(R"(<column w="300"><input id="field"/></column>)");
    Tap("field");
    Run(10);
    DrawList last = stage.Paint();
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Run(1);
        DrawList picture = stage.Paint();
        if (picture != last) {
            ++turns;
            EXPECT_TRUE(stage.picture_changed()) << "frame " << frame;
        }
        last = std::move(picture);
    }
    EXPECT_GE(turns, 5);
}

}  // namespace
}  // namespace ostrevan::test
