/*
 * Replays fights in the client and checks them against what the realm decided: sounds, round
 * counter, survivors, missiles, the timing of blows and the window that follows. FightRaiders lets
 * the realm fight and turns its log into the client's CombatData; a Launch call of BattleManager
 * then shows it, and WatchToTheEnd records the rounds and the last numbers on the blocks. Other
 * tests hand in CombatData built by hand, to fix who strikes first or to feed odd values. The last
 * three need no battle scene: they check clips, portraits and the verdict for the player.
 */
#include <functional>

#include "engine/services/screen.h"
#include "engine/stage.h"
#include "engine/ui/sprite_clip.h"
#include "engine/view.h"
#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/prefab_name.h"
#include "foundation/sound_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "realm/fights.h"
#include "tables/lord_tables.h"
#include "tables/troop_tables.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"
#include "tests/support/test_services.h"
#include "troops/battle/battle_manager.h"
#include "troops/battle/simulation/battle_logic_manager.h"
#include "troops/battle/troop_look.h"

namespace ostrevan::test {
namespace {

using testing::IsSupersetOf;

constexpr auto kScene = PrefabName::BattleScene;
constexpr auto kAdvice = PrefabName::BattleResultLose;

// Whether some block under it shows a damage number.
bool ShowsDamage(const Object& object) {
    // A label that is there but empty counts as no number. The search goes down through all
    // children, so one call on a side covers its blocks.
    if (object.name() == "hurt_label" && !OwnText(object).value_or("").empty()) return true;
    return std::ranges::any_of(object.children(), [](const Object* child) { return ShowsDamage(*child); });
}

// Stands in for the newbie guide.
struct GuideEar : Component {
    // Counts the calls, so a test can tell one report from two.
    void OnBattleEnd() { ++ends; }
    OPERATIONS(OnBattleEnd);
    int ends = 0;
};

class BattleJourney : public Journey {
protected:
    // The player's troops against raiders, as the realm decides it and the client reads it.
    CombatData FightRaiders(const realm::Stacks& own, const realm::Stacks& raiders) {
        // Kept in the fixture, so that tests can compare the replay with the survivors and the
        // winner after the log has been converted.
        decided = realm::Fight(server().World(), COMBAT_TYPE::combat_type_pvp, realm::ArmyOf(server().Player(), own),
                               realm::ArmyOf("[FF0000]Raiders", raiders));
        // The log takes the client's own way in, so the conversion is tested along with it;
        // value() throws if the log cannot be read.
        return BattleManager::CombatDataConvert(decided.Log()).value();
    }

    // Plays to the end, and gives what the blocks of one side showed last. The round counter's texts are kept as
    // they change.
    std::vector<std::string> WatchToTheEnd(std::string_view side, const std::function<bool()>& ended) {
        // Cleared on each call, as one test watches two replays.
        rounds.clear();
        WaitUntil(
            [&] {
                // The scene is checked first, since the condition may be asked before it is open.
                // A text is added only when it differs from the last, so "Round 1/40" over many
                // frames gives one entry.
                if (IsOpen(kScene) && (rounds.empty() || rounds.back() != Text(kScene, "battle_round"))) {
                    rounds.push_back(Text(kScene, "battle_round"));
                }
                return ended();
            },
            200s);
        // Read after the end has been reported, so the scene must still be open at that moment.
        // Conditions passed in here have to come true before it closes.
        return Texts(kScene, side);
    }

    realm::Battle decided;
    std::vector<std::string> rounds;
};

TEST_F(BattleJourney, TheTutorialBattleTellsTheGuideOnceWhetherPlayedOrSkipped) {
    LogInAsVeteran();
    // Has to exist before the battle starts, as the test counts on its hearing the end.
    const GuideEar& guide = Object::Create("NewbieGuideWin").Add<GuideEar>();

    BattleManager::instance().LaunchNewBieBattle();
    EXPECT_EQ(SoundManager::palying_music, BG_MUSIC::BATTLE_MUSIC);
    WaitUntil([&] { return bool(Sees("500")); });
    EXPECT_EQ(Text(kScene, "left_info/name"), kLordName);
    EXPECT_EQ(Text(kScene, "right_info/name"), "Savage");
    EXPECT_EQ(Text(kScene, "battle_round"), "Round 1/40");
    // An empty list means that no enemy block shows a number any more.
    EXPECT_THAT(WatchToTheEnd("EnemyScene", [&] { return guide.ends > 0; }), testing::IsEmpty());
    EXPECT_THAT(services().audio.started, IsSupersetOf({"SwordSound", "ArcherSound", "CavalrySound", "DragonSound"}));
    // The battle has already reported its end, so this late tap must not report it again.
    Tap(kScene, "skip_btn");  // in the second before it closes
    EXPECT_EQ(guide.ends, 1);

    BattleManager::instance().LaunchNewBieBattle();
    Settle();
    Tap(kScene, "skip_btn");
    EXPECT_FALSE(IsOpen(kScene));
    // One more than before: a skipped battle reports its end just as a watched one does.
    EXPECT_EQ(guide.ends, 2);
    EXPECT_EQ(SoundManager::palying_music, BG_MUSIC::MAINSCENE_MUSIC);
}

TEST_F(BattleJourney, ALostFightReplaysAsTheRealmDecidedItAndEndsInAdvice) {
    LogInAsVeteran();
    // In a stack the third number is the troop type, the fourth its level and the last how many
    // there are: {0, 0, 1, 7, 90} is ninety of type 1 at level 7.
    const CombatData combat =
        FightRaiders({{0, 0, 1, 7, 90}, {0, 1, 3, 7, 80}, {0, 2, 1, 110, 20}, {1, 1, 4, 6, 70}, {1, 2, 2, 5, 90}},
                     {{0, 0, 3, 110, 150},
                      {0, 1, 1, 8, 400},
                      {0, 2, 3, 4, 900},
                      {1, 0, 2, 110, 200},
                      {1, 1, 4, 8, 300},
                      {1, 2, 2, 9, 250}});
    // The rest of the test is about a lost fight, so it stops here if a change to the fighting
    // rules turns this one into a win.
    ASSERT_FALSE(decided.won());
    std::vector<std::string> survivors;
    for (const ArmyDeploy& stack : decided.defender.survivors) survivors.push_back(std::to_string(stack.nNum5));

    // The same CombatData is replayed twice and must end alike both times, which would fail if the
    // first replay changed it. The two rounds also leave the advice by different buttons.
    for (const bool first_time : {true, false}) {
        BattleManager::instance().LaunchNormalBattleWin(combat);
        // Only the first replay is photographed: 24 frames 0.35 s apart, the first 8.4 s. The
        // second is watched from its start.
        for (int frame = 0; first_time && frame < 24; ++frame) {
            PassTime(0.35s);
            Picture(fmt::format("Battle/Strip/{:02}", frame));
        }
        EXPECT_EQ(WatchToTheEnd("EnemyScene", [&] { return IsOpen(kAdvice); }), survivors);
        PassTime(1.5s);
        EXPECT_FALSE(IsOpen(kScene));
        // Closing ends the first pass; the second goes on to training, which is why the barrack is
        // expected at the end.
        Tap(kAdvice, first_time ? "close_button" : "train_btn");
    }
    EXPECT_FALSE(IsOpen(kAdvice));
    EXPECT_TRUE(IsShown(PrefabName::BarrackWin, "soldier_grid"));
}

// Blocks of equal strength wear each other down over some rounds: the counter follows them one by one, and the view
// lasts until the last of them has been played; it names no round after that one.
TEST_F(BattleJourney, TheRoundCounterFollowsTheFightToItsEnd) {
    LogInAsVeteran();
    const CombatData combat =
        FightRaiders({{0, 0, 1, 1, 100}, {0, 1, 2, 1, 100}}, {{0, 0, 1, 1, 100}, {0, 1, 2, 1, 100}});
    // A second run of the same fight without the scene gives the list of rounds that the counter
    // should show.
    BattleLogicManager simulation;
    simulation.InitialData(combat, CommonMB::SoldierCounterList);
    std::vector<std::string> played;
    // Has to be set before PlayToEnd, which plays the whole fight within the call.
    simulation.ShowAnimationCallBack = [&](const BattleTickData&) {
        // RoundsPlayed counts finished rounds, so the round in play is one more: with none
        // finished the text is "Round 1/40".
        const std::string round = fmt::format("Round {}/40", simulation.RoundsPlayed() + 1);
        if (played.empty() || played.back() != round) played.push_back(round);
    };
    simulation.PlayToEnd();
    // A fight of one or two rounds would prove little about a counter, so the test insists on
    // three.
    ASSERT_GE(played.size(), 3u);

    std::vector<std::string> survivors;
    for (const ArmyDeploy& stack : decided.defender.survivors) survivors.push_back(std::to_string(stack.nNum5));

    BattleManager::instance().LaunchBTBattleWin(combat);
    // Evenly matched sides may go either way, so either window counts as the end.
    const auto verdict = [&] { return IsOpen(PrefabName::YouWonWin) || IsOpen(PrefabName::YouLostWin); };
    EXPECT_EQ(WatchToTheEnd("EnemyScene", verdict), survivors);
    // The whole lists are compared, so a round skipped, repeated or added at the end fails.
    EXPECT_EQ(rounds, played);
}

TEST_F(BattleJourney, EachModeShowsItsResult) {
    LogInAsVeteran();
    // A hundred at level 9 against a single soldier at level 1, and then the reverse, leave no
    // doubt about the winner.
    const CombatData won = FightRaiders({{0, 0, 1, 9, 100}}, {{0, 0, 1, 1, 1}});
    const CombatData lost = FightRaiders({{0, 0, 1, 1, 1}}, {{0, 0, 1, 9, 100}});
    BattleManager& battles = BattleManager::instance();

    for (const auto& [combat, verdict] : {std::pair(won, PrefabName::YouWonWin), {lost, PrefabName::YouLostWin}}) {
        battles.LaunchBTBattleWin(combat);
        Settle();
        Tap(kScene, "skip_btn");
        EXPECT_TRUE(IsOpen(verdict));
        PassTime(1.5s);
        EXPECT_FALSE(IsOpen(verdict));
    }

    battles.LaunchNormalBattleWin(lost);
    battles.LaunchChatlBattleWin(lost);  // takes the other's place
    Tap(kScene, "skip_btn");
    // The lost fight launched first would have ended in advice. None appears, so the chat's replay
    // has replaced it and has no advice of its own.
    EXPECT_FALSE(IsOpen(kAdvice));

    auto& conquest = WCManager::instance().wc_status;
    // Set to two so that the loss shows as a step down to one, even though the replay is skipped.
    conquest.nLeftRetryTimes5 = 2;
    battles.LaunchWCBattleWin(lost);
    Settle();
    Tap(kScene, "skip_btn");
    EXPECT_EQ(conquest.nLeftRetryTimes5, 1);
    EXPECT_TRUE(IsOpen(kAdvice));

    // The text is planted in the client's table, so the notice can be recognised by words that
    // nothing else uses.
    CommonMB::Warn_Err_Tips_Map[static_cast<int32_t>(MB_TEXT::BATTLE_LOG_UNREADABLE)] = "This record is torn.";
    // Bytes that hold no log give an empty result and a notice, so callers must check before they
    // use it.
    EXPECT_FALSE(BattleManager::CombatDataConvert(Bytes(40)));
    Settle();
    EXPECT_TRUE(Sees("This record is torn."));
}

TEST_F(BattleJourney, AForgedLogNeitherStallsTheReplayNorPassesTheLastRound) {
    LogInAsVeteran();
    // Goes straight to the replay without the converter. A portrait 999, a block placed at 7, 7
    // and a type 77 at level 0 are values that the replay has to bear without stopping.
    BattleManager::instance().LaunchNormalBattleWin(
        {.AttackerAccountID = CommonData::player_online_info.AccountID,
         .AttackerHeadID = 999,
         .fDefenderAvoid = 1,
         .AttackArmyArray = {{0, 0, 2, 131, 1, 1, 5}, {7, 7, 1, 1, 1, 1, 5}},
         .DefenderArmyArray = {{1, 2, 77, 0, 1, 1, 5}}});
    // The defender's avoidance of 1 is there to bring up a miss, so the blows cannot settle the
    // fight and it runs on to its last round.
    WaitUntil([&] { return bool(Sees("Miss")); });
    WaitUntil([&] { return IsOpen(kAdvice); }, 200s);
    // The counter stops at the limit instead of naming a round 41.
    EXPECT_EQ(Text(kScene, "battle_round"), "Round 40/40");
}

TEST_F(BattleJourney, ShotsFlyAcrossTheFieldAndAreGoneWhenTheyLand) {
    LogInAsVeteran();
    // Type, level, and what the first volley is called.
    for (const auto& [type, level, volley] : {std::tuple(2u, 5u, "Arrows"),
                                              {2u, 110u, "Venom"},
                                              {4u, 5u, "Stones"},
                                              {4u, 125u, "Fire"},
                                              {4u, 135u, "Ice"}}) {
        // The shooters strike first and face three blocks, so there is more than one volley to
        // see. Only type and level change between the runs, which picks the missile.
        BattleManager::instance().LaunchChatlBattleWin(
            {.bAttackerFirst = 1,
             .AttackerLevel = 20,
             .AttackerName = std::string(kLordName),
             .DefenderLevel = 12,
             .DefenderHeadID = 3,
             .DefenderName = "Raiders",
             .AttackArmyArray = {{0, 0, type, level, 1, 10, 40}},
             .DefenderArmyArray = {{0, 0, 1, 3, 1, 10, 90}, {0, 1, 3, 3, 1, 10, 90}, {1, 2, 2, 3, 1, 10, 90}}});
        // The first look settles the new window, in steps that let the first volley fly a while unseen. The next
        // volley, some seconds later, is seen from the frame in which it leaves the hand.
        const auto volley_flies = [&] { return Count(kScene, "missile") > 0; };
        const auto play_until = [&](const std::function<bool()>& done) {
            // At most 300 steps of a thirtieth of a second, or ten seconds, so a missile that
            // never comes cannot hang the test. The caller has to check the condition afterwards.
            for (int frame = 0; frame < 300 && !done(); ++frame) PassTime(Seconds(1) / 30);
        };
        play_until(volley_flies);
        ASSERT_TRUE(volley_flies()) << volley;
        Picture(fmt::format("Battle/Missiles/{}", volley));
        // Waits for the first volley to be gone, as otherwise the next call would return at once
        // on the same missiles.
        play_until([&] { return !volley_flies(); });
        play_until(volley_flies);
        // Measured from the frame in which the second volley starts: still flying at 0.15 s, gone
        // by 0.15 + 0.45 = 0.6 s.
        PassTime(0.15s);
        EXPECT_TRUE(volley_flies()) << volley;
        PassTime(0.45s);
        EXPECT_FALSE(volley_flies()) << volley;
        Tap(kScene, "skip_btn");
    }
}

TEST_F(BattleJourney, EachBlowLandsWhenTheAttackThatGivesItHasPlayed) {
    LogInAsVeteran();
    // The archer's last target stands before the block that acts next, in the same column of cells: both their
    // numbers stop rising in one frame, the last target's first.
    BattleManager::instance().LaunchChatlBattleWin(
        {.bAttackerFirst = 1,
         .AttackerName = std::string(kLordName),
         .DefenderName = "Raiders",
         .AttackArmyArray = {{0, 0, 4, 5, 1, 1000, 40}, {0, 1, 2, 5, 1, 1000, 40}},
         .DefenderArmyArray = {{1, 0, 2, 3, 1, 1000, 90}, {0, 2, 4, 3, 1, 1000, 90}}});
    // Looked up once and kept for the whole loop, so the scene has to stay open until the last
    // frame.
    const std::array<const Object*, 2> sides{&Find(kScene, "SelfScene"), &Find(kScene, "EnemyScene")};
    constexpr float kStep = 1.f / 30;
    std::array<bool, 2> shown{};
    float quiet = 0;  // since the last number went
    int blows = 0;
    for (float played = 0; played < 12; played += kStep) {
        // Steps the stage one frame at a time, so that no number can come and go between two
        // looks.
        Stage::Current().Frame(kStep);
        for (size_t side = 0; side < sides.size(); ++side) {
            const bool now = ShowsDamage(*sides[side]);
            // Only the change from no number to a number is a new blow; one that stays up for many
            // frames is counted once.
            if (now && !shown[side]) {
                ++blows;
                // If a number rises while another still shows, the quiet time is zero and this
                // fails. At thirty frames a second, more than half a second means some sixteen
                // frames without any number.
                EXPECT_GT(quiet, 0.5f) << "blow " << blows << " at " << played << " s";
            }
            shown[side] = now;
        }
        // Updated after both sides have been looked at, so that two blows in one frame are
        // measured against the same pause.
        quiet = shown[0] || shown[1] ? 0 : quiet + kStep;
    }
    // Without this a replay that shows no blows at all would pass.
    EXPECT_GE(blows, 5);
    Tap(kScene, "skip_btn");
}

TEST_F(ScriptedPlayer, EveryTroopHasEveryClipThatItsReplayPlays) {
    Launch();
    // Type 2 has a clip of its own for level 131, while type 4 at the same level falls back to the
    // clip for level 130: the steps between looks differ by type.
    EXPECT_EQ((TroopLook{2, 131}).GetAnimName(AnimType::ATTACK), "gong/attack/level131");
    EXPECT_EQ((TroopLook{4, 131}).GetAnimName(AnimType::ATTACK), "xie/attack/level130");
    for (int32_t type = 1; type <= 4; ++type) {
        for (const int32_t level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 105, 125, 135, 200}) {
            const TroopLook troop{type, level};
            // The defence clip is asked of the troop itself, the others of what Drawable() gives,
            // so both ways of choosing a clip are covered.
            std::vector clips{std::string(troop.GetDefenseAnim())};
            for (const AnimType anim : {AnimType::STATIC, AnimType::ATTACK, AnimType::DEFENSE, AnimType::DEAD}) {
                clips.push_back(troop.Drawable().GetAnimName(anim));
            }
            // Troops that do not charge are not asked for a marching clip, so its absence is no
            // failure.
            if (troop.Charges()) clips.push_back(troop.Drawable().GetAnimName(AnimType::MARCH));
            for (const std::string& clip : clips) EXPECT_TRUE(SpriteClip::Exists(clip)) << clip;
        }
    }
}

TEST_F(ScriptedPlayer, EachKindOfTheRealmsArmiesHasAFaceOfItsOwn) {
    Launch();
    for (const uint32_t face :
         {kOutlawPortrait, kGarrisonPortrait, kDarkKnightPortrait, kDragonPortrait, kPegasusPortrait}) {
        // Numbers up to kPortraitCount are left to the ordinary portraits, so a face beyond it
        // cannot be mistaken for one of them.
        EXPECT_GT(face, ZelCmn::kPortraitCount);
        EXPECT_TRUE(CurrentScreen().FindSprite(ZelCmn::GetCharIconName(face))) << face;
    }
}

TEST(BattleVerdicts, ThePlayerWinsWithHisSide) {
    // The verdict depends on who is playing, so the player is set here by hand, without a login:
    // account 7, named Ada.
    CommonData::player_online_info = {.AccountID = 7, .CharName = "Ada"};
    const auto won = [](COMBAT_TYPE type, uint64_t attacker, uint32_t result) {
        return BattleManager::CheckBattleRst({.nCombatType = type,
                                              .nCombatResult = COMBAT_RST{result},
                                              .AttackerAccountID = attacker,
                                              .szObjName = "Ada"});
    };
    // For this type, result 1 is the attacker's win. Account 7 attacked, so he wins; when account
    // 8 attacks, he is the defender and loses with 1 but wins with 0.
    EXPECT_TRUE(won(COMBAT_TYPE::combat_type_pvp, 7, 1));
    EXPECT_FALSE(won(COMBAT_TYPE::combat_type_pvp, 8, 1));
    EXPECT_TRUE(won(COMBAT_TYPE::combat_type_pvp, 8, 0));
    // In a rescue the player wins with result 1 although account 8 is named as the attacker, and
    // loses with 2. The rule for the type above would give the opposite answer for 1.
    EXPECT_TRUE(won(COMBAT_TYPE::combat_type_rescue, 8, 1));
    EXPECT_FALSE(won(COMBAT_TYPE::combat_type_rescue, 8, 2));
}

}  // namespace
}  // namespace ostrevan::test
