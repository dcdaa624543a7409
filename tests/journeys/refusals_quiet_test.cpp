/*
 * Plays a table of refused requests through the game client, one test for each row, and checks
 * that the request was really sent. Small helpers build the rows, Joined flattens them into
 * kQuiet, and googletest hands them singly to the test body. The body logs in, wraps the row's act
 * in a count of requests at the server, passes the row to PlayRow, then checks for silence where
 * the row names no text. Rows drive the client by taps through the fixture or by calling a
 * manager's instance() directly, as a timer would.
 */
#include <functional>
#include <string>
#include <vector>

#include "alliance/guild_manager.h"
#include "alliance_events/dark_knight/dark_knight_manager.h"
#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "alliance_events/grail/holy_grail_war_manager.h"
#include "alliance_events/pegasus/pegasus_legend_manager.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "city/technology_manager.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/workshop/workshop_manager.h"
#include "modes/arena/arena_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/ranking/riseof_empire_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "troops/soldier_manager.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"

// The lists that a window shows, asked for by the player's tap or by a timer, a push or a reconnect: when the realm
// refuses one while a window shows it, the player is told, since what he sees is no longer sure; when no window shows
// it, nothing on screen depends on it and nothing is said.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

// A row with no message is one where no window shows the list: nothing at all is said.
class QuietLists : public RefusalRows<AllianceJourney>, public ::testing::WithParamInterface<RefusalRow<QuietLists>> {
public:
    using AllianceJourney::JoinAlliance;
    using Journey::IsOpen;
    using Journey::OpenEvent;
    using Journey::server;
    using Journey::Settle;
    using Journey::Tap;
    using Journey::Type;
};

using Quiet = RefusalRow<QuietLists>;

// The last tap, after which the refused list's window is not open.
std::function<void(QuietLists&)> Closes(const char* window, std::function<void(QuietLists&)> tap) {
    // The closure holds a copy of `tap` but only the pointer `window`, so the window's name must
    // be a string that outlives the table; the prefab constants passed below are used that way.
    // The result has the type of a row's act, so it can stand wherever a plain tap could.
    return [window, tap](QuietLists& t) {
        tap(t);
        t.Settle();
        // It makes no difference whether the window never opened or was opened and then shut
        // again: what counts is that it is not there once things have settled. The check does not
        // end the test when it fails, so the row's other checks still run, and the window's name
        // in the output tells which row's expectation broke.
        EXPECT_FALSE(t.IsOpen(window)) << window;
    };
}

// The code for a refusal with no reason of its own: rows that use it and expect a text expect
// REFUSED_NOW. The other codes are read per request. -1 gives TEAM_DISBAND for a hunt's team,
// YOU_NOT_IN_GUILD for the instance stages and ALREADY_ENDED for a war's area, so a row with -1
// must name the text that belongs to its own request.
constexpr int32_t kOther = -9;

// A list asked for by a timer, a push or a reconnect while no window shows it: refused, nothing at all is said.
Quiet Unseen(const char* name, GAME_MSG request, std::function<void()> ask,
             std::function<void(QuietLists&)> set_up = {}) {
    // `sees` is left out on purpose: its absence is what sends the row into the checks for silence
    // at the end of the test. `ask` takes no fixture because the managers are reached through
    // instance(), so it is wrapped in a lambda that ignores its argument. Designated initializers
    // have to follow the order in which the fields are declared, and the rows written without
    // field names in kQuiet depend on that same order.
    return {.name = name, .set_up = set_up, .refused = request, .code = kOther, .act = [ask](QuietLists&) { ask(); }};
}

// The one list of a window, asked for by `ask`: refused while `opens` shows it, the player is told; refused with no
// window of it, nothing at all is said.
std::vector<Quiet> ShownAndUnseen(const char* shown, std::function<void(QuietLists&)> opens, const char* unseen,
                                  GAME_MSG request, std::function<void()> ask,
                                  std::function<void(QuietLists&)> unseen_set_up = {}) {
    // Both rows get the same `ask`, request and code, so the set-up alone decides between a
    // message and silence. For the gatherers, the first row opens the army and expects
    // REFUSED_NOW, while the second has an empty set-up and expects nothing. Where the list
    // belongs to an alliance, `unseen_set_up` is kJoin: the player is a member in both rows, and
    // only the open window differs.
    return {{.name = shown,
             .set_up = opens,
             .refused = request,
             .code = kOther,
             .act = [ask](QuietLists&) { ask(); },
             .sees = MB_TEXT::REFUSED_NOW},
            Unseen(unseen, request, ask, unseen_set_up)};
}

// Lets single rows and the pairs from ShownAndUnseen stand in one table. Single rows are put in
// braces to make a group of their own; a pair is already a group. A group of one row followed by a
// pair gives three rows, in the order written.
std::vector<Quiet> Joined(std::initializer_list<std::vector<Quiet>> groups) {
    std::vector<Quiet> rows;
    // The elements of an initializer_list are const, so the rows are copied out of it and cannot
    // be moved. An empty group adds nothing.
    for (const std::vector<Quiet>& group : groups) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

// This and the constants after it are the set-ups shared by several rows. They capture nothing, so
// one constant can be copied into many rows without the rows sharing any state.
const auto kOpenArena = [](QuietLists& t) { t.Tap("CityMap", "arena"); };
// Used in two roles. For the hunt's status it is the act, because opening the hunt is what asks
// for the status. For the teams of a stage it is the set-up, and the tap on the stage is the act.
const auto kOpenHunt = [](QuietLists& t) { t.Tap("CityMenu", "treasure_btn"); };
// The order matters: the stage is an item inside WCStageWin, which the first tap has to open. The
// status asked for on the way is not refused in the row that uses this, since that row refuses
// GAMECMD_GET_SHADOW_LIST only.
const auto kOpenStage = [](QuietLists& t) {
    t.Tap("CityMenu", "conquest_btn");
    t.Tap(PrefabName::WCStageWin, "item00");
};
// Goes on to the defence tab after opening the wall, as the row for accepting reinforcements then
// taps auto_accept_assist in the same window. The wall's own request must succeed here; the row
// that refuses GAMECMD_GET_WALL starts from the city instead and expects CityWallWin not to be
// open.
const auto kOpenWall = [](QuietLists& t) {
    t.Tap("CityMap", "citywall");
    t.Tap(PrefabName::CityWallWin, "defense_tab");
};
// One window shows several lists of marches, so this serves the gatherers, the reinforcements sent
// and the sieges alike. Each of those rows refuses a different request.
const auto kOpenArmy = [](QuietLists& t) { t.Tap("CityMenu", "army_btn"); };
const auto kOpenBarracks = [](QuietLists& t) { t.Tap("CityMap", "barrack"); };
// Serves both the items and the equipment, which are separate requests behind one window.
const auto kOpenWorkshop = [](QuietLists& t) { t.Tap("CityMap", "workshop"); };
// Membership without a window. Rows about an alliance's lists use it for the silent case, so that
// silence comes from the closed window and not from the player having no alliance.
const auto kJoin = [](QuietLists& t) { t.JoinAlliance(); };
// Joining has to come first, because the same button leads to different windows: without an
// alliance it leads to GuildCreateWin, with one to GuildInfoWin. Rows built on this go on to tap
// buttons in GuildInfoWin, which would not be there if the two steps were swapped.
const auto kInAlliance = [](QuietLists& t) {
    t.JoinAlliance();
    t.Tap("CityMenu", "alliance_btn");
};

// Read a row as name, set-up, refused request, code, act and text. Where opening a window is
// itself what asks for the list, the opening is the act and the set-up stops one step before it;
// where an open window is refreshed, the opening is the set-up and a manager's call is the act.
// Code and request alone do not settle the outcome: GAMECMD_GET_GUILD_TECH refused with
// kNotInGuild gives YOU_NOT_IN_GUILD when the donations are tapped, but silence when
// ReqGuildTechInfo(false) asks for it as at login.
const std::vector<Quiet> kQuiet = Joined({
    {
        {"the arenas opponents with the arena open", kOpenArena, GAMECMD_GET_ARENA_INFO, kOther,
         [](QuietLists&) { ArenaManager::instance().GetChallengeData(); }, MB_TEXT::REFUSED_NOW},
        {"the arenas defence with the arena open", kOpenArena, GAMECMD_GET_ARENA_ARMY_DEPLOY, kOther,
         [](QuietLists&) { ArenaManager::instance().GetMirrorData(); }, MB_TEXT::REFUSED_NOW},
        Unseen("the arenas opponents after a fight with the arena closed", GAMECMD_GET_ARENA_INFO,
               [] { ArenaManager::instance().GetChallengeData(); }),
        {"the hunts status as the hunt opens",
         {},
         GAMECMD_GET_BURIED_TREASURE_STATUS,
         kOther,
         kOpenHunt,
         MB_TEXT::REFUSED_NOW},
        Unseen("the hunts status at a reconnect with no window of it", GAMECMD_GET_BURIED_TREASURE_STATUS,
               [] { BTManager::instance().ReqBTStatus(); }),
        {"the hunts teams of a stage", kOpenHunt, GAMECMD_GET_BURIED_TREASURE_LIST, kOther,
         [](QuietLists& t) { t.Tap(PrefabName::BTStageWin, "item00"); }, MB_TEXT::REFUSED_NOW},
        {"the members of a team that broke up",
         {},
         GAMECMD_GET_BURIED_TREASURE_TEAM_DATA,
         -1,
         Closes(PrefabName::BTRoomWin,
                [](QuietLists&) { BTManager::instance().ReqTeamInfo(/*open_room=*/true, 7, /*show_loading=*/true); }),
         MB_TEXT::TEAM_DISBAND,
         GAMECMD_GET_BURIED_TREASURE_STATUS},
        {"the conquests status as the conquest opens",
         {},
         GAMECMD_GET_WORLD_CONQUEST_STATUS,
         kOther,
         Closes(PrefabName::WCStageWin, [](QuietLists& t) { t.Tap("CityMenu", "conquest_btn"); }),
         MB_TEXT::REFUSED_NOW},
        Unseen("the conquests status after a fight with its windows closed", GAMECMD_GET_WORLD_CONQUEST_STATUS,
               [] { WCManager::instance().ReqWCStatus(); }),
        {"the conquests shadows with a stage open", kOpenStage, GAMECMD_GET_SHADOW_LIST, kOther,
         [](QuietLists&) { WCManager::instance().ReqShadowList(); }, MB_TEXT::REFUSED_NOW},
        {"the alliance instances stages", kInAlliance, GAMECMD_GET_ELITE_CHALLENGE_STATUS, kOther,
         [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "instance_btn"); }, MB_TEXT::REFUSED_NOW},
        {"the alliance instances stages after leaving the alliance", kInAlliance, GAMECMD_GET_ELITE_CHALLENGE_STATUS,
         -1,
         Closes(PrefabName::GuildInstanceScene, [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "instance_btn"); }),
         MB_TEXT::YOU_NOT_IN_GUILD},
        {"the wall as it opens",
         {},
         GAMECMD_GET_WALL,
         kOther,
         Closes(PrefabName::CityWallWin, [](QuietLists& t) { t.Tap("CityMap", "citywall"); }),
         MB_TEXT::REFUSED_NOW},
        Unseen("the wall at a reconnect with the wall closed", GAMECMD_GET_WALL,
               [] { DefenseManager::instance().GetDefenseData(false); }),
        {"accepting reinforcements by themselves", kOpenWall, GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST, kOther,
         [](QuietLists& t) { t.Tap(PrefabName::CityWallWin, "auto_accept_assist"); }, MB_TEXT::REFUSED_NOW},
        {"the stars of a stage of the victors path as it opens",
         [](QuietLists& t) { t.Tap("CityMenu", "campaign_btn"); }, GAMECMD_GET_VICTOR_PATH_STAR, kOther,
         Closes(PrefabName::VPStageWin, [](QuietLists& t) { t.Tap(PrefabName::VPLaunchWin, "Stage1"); }),
         MB_TEXT::REFUSED_NOW},
        Unseen("the victors path at a reconnect with its map closed", GAMECMD_GET_VICTOR_PATH_STATUS,
               [] { VPManager::instance().GetVPStatus(); }),
        {"the alliances as their list opens",
         {},
         GAMECMD_GET_GUILD_LIST,
         kOther,
         Closes(PrefabName::GuildCreateWin, [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }),
         MB_TEXT::REFUSED_NOW},
        {"searching for an alliance", [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }, GAMECMD_SEARCH_GUILD,
         kOther,
         [](QuietLists& t) {
             // The window is already open from the set-up, because only GAMECMD_SEARCH_GUILD is
             // refused here and not the list of alliances that opens with it. In the row above,
             // where that list is refused, the same window must stay shut. The tab comes before
             // the input and the input before the button, so that the search goes out with a name
             // typed in.
             t.Tap(PrefabName::GuildCreateWin, "search_tab");
             t.Type(PrefabName::GuildCreateWin, "search_name_input", "Dawn");
             t.Tap(PrefabName::GuildCreateWin, "search_btn");
         },
         MB_TEXT::REFUSED_NOW},
        {"the alliances board after an expulsion", kInAlliance, GAMECMD_GET_GUILD_COMMENT, kNotInGuild,
         Closes(PrefabName::GuildInfoWin, [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "comment_btn"); }),
         MB_TEXT::YOU_NOT_IN_GUILD},
        {"the alliances fights", kInAlliance, GAMECMD_GET_GUILD_COMBAT_STATUS, kOther,
         Closes(PrefabName::GuildWarSituationWin, [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "war_btn"); }),
         MB_TEXT::REFUSED_NOW},
        {"the alliances gifts", kInAlliance, GAMECMD_GET_RECHARGE_GUILD_AWARD, kOther,
         Closes(PrefabName::GuildGiftWin, [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "gift_btn"); }),
         MB_TEXT::REFUSED_NOW},
        {"the donations after an expulsion", kInAlliance, GAMECMD_GET_GUILD_TECH, kNotInGuild,
         Closes(PrefabName::GuildDonateWin, [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "donate_btn"); }),
         MB_TEXT::YOU_NOT_IN_GUILD},
        {"the technology of no alliance at login",
         {},
         GAMECMD_GET_GUILD_TECH,
         kNotInGuild,
         [](QuietLists&) { GuildManager::instance().ReqGuildTechInfo(false); }},
        {"the marches with the army open", [](QuietLists& t) { t.Tap("CityMenu", "army_btn"); },
         GAMECMD_GET_ATTACK_MARCH_STATUS, kOther, [](QuietLists&) { MarchManager::instance().GetAtkWarSituation(); },
         MB_TEXT::REFUSED_NOW},
        Unseen("the marches as one returns with no window of them", GAMECMD_GET_ATTACK_MARCH_STATUS,
               [] { MarchManager::instance().GetAtkWarSituation(); }),
        {"the research under way with the university open", [](QuietLists& t) { t.Tap("CityMap", "university"); },
         GAMECMD_GET_RESEARCH_TE, kOther, [](QuietLists&) { TechnologyManager::instance().GetResearchingTech(); },
         MB_TEXT::REFUSED_NOW},
        {"the troops with the barracks open", [](QuietLists& t) { t.Tap("CityMap", "barrack"); }, GAMECMD_GET_ARMY,
         kOther, [](QuietLists&) { SoldierManager::instance().GetSoldierInfo(); }, MB_TEXT::REFUSED_NOW},
        Unseen("the troops as a batch ends in a city with no window", GAMECMD_GET_ARMY,
               [] { SoldierManager::instance().GetSoldierInfo(); }),
        {"the lotterys prizes",
         {},
         GAMECMD_GET_LOTTERY_CONTENT,
         kOther,
         [](QuietLists& t) { t.Tap("CityMenu", "DrawBtn"); },
         MB_TEXT::REFUSED_NOW},
        {"the free diamonds offers",
         {},
         GAMECMD_GET_FREE_DIAMOND_STATUS,
         kOther,
         [](QuietLists& t) { t.Tap("CityMenu", "FreeGemBtn"); },
         MB_TEXT::REFUSED_NOW},
        {"an area of the alliance war as the war ends", kInAlliance, GAMECMD_GUILD_WAR_GET_AREA, -1,
         Closes(PrefabName::AllianceWarAreaWin,
                [](QuietLists&) { AllianceWarManager::instance().GetAreaCityInfo(0, 0); }),
         MB_TEXT::ALREADY_ENDED, GAMECMD_GUILD_WAR_GET_STATUS},
        {"a castles defender who has left", kInAlliance, GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY, -1,
         Closes(PrefabName::MarchDetailWin,
                [](QuietLists&) { AllianceWarManager::instance().GetDefenderDeploy(1, 0, 0); }),
         MB_TEXT::ALREADY_ENDED, GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
        {"the donors to the summoned dragon", kInAlliance, GAMECMD_CALL_BOSS_GET_DONATION_RANK, kOther,
         Closes(PrefabName::DragonDonationRecordWin,
                [](QuietLists&) { DragonSummonManager::instance().GetDragonDonationRecord(); }),
         MB_TEXT::REFUSED_NOW},
        {"an events score as its window opens",
         {},
         GAMECMD_CHAMPIONSHIP_GET_STATUS,
         kOther,
         [](QuietLists& t) { t.OpenEvent("Championship"); },
         MB_TEXT::REFUSED_NOW},
        {"a page of an events ranks", [](QuietLists& t) { t.OpenEvent("Championship"); },
         GAMECMD_CHAMPIONSHIP_GET_RANK_PLAYER, kOther,
         [](QuietLists& t) { t.Tap(PrefabName::ChampionWin, "personal_tab"); }, MB_TEXT::REFUSED_NOW},
        {"the own alliance as it opens", [](QuietLists& t) { t.JoinAlliance(); }, GAMECMD_GET_GUILD_INFO, kOther,
         Closes(PrefabName::GuildInfoWin, [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }),
         MB_TEXT::REFUSED_NOW},
        {"the own alliance as it opens after an expulsion", [](QuietLists& t) { t.JoinAlliance(); },
         GAMECMD_GET_GUILD_INFO, kNotInGuild,
         Closes(PrefabName::GuildInfoWin, [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }),
         MB_TEXT::YOU_NOT_IN_GUILD},
        {"a guides reward",
         {},
         GAMECMD_FINISH_NEWBIE_QUEST,
         kOther,
         [](QuietLists&) { NewbieQuestManager::instance().ClaimReward(); },
         MB_TEXT::REFUSED_NOW},
    },
    // The other lists of marches.
    ShownAndUnseen("the gatherers with the army open", kOpenArmy, "the gatherers as one returns with no window of them",
                   GAMECMD_GET_COLLECT_MARCH_STATUS, [] { MarchManager::instance().GetCollectSituation(); }),
    ShownAndUnseen("the reinforcements sent with the army open", kOpenArmy,
                   "the reinforcements sent as one returns with no window of them", GAMECMD_GET_SENT_ASSIST_DEFENDER,
                   [] { MarchManager::instance().GetSentAssistSituation(); }),
    ShownAndUnseen("the sieges with the army open", kOpenArmy, "the sieges as one ends with no window of them",
                   GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY, [] { MarchManager::instance().GetSiegeSituation(); }),
    {
        Unseen("the marches coming with no warning open", GAMECMD_GET_DEFEND_MARCH_STATUS,
               [] { MarchManager::instance().GetDefWarSituation(); }),
        Unseen("the reinforcements received with no warning open", GAMECMD_GET_RECEIVED_ASSIST_DEFENDER,
               [] { MarchManager::instance().GetReceiveAssistSituation(); }),
        Unseen("the siege of the own city with no warning open", GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS,
               [] { MarchManager::instance().GetBesiegedSitutation(); }),
        Unseen("the marches on the wars castles with no warning open", GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS,
               [] { MarchManager::instance().GetAllianceWarSituation(); }),
    },
    // The alliance's own lists.
    ShownAndUnseen(
        "the members with the alliance open", kInAlliance, "the members after a change with no window of the alliance",
        GAMECMD_GET_GUILD_MEMBER, [] { GuildManager::instance().ReqMyGuildMemberData(); }, kJoin),
    {
        Unseen(
            "the applicants after an answer with no window of them", GAMECMD_GET_GUILD_JOIN_EVENT,
            [] { GuildManager::instance().ShowApplyData(false); }, kJoin),
        {"the alliances log with the alliance open", kInAlliance, GAMECMD_GET_GUILD_EVENT, kOther,
         [](QuietLists&) { GuildManager::instance().ReqGuildEvent(0, 1, GuildManager::item_num_max, false); },
         MB_TEXT::REFUSED_NOW},
    },
    ShownAndUnseen(
        "the mark of new posts with the alliance open", kInAlliance,
        "the mark of new posts with no window of the alliance", GAMECMD_GET_GUILD_COMMENT_MAX_ID,
        [] { GuildManager::instance().GetCommentMaxID(); }, kJoin),
    ShownAndUnseen(
        "the badge of gifts with the alliance open", kInAlliance, "the badge of gifts with no window of the alliance",
        GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD, [] { GuildManager::instance().GetGiftStatus(); }, kJoin),
    {
        Unseen(
            "the switch of gifts at login with no window of it", GAMECMD_GET_IS_RECHARGE_GUILD_AWARD,
            [] { GuildManager::instance().ReqControlAllianceGift(); }, kJoin),
    },
    // The workshop's jobs, the barracks' batches, the research and the day's reward.
    ShownAndUnseen("the workshops items with the workshop open", kOpenWorkshop,
                   "the workshops items as one is made with the workshop closed", GAMECMD_GET_MAKE_ITEM_QUEUE,
                   [] { WorkshopManager::instance().GetMakePropsEvent(); }),
    ShownAndUnseen("the workshops equipment with the workshop open", kOpenWorkshop,
                   "the workshops equipment as a piece is made with the workshop closed",
                   GAMECMD_GET_MAKE_EQUIPMENT_QUEUE, [] { WorkshopManager::instance().GetMakeEquipEvent(); }),
    {
        Unseen("the workshops diamonds as they are cut with the workshop closed", GAMECMD_GET_MAKE_DIAMOND_QUEUE,
               [] { WorkshopManager::instance().GetMakeGemEvent(); }),
    },
    ShownAndUnseen("the batches with the barracks open", kOpenBarracks,
                   "the batches as one ends with the barracks closed", GAMECMD_GET_TRAIN_ARMY_TE,
                   [] { SoldierManager::instance().GetTrainSoldierTE(); }),
    {
        Unseen("the research under way as it ends with the university closed", GAMECMD_GET_RESEARCH_TE,
               [] { TechnologyManager::instance().GetResearchingTech(); }),
        Unseen("the days reward after a claim with its window closed", GAMECMD_GET_ONLINE_QUEST,
               [] { QuestManager::instance().ReqContinuesLoginReward(); }),
        // The alliance war's medals, map and quests.
        {"the wars score as its event opens", kJoin, GAMECMD_GUILD_WAR_GET_STATUS, kOther,
         [](QuietLists& t) { t.OpenEvent("Alliance War"); }, MB_TEXT::REFUSED_NOW},
        Unseen("the wars score with no window of it", GAMECMD_GUILD_WAR_GET_STATUS,
               [] { AllianceWarManager::instance().GetStatus(nullptr); }),
        Unseen("the wars medals by the citys timer", GAMECMD_GUILD_WAR_GET_SCORE,
               [] { AllianceWarManager::instance().GetAllianceWarMedal(); }),
        Unseen("the wars map as an area changes with the battlefield closed", GAMECMD_GUILD_WAR_GET_MAP,
               [] { AllianceWarManager::instance().GetMapData(false); }),
        Unseen("the wars quests with the battlefield closed", GAMECMD_GUILD_WAR_GET_QUEST,
               [] { AllianceWarManager::instance().GetAllianceWarQuest(); }),
        Unseen("the wars finished quests as a round ends with the battlefield closed",
               GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG, [] { AllianceWarManager::instance().GetFinishQuestArea(); }),
        // The events' targets and their ranks, with none of their windows open.
        Unseen("the holy cities with their list closed", GAMECMD_CUP_WAR_GET_CITY_LIST,
               [] { HolyGrailWarManager::instance().GetGrailList(1, 10); }),
        {"the pegasus event as its window opens",
         {},
         GAMECMD_WORLD_MONSTER_GET_STATUS,
         kOther,
         [](QuietLists& t) { t.OpenEvent("Pegasus Legend"); },
         MB_TEXT::REFUSED_NOW},
        Unseen("the pegasus event with no window of it", GAMECMD_WORLD_MONSTER_GET_STATUS,
               [] { PegasusLegendManager::instance().GetStatus(); }),
        Unseen("the pegasus cities with their list closed", GAMECMD_WORLD_MONSTER_GET_CITY_LIST,
               [] { PegasusLegendManager::instance().GetPegasusList(1, 10); }),
        {"the dark knight event as its window opens",
         {},
         GAMECMD_BLACK_KNIGHT_GET_STATUS,
         kOther,
         [](QuietLists& t) { t.OpenEvent("Dark Knight"); },
         MB_TEXT::REFUSED_NOW},
        Unseen("the dark knight event with no window of it", GAMECMD_BLACK_KNIGHT_GET_STATUS,
               [] { DarkKnightManager::instance().GetStatus(); }),
        Unseen("the dark knight cities with their list closed", GAMECMD_BLACK_KNIGHT_GET_CITY_LIST,
               [] { DarkKnightManager::instance().GetDarkKnightCityList(1, 10); }),
        Unseen("the ranks at a besieged castle with its window closed", GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER,
               [] { DarkKnightManager::instance().GetRankForAllianceCastle(1, 1, 1, 10); }),
        Unseen("the ranks at a dark knight city with its window closed", GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV,
               [] { DarkKnightManager::instance().GetRankForDarkKnightCity(1, 1, 1, 10); }),
        Unseen("the wild dragons with their list closed", GAMECMD_WORLD_BOSS_GET_CITY_LIST,
               [] { DragonTamerManager::instance().GetDragonList(1, 10); }),
        Unseen("the alliances at a wild dragon with its window closed", GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD,
               [] { DragonTamerManager::instance().GetRankForDragon(1, 1); }),
        Unseen("the members at a wild dragon with their window closed", GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER,
               [] { DragonTamerManager::instance().GetRankForAllianceMember(1, 1); }),
        Unseen("the ranks at the summoned dragon with its window closed", GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER,
               [] { DragonSummonManager::instance().GetRankForDragon(1, 1, 1, 10); }),
        // The rest.
        Unseen("the hunts level with its fight closed", GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS,
               [] { BTManager::instance().ReqLevelData(); }),
        Unseen("the rise of empire at login with its window closed", GAMECMD_ACTIVITY_DEVELOP_GET_STATUS,
               [] { RiseofEmpireManager::instance().GetStatus(false); }),
        {"the rise of empire as its window opens",
         {},
         GAMECMD_ACTIVITY_DEVELOP_GET_STATUS,
         kOther,
         [](QuietLists& t) { t.OpenEvent("Rise of Empire"); },
         MB_TEXT::REFUSED_NOW},
    },
});

// Runs once for each row of kQuiet. The row's act is replaced by a wrapper before PlayRow sees it,
// so the proof that the request was sent applies to every row without being written into the
// table.
TEST_P(QuietLists, SayWhyWhereAWindowShowsThem) {
    // Needed before the row is played: set-ups and taps begin at CityMap or CityMenu, and the
    // direct calls to managers stand for what happens to a player already in the game.
    LogInAsVeteran();
    // A row whose list is never asked for would say nothing whatever the client did.
    Quiet row = GetParam();
    // The initializers in the capture copy the old act and the request before the assignment
    // replaces row.act. Capturing `row` by reference instead would make the wrapper call itself
    // without end. `row` is a copy because GetParam() gives a const reference. Each row must name
    // a refused request, since it is dereferenced here without a check.
    row.act = [act = row.act, list = *row.refused](QuietLists& t) {
        // Counted from here and not from zero, because the same list may have been asked for
        // already at login or in the set-up. If one request has been made by now, `asked` is 1 and
        // the act must bring the count to 2 or more; a check for at least one request would pass
        // even if the act did nothing.
        const size_t asked = t.server().RawRequests(list).size();
        act(t);
        // Gives the request and its refusal time to play out before anything is judged. The checks
        // for silence below depend on it as well: made too early, they would pass merely because
        // the answer had not yet come. Acts built with Closes have settled once already, and
        // settling again does them no harm.
        t.Settle();
        // Greater, not exactly one more, because one act may ask for its list several times, as
        // when a window opens and refreshes itself. A failure is recorded and the test goes on, so
        // the checks on what the player sees are still reported.
        EXPECT_GT(t.server().RawRequests(list).size(), asked) << "the list is asked for";
    };
    // Only the act has changed: the set-up, the request, the code and the expected text pass
    // through as written in the table. A set-up's own requests are not counted as the act's, since
    // the wrapper starts counting when the act is called.
    PlayRow(row);
    // Rows that name a text skip this block; their text travels to PlayRow inside the row.
    // Forgetting the text in a new row therefore does not weaken it but turns it into a demand for
    // silence.
    if (!GetParam().sees) {
        // REFUSED_NOW is the text that the rows with kOther get when a window is open, so it is
        // the first thing that would show if the client spoke without checking for one.
        EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::REFUSED_NOW)));
        EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        // Nor anything else: no warning and no notice.
        EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin));
        EXPECT_FALSE(IsOpen(PrefabName::PromptWin));
    }
}

// ValuesIn takes its own copy of the table, and RowName supplies the name of each test. Googletest
// does not accept two tests of the same name in a suite, so a new row needs a name unlike all the
// others.
INSTANTIATE_TEST_SUITE_P(Lists, QuietLists, ::testing::ValuesIn(kQuiet), RowName{});

}  // namespace
}  // namespace ostrevan::test
