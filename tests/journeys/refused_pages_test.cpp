#include <fmt/format.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/features/raids/targets.h"
#include "tests/support/alliance_journey.h"

// An event's list turned to another page that the realm refuses: the player is told, and the list stays on the page
// whose rows it shows.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class RefusedPages;

struct TargetPages {
    std::string name;
    TileKind kind;
    // From the city, with the list on its first page.
    std::function<void(RefusedPages&)> open;
    const char* window;
    GAME_MSG page;

    friend void PrintTo(const TargetPages& pages, std::ostream* out) { *out << pages.name; }
};

// A journey through a list that pages.
class PagedList : public AllianceJourney {
protected:
    // Turns a page forward and back, the realm refusing the first try each way: the player is told, and the number and
    // the rows stay those of the page shown.
    void RefusedTurnsKeepThePageShown(const char* window, std::string_view pager, std::string_view rows,
                                      GAME_MSG page) {
        const auto number = [&] { return Text(window, fmt::format("{}/page_num", pager)).substr(0, 2); };
        const auto shown = [&] { return Texts(window, rows); };
        const auto turn_refused = [&](std::string_view arrow) {
            server().RefuseNext(page, -9);
            Tap(window, fmt::format("{}/{}", pager, arrow));
            Acknowledge(MB_TEXT::REFUSED_NOW);
        };
        const std::vector<std::string> first = shown();
        ASSERT_EQ(number(), "1/");

        turn_refused("next_button");
        EXPECT_EQ(number(), "1/");
        EXPECT_EQ(shown(), first);

        Tap(window, fmt::format("{}/next_button", pager));
        EXPECT_EQ(number(), "2/");
        const std::vector<std::string> second = shown();
        ASSERT_NE(second, first);

        turn_refused("prev_button");
        EXPECT_EQ(number(), "2/");
        EXPECT_EQ(shown(), second);
    }
};

class RefusedPages : public PagedList, public ::testing::WithParamInterface<TargetPages> {
public:
    using Journey::OpenEvent;
    using Journey::Tap;
};

TEST_P(RefusedPages, KeepTheNumberOfThePageShown) {
    LogInAsVeteran();
    JoinAlliance();
    // Enough targets for a second page that is shorter than the first.
    for (int added = 0; added < 12; ++added) realm::PlaceTarget(server().World(), GetParam().kind, 1);
    GetParam().open(*this);
    RefusedTurnsKeepThePageShown(GetParam().window, "pager", "city_panel", GetParam().page);
}

const TargetPages kLists[] = {
    {"holy cities", TileKind::kHolyCity, [](RefusedPages& t) { t.OpenEvent("Holy Grail War"); },
     PrefabName::HolyGrailWarWin, GAMECMD_CUP_WAR_GET_CITY_LIST},
    {"pegasus cities", TileKind::kPegasusCity, [](RefusedPages& t) { t.OpenEvent("Pegasus Legend"); },
     PrefabName::PegasusLegendWin, GAMECMD_WORLD_MONSTER_GET_CITY_LIST},
    {"wild dragons", TileKind::kTamerDragon, [](RefusedPages& t) { t.OpenEvent("Dragon Tamer"); },
     PrefabName::DragonTamerWin, GAMECMD_WORLD_BOSS_GET_CITY_LIST},
    {"dark knight cities", TileKind::kDarkKnightCity,
     [](RefusedPages& t) {
         t.OpenEvent("Dark Knight");
         t.Tap(PrefabName::DarkKnightWin, "list_btn");
     },
     PrefabName::DarkCityListWin, GAMECMD_BLACK_KNIGHT_GET_CITY_LIST},
};

INSTANTIATE_TEST_SUITE_P(Targets, RefusedPages, ::testing::ValuesIn(kLists), [](const auto& info) {
    std::string name;
    for (const char letter : info.param.name) {
        if (letter != ' ') name += letter;
    }
    return name;
});

// Those who have scored at an alliance's own target, a page of them refused in the same way.
struct StandingPages {
    std::string name;
    TileKind kind;
    // Gives the lord the `n`th score there.
    void (*score)(realm::Target& target, realm::LordId lord, uint32_t n);
    const char* window;
    GAME_MSG page;

    friend void PrintTo(const StandingPages& pages, std::ostream* out) { *out << pages.name; }
};

class RefusedStandings : public PagedList, public ::testing::WithParamInterface<StandingPages> {
protected:
    // Logs in and opens the target's window, on the first of its pages of standings.
    realm::Target& OpenTarget() {
        // Placed before the map is first seen, which then shows it.
        realm::Alliance& alliance = *server().World().FindAlliance(std::string_view("DawnWardens"));
        realm::Target* target = realm::TargetOf(server().World(), alliance, GetParam().kind);
        if (!target) target = &realm::PlaceTarget(server().World(), GetParam().kind, 1, alliance.id);
        LogInAsVeteran();
        JoinAlliance();
        // Every other lord has scored there: more than a page of them.
        uint32_t scored = 0;
        for (const realm::Lord* lord : server().World().Lords()) {
            if (lord != &server().Player()) GetParam().score(*target, lord->id, ++scored);
        }
        EXPECT_GT(scored, 11u);
        TapTile(target->tile);
        return *target;
    }
};

TEST_P(RefusedStandings, KeepTheNumberOfThePageShown) {
    OpenTarget();
    RefusedTurnsKeepThePageShown(GetParam().window, "standings/pager", "rank_panel", GetParam().page);
}

// Slain or taken by allies while its window is open: the next page of standings is refused, and the player is told
// that the target is gone, the map is drawn anew, and the window closes rather than offer an attack on nothing.
TEST_P(RefusedStandings, OfATargetGoneCloseItsWindow) {
    const realm::Target& target = OpenTarget();
    ASSERT_TRUE(IsOpen(GetParam().window));
    realm::RemoveTarget(server().World(), target, 0);
    Tap(GetParam().window, "standings/pager/next_button");
    Acknowledge(MB_TEXT::TARGET_NOT_EXIST);
    EXPECT_FALSE(IsOpen(GetParam().window));
}

const StandingPages kStandings[] = {
    // A little each, which leaves the castle short of the prosperity that brings the dark knight.
    {"prosperity brought to the castle", TileKind::kAllianceCastle,
     [](realm::Target& castle, realm::LordId lord, uint32_t) { castle.prosperity.Set(lord, 1); },
     PrefabName::AllianceCastleWin, GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV},
    {"medals won at the besieged castle", TileKind::kAllianceCastle,
     [](realm::Target& castle, realm::LordId lord, uint32_t n) {
         castle.prosperity.Set(lord, UINT32_MAX / 64);
         castle.medals.Set(lord, n);
     },
     PrefabName::AllianceCastleSiegeWin, GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER},
    {"medals won at the summoned dragon", TileKind::kSummonedDragon,
     [](realm::Target& dragon, realm::LordId lord, uint32_t n) { dragon.medals.Set(lord, n); },
     PrefabName::DragonInfoSummonWin, GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER},
};

INSTANTIATE_TEST_SUITE_P(Scores, RefusedStandings, ::testing::ValuesIn(kStandings), [](const auto& info) {
    std::string name;
    for (const char letter : info.param.name) {
        if (letter != ' ') name += letter;
    }
    return name;
});

}  // namespace
}  // namespace ostrevan::test
