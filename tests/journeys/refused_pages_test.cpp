#include <fmt/format.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/features/raids/targets.h"
#include "tests/support/alliance_journey.h"

// An event's list of targets turned to another page that the realm refuses: the player is told, and the list stays on
// the page whose targets it shows.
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

class RefusedPages : public AllianceJourney, public ::testing::WithParamInterface<TargetPages> {
public:
    using Journey::OpenEvent;
    using Journey::Tap;

protected:
    std::string Page() { return Text(GetParam().window, "pager/page_num"); }
    std::vector<std::string> Rows() { return Texts(GetParam().window, "city_panel"); }

    // The realm refuses the page that the tap asks for.
    void TurnRefused(std::string_view arrow) {
        server().RefuseNext(GetParam().page, -9);
        Tap(GetParam().window, fmt::format("pager/{}", arrow));
        Acknowledge(MB_TEXT::REFUSED_NOW);
    }
};

TEST_P(RefusedPages, KeepTheNumberOfThePageShown) {
    LogInAsVeteran();
    JoinAlliance();
    // Enough targets for a second page that is shorter than the first.
    for (int added = 0; added < 12; ++added) realm::PlaceTarget(server().World(), GetParam().kind, 1);
    GetParam().open(*this);
    const std::vector<std::string> first = Rows();
    ASSERT_EQ(Page().substr(0, 2), "1/");

    TurnRefused("next_button");
    EXPECT_EQ(Page().substr(0, 2), "1/");
    EXPECT_EQ(Rows(), first);

    Tap(GetParam().window, "pager/next_button");
    EXPECT_EQ(Page().substr(0, 2), "2/");
    const std::vector<std::string> second = Rows();
    ASSERT_NE(second, first);

    TurnRefused("prev_button");
    EXPECT_EQ(Page().substr(0, 2), "2/");
    EXPECT_EQ(Rows(), second);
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

}  // namespace
}  // namespace ostrevan::test
