/*
 * Runs the shared windows and widgets inside a launched game, using the real tables and layouts
 * from its assets. Tests of warnings, prompts and questions call the helpers directly and then tap
 * what opened, while the widget tests first build one window holding the pieces through
 * OpenPieces. Time moves only when a test passes it, and Settle lets a change reach the screen
 * before it is read. Several windows are reused by successive calls, so many tests check that
 * nothing from the earlier call leaks into the later one.
 */
#include "engine/layout/layout_files.h"
#include "engine/scene.h"
#include "engine/services/services.h"
#include "foundation/input_checks.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/amount_picker.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/marks.h"
#include "foundation/widgets/pager.h"
#include "foundation/widgets/reward_rows.h"
#include "foundation/widgets/troop_grid.h"
#include "foundation/widgets/wallet.h"
#include "foundation/windows/pop_confirm_win.h"
#include "tables/quest_tables.h"
#include "tables/reward_text.h"
#include "tables/table_store.h"
#include "tests/support/scripted_player.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;

constexpr auto kWarning = PrefabName::PopWarnWin;
constexpr auto kPrompt = PrefabName::PromptWin;
constexpr auto kQuestion = PrefabName::PopConfirmWin;
constexpr auto kPieces = "Gallery/SharedPieces";

// Notes what the troop grid reports.
class PositionLog : public Component {
public:
    std::string log;

private:
    // Makes both methods callable by name, which the on-pick and on-clear attributes of the layout
    // below depend on.
    OPERATIONS(Pick, Empty);
    void Pick(uint32_t position) { log += fmt::format("pick {};", position); }
    void Empty(uint32_t position) { log += fmt::format("clear {};", position); }
};
COMPONENT(PositionLog);

class SharedPieces : public ScriptedPlayer {
protected:
    void SetUp() override {
        // Launching comes first because the table source reads through the running game's assets.
        Launch();
        const TableSource tables = [](std::string_view name) {
            return Services().assets.Read(fmt::format("MB/Update/{}.txt", name));
        };
        // An empty result means the table loaded. A failure stops the setup here, before a test
        // could fail on missing texts.
        for (const char* name : {"warn_err_tips", "item", "equipment_desc", "army_desc"})
            ASSERT_EQ(CommonMB::LoadTable(tables, name), std::nullopt);
    }

    void OpenPieces() {
        // The layout has to be defined before it is opened. It is registered under "Prefab/", a
        // prefix the opening call leaves out.
        DefineLayout(fmt::format("Prefab/{}", kPieces), R"(
            <window component="PositionLog" title="Shared pieces">
              <include prefab="Shared/ResourceBar" id="resources"/>
              <row align="top" gap="8">
                <include prefab="Shared/TroopGrid" id="troops" w="270" on-pick="Pick" on-clear="Empty"/>
                <column grow="1">
                  <include prefab="Shared/RewardList" id="list"/>
                  <include prefab="Shared/RewardTiles" id="tiles"/>
                </column>
              </row>
              <include prefab="Shared/AmountPicker" id="amount"/>
              <row justify="between">
                <include prefab="Shared/CostLine" id="cost"/>
                <row id="stars"/>
                <label id="time" component="CountdownLabel"/>
                <include prefab="Shared/Pager" id="pager"/>
              </row>
            </window>)");
        ZelCmn::GetObjFromPrefab(kPieces);
        Settle();
    }
};

TEST_F(SharedPieces, AWarningsCallbackRunsForThatWarningAlone) {
    int calls = 0;
    // This warning is never tapped. The next one takes over its window, and the tap there must not
    // run the callback left behind, so the count stays 0.
    ZelCmn::ShowWarnWindowCallback("First", [&] { ++calls; });
    Warn(MB_TEXT::NO_ITEM_USE, "a horn");
    Settle();
    EXPECT_EQ(Text(kWarning, "pop_text"), "You need a horn for this.");
    Tap(kWarning, "Button");
    EXPECT_EQ(calls, 0);

    // The callback itself opens a warning while its own is being closed. The first tap makes the
    // count 1 and shows GM. Had the callback survived, the second tap would make it 2 and open the
    // SYSTEM text, so a closed window proves it was dropped.
    ZelCmn::ShowWarnWindowCallback("Second", [&] { Warn(++calls == 1 ? MB_TEXT::GM : MB_TEXT::SYSTEM); });
    Tap(kWarning, "Button");
    EXPECT_EQ(Text(kWarning, "pop_text"), "GM");
    Tap(kWarning, "Button");
    EXPECT_FALSE(IsOpen(kWarning));
}

TEST_F(SharedPieces, ANoticeThatClosesItselfStaysLongEnoughToBeRead) {
    const std::string longer = "Your city has moved to its new place on the map, and your troops march home to it.";
    // Reading time grows with the text: the short notice goes between 1.2 and 3 seconds, the long
    // one between 4 and 7.
    for (const auto& [text, still_there, gone] : {std::tuple<std::string, Seconds, Seconds>{"Bought.", 1.2s, 3s},
                                                  std::tuple<std::string, Seconds, Seconds>{longer, 4s, 7s}}) {
        ZelCmn::ShowPromptWindow(true, text);
        Settle();
        PassTime(still_there);
        EXPECT_TRUE(Sees(text)) << text;
        // Only the remainder is passed, so both limits count from the moment the notice opened.
        PassTime(gone - still_there);
        EXPECT_FALSE(IsOpen(kPrompt)) << text;
    }
}

TEST_F(SharedPieces, EveryRefusalSaysSomethingAndAGoneOneAsksAgain) {
    // One reply code with the text it must show, the window that shows it, and whether the caller
    // is told to ask again.
    struct Case {
        int32_t code;
        std::string seen;
        bool asks_again;
        std::string_view window = kWarning;
    };
    // Code -1 has its own text and -2 counts as gone, which uses the prompt and asks again. Code
    // -7 is in no list, so it gets the general text and also asks again. Zero is success: nothing
    // is shown and nothing is asked.
    for (const auto& [code, seen, asks_again, window] :
         {Case{-1, "You do not have enough gold.", false}, Case{-2, "That has already ended.", true, kPrompt},
          Case{-7, "That can't be done right now.", true}, Case{0, "", false}}) {
        int asked = 0;
        const bool refused = Refused(code, {{-1, MB_TEXT::GOLD_NOT_ENOUGH}, {-2, Refusal::Gone}, {-3, Refusal::Quiet}},
                                     {.ask_again = [&] { ++asked; }});
        Settle();
        EXPECT_EQ(refused, code != 0) << code;
        EXPECT_EQ(asked, asks_again ? 1 : 0) << code;
        if (seen.empty()) continue;
        EXPECT_TRUE(IsOpen(window)) << code;
        EXPECT_TRUE(Sees(seen)) << code;
        if (window == kWarning) Tap(kWarning, "Button");
        // The prompt has no button tapped here, so it is given time to close by itself before the
        // next code is tried.
        PassTime(7s);
    }
    // A quiet refusal still returns true, so the caller knows to stop even though it is not told
    // through a text.
    EXPECT_TRUE(Refused(-3, {{-3, Refusal::Quiet}}));
    // With no entry for the code, the third argument replaces the general text.
    EXPECT_TRUE(Refused(-9, {}, MB_TEXT::GOLD_NOT_ENOUGH));
    Settle();
    EXPECT_EQ(Text(kWarning, "pop_text"), "You do not have enough gold.");
}

TEST_F(SharedPieces, APromptThatWaitsOutlivesTheCountdownOfTheOneBefore) {
    Prompt(MB_TEXT::BUY_OK);
    // Shows that an ordinary prompt is gone after two seconds, which gives the three seconds
    // further down their meaning.
    PassTime(2s);
    EXPECT_FALSE(IsOpen(kPrompt));

    Prompt(MB_TEXT::BUY_OK);
    // This prompt takes over the window while the earlier countdown is still running. If that
    // countdown were not cancelled, the window would close within the three seconds passed next.
    PromptUntilTapped(MB_TEXT::REDEEM_SUCCESS);
    PassTime(3s);
    EXPECT_TRUE(Sees("Code accepted"));
    TapAt({100, -100});
    EXPECT_FALSE(IsOpen(kPrompt));

    ShowBulletin("Gold Mines", "Send troops to a mine, and they gather until they can carry no more.");
    Tap("BulletinWin", "close_button");
}

TEST_F(SharedPieces, OnlyTheLastQuestionIsAnsweredAndOnlyWhileItsAskerLivesOrWhenAskedFromNothing) {
    Object& asker = Object::Create("asker");
    Component* component = &asker.Add<Component>();
    std::string answers;
    PopConfirmWin::instance()->ShowConfirmWin("One", [&] { answers += "1"; });
    // Replaces question One before it was answered, so the tap on Button1 adds only "2".
    Confirm(component, ostrevan::Text(MB_TEXT::SURE_DISMISS_GUILD), [&] { answers += "2"; });
    Settle();
    EXPECT_TRUE(IsShown(kQuestion, "Button2"));
    Tap(kQuestion, "Button1");
    Confirm(component, "Three", [&] { answers += "3"; });
    // Button2 declines, so "3" is never added.
    Tap(kQuestion, "Button2");
    Confirm(component, "Four", [&] { answers += "4"; });
    // The asker goes while its question is open. The later tap on Button1 must not run a callback
    // that belongs to a destroyed object.
    asker.Destroy();
    Tap(kQuestion, "Button1");
    EXPECT_EQ(answers, "2");
    EXPECT_FALSE(IsOpen(kQuestion));

    // Asked from nothing, a question waits for its answer, and only what it asks about can end it.
    bool stands = true;
    Confirm(nullptr, "Five", [&] { answers += "5"; });
    // A null asker is not treated as one that has died: the question is still there after a minute
    // and adds "5".
    PassTime(1min);
    Tap(kQuestion, "Button1");
    // The last argument is a condition that is checked while the question is open. It still holds
    // here, so the answer counts.
    Confirm(
        nullptr, "Six", [&] { answers += "6"; }, [&] { return stands; });
    Tap(kQuestion, "Button1");
    Confirm(
        nullptr, "Seven", [&] { answers += "7"; }, [&] { return stands; });
    // Once the condition turns false the question closes without a tap, and "7" is never added.
    stands = false;
    Settle();
    EXPECT_FALSE(IsOpen(kQuestion));
    EXPECT_EQ(answers, "256");
}

TEST_F(SharedPieces, TypedTextsAreCheckedWithTheFirstFaultNamed) {
    // Checks that a warning is open exactly when the text was refused, then dismisses it so that
    // the next check starts with no window. The two-argument Text in here is the fixture's, while
    // the using declaration below the lambda hides it in favour of the table lookup.
    const auto warning_after = [this](bool passed) {
        Settle();
        EXPECT_NE(passed, IsOpen(kWarning));
        const std::string text = passed ? "" : Text(kWarning, "pop_text");
        ZelCmn::SendMessage(kWarning, "DismissPanel");
        return text;
    };
    using ostrevan::Text;
    // This text is both too short and holds a forbidden sign, and the length is named first.
    EXPECT_EQ(warning_after(ZelCmn::CheckPassFormat("ab#12")), Text(MB_TEXT::PASS_TOO_SHORT));
    // The last letter is outside ASCII, so it is refused although it is a letter.
    EXPECT_EQ(warning_after(ZelCmn::CheckPassFormat("abc12\u00e9")), Text(MB_TEXT::PASS_ISONLY_NUM_LETTER));
    EXPECT_EQ(warning_after(ZelCmn::CheckPassFormat(std::string(21, 'a'))), Text(MB_TEXT::PASS_TOO_LONG));
    EXPECT_EQ(warning_after(ZelCmn::CheckPassFormat(std::string(20, 'a'))), "");
    // Forty characters are over the limit of 32 too, but the missing @ is reported first. The next
    // two lines use nothing but @ to get past that check and reach the limit itself, 33 against
    // 32.
    EXPECT_EQ(warning_after(ZelCmn::CheckMailFormat(std::string(40, 'a'))), Text(MB_TEXT::MAIL_ADDRESS_WRONG));
    EXPECT_EQ(warning_after(ZelCmn::CheckMailFormat(std::string(33, '@'))), Text(MB_TEXT::MAIL_ACCOUNT_TOO_LONG));
    EXPECT_EQ(warning_after(ZelCmn::CheckMailFormat(std::string(32, '@'))), "");

    CommonMB::BadNameList = {"admin"};
    for (const char* name : {"admin", " Ada", "A\"da"}) EXPECT_TRUE(ZelCmn::IsContainBadName(name)) << name;
    // A listed name is matched as a whole, so a longer name that begins with it is allowed.
    EXPECT_FALSE(ZelCmn::IsContainBadName("administrator"));
    // Only the digits 0 to 9 count, which rules out signs, points, spaces, the empty text and
    // digits of other scripts.
    for (const char* number : {"", "-1", "1.5", "1 2", "١"}) EXPECT_FALSE(ZelCmn::IsNumeric(number)) << number;
    EXPECT_TRUE(ZelCmn::IsNumeric("007"));
}

TEST_F(SharedPieces, ThePickerKeepsItsSliderAndFieldInStepAndCostsFollowTheWallet) {
    CommonData::player_online_info.Food = 1500;
    OpenPieces();
    auto& amount = Get<AmountPicker>(kPieces, "amount");
    // Each change of the amount updates the cost beside the stock, at two food per unit.
    amount.on_change = [this](uint32_t count) {
        Get<ResourceBar>(kPieces, "resources").ShowCosts({.food = 2 * count});
    };
    amount.SetRange(700);
    // The second number does not fit in 32 bits and must end at the most, 700, not wrap round to
    // something small. Leading zeros are dropped, so "0041" becomes 41 in the field as well.
    for (const auto& [typed, kept] : {std::pair{"123", 123u}, {"9999999999", 700u}, {"0041", 41u}}) {
        Type(kPieces, "num_input", typed);
        EXPECT_EQ(Text(kPieces, "num_input"), std::to_string(kept));
        EXPECT_FLOAT_EQ(Get<Slider>(kPieces, "num_slider").value(), static_cast<float>(kept) / 700);
    }
    Slide(kPieces, "num_slider", 1);
    // The slider's end means 700 units, which cost 1400 against a stock of 1500.
    EXPECT_EQ(Text(kPieces, "food_label"), "1.5K/1.4K");
    PlayerInfoManager::instance().SubRes(RESOURCE_TYPE::FOOD, 2000);
    // Taking 2000 from 1500 stops at 0. The label's raw text is read here because it keeps the
    // colour tags that mark a cost the stock can't cover.
    EXPECT_EQ(Get<Label>(kPieces, "food_label").text(), "[FF0000]0[-]/1.4K");
    PlayerInfoManager::instance().object().Destroy();
}

// A share of the most is cut, never rounded up, before the step and the least apply.
TEST_F(SharedPieces, ThePickersSliderCutsItsShareOfTheMost) {
    OpenPieces();
    auto& amount = Get<AmountPicker>(kPieces, "amount");
    auto& slider = Get<Slider>(kPieces, "num_slider");
    // The slider's share of the most, the step and least in force, and the amount that must come
    // out.
    struct Case {
        uint32_t most;
        float share;
        uint32_t step;
        uint32_t least;
        uint32_t wanted;
    };
    for (const auto& [most, share, step, least, wanted] : {
             // Half of 15 is cut to 7, and 0.9995 of 700 is 699.65 and gives 699. As a float 0.7
             // lies slightly below seven tenths, yet it must still give 7 of 10. For 5000, the
             // share is 2999.5, cut to 2999 and then to the step at 2000. A tenth of 3 is cut to 0
             // and raised to the least, 1. The last case is beyond a signed 32-bit number.
             Case{10, 0.75f, 1, 0, 7},
             {10, 0.7f, 1, 0, 7},
             {700, 0.9995f, 1, 0, 699},
             {700, 1.0f, 1, 0, 700},
             {5000, 0.5999f, 1000, 0, 2000},
             {3, 0.5f, 1, 1, 1},
             {3, 0.1f, 1, 1, 1},
             {4'000'000'000u, 1.0f, 1, 0, 4'000'000'000u},
         }) {
        // The same picker serves every case, so step and least are set each time, or those of the
        // case before would still apply.
        amount.SetStep(step);
        amount.SetLeast(least);
        amount.SetRange(most);
        slider.SetValue(share);
        EXPECT_EQ(amount.value(), wanted) << share << " of " << most;
        EXPECT_EQ(Text(kPieces, "num_input"), std::to_string(wanted));
    }
}

TEST_F(SharedPieces, ACountdownThatStartsOverAtZeroEndsOnceASecond) {
    OpenPieces();
    auto& label = Get<CountdownLabel>(kPieces, "time");
    int ends = 0;
    const int64_t end = Now() + 5;
    // The end action starts the same countdown again with an end that has already passed. Ending
    // at once would call it over and over without a pause, so each restart has to wait about a
    // second.
    std::function<void()> start = [&] { label.Start({.end = end, .on_end = [&] { ++ends, start(); }}); };
    start();
    EXPECT_EQ(label.text(), "5s");
    PassTime(3s);
    EXPECT_EQ(ends, 0);
    PassTime(6s);
    EXPECT_EQ(label.text(), "0s");
    // Nine seconds have passed for an end at five, so roughly one call a second is expected, with
    // some room on both sides.
    EXPECT_THAT(ends, testing::AllOf(testing::Ge(3), testing::Le(7)));
    // The end action refers to local variables of this test, so the countdown must not run on
    // after they are gone.
    label.Stop();
}

// What the label reads half a second after each second from the start, and when the end action has come.
TEST_F(SharedPieces, ACountdownShowsZeroForASecondUnlessItsEndTakesTheZeroAway) {
    OpenPieces();
    auto& label = Get<CountdownLabel>(kPieces, "time");
    struct Case {
        CountdownEnd when;
        int64_t seconds;
        std::vector<std::string> wanted;
    };
    using enum CountdownEnd;
    // Time left is rounded up: half a second into a two-second countdown 1.5 remain and it reads
    // "2s". Ending at zero skips "0s", unless the end had already come at the start. Then zero is
    // shown for a second in both modes.
    for (const auto& [when, seconds, wanted] : {
             Case{kSecondAfterZero, 2, {"2s", "1s", "0s", "ended", "ended"}},
             Case{kAtZero, 2, {"2s", "1s", "ended", "ended", "ended"}},
             Case{kSecondAfterZero, 0, {"0s", "ended", "ended", "ended", "ended"}},
             Case{kAtZero, -3, {"0s", "ended", "ended", "ended", "ended"}},
         }) {
        int ends = 0;
        label.Start({.end = Now() + seconds, .on_end = [&] { ++ends, label.SetText("ended"); }, .end_when = when});
        // Reading half a second off the ticks keeps each sample clear of the moment the text
        // changes.
        PassTime(0.5s);
        std::vector<std::string> seen;
        for (size_t second = 0; second < wanted.size(); ++second, PassTime(1s)) seen.push_back(label.text());
        EXPECT_EQ(seen, wanted) << seconds << " s, " << (when == kAtZero ? "at zero" : "a second after");
        // The end action runs once, and the text it sets must not be overwritten by a later tick.
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(SharedPieces, PagesRewardsAndTroopsStayWithinWhatThereIs) {
    OpenPieces();
    auto& pager = Get<Pager>(kPieces, "pager");
    // Five items in twos make three pages, so two taps reach the last one and disable the button.
    EXPECT_THAT(pager.PageOf(std::vector{1, 2, 3, 4, 5}, 2), testing::SizeIs(2));
    Tap(kPieces, "next_button");
    Tap(kPieces, "next_button");
    EXPECT_FALSE(IsEnabled(kPieces, "next_button"));
    // The list has shrunk to two pages while the third was open. The pager moves back to page 2
    // and returns its single item.
    EXPECT_THAT(pager.PageOf(std::vector{1, 2, 3}, 2), ElementsAre(3));
    EXPECT_EQ(Text(kPieces, "page_num"), "2/2");

    const auto rewards = ParseRewards("1*1500*0,5*20*0,6*3*8000");
    Get<RewardRows>(kPieces, "list").SetRewards(rewards);
    Get<RewardRows>(kPieces, "tiles").SetRewards(rewards);
    Get<CostLine>(kPieces, "cost").Set("darkmedal", 5, 12);
    // The rating counts half stars: 5 is two whole ones and a half, which falls on the third,
    // item02.
    ZelCmn::ShowEquipStar(Get<Widget>(kPieces, "stars"), 5);
    auto& troops = Get<TroopGrid>(kPieces, "troops");
    // Of these four entries only two may fill a place in the grid; the others are passed over
    // without an error.
    troops.SetArmy(std::vector<ArmyDeploy>{{0, 1, 1, 3, 500}, {1, 0, 2, 1, 80}, {0, 3, 1, 1, 7}, {1, 1, 99, 1, 7}});
    Settle();
    EXPECT_EQ(Text(kPieces, "list/item00"), "Food x1.5K");
    EXPECT_EQ(Get<Sprite>(kPieces, "stars/item02").sprite(), "star_half");
    EXPECT_EQ(Text(kPieces, "Pos3/Num"), "80");
    EXPECT_EQ(Count(kPieces, "filled"), 2u);
    EXPECT_GT(Find(kPieces, "Pos1").WorldRect().min.x, Find(kPieces, "Pos3").WorldRect().max.x);
    Tap(kPieces, "Pos4");
    Tap(kPieces, "Pos1/clear_button");
    // Positions are reported by the number in their id, and tapping the clear button must not
    // count as a pick of that place as well.
    EXPECT_EQ(Get<PositionLog>(kPieces).log, "pick 4;clear 1;");
    Picture(kPieces);
}

TEST_F(SharedPieces, RewardAmountsReadAsTheirWindowAsks) {
    OpenPieces();
    auto& tiles = Get<RewardRows>(kPieces, "tiles");
    // Four kinds of reward, since some forms treat kinds differently. The 40 is too small to be
    // shortened and reads the same either way.
    const auto rewards = ParseRewards("1*1500*0,5*1500*0,6*1500*8000,7*40*0");
    using enum RewardRows::Amounts;
    // In the diamonds form only the second reward, kind 5, is written in full. In the last form
    // only the first, kind 1, is shortened.
    for (const auto& [amounts, wanted] :
         std::initializer_list<std::pair<RewardRows::Amounts, std::vector<std::string>>>{
             {kTimes, {"x1.5K", "x1.5K", "x1.5K", "x40"}},
             {kTimesInFull, {"x1500", "x1500", "x1500", "x40"}},
             {kPlus, {"+1.5K", "+1.5K", "+1.5K", "+40"}},
             {kPlusInFull, {"+1500", "+1500", "+1500", "+40"}},
             {kPlusDiamondsInFull, {"+1.5K", "+1500", "+1.5K", "+40"}},
             {kShort, {"1.5K", "1.5K", "1.5K", "40"}},
             {kInFull, {"1500", "1500", "1500", "40"}},
             {kResourcesShort, {"1.5K", "1500", "1500", "40"}},
         }) {
        tiles.SetRewards(rewards, amounts);
        Settle();
        std::vector<std::string> seen;
        for (size_t row = 0; row < wanted.size(); ++row) {
            seen.push_back(Text(kPieces, fmt::format("tiles/item{:02}/Num", row)));
        }
        EXPECT_EQ(seen, wanted) << static_cast<int>(amounts);
    }
}

TEST_F(SharedPieces, ATipArrowStopsBobbingAndAResultFadesAfterItsLastStart) {
    DefineLayout("Prefab/Tips", R"(
        <stack>
          <sprite id="arrow" name="guide_arrow" component="SelectHeroTipArrow" hides="true">
            <tween id="RoadGuideCol" to="0 8" loop="bounce" play="true"/>
          </sprite>
          <stack id="result" component="ResultAnimation"><clip id="main"/></stack>
        </stack>)");
    ZelCmn::GetObjFromPrefab("Tips");
    Object& result = Find("Tips", "result");
    result.Call("Begin");
    PassTime(1.5s);
    // After 1.5 seconds the fade is under way but not finished, so the second start comes in the
    // middle of it.
    EXPECT_THAT(result.FindInside("main")->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(Object::Find("arrow"));
    result.Call("Begin");
    // Starting again brings back full opacity at once.
    EXPECT_EQ(result.FindInside("main")->alpha, 1);
    // By now 2.5 seconds have passed since the second start and four since the layout opened,
    // enough for the result to be switched off and the arrow to be gone.
    PassTime(2.5s);
    EXPECT_FALSE(result.active());
    EXPECT_FALSE(Object::Find("arrow"));
}

}  // namespace
}  // namespace ostrevan::test
