/*
 * Checks the test harness itself on small window layouts written inline as markup. Show launches
 * the client, defines a layout and opens it as a window. The tests then act on that window,
 * provoke refusals through Refusal, or pass it to Inspect and compare the faults that come back.
 */
#include "tests/support/scripted_player.h"

#include <gtest/gtest-spi.h>

#include "engine/layout.h"
#include "engine/layout/layout_files.h"
#include "engine/ui/widgets.h"
#include "tests/support/inspection.h"

// The journeys are worth only as much as the scripted player's refusals and the inspection's eye.
namespace ostrevan::test {
namespace {

using testing::HasSubstr;

class PlayerAtWork : public ScriptedPlayer {
protected:
    // Launch does nothing on a second call, so one test can show several windows, as the
    // inspection test does with Page1 to Page7.
    Object& Show(const std::string& name, const std::string& content) {
        Launch();
        DefineLayout(name, R"(<window frame="none">)" + content + "</window>");
        Object& window = *LoadLayout(name, name);
        Settle();
        return window;
    }

    // The reporter collects the failure, so an expected refusal does not fail the running test,
    // and the message is taken from the exception. A tap that succeeds gives "", which none of the
    // expected substrings matches.
    std::string Refusal(std::string_view id) {
        testing::TestPartResultArray failures;
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        try {
            Tap("Page", id);
        } catch (const testing::AssertionException& refusal) {
            return refusal.what();
        }
        return "";
    }
};

TEST_F(PlayerAtWork, ScrollsToARowAndTypesOverAnInput) {
    std::string rows;
    for (int i = 0; i < 40; ++i) {
        rows += fmt::format(R"(<row id="row"><label text="Lord {}"/><button id="go" text="Go"/></row>)", i);
    }
    Show("Page", R"(<column><input id="name" text="Old name"/><scroll>)" + rows + "</scroll></column>");
    int taps = 0;
    // Indices count from 0, so row[30] is the row labelled "Lord 30". All forty rows hold a button
    // with the id "go", and only this one counts taps, so TapBeside must have picked it by its
    // row.
    Get<Button>("Page", "row[30]/go").on_tap = [&] { ++taps; };
    TapBeside("Page", "Lord 30", "go");
    EXPECT_EQ(taps, 1);
    // Rows scrolled out of view still count.
    EXPECT_EQ(Count("Page", "row"), 40);
    Type("Page", "name", "Åsa");
    EXPECT_EQ(Text("Page", "name"), "Åsa");
}

TEST_F(PlayerAtWork, CannotTapWhatAPersonCannot) {
    // "under" and "lid" share x="100", and the solid lid comes later in the layout, so it takes
    // the touch.
    Show("Page", R"(<button id="off" text="Off" enabled="false" x="-100"/><button id="gone" hidden="true"/>
                    <button id="far" text="Far" x="900"/><button id="under" text="Under" x="100"/>
                    <stack id="lid" solid="true" x="100" w="120" h="60"/><label id="words" text="Words" y="80"/>)");
    EXPECT_THAT(Refusal("off"), HasSubstr("is disabled"));
    EXPECT_THAT(Refusal("gone"), HasSubstr("is hidden"));
    EXPECT_THAT(Refusal("far"), HasSubstr("is off screen"));
    EXPECT_THAT(Refusal("under"), HasSubstr("lid takes it"));
    EXPECT_THAT(Refusal("words"), HasSubstr("gets no touch"));
    EXPECT_THAT(Refusal("none"), HasSubstr("Page has no none"));
}

TEST_F(PlayerAtWork, TheInspectionFindsEachKindOfFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<label text="Far too long for its place" x="0" w="30"/>)", "is cut off"},
        {R"(<label text="Level {0}"/>)", "was not filled in"},
        {R"(<label text="unknown err"/>)", "no such text"},
        {R"(<label text="Food" x="0"/><label text="Wood" x="5"/>)", "\"Wood\" overlaps \"Food\""},
        {R"(<button text="Idle"/>)", "does nothing"},
        {R"(<checkbox text="Edge" anchor="right" x="10"/>)", "partly off screen"},
        {R"(<row x="0" w="40"><stack w="30" h="9"/><stack w="30" h="9"/></row>)", "does not fit"},
    };
    for (int number = 0; const auto& [content, fault] : cases) {
        // ElementsAre with one matcher demands exactly one fault, so a layout that sets off a
        // second one fails too. In the last case two stacks of 30 need 60 units in a row of 40.
        EXPECT_THAT(Inspect(Show(fmt::format("Page{}", ++number), content)), testing::ElementsAre(HasSubstr(fault)));
    }
    // The texts overlap here as well, but the panel lies over "Food", so no fault may be reported.
    const char* covered =
        R"(<label text="Food" x="0"/><panel x="0" w="90"><label text="Wood" align="center"/></panel>)";
    EXPECT_THAT(Inspect(Show("Sound", covered)), testing::IsEmpty());
}

}  // namespace
}  // namespace ostrevan::test
