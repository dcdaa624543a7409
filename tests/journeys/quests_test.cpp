#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <ranges>
#include <set>

#include "engine/pointer_router.h"
#include "engine/services/assets.h"
#include "engine/ui/slider.h"
#include "engine/view.h"
#include "foundation/common_data.h"
#include "foundation/notice_place.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "realm/core/realm.h"
#include "realm/server/table_shelf.h"
#include "tables/quest_tables.h"
#include "tables/troop_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "troops/windows/troop_chooser.h"

namespace ostrevan::test {
namespace {

constexpr auto kGuide = "NewbieGuideWin";
constexpr auto kTask = "NewbieQuestWin";
constexpr auto kQuests = PrefabName::QuestWin;

const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

struct Control {
    std::string_view window;
    std::string_view id;
    // How the player may leave this step instead: the close control of the window or panel that holds it.
    std::string_view leave = {};
    // The list that holds it, which the player drags before he taps.
    std::string_view list = {};
};

constexpr std::string_view kClose = "close_button";
constexpr std::string_view kBack = "back_btn";
// How far the player drags a guided list up: past its end, and by a part of a row, which leaves the first row in view
// but not where it was.
constexpr float kPastTheEnd = 400;
constexpr float kListDrag = 18;
// How far a share worked out from places on the screen may be off.
constexpr float kRounding = 1e-3f;
// Controls in a corner of the main screen with others on every side that an arrow could come from: the arrow lies on
// them.
constexpr std::string_view kHemmedIn[] = {"switch_scene_btn", "char_icon"};

// For each newbie quest, the controls that the guide's arrows rest on, one after the other.
const std::map<int32_t, std::vector<Control>> kGuidedControls = {
    {1,
     {{"CityMap", "barrack"},
      {PrefabName::BarrackWin, "soldier_tab", kClose},
      {PrefabName::BarrackWin, "item00/open_icon", kClose, "soldier_grid"},
      {PrefabName::BarrackWin, "order_btn", kBack},
      {PrefabName::BarrackWin, "close_button"}}},
    {2,
     {{"CityMenu", "campaign_btn"},
      {PrefabName::VPLaunchWin, "Stage0", kClose},
      {PrefabName::VPStageWin, "Level1", kClose},
      {PrefabName::SoldierDeployWin, "max_force_obj", kClose},
      {PrefabName::SoldierDeployWin, "march_btn", kClose},
      {PrefabName::VPBattleLogWin, "close_button"},
      {PrefabName::VPStageWin, "close_button"},
      {PrefabName::VPLaunchWin, "close_button"}}},
    {3,
     {{"CityMap", "Mint0"},
      {PrefabName::BuildWin, "item00/select_btn", kClose},
      {PrefabName::BuildWin, "button_1", kBack}}},
    // With diamonds the castle is upgraded at once.
    {4,
     {{"CityMap", "castle"},
      {PrefabName::CastleInfoWin, "button_2", kClose},
      {PrefabName::CastleInfoWin, "close_button"}}},
    {5,
     {{"MainHud", "switch_scene_btn"},
      {"FarmMap", "Tile0"},
      {PrefabName::BuildWin, "item00/select_btn", kClose},
      {PrefabName::BuildWin, "button_1", kBack}}},
    {6,
     {{"MainHud", "char_icon"},
      {PrefabName::CharInfoWin, "equip_weapon", kClose},
      {PrefabName::CharInfoWin, "operate_btn", kClose},
      {PrefabName::CharInfoWin, "close_button"}}},
    {7,
     {{"MainHud", "char_icon"},
      {PrefabName::CharInfoWin, "tech_tab", kClose},
      {PrefabName::CharInfoWin, "Tech00/add_btn", kClose},
      {PrefabName::CharInfoWin, "close_button"}}},
    {8,
     {{"CityMap", "university"},
      {PrefabName::UniversityWin, "tech_tab", kClose},
      {PrefabName::UniversityWin, "item00/tech_arrow", kClose, "tech_grid"},
      {PrefabName::UniversityWin, "research_panel/button_1", kBack},
      {PrefabName::UniversityWin, "close_button"}}},
    {9,
     {{"CityMenu", "status_btn"},
      {PrefabName::KingdomStatusWin, "item02/res_arrow", kClose},
      {PrefabName::KingdomStatusWin, "item00/use_btn", kBack, "props_grid"},
      {PrefabName::KingdomStatusWin, "close_button"}}},
};

// A wrong turn at a step of a quest (the control the arrow is on): what the player taps instead, one after the other,
// and the controls that the arrows then lead him through, back to the road.
struct WrongTurn {
    int32_t quest;
    std::string_view step;
    std::vector<Control> taps;
    std::vector<Control> way_back;
    // How long he lingers after each tap.
    std::chrono::milliseconds pause = 5s;
    // Where the way on opens only with time, a part of what the screen says of it; he waits until an arrow is back.
    std::string_view word = {};
    // What that word leaves in sight beside the texts and controls, whole: such as a list's header and the countdown
    // of what he waits for.
    std::vector<Control> in_sight = {};
};

// A research of the first level takes five seconds: he taps on, and looks, while the first one that he started runs.
constexpr std::chrono::milliseconds kWhileItRuns = 250ms;

constexpr std::string_view kSwitchScene = "switch_scene_btn";

const WrongTurn kWrongTurns[] = {
    // The Marches tab instead of the placement: back by the Deploy tab.
    {2,
     "max_force_obj",
     {{PrefabName::SoldierDeployWin, "situation_tab"}},
     {{PrefabName::SoldierDeployWin, "deploy_tab"}}},
    // To the fields and on to the map, away from the mint's plot: each time the button that leads on to the city.
    {3, "Mint0", {{"MainHud", kSwitchScene}}, {{"MainHud", kSwitchScene}, {"MainHud", kSwitchScene}}},
    // To the fields, and back by the task's Start: the arrow is on the mint's plot alone.
    {3, "Mint0", {{"MainHud", kSwitchScene}, {"QuestManager", "NiebieQuest"}, {kTask, "start_btn"}}, {}},
    // The sawmill's terms instead of the farm's: back, not Build.
    {5, "item00/select_btn", {{PrefabName::BuildWin, "item01/select_btn"}}, {{PrefabName::BuildWin, kBack}}},
    // A sawmill built on the farm's plot, and its window opened: out of it, and on to a plot still free.
    {5,
     "item00/select_btn",
     {{PrefabName::BuildWin, "item01/select_btn"}, {PrefabName::BuildWin, "button_1"}, {"FarmMap", "Tile0"}},
     {{PrefabName::ResBuildingInfoWin, kClose}, {"FarmMap", "Tile1"}}},
    // Back out of the weapon's panel instead of Equip: the arrow is on the weapon again, not on what is left there.
    {6, "operate_btn", {{PrefabName::CharInfoWin, kBack}}, {}},
    // Another slot than the weapon: back, not that slot's button.
    {6, "equip_weapon", {{PrefabName::CharInfoWin, "equip_helmet"}}, {{PrefabName::CharInfoWin, kBack}}},
    // The Skills tab instead of the weapon: back by the Equipment tab.
    {6, "equip_weapon", {{PrefabName::CharInfoWin, "tech_tab"}}, {{PrefabName::CharInfoWin, "property_tab"}}},
    // The Details tab instead of the technologies: back by the Research tab.
    {8, "item00/tech_arrow", {{PrefabName::UniversityWin, "detail_tab"}}, {{PrefabName::UniversityWin, "tech_tab"}}},
    // Another technology than the one asked for: back, not its Research, which would start the wrong one.
    {8, "item00/tech_arrow", {{PrefabName::UniversityWin, "item01/tech_arrow"}}, {{PrefabName::UniversityWin, kBack}}},
    // Two other technologies researched, which fill the queue: no arrow on the asked one, whose Research would be
    // refused, and none on the Cancel of the one that runs at the top of the list, but a word to wait. Once the first
    // is done the other runs at the top, and the arrow is on the asked one below it.
    {8,
     "item00/tech_arrow",
     {{PrefabName::UniversityWin, "item01/tech_arrow"},
      {PrefabName::UniversityWin, "research_panel/button_1"},
      {PrefabName::UniversityWin, "item02/tech_arrow"},
      {PrefabName::UniversityWin, "research_panel/button_1"}},
     {{PrefabName::UniversityWin, "item01/tech_arrow"}},
     kWhileItRuns,
     "once Forestry is done",
     {{PrefabName::UniversityWin, "tech_header"}, {PrefabName::UniversityWin, "item00/research_time_slider"}}},
    // The Boosts or the Buildings tab instead of the resources: back by the Resources tab.
    {9,
     "item02/res_arrow",
     {{PrefabName::KingdomStatusWin, "status_tab"}},
     {{PrefabName::KingdomStatusWin, "res_tab"}}},
    {9, "item02/res_arrow", {{PrefabName::KingdomStatusWin, "build_tab"}}, {{PrefabName::KingdomStatusWin, "res_tab"}}},
    // Wood or gold instead of ore: back, not the boost of the wrong resource, which costs diamonds.
    {9,
     "item02/res_arrow",
     {{PrefabName::KingdomStatusWin, "item00/res_arrow"}},
     {{PrefabName::KingdomStatusWin, kBack}}},
    {9,
     "item02/res_arrow",
     {{PrefabName::KingdomStatusWin, "item01/res_arrow"}},
     {{PrefabName::KingdomStatusWin, kBack}}},
};

class Quests : public Journey {
protected:
    // Where the tip of the guide's arrow is, if one is on screen. One on a control goes before one on a building.
    static Object* ShownArrow() {
        for (const char* name :
             {"ui_prompt_arrow", "ui_prompt_up_arrow", "ui_prompt_side_arrow", "city_prompt_arrow"}) {
            if (Object* arrow = Object::Find(name)) return arrow;
        }
        return nullptr;
    }
    // The arrow's tip is on the control, a tap there reaches it, and the arrow leaves every text around it readable and
    // lies on no other control, which it might be taken to point at.
    void ExpectToPointAt(Object& arrow, const Control& control) {
        SCOPED_TRACE(control.id);
        const Vec2 tip = arrow.WorldTransform().origin;
        Object& target = Find(control.window, control.id);
        EXPECT_TRUE(target.WorldRect().Contains(tip));
        const Component* tapped = PointerRouter::HitTest(tip);
        ASSERT_NE(tapped, nullptr);
        EXPECT_TRUE(IsInside(target, tapped->object())) << PathOf(tapped->object());
        EXPECT_THAT(TextsHiddenBy(*arrow.children().front()), testing::IsEmpty());
        EXPECT_THAT(ControlsUnder(*arrow.children().front(), target), testing::IsEmpty());
        // Its tip rests on the near half of the control, on the side it comes from: the arrow hides no more of it.
        if (std::ranges::find(kHemmedIn, control.id) == std::end(kHemmedIn)) {
            EXPECT_LE(HowFarIn(arrow, target), 0.5f + kRounding);
        }
    }

    // How far into the control the arrow's tip reaches from the edge it comes over, as a part of the control's depth
    // that way. The arrow on a control points up, down or across from the left by its kind; one on a map points down.
    static float HowFarIn(const Object& arrow, const Object& target) {
        const Vec2 tip = arrow.WorldTransform().origin;
        const Rect of = target.WorldRect();
        if (arrow.name() == "ui_prompt_up_arrow") return (tip.y - of.min.y) / of.size().y;
        if (arrow.name() == "ui_prompt_side_arrow") return (tip.x - of.min.x) / of.size().x;
        return (of.max.y - tip.y) / of.size().y;
    }

    // Whether the control is on screen with that point on it, where a tap reaches it: not the building under a window.
    static bool Holds(const Control& control, Vec2 point) {
        Object* root = Object::Find(control.window);
        Object* target = root ? FindByPath(*root, control.id) : nullptr;
        const Component* tapped = PointerRouter::HitTest(point);
        return target && IsVisible(*target) && target->WorldRect().Contains(point) && tapped &&
               (IsInside(*target, tapped->object()) || IsInside(tapped->object(), *target));
    }

    static std::optional<Vec2> Arrow() {
        if (const Object* arrow = ShownArrow()) return arrow->WorldTransform().origin;
        return std::nullopt;
    }

    // The steward's pages and the tutorial battle, which lead to the first quest.
    void PlayTheOpening() {
        Tap(kGuide, "operate_btn");
        Tap(kGuide, "operate_btn");
        Tap(PrefabName::BattleScene, "skip_btn");
        PassTime(3s);
        Picture("Guide/after-a-skipped-battle");
        Tap(kGuide, "operate_btn");
        Tap(kGuide, "operate_btn");
    }

    // Plays the quest at hand as a newcomer would: by tapping where the arrow points, and otherwise waiting. One who
    // strays leaves each step once by its window's close control, and is then led back by the arrows.
    void FollowTheArrows(bool stray = false, bool claim = true) {
        constexpr int kMostSteps = 40;
        const int32_t quest = NewbieQuestManager::CurrentQuest();
        SCOPED_TRACE(fmt::format("newbie quest {}", quest));
        const std::vector<Control>& controls = kGuidedControls.at(quest);
        size_t next = 0;
        std::set<size_t> left;
        std::set<size_t> dragged;
        std::set<const WrongTurn*> taken;
        bool strayed = false;
        // Until the task is started, no arrow shows the way to it.
        if (Object* early = ShownArrow(); early && IsVisible(*early)) ADD_FAILURE() << PathOf(*early);
        Tap(kTask, "start_btn");
        for (int step = 0; step < kMostSteps && !IsOpen(kTask); ++step) {
            PassTime(2s);
            if (IsOpen(PrefabName::BattleScene)) {
                Tap(PrefabName::BattleScene, "skip_btn");
                continue;
            }
            Object* arrow = ShownArrow();
            if (strayed) {
                SCOPED_TRACE(fmt::format("left {}", controls[next].id));
                ASSERT_NE(arrow, nullptr) << DescribeStage();
                // Back to this step or one on the road to it; or on, where the way back has itself taken the step.
                const Vec2 tip = arrow->WorldTransform().origin;
                std::optional<size_t> found;
                for (size_t i = next + 1; i-- > 0 && !found;) {
                    if (Holds(controls[i], tip)) found = i;
                }
                for (size_t i = next + 1; i < controls.size() && !found; ++i) {
                    if (Holds(controls[i], tip)) found = i;
                }
                ASSERT_TRUE(found) << "the arrow is on no control of the road: " << DescribeStage();
                next = *found;
                strayed = false;
            }
            if (!arrow || IsOpen(kTask)) continue;
            const Control& control = controls.at(next);
            if (!control.list.empty() && dragged.insert(next).second) {
                // Past the list's end: the row goes out of sight, and the arrow with it; it is on no other row.
                Drag(control.window, control.list, {0, kPastTheEnd});
                PassTime(2s);
                if (Object* shown = ShownArrow()) ExpectToPointAt(*shown, control);
                // Back to the start and a little way on: the arrow is on the row where it now stands.
                Drag(control.window, control.list, {0, -kPastTheEnd});
                PassTime(2s);
                Drag(control.window, control.list, {0, kListDrag});
                PassTime(2s);
                continue;
            }
            Picture(fmt::format("Guide/{}-{}", quest, step));
            ExpectToPointAt(*arrow, control);
            // Where the guide has glided the city to a building, every name in view stands clear of the controls.
            // The mint's plots lie under the left column of the narrower screens wherever the map stands.
            if (control.window == "CityMap" && control.id != "Mint0") {
                EXPECT_THAT(NamesUnderControls(Find("CityMap")), testing::IsEmpty());
            }
            // What the arrow points at on a map lies under no control wherever the guide has glided it.
            if (control.window == "CityMap" || control.window == "FarmMap") {
                EXPECT_THAT(ControlsOver(Find(control.window, control.id)), testing::IsEmpty());
            }
            if (stray && !control.leave.empty() && left.insert(next).second) {
                Tap(control.window, control.leave);
                strayed = true;
                continue;
            }
            if (const WrongTurn* turn = NextWrongTurn(quest, control, taken); stray && turn) {
                TakeWrongTurn(*turn);
                strayed = true;
                continue;
            }
            TapAt(arrow->WorldTransform().origin);
            ++next;
        }
        EXPECT_EQ(next, controls.size());
        if (stray) {
            EXPECT_EQ(std::ssize(left), std::ranges::count_if(controls, [](auto& c) { return !c.leave.empty(); }));
            EXPECT_EQ(std::ssize(taken), std::ranges::count(kWrongTurns, quest, &WrongTurn::quest));
        }
        // A notice of what was just done, such as a building finished, leaves the task's words readable.
        if (Object* notice = Object::Find(PrefabName::PromptWin); notice && IsVisible(*notice)) {
            const std::vector<std::string> hidden = TextsHiddenBy(Find(PrefabName::PromptWin, "box"));
            for (const std::string& text : Texts(kTask)) EXPECT_THAT(hidden, testing::Not(testing::Contains(text)));
        }
        if (!claim) return;
        Tap(kTask, "claim_btn");
        ASSERT_EQ(player.NewbieGuideStep, quest);
    }

    void Agree() { TapText(PrefabName::PopConfirmWin, "OK"); }

    // The first wrong turn at this step that has not been taken, if any.
    static const WrongTurn* NextWrongTurn(int32_t quest, const Control& control, std::set<const WrongTurn*>& taken) {
        for (const WrongTurn& turn : kWrongTurns) {
            if (turn.quest == quest && turn.step == control.id && taken.insert(&turn).second) return &turn;
        }
        return nullptr;
    }

    // The word to wait hides no text, no control but the bare stretch of a list's row, and nothing of what the turn
    // keeps in sight.
    void ExpectTheWordInItsPlace(const WrongTurn& turn) {
        Object& word = Find(PrefabName::PromptWin, "box");
        ASSERT_TRUE(IsVisible(word));
        const Rect at = word.WorldRect();
        EXPECT_THAT(TextsHiddenBy(word), testing::IsEmpty());
        EXPECT_THAT(BarsHiddenBy(word), testing::IsEmpty());
        const auto& road = kGuidedControls.at(turn.quest);
        const auto step = std::ranges::find(road, turn.step, &Control::id);
        ASSERT_NE(step, road.end());
        const std::string row = PathOf(Find(step->window, step->list)) + " > item";
        for (const std::string& control : ControlsUnder(word, word)) {
            EXPECT_TRUE(control.starts_with(row) && control.find(" > ", row.size()) == std::string::npos) << control;
        }
        for (const Control& kept : turn.in_sight) {
            EXPECT_FALSE(at.Overlaps(Find(kept.window, kept.id).WorldRect())) << kept.id;
        }
    }

    // The player taps as the turn says, each time after a while; then each arrow of the way back points at its control,
    // and he follows it.
    void TakeWrongTurn(const WrongTurn& turn) {
        SCOPED_TRACE(fmt::format("wrong turn at {}, by {}", turn.step, turn.taps.front().id));
        for (const Control& tap : turn.taps) {
            Tap(tap.window, tap.id);
            PassTime(turn.pause);
        }
        if (!turn.word.empty()) {
            if (const Object* arrow = ShownArrow()) ADD_FAILURE() << "while the way on is shut: " << PathOf(*arrow);
            EXPECT_TRUE(Sees(turn.word));
            Picture(fmt::format("Guide/{}-wait", turn.quest));
            ExpectTheWordInItsPlace(turn);
            WaitUntil([] { return ShownArrow() != nullptr; }, 10s);
        }
        for (size_t i = 0; i < turn.way_back.size(); ++i) {
            PassTime(2s);
            Object* arrow = ShownArrow();
            ASSERT_NE(arrow, nullptr) << turn.way_back[i].id << ": " << DescribeStage();
            std::string by(turn.taps.back().id);
            std::ranges::replace(by, '/', '-');
            Picture(fmt::format("Guide/{}-back-{}-{}", turn.quest, by, i));
            ExpectToPointAt(*arrow, turn.way_back[i]);
            TapAt(arrow->WorldTransform().origin);
        }
    }
};

TEST_F(Quests, ANewPlayerFollowsTheGuideToItsEndAcrossARestart) {
    EarlierVisit([&] {
        LogInAsNewLord();
        PlayTheOpening();
        for (int quest = 1; quest <= 4; ++quest) FollowTheArrows();
    });
    LogInAgain();
    Tap("QuestManager", "NiebieQuest");
    for (int quest = 5; quest <= 9; ++quest) FollowTheArrows();
    Tap(kGuide, "operate_btn");

    // The day's events, held back while the guide led, come first.
    Tap(PrefabName::EventWin, "close_button");
    Settle();
    Tap(PrefabName::LoginRewardWin, "claim_btn");
    EXPECT_EQ(player.VipPoint, CommonMB::ContinuesLoginReward_List.front().VipPoint);
    // The guide has built a farm: the next task is the first still to be done.
    EXPECT_EQ(Text("QuestManager", "content_label"), ZelCmn::GetBuildingQuestFromMb(101, 1).Desc);
    Picture("Guide/end");
    ASSERT_NE(ShownArrow(), nullptr);
    ExpectToPointAt(*ShownArrow(), {"CityMenu", "quest_btn"});
    TapAt(Arrow().value());
    EXPECT_TRUE(IsOpen(kQuests));
    EXPECT_FALSE(Arrow());

    // Once that task is done, the ticker names the next.
    CloseWindows();
    Tap("MainHud", "switch_scene_btn");
    Tap("FarmMap", "Tile1");
    Tap(PrefabName::BuildWin, "item01");
    Tap(PrefabName::BuildWin, "button_1");
    PassTime(1min);
    EXPECT_EQ(Text("QuestManager", "content_label"), ZelCmn::GetBuildingQuestFromMb(102, 1).Desc);
}

// The second tap of a double tap on Claim does not press the next task's Start, which the first has brought up in its
// place: the player has not seen it. A tap a moment later does.
TEST_F(Quests, ADoubleTapOnClaimStartsNoTaskUnseen) {
    LogInAsNewLord();
    PlayTheOpening();
    FollowTheArrows(false, /*claim=*/false);
    const Vec2 claim = Find(kTask, "claim_btn").WorldRect().centre();
    TapTwice(claim);
    ASSERT_EQ(player.NewbieGuideStep, 1);
    ASSERT_TRUE(IsOpen(kTask)) << "the next task was started";
    EXPECT_TRUE(Find(kTask, "start_btn").WorldRect().Contains(claim));
    TapAt(claim);
    EXPECT_FALSE(IsOpen(kTask));
    EXPECT_TRUE(Arrow());
}

// While the University's queue has no room for the research that the guide asks for, the newcomer is told to wait
// once: not again as the list is drawn anew, while the word shows or once it has gone. He is told again when the queue
// had room and is full again, though the same research runs at its top.
TEST_F(Quests, TheWordToWaitForRoomIsSaidOnceWhileTheQueueStaysFull) {
    constexpr auto kUniversity = PrefabName::UniversityWin;
    // Forestry takes a minute, long enough to wait on.
    std::string technology = Assets().Read("MB/Update/technology.txt").value();
    const std::string forestry = "\n2\tForestry\t1\t1\t5\t";
    ASSERT_NE(technology.find(forestry), std::string::npos);
    technology.replace(technology.find(forestry), forestry.size(), "\n2\tForestry\t1\t1\t60\t");
    server().Shelf().Put("technology", technology);
    LogInAsNewLord();
    PlayTheOpening();
    for (int quest = 1; quest <= 7; ++quest) FollowTheArrows();
    Tap(kTask, "start_btn");
    for (int step = 0; step < 4 && !(IsOpen(kUniversity) && IsShown(kUniversity, "tech_grid")); ++step) {
        PassTime(2s);
        TapAt(Arrow().value());
    }
    const std::string word = "once Forestry is done";
    int told = 0;
    bool shown = false;
    after_each_frame = [&] {
        Object* prompt = Object::Find(PrefabName::PromptWin);
        Object* text = prompt ? prompt->FindInside("pop_text") : nullptr;
        const bool now = text && IsVisible(*text) && text->Get<Label>()->text().find(word) != std::string::npos;
        told += now && !shown;
        shown = now;
    };
    const auto research = [&](std::string_view name) {
        TapText(kUniversity, name);
        Tap(kUniversity, "research_panel/button_1");
        PassTime(250ms);
    };
    research("Forestry Lv0");
    research("Blast Furnace Lv0");
    ASSERT_EQ(told, 1);
    // The list drawn anew each second, as the word shows and after it has gone.
    for (int second = 0; second < 10; ++second) {
        Tap(kUniversity, "detail_tab");
        Tap(kUniversity, "tech_tab");
        PassTime(1s);
    }
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(shown) << "the word stays while the list is drawn anew";
    EXPECT_FALSE(ShownArrow());
    // The waiting one cancelled: the arrow is back on the asked research. Another fills the queue again.
    Tap(kUniversity, "item01/cancel_btn");
    Agree();
    PassTime(2s);
    EXPECT_TRUE(ShownArrow());
    research("Blast Furnace Lv0");
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(ShownArrow());
    after_each_frame = {};
}

class GuideAtSize : public Quests, public testing::WithParamInterface<ScreenSize> {};

// A newcomer who closes the window of each guided step is led back to it by the arrows, at every size.
TEST_P(GuideAtSize, LeadsBackToEveryStepThatWasLeft) {
    screen_size = GetParam();
    LogInAsNewLord();
    PlayTheOpening();
    for (int quest = 1; quest <= 9; ++quest) FollowTheArrows(true);
}

// The troops the guide offers to train, a tenth of the most, stay as they are when the knob is taken, whatever the
// size of the window: the finger's pixel is never quite the knob's place.
TEST_P(GuideAtSize, TheTroopsToTrainDoNotHangOnTheWindowsPixels) {
    constexpr auto kBarrack = PrefabName::BarrackWin;
    screen_size = GetParam();
    LogInAsNewLord();
    PlayTheOpening();
    Tap(kTask, "start_btn");
    for (int step = 0; step < 6 && !(IsOpen(kBarrack) && IsShown(kBarrack, "order_btn")); ++step) {
        PassTime(2s);
        TapAt(Arrow().value());
    }
    const uint32_t most = MostByResources(TroopPrice::OfTraining(ZelCmn::GetSoldierInfoFromMb(1, 1)));
    ASSERT_EQ(most, 1000u);
    EXPECT_EQ(Text(kBarrack, "num_input"), "100");
    const Rect track = Find(kBarrack, "num_slider").WorldRect();
    Object& slider = Find(kBarrack, "num_slider");
    TapAt(slider.WorldTransform().ToWorld(slider.Get<Slider>()->KnobArea().centre()));
    EXPECT_EQ(Text(kBarrack, "num_input"), "100") << "the knob was only taken";
    // A tap beside it still moves it there: the track's middle is half the most, its ends none and all. A mouse names
    // the pixel that shows the middle by its corner.
    const View view = CurrentView();
    const Vec2 middle = view.ToPixel(track.centre());
    const float corner = view.FromPixel({std::floor(middle.x), middle.y}).x;
    for (const auto& [x, wanted] :
         {std::pair{track.centre().x, "500"}, {track.min.x + 1, "0"}, {track.max.x - 1, "1000"}, {corner, "500"}}) {
        TapAt({x, track.centre().y});
        EXPECT_EQ(Text(kBarrack, "num_input"), wanted) << "at " << x - track.min.x << " of " << track.size().x;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideAtSize,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{960, 640},
                                         ScreenSize{2340, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

// Who logs in, and the pop-ups that come by themselves, in the order in which he is to meet them.
struct Greeted {
    std::string_view who;
    bool newcomer;
    std::vector<std::string_view> popups;
    friend void PrintTo(const Greeted& greeted, std::ostream* out) { *out << greeted.who; }
};

class GreetingsAtLogin : public Quests, public testing::WithParamInterface<Greeted> {
protected:
    static constexpr std::array<std::string_view, 4> kPopups = {
        PrefabName::EventWin, PrefabName::LoginRewardWin, PrefabName::RegisterAccountWin, PrefabName::AnnounceWin};
    std::vector<std::string_view> Shown() const {
        std::vector<std::string_view> shown;
        for (std::string_view popup : kPopups) {
            if (const Object* window = Object::Find(popup); window && IsVisible(*window)) shown.push_back(popup);
        }
        return shown;
    }
};

// One pop-up at a time, each once the one before it is closed, none lost; a newcomer who comes back inside the guide
// meets the guide first and the pop-ups once it has ended.
TEST_P(GreetingsAtLogin, OpenOneAfterAnotherAndAfterTheGuide) {
    const Greeted& greeted = GetParam();
    if (greeted.newcomer) {
        EarlierVisit([&] {
            LogInAsNewLord();
            PlayTheOpening();
            for (int quest = 1; quest <= 8; ++quest) FollowTheArrows();
        });
        Launch();
        Tap("LoginManager", "inner_startbtn");
        AwaitMainScene();
        Settle();
        EXPECT_THAT(Shown(), testing::IsEmpty());
        Tap("QuestManager", "NiebieQuest");
        FollowTheArrows();
        EXPECT_THAT(Shown(), testing::IsEmpty());
        Tap(kGuide, "operate_btn");
    } else {
        server().SetVeteran(true);
        LogInAsNewLord();
    }
    std::vector<std::string_view> met;
    for (size_t each = 0; each <= greeted.popups.size(); ++each) {
        PassTime(2s);
        const std::vector<std::string_view> shown = Shown();
        if (shown.empty()) break;
        ASSERT_EQ(shown.size(), 1u) << fmt::format("{} at once", fmt::join(shown, ", "));
        met.push_back(shown.front());
        // In front of all else that is on the screen.
        const Component* front = PointerRouter::HitTest({0, 0});
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(IsInside(front->object(), Find(shown.front()))) << PathOf(front->object());
        Tap(shown.front(), "close_button");
    }
    EXPECT_EQ(met, greeted.popups);
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, GreetingsAtLogin,
    testing::Values(Greeted{"PastTheGuide",
                            false,
                            {PrefabName::EventWin, PrefabName::LoginRewardWin, PrefabName::RegisterAccountWin,
                             PrefabName::AnnounceWin}},
                    // The realm lists no announcement to a lord inside the guide.
                    Greeted{"BackInTheGuide", true, {PrefabName::EventWin, PrefabName::LoginRewardWin}}),
    [](const auto& greeted) { return std::string(greeted.param.who); });

// The login's pop-ups as the player meets them after a step of his own in one of them, at the sizes where a notice or a
// check was seen getting in the way of the next: the one that opens shows its title and texts clear of what the last
// one said, and nothing says he got something wrong that he did not try.
class PopupsInTurn : public Quests, public testing::WithParamInterface<ScreenSize> {};

TEST_P(PopupsInTurn, TheNextOneOpensClearOfWhatTheLastOneSaid) {
    screen_size = GetParam();
    server().SetVeteran(true);
    LogInAsNewLord();
    PassTime(2s);
    Tap(PrefabName::EventWin, "close_button");
    Settle();
    const struct {
        std::string_view name;
        std::string_view popup;
        std::function<void()> take;
        std::string_view next;
    } steps[] = {
        {"the day's gift claimed", PrefabName::LoginRewardWin, [&] { Tap(PrefabName::LoginRewardWin, "claim_btn"); },
         PrefabName::RegisterAccountWin},
        {"Bind Account closed by its X with half an address typed", PrefabName::RegisterAccountWin,
         [&] {
             Type(PrefabName::RegisterAccountWin, "account_mail", "aldric");
             Tap(PrefabName::RegisterAccountWin, "close_button");
         },
         PrefabName::AnnounceWin},
    };
    // What came with the gift.
    Object& notice = Find("QuestManager", "pop_text");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(IsOpen(step.popup));
        step.take();
        Settle();
        Picture(fmt::format("PopWindow/{}-opened-in-turn", step.next));
        ASSERT_TRUE(IsOpen(step.next));
        EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin)) << Text(PrefabName::PopWarnWin, "pop_text");
        if (IsVisible(notice)) {
            EXPECT_THAT(TextsHiddenBy(notice), testing::IsEmpty());
        }
    }
}

// The rewards that a notice names, each with its count, which it shows broken over two lines.
std::vector<std::string> RewardsBrokenIn(Object& notice, std::string_view said) {
    std::vector<std::string> lines;
    for (const DrawCommand& command : PictureOf(notice)) {
        if (command.kind == DrawCommand::Kind::kText) lines.push_back(AsRead(command.text));
    }
    const std::string title = ostrevan::Text(MB_TEXT::REWARD_TITLE) + " ";
    if (said.starts_with(title)) said.remove_prefix(title.size());
    std::vector<std::string> broken;
    for (const auto piece : std::views::split(said, std::string_view(", "))) {
        const std::string reward = AsRead(std::string_view(piece.begin(), piece.end()));
        if (std::ranges::none_of(lines,
                                 [&](const std::string& line) { return line.find(reward) != std::string::npos; }))
            broken.push_back(reward);
    }
    return broken;
}

// The notice of the gift, shown as Bind Account opens under it, moves at most once and stands off that window while
// the player reads it, with each reward it names whole on one line, however narrow the room beside the window; it does
// not weigh its places again while it stands.
TEST_P(PopupsInTurn, WhatTheGiftBroughtStandsStillOffTheNextOne) {
    screen_size = GetParam();
    server().SetVeteran(true);
    LogInAsNewLord();
    PassTime(2s);
    Tap(PrefabName::EventWin, "close_button");
    Settle();
    Tap(PrefabName::LoginRewardWin, "claim_btn");
    WaitFor(PrefabName::RegisterAccountWin);
    Object& notice = Find("QuestManager", "pop_text");
    const Rect frame = Find(PrefabName::RegisterAccountWin, "frame").WorldRect();
    std::vector<Vec2> places;
    std::set<std::string> broken;
    const uint64_t weighed = NoticePlace::Weighings();
    for (int tenth = 0; tenth < 30 && IsVisible(notice); ++tenth) {
        const Vec2 at = notice.WorldRect().centre();
        if (places.empty() || (places.back() - at).Length() > 1) places.push_back(at);
        std::ranges::copy(RewardsBrokenIn(notice, Text("QuestManager", "pop_text")),
                          std::inserter(broken, broken.end()));
        PassTime(0.1s);
    }
    Picture("PopWindow/RegisterAccountWin-under-the-gift");
    EXPECT_LE(places.size(), 2u) << "the notice moved " << places.size() - 1 << " times";
    // Its places are weighed again only as something moves under it, not as the Lottery's button pulses.
    EXPECT_LE(NoticePlace::Weighings() - weighed, places.size() - 1) << "weighed again with nothing moved";
    EXPECT_THAT(broken, testing::IsEmpty());
    // Where the screen has room beside the window; on a small one the window leaves none. Where it stands, rather than
    // as it swells a little in closing.
    const Rect at_rest = Rect::Around(notice.WorldRect().centre(), notice.size);
    if (screen_size.width > 2000) {
        EXPECT_FALSE(at_rest.Overlaps(frame));
    }
    EXPECT_THAT(TextsHiddenBy(notice), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journeys, PopupsInTurn,
                         testing::Values(ScreenSize{2340, 1080}, ScreenSize{1280, 720}, ScreenSize{960, 640}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_F(Quests, AWindowOpenedOverTheGuidedOneCoversTheArrow) {
    const auto depth = [](std::string_view name) { return Object::Find(name)->WorldTransform().z; };
    const auto arrow_depth = [] { return ShownArrow()->WorldTransform().z; };
    LogInAsNewLord();
    PlayTheOpening();
    FollowTheArrows();

    Tap(kTask, "start_btn");
    for (int step = 0; step < 4 && !IsOpen(PrefabName::SoldierDeployWin); ++step) TapAt(Arrow().value());
    const double on_its_window = arrow_depth();
    EXPECT_LT(on_its_window, depth(PrefabName::SoldierDeployWin));
    Tap(PrefabName::SoldierDeployWin, "enemy_obj");
    EXPECT_GT(arrow_depth(), depth(PrefabName::BTLevelTroopWin));
    Tap(PrefabName::BTLevelTroopWin, "close_button");
    EXPECT_EQ(arrow_depth(), on_its_window);

    TapAt(Arrow().value());
    TapAt(Arrow().value());
    Tap(PrefabName::BattleScene, "skip_btn");
    WaitFor(PrefabName::VPBattleLogWin);
    PassTime(3s);
    Tap(PrefabName::VPBattleLogWin, "watch_btn");
    EXPECT_GT(arrow_depth(), depth(PrefabName::BattleScene));
}

// Replay in the guided first victory shows the fight over the victory window, which is neither seen nor tapped
// through; once the fight is over the window is back and the guide goes on from it.
TEST_F(Quests, TheGuidedVictorysReplayCoversItsWindowAndTheGuideGoesOnAfter) {
    screen_size = {960, 640};
    LogInAsNewLord();
    PlayTheOpening();
    FollowTheArrows();
    Tap(kTask, "start_btn");
    for (int step = 0; step < 6 && !IsOpen(PrefabName::BattleScene); ++step) {
        PassTime(2s);
        TapAt(Arrow().value());
    }
    // The fight is watched to its end.
    WaitFor(PrefabName::VPBattleLogWin);
    PassTime(2s);
    const auto front_at = [](const Object& target) {
        const Component* front = PointerRouter::HitTest(target.WorldRect().centre());
        return front ? &front->object() : nullptr;
    };
    Object& replay = Find(PrefabName::VPBattleLogWin, "watch_btn");
    Tap(PrefabName::VPBattleLogWin, "watch_btn");
    Picture("Guide/replay-of-the-first-victory");
    ASSERT_TRUE(IsOpen(PrefabName::BattleScene));
    for (const Object* covered : {&replay, &Find(PrefabName::VPBattleLogWin, "close_button")}) {
        const Object* front = front_at(*covered);
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(IsInside(*front, Find(PrefabName::BattleScene))) << PathOf(*front);
    }
    if (const Object* arrow = ShownArrow()) {
        EXPECT_GT(arrow->WorldTransform().z, Find(PrefabName::BattleScene).WorldTransform().z) << "the arrow shows";
    }

    WaitUntil([this] { return !IsOpen(PrefabName::BattleScene); });
    PassTime(2s);
    ASSERT_NE(front_at(replay), nullptr);
    EXPECT_TRUE(IsInside(*front_at(replay), Find(PrefabName::VPBattleLogWin)));
    ASSERT_NE(ShownArrow(), nullptr);
    ExpectToPointAt(*ShownArrow(), {PrefabName::VPBattleLogWin, "close_button"});
    for (int step = 0; step < 6 && !IsOpen(kTask); ++step) {
        TapAt(Arrow().value());
        PassTime(2s);
    }
    EXPECT_TRUE(IsShown(kTask, "claim_btn"));
}

TEST_F(Quests, AClaimThatWasAlreadyPaidMovesTheChainOn) {
    NewbieQuestManager::instance().finish_newbie = true;  // as an earlier account of this run has left it
    LogInAsNewLord();
    CloseWindows();
    NewbieQuestManager::instance().FinishNewbieQuest(NewbieQuestManager::train_soldier_key);
    server().Player().guide_step = 1;
    Tap("QuestManager", "NiebieQuest");
    Tap(kTask, "claim_btn");
    EXPECT_EQ(Text(kTask, "window_title"), CommonMB::NewBieQuestInfo_Map.at(2).Title);
    // Experience, wood, ore and an item: plain numbers, resources in short.
    EXPECT_THAT(Texts(kTask, "reward_obj"), testing::ElementsAre("80", "1K", "1K", "1"));
}

TEST_F(Quests, ClaimsPayAndTheTickerNamesATaskStillToDo) {
    LogInAsVeteran();
    // His farms stand: the farm's quest waits for its claim, and the ticker names a task that is not yet done.
    const std::string recommended = Text("QuestManager", "content_label");
    EXPECT_NE(recommended, ZelCmn::GetBuildingQuestFromMb(100, 1).Desc);
    Tap("QuestManager", "guide_quest_bar");
    EXPECT_EQ(Text(kQuests, "quest_title_label"), recommended);
    EXPECT_FALSE(IsShown(kQuests, "detail_claim_btn"));
    Picture("Quest/Details");
    Tap(kQuests, "build_tab");
    TapBeside(kQuests, ZelCmn::GetBuildingQuestFromMb(100, 1).Desc, "claim_btn");
    EXPECT_TRUE(Sees("Reward: EXP*"));
    // A long list of rewards stays long enough to be read.
    PassTime(2s);
    EXPECT_TRUE(Sees("Reward: EXP*"));
    EXPECT_EQ(Text("QuestManager", "content_label"), recommended);

    Tap(kQuests, "char_tab");
    Picture("Quest/Lord");
    const uint32_t diamonds = player.Diamond;
    TapBeside(kQuests, "Reach lord level 3", "claim_btn");
    EXPECT_EQ(player.Diamond, diamonds + static_cast<uint32_t>(ZelCmn::GetCharQuestFromMb(1, 3, 0).Diamond));
    EXPECT_TRUE(Sees("Reach lord level 5"));
}

TEST_F(Quests, DailyQuestsAreAcceptedAbandonedRefreshedFinishedAndReset) {
    LogInAsVeteran();
    const QuestManager& quests = QuestManager::instance();
    Tap("CityMenu", "quest_btn");
    Tap(kQuests, "daily_tab");
    KeepOwnBooks();
    Tap(kQuests, "refresh_daily_btn");
    Agree();
    EXPECT_EQ(player.Diamond, 49'995u);
    KeepOwnBooks(false);

    Tap(kQuests, "item00/accept_btn");
    Picture("Quest/Daily");
    server().Player().Announce(realm::Trained{{1, 1}, 100'000});
    Settle();
    // The open window shows the finished quest as one to claim, not to pay for.
    const auto target = InfoOf(quests.AcceptedDailyQuest).Target;
    EXPECT_EQ(Text(kQuests, "item00/progress_label"), fmt::format("{}/{}", target, target));
    EXPECT_TRUE(IsShown(kQuests, "item00/claim_btn"));
    EXPECT_FALSE(IsShown(kQuests, "item00/instant_finish_btn"));
    Tap(kQuests, "close_button");
    Tap("CityMenu", "quest_btn");
    Tap(kQuests, "daily_tab");
    Tap(kQuests, "item00/claim_btn");
    Tap(kQuests, "item01/accept_btn");
    // Finished meanwhile: the list is asked for again and the player told to claim it.
    const size_t lists = server().Requests<CTS_GAMECMD_GET_DAILY_QUEST_T>().size();
    server().RefuseNext(GAME_MSG::GAMECMD_DIRECT_FINISH_DAILY_QUEST,
                        STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T::enum_rst::RST_FINISHED);
    Tap(kQuests, "item01/instant_finish_btn");
    Agree();
    Acknowledge(MB_TEXT::DAILY_QUEST_ALREADY_FINISHED);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_DAILY_QUEST_T>().size(), lists + 1);
    // The price is the client's to take; the reward comes with the realm's record.
    KeepOwnBooks();
    const uint32_t diamonds = player.Diamond;
    const uint32_t price = CommonMB::DailyQuestDesc_Info.FinishDailyQuestCost * quests.AcceptedDailyQuest.nStar2;
    Tap(kQuests, "item01/instant_finish_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::SPEND_DIAMOND_FINISH_QUEST, price)));
    Agree();
    EXPECT_EQ(player.Diamond, diamonds - price);
    KeepOwnBooks(false);
    while (quests.DailyUsedNumToday < 5) {
        Tap(kQuests, "item02/accept_btn");
        Tap(kQuests, "giveup_daily_btn");
        Agree();
    }
    KeepOwnBooks();
    Tap(kQuests, "reset_daily_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::BOUGHT_DAILY_QUESTS_KEPT)));
    Agree();
    EXPECT_EQ(quests.DailyUsedNumToday, 0);
    EXPECT_EQ(player.Diamond, server().Player().wallet.diamonds);
    KeepOwnBooks(false);

    // Progress beyond the target is a finished quest, not one to pay for.
    server().Push(GAME_MSG::GAMECMD_GET_DAILY_QUEST, DailyQuests{.units = {{1, 1, 51, 0, 1}}});
    Settle();
    EXPECT_TRUE(IsShown(kQuests, "item00/claim_btn"));
    EXPECT_FALSE(IsShown(kQuests, "item00/instant_finish_btn"));
}

// A daily quest bought while the stores cannot count its reward is refused before the diamonds are taken, and no
// reward is shown; once there is room, the same quest is bought and its reward shown.
TEST_F(Quests, ADailyQuestBoughtIntoFullStoresIsRefusedWithNothingTaken) {
    LogInAsVeteran();
    Tap("CityMenu", "quest_btn");
    Tap(kQuests, "daily_tab");
    Tap(kQuests, "item00/accept_btn");
    realm::Lord& lord = server().Player();
    lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = kMostHeld;
    lord.PushRecord();
    Settle();
    KeepOwnBooks();
    const uint32_t diamonds = lord.wallet.diamonds;
    Tap(kQuests, "item00/instant_finish_btn");
    Agree();
    Acknowledge(MB_TEXT::REWARD_HELD_TOO_MANY);
    EXPECT_FALSE(Sees("Food*"));
    EXPECT_EQ(lord.wallet.diamonds, diamonds);
    ExpectWalletAsInRealm();

    lord.wallet.food = lord.wallet.wood = lord.wallet.ore = lord.wallet.gold = 1'000;
    KeepOwnBooks(false);
    Tap(kQuests, "item00/instant_finish_btn");
    Agree();
    EXPECT_TRUE(Sees("Food*"));
    Picture("Quest/DailyBoughtOnceThereIsRoom");
    EXPECT_LT(lord.wallet.diamonds, diamonds);
}

}  // namespace
}  // namespace ostrevan::test
