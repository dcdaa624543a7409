/*
 * Checks how layouts written in XML are measured, bound to components and reported when wrong.
 * Each test loads its markup through the KitTest fixture, then looks at the areas, texts or logged
 * errors that result. NamedRow and Roster both bind a label called "name", so that a lookup
 * reaching into the wrong component shows up as a wrong text.
 */
#include <gmock/gmock.h>

#include "engine/window.h"
#include "tests/engine/ui/kit_test.h"

namespace ostrevan::test {
namespace {

using Layouts = KitTest;

struct NamedRow : Component {
    OPERATIONS(Mark);
    void Mark() { name->SetText("marked"); }
    WIDGET(Label, name);
};
COMPONENT(NamedRow);

struct Roster : WindowBase {
    OPERATIONS(Pick);
    void Pick(int number) { picked = number; }
    int picked = 0;
    WIDGET(Label, name);
    WIDGET(Sprite, frame);  // the window's frame has this id too
    WIDGET(Template, row);
    WIDGET(Widget, list);
};
COMPONENT(Roster);

// Left, top, width and height in whole units, from the top left of the screen.
std::array<int, 4> Frame(Rect area) {
    // The origin is the middle of a 480 by 320 screen with y pointing up, so an area from (-170,
    // -10) to (-71, 10) comes out as 70, 150, 99, 20.
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(area.min.x + 240), round(160 - area.max.y), round(area.size().x), round(area.size().y)};
}

TEST_F(Layouts, PlaceThingsByTheirRules) {
    // In the first case 480 less 10 of padding at each side, the fixed 54 and two gaps of 6 leaves
    // 394. The stacks share that 1 to 3, so "it" gets 98.5, rounded to 99, and starts at 10 + 54 +
    // 6 = 70. In the grid two columns of at least 200 fit, each widened to (480 - 10) / 2 = 235,
    // and the second row starts below the tallest cell of the first, at 30 + 10 = 40.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"(<row pad="5 10" gap="6"><stack w="54"/><stack id="it" grow="1" h="20"/><stack grow="3"/></row>)",
         {70, 150, 99, 20}},
        {R"(<row justify="between" align="end"><stack w="9"/><stack id="it" w="30" h="20"/></row>)",
         {450, 300, 30, 20}},
        {R"(<column gap="2"><stack h="8"/><stack h="50" hidden="true"/><stack id="it" h="20"/></column>)",
         {0, 10, 480, 20}},
        {R"(<column><spacer/><sprite id="it" name="foodicon" h="48"/></column>)", {216, 272, 48, 48}},
        {R"(<grid cell="200" gap="10"><stack h="7"/><stack h="30"/><stack h="5"/><stack id="it" h="5"/></grid>)",
         {245, 40, 235, 5}},
        {R"(<stack id="it" anchor="bottom-right" x="-4" y="6" w="40" h="20"/>)", {436, 294, 40, 20}},
        // A long text gives way to what cannot shrink.
        {R"(<row gap="0"><label text=")" + std::string(200, 'm') +
             R"("/><row id="it"><stack w="400" h="10"/></row></row>)",
         {80, 155, 400, 10}},
    };
    for (const auto& [xml, expected] : cases) {
        Load(R"(<stack w="fill" h="fill">)" + xml + "</stack>");
        EXPECT_EQ(Frame(Area("it")), expected) << xml;
    }
}

TEST_F(Layouts, FlowAgainWhenTextOrVisibilityChanges) {
    Load(R"(<column w="100" anchor="top" gap="0"><label id="text" wrap="true"/><stack id="next" h="9"/></column>)");
    // A move is kept as an offset from the place the layout gives: the column starts at (480 -
    // 100) / 2 = 190, and both checks below still find 193 after the flow has changed.
    Get("next").MoveTo({3, 0});
    Get<Label>("text").SetText("Some words that need a second line");
    Run(1);
    EXPECT_EQ(Frame(Area("next")), (std::array{193, 25, 100, 9}));
    Get("text").Hide();
    Run(1);
    EXPECT_EQ(Frame(Area("next")), (std::array{193, 0, 100, 9}));
}

TEST_F(Layouts, IdsAndOperationsBelongToTheNearestComponent) {
    // "$who|?" takes the including tag's "who", or "?" where it gives none: "Ada" for the first
    // row, "?" for the one made from the template.
    DefineLayout("Prefab/Named",
                 R"(<row component="NamedRow" on-tap="Mark"><label id="name" text="$who|?"/><slot/></row>)");
    Roster& roster = *Load(R"(
        <window component="Roster" title="Roster">
          <include prefab="Named" id="first" who="Ada"/>
          <label id="name" text="own"/><sprite id="frame"/>
          <column id="list">
            <template id="row"><include prefab="Named"><button id="pick" on-tap="Pick" arg="7"/></include></template>
          </column>
        </window>)")
                          .Get<Roster>();
    roster.list->Clear();
    NamedRow& added = roster.row->Add<NamedRow>(*roster.list);
    Run(1);
    EXPECT_EQ(roster.name->text(), "own");
    EXPECT_EQ(added.name->text(), "?");

    // The button sits in the row's slot, inside a NamedRow that has no Pick, yet the tap must
    // reach the Roster, with "7" turned into a number.
    Tap("pick");
    EXPECT_EQ(roster.picked, 7);
    Tap("row");
    EXPECT_EQ(added.name->text(), "marked");
    EXPECT_EQ(Get<NamedRow>("first").name->text(), "Ada");
}

TEST_F(Layouts, MistakesNameTheirFileAndLine) {
    DefineLayout("Prefab/Loop", "\n<include prefab=\"Loop\"/>");
    const std::pair<std::string, std::string> cases[] = {
        {R"(<row component="NamedRow"><label id="nmae"/></row>)", R"(WIDGET "name", but no tag has that id)"},
        {R"(<row component="NamedRow"><sprite id="name"/></row>)", "of another kind"},
        {R"(<row component="Nobody"/>)", "COMPONENT"},
        {R"(<button on-tap="Nothing"/>)", "OPERATIONS"},
        {R"(<window on-close="Nothing"/>)", "OPERATIONS"},
        {R"(<label id="taken"/>)", "already used on line 1"},
        {R"(<label style="green"/>)", "not a style"},
        {R"(<label color="FF0000"/>)", "not a colour"},
        {R"(<label txet="a"/>)", "not an attribute"},
        {R"(<label w="wide"/>)", "not a number"},
        {R"(<sprite name="nothing"/>)", "not a sprite"},
        {R"(<lable/>)", "not a tag"},
        {R"(<include prefab="Nothing"/>)", "cannot include"},
        {R"(<include prefab="Loop"/>)", "cannot include"},
        {R"(<window><label slot="nowhere"/></window>)", "no slot"},
    };
    for (const auto& [xml, problem] : cases) {
        Load("<column id=\"taken\">\n" + xml + "\n</column>");
        // Exactly one error is allowed for each mistake, and taking it empties the log for the
        // next case and for TearDown.
        EXPECT_THAT(TakeLoggedErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(problem))));
    }
    DefineLayout("Broken", "<row>\n\n</column>");
    // Called directly because Load would dereference the null that a layout with mismatched tags
    // gives.
    EXPECT_EQ(LoadLayout("Broken", "Broken"), nullptr);
    EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::StartsWith("Broken.xml:3: ")));
}

}  // namespace
}  // namespace ostrevan::test
