#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "alliance/guild_manager.h"
#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "city/technology_manager.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "modes/arena/arena_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "tests/support/alliance_journey.h"
#include "troops/soldier_manager.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"

// The lists that a window shows, asked for by the player's tap or by a timer, a push or a reconnect: when the realm
// refuses one while a window shows it, the player is told, since what he sees is no longer sure; when no window shows
// it, nothing on screen depends on it and nothing is said.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

struct Quiet {
    std::string what;
    std::function<void(class QuietLists&)> arrange;
    GAME_MSG refused{};
    int32_t code = 0;
    std::function<void(QuietLists&)> act;
    // What the player is told; none where no window shows the list.
    std::optional<MB_TEXT> message;
    std::optional<GAME_MSG> asked_again;
    // A window that the refusal leaves closed.
    const char* closed = nullptr;
};

void PrintTo(const Quiet& quiet, std::ostream* out) { *out << quiet.what; }

class QuietLists : public AllianceJourney, public ::testing::WithParamInterface<Quiet> {
public:
    using AllianceJourney::JoinAlliance;
    using Journey::OpenEvent;
    using Journey::Tap;
    using Journey::Type;

    void Play(const Quiet& quiet) {
        LogInAsVeteran();
        if (quiet.arrange) quiet.arrange(*this);
        const size_t asked = quiet.asked_again ? server().RawRequests(*quiet.asked_again).size() : 0;
        server().RefuseNext(quiet.refused, quiet.code);
        quiet.act(*this);
        Settle();
        if (quiet.message) {
            EXPECT_TRUE(Sees(ostrevan::Text(*quiet.message)));
        } else {
            EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::REFUSED_NOW)));
            EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        }
        if (quiet.asked_again) {
            EXPECT_GT(server().RawRequests(*quiet.asked_again).size(), asked);
        }
        if (quiet.closed) {
            EXPECT_FALSE(IsOpen(quiet.closed));
        }
    }
};

constexpr int32_t kOther = -9;

const auto kOpenArena = [](QuietLists& t) { t.Tap("CityMap", "arena"); };
const auto kOpenHunt = [](QuietLists& t) { t.Tap("CityMenu", "treasure_btn"); };
const auto kOpenStage = [](QuietLists& t) {
    t.Tap("CityMenu", "conquest_btn");
    t.Tap(PrefabName::WCStageWin, "item00");
};
const auto kOpenWall = [](QuietLists& t) {
    t.Tap("CityMap", "citywall");
    t.Tap(PrefabName::CityWallWin, "defense_tab");
};
const auto kInAlliance = [](QuietLists& t) {
    t.JoinAlliance();
    t.Tap("CityMenu", "alliance_btn");
};

const std::vector<Quiet> kQuiet = {
    {"the arenas opponents with the arena open", kOpenArena, GAMECMD_GET_ARENA_INFO, kOther,
     [](QuietLists&) { ArenaManager::instance().GetChallengeData(); }, MB_TEXT::REFUSED_NOW},
    {"the arenas defence with the arena open", kOpenArena, GAMECMD_GET_ARENA_ARMY_DEPLOY, kOther,
     [](QuietLists&) { ArenaManager::instance().GetMirrorData(); }, MB_TEXT::REFUSED_NOW},
    {"the arenas opponents after a fight with the arena closed", nullptr, GAMECMD_GET_ARENA_INFO, kOther,
     [](QuietLists&) { ArenaManager::instance().GetChallengeData(); }},
    {"the hunts status as the hunt opens", nullptr, GAMECMD_GET_BURIED_TREASURE_STATUS, kOther, kOpenHunt,
     MB_TEXT::REFUSED_NOW},
    {"the hunts status at a reconnect with no window of it", nullptr, GAMECMD_GET_BURIED_TREASURE_STATUS, kOther,
     [](QuietLists&) { BTManager::instance().ReqBTStatus(); }},
    {"the hunts teams of a stage", kOpenHunt, GAMECMD_GET_BURIED_TREASURE_LIST, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::BTStageWin, "item00"); }, MB_TEXT::REFUSED_NOW},
    {"the members of a team that broke up", nullptr, GAMECMD_GET_BURIED_TREASURE_TEAM_DATA, -1,
     [](QuietLists&) { BTManager::instance().ReqTeamInfo(/*open_room=*/true, 7, /*show_loading=*/true); },
     MB_TEXT::TEAM_DISBAND, GAMECMD_GET_BURIED_TREASURE_STATUS, PrefabName::BTRoomWin},
    {"the conquests status as the conquest opens", nullptr, GAMECMD_GET_WORLD_CONQUEST_STATUS, kOther,
     [](QuietLists& t) { t.Tap("CityMenu", "conquest_btn"); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::WCStageWin},
    {"the conquests status after a fight with its windows closed", nullptr, GAMECMD_GET_WORLD_CONQUEST_STATUS, kOther,
     [](QuietLists&) { WCManager::instance().ReqWCStatus(); }},
    {"the conquests shadows with a stage open", kOpenStage, GAMECMD_GET_SHADOW_LIST, kOther,
     [](QuietLists&) { WCManager::instance().ReqShadowList(); }, MB_TEXT::REFUSED_NOW},
    {"the alliance instances stages", kInAlliance, GAMECMD_GET_ELITE_CHALLENGE_STATUS, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "instance_btn"); }, MB_TEXT::REFUSED_NOW},
    {"the alliance instances stages after leaving the alliance", kInAlliance, GAMECMD_GET_ELITE_CHALLENGE_STATUS, -1,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "instance_btn"); }, MB_TEXT::YOU_NOT_IN_GUILD, std::nullopt,
     PrefabName::GuildInstanceScene},
    {"the wall as it opens", nullptr, GAMECMD_GET_WALL, kOther, [](QuietLists& t) { t.Tap("CityMap", "citywall"); },
     MB_TEXT::REFUSED_NOW, std::nullopt, PrefabName::CityWallWin},
    {"the wall at a reconnect with the wall closed", nullptr, GAMECMD_GET_WALL, kOther,
     [](QuietLists&) { DefenseManager::instance().GetDefenseData(false); }},
    {"accepting reinforcements by themselves", kOpenWall, GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::CityWallWin, "auto_accept_assist"); }, MB_TEXT::REFUSED_NOW},
    {"the stars of a stage of the victors path as it opens", [](QuietLists& t) { t.Tap("CityMenu", "campaign_btn"); },
     GAMECMD_GET_VICTOR_PATH_STAR, kOther, [](QuietLists& t) { t.Tap(PrefabName::VPLaunchWin, "Stage1"); },
     MB_TEXT::REFUSED_NOW, std::nullopt, PrefabName::VPStageWin},
    {"the victors path at a reconnect with its map closed", nullptr, GAMECMD_GET_VICTOR_PATH_STATUS, kOther,
     [](QuietLists&) { VPManager::instance().GetVPStatus(); }},
    {"the alliances as their list opens", nullptr, GAMECMD_GET_GUILD_LIST, kOther,
     [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::GuildCreateWin},
    {"searching for an alliance", [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }, GAMECMD_SEARCH_GUILD,
     kOther,
     [](QuietLists& t) {
         t.Tap(PrefabName::GuildCreateWin, "search_tab");
         t.Type(PrefabName::GuildCreateWin, "search_name_input", "Dawn");
         t.Tap(PrefabName::GuildCreateWin, "search_btn");
     },
     MB_TEXT::REFUSED_NOW},
    {"the alliances board after an expulsion", kInAlliance, GAMECMD_GET_GUILD_COMMENT, kNotInGuild,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "comment_btn"); }, MB_TEXT::YOU_NOT_IN_GUILD, std::nullopt,
     PrefabName::GuildInfoWin},
    {"the alliances fights", kInAlliance, GAMECMD_GET_GUILD_COMBAT_STATUS, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "war_btn"); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::GuildWarSituationWin},
    {"the alliances gifts", kInAlliance, GAMECMD_GET_RECHARGE_GUILD_AWARD, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "gift_btn"); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::GuildGiftWin},
    {"the donations after an expulsion", kInAlliance, GAMECMD_GET_GUILD_TECH, kNotInGuild,
     [](QuietLists& t) { t.Tap(PrefabName::GuildInfoWin, "donate_btn"); }, MB_TEXT::YOU_NOT_IN_GUILD, std::nullopt,
     PrefabName::GuildDonateWin},
    {"the technology of no alliance at login", nullptr, GAMECMD_GET_GUILD_TECH, kNotInGuild,
     [](QuietLists&) { GuildManager::instance().ReqGuildTechInfo(false); }},
    {"the marches with the army open", [](QuietLists& t) { t.Tap("CityMenu", "army_btn"); },
     GAMECMD_GET_ATTACK_MARCH_STATUS, kOther, [](QuietLists&) { MarchManager::instance().GetAtkWarSituation(); },
     MB_TEXT::REFUSED_NOW},
    {"the marches as one returns with no window of them", nullptr, GAMECMD_GET_ATTACK_MARCH_STATUS, kOther,
     [](QuietLists&) { MarchManager::instance().GetAtkWarSituation(); }},
    {"the research under way with the university open", [](QuietLists& t) { t.Tap("CityMap", "university"); },
     GAMECMD_GET_RESEARCH_TE, kOther, [](QuietLists&) { TechnologyManager::instance().GetResearchingTech(); },
     MB_TEXT::REFUSED_NOW},
    {"the troops with the barracks open", [](QuietLists& t) { t.Tap("CityMap", "barrack"); }, GAMECMD_GET_ARMY, kOther,
     [](QuietLists&) { SoldierManager::instance().GetSoldierInfo(); }, MB_TEXT::REFUSED_NOW},
    {"the troops as a batch ends in a city with no window", nullptr, GAMECMD_GET_ARMY, kOther,
     [](QuietLists&) { SoldierManager::instance().GetSoldierInfo(); }},
    {"the lotterys prizes", nullptr, GAMECMD_GET_LOTTERY_CONTENT, kOther,
     [](QuietLists& t) { t.Tap("CityMenu", "DrawBtn"); }, MB_TEXT::REFUSED_NOW},
    {"the free diamonds offers", nullptr, GAMECMD_GET_FREE_DIAMOND_STATUS, kOther,
     [](QuietLists& t) { t.Tap("CityMenu", "FreeGemBtn"); }, MB_TEXT::REFUSED_NOW},
    {"an area of the alliance war as the war ends", kInAlliance, GAMECMD_GUILD_WAR_GET_AREA, -1,
     [](QuietLists&) { AllianceWarManager::instance().GetAreaCityInfo(0, 0); }, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GUILD_WAR_GET_STATUS, PrefabName::AllianceWarAreaWin},
    {"a castles defender who has left", kInAlliance, GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY, -1,
     [](QuietLists&) { AllianceWarManager::instance().GetDefenderDeploy(1, 0, 0); }, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, PrefabName::MarchDetailWin},
    {"the donors to the summoned dragon", kInAlliance, GAMECMD_CALL_BOSS_GET_DONATION_RANK, kOther,
     [](QuietLists&) { DragonSummonManager::instance().GetDragonDonationRecord(); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::DragonDonationRecordWin},
    {"an events score as its window opens", nullptr, GAMECMD_CHAMPIONSHIP_GET_STATUS, kOther,
     [](QuietLists& t) { t.OpenEvent("Championship"); }, MB_TEXT::REFUSED_NOW},
    {"a page of an events ranks", [](QuietLists& t) { t.OpenEvent("Championship"); },
     GAMECMD_CHAMPIONSHIP_GET_RANK_PLAYER, kOther,
     [](QuietLists& t) { t.Tap(PrefabName::ChampionWin, "personal_tab"); }, MB_TEXT::REFUSED_NOW},
    {"the own alliance as it opens", [](QuietLists& t) { t.JoinAlliance(); }, GAMECMD_GET_GUILD_INFO, kOther,
     [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }, MB_TEXT::REFUSED_NOW, std::nullopt,
     PrefabName::GuildInfoWin},
    {"the own alliance as it opens after an expulsion", [](QuietLists& t) { t.JoinAlliance(); }, GAMECMD_GET_GUILD_INFO,
     kNotInGuild, [](QuietLists& t) { t.Tap("CityMenu", "alliance_btn"); }, MB_TEXT::YOU_NOT_IN_GUILD, std::nullopt,
     PrefabName::GuildInfoWin},
};

TEST_P(QuietLists, SayWhyWhereAWindowShowsThem) { Play(GetParam()); }

// "the arenas defence" is named TheArenasDefence.
std::string NameOf(const ::testing::TestParamInfo<Quiet>& row) {
    std::string name;
    bool capital = true;
    for (const char letter : row.param.what) {
        if (letter == ' ') {
            capital = true;
        } else {
            name += capital ? static_cast<char>(std::toupper(letter)) : letter;
            capital = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lists, QuietLists, ::testing::ValuesIn(kQuiet), NameOf);

}  // namespace
}  // namespace ostrevan::test
