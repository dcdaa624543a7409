#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/services/screen.h"
#include "engine/window.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {

using namespace std::chrono_literals;

struct TestServices;

// A window's path or a text, together with the line of the test that gave it, at which any failure is reported.
struct Name {
    template <class Text>
    Name(const Text& given, std::source_location caller = std::source_location::current())
        : text(given), where(caller) {}

    std::string text;
    std::source_location where;
};

// Plays the client off screen through its real input path, on clocks that move only when it says so. Every action
// ends with the game settled and the open windows inspected; one that cannot be done ends the test, saying what is on
// screen. docs/testing.md is the reference. An `id` is a path as in FindByPath (sight.h).
class ScriptedPlayer : public testing::Test {
protected:
    using Seconds = std::chrono::duration<double>;
    using Where = std::source_location;

    ScriptedPlayer();
    ~ScriptedPlayer() override;
    void TearDown() override;

    // Starts the client with `settings` and `screen_size` as they are now. Does nothing if it is running.
    void Launch();

    // Acting. The target is waited for briefly and scrolled into view; a covered or disabled one is a failure.
    void Tap(const Name& window, std::string_view id);
    void Tap(const Object& target, Where where = Where::current());
    void TapText(const Name& window, std::string_view text);
    // The `id` that is nearest in the layout to that text: a row's button, by the row's name.
    void TapBeside(const Name& window, std::string_view text, std::string_view id);
    // A point of the design space, whatever is there.
    void TapAt(Vec2 point);
    // A double tap: the second tap comes `between` after the first, onto whatever the first has brought there.
    void TapTwice(Vec2 point, Seconds between = 100ms);
    // Replaces what the input holds.
    void Type(const Name& window, std::string_view id, std::string_view text);
    // Taps a field's first line of text inside `letter`, at `share` of its width from its left, where `left_of_it` is
    // what is seen left of it: as a player aims at a letter he sees.
    void TapInText(const Name& window, std::string_view id, std::string_view left_of_it, std::string_view letter,
                   float share);
    // Types into the field that has the focus, where its caret stands.
    void TypeAtCaret(std::string_view text);
    void Press(Key key);
    // From the target's middle, in design units, y up. The finger rests before it lifts, so nothing glides on.
    void Drag(const Name& window, std::string_view id, Vec2 by);
    void DragFrom(Vec2 point, Vec2 by);
    // Taps a slider at that share of its width.
    void Slide(const Name& window, std::string_view id, float share);
    void Wheel(const Name& window, std::string_view id, float notches);
    void Minimise(bool minimised = true);

    // Waiting.
    // Until every request is answered and handled, and half a second more for tweens. Needed only after the test has
    // called into the game or the realm itself.
    void Settle();
    // Up to a minute is played through; of a longer time the calendar jumps all but the last seconds.
    void PassTime(Seconds time);
    void WaitUntil(const std::function<bool()>& condition, Seconds limit = 60s, Where where = Where::current());
    void WaitFor(const Name& window, Seconds limit = 60s);

    // Looking.
    // It exists and some of it is on screen.
    bool IsOpen(std::string_view window) const;
    bool IsShown(const Name& window, std::string_view id);
    bool IsEnabled(const Name& window, std::string_view id);
    // Without markup. Of a button or a row, its texts joined by spaces. A hidden one is a failure.
    std::string Text(const Name& window, std::string_view id);
    std::vector<std::string> Texts(const Name& window, std::string_view id = "");
    // Whether any text on the stage contains this.
    testing::AssertionResult Sees(std::string_view text) const;
    // How many shown objects have that id.
    size_t Count(const Name& window, std::string_view id);
    Object& Find(const Name& window, std::string_view id = "");
    template <class T>
    T& Get(const Name& window, std::string_view id = "") {
        T* component = Find(window, id).Get<T>();
        if (!component) Stop(window.where, std::string(id) + " is not a " + ClassName(typeid(T)));
        return *component;
    }
    // Saves the screen as build/shots/<name>.png, for a tab or a state beside the one picture that each window gets.
    void Picture(const std::string& name);

    // Lets the inspection pass faults that contain this, such as another player's "{0}".
    void Tolerate(std::string fault) { tolerated_.push_back(std::move(fault)); }
    [[noreturn]] void Stop(Where where, const std::string& reason);

    TestServices& services();
    const std::string& directory() const { return directory_.path(); }
    int64_t Now() const { return static_cast<int64_t>(calendar); }

    // Called after each frame that the client plays.
    std::function<void()> after_each_frame;

    Settings settings;
    ScreenSize screen_size;           // or OSTREVAN_SIZE=WxH from the environment
    double calendar = 1'800'000'000;  // Unix seconds; a Friday, 08:00 UTC

private:
    struct Client;

    virtual void BeforeLaunch() {}
    virtual void LoadFirstScene() {}
    // Moves the network on. True while anything is under way.
    virtual bool Exchange() { return false; }

    Client& client();
    void Step(double seconds);
    void LookAround();
    void Send(const InputEvent& event);
    void Finger(InputEvent::Kind kind, Vec2 point);
    void SeeFirst(Vec2 point);
    // A point at which a finger reaches the object that `find` gives; `find` says why when there is none.
    Vec2 Reach(Where where, const std::function<const Object*(std::string& why_not)>& find);
    Vec2 Reach(const Name& window, std::string_view id);

    TempDirectory directory_;
    std::unique_ptr<Client> client_;
    std::vector<std::string> tolerated_;
    std::set<std::string> faults_;
};

}  // namespace ostrevan::test
