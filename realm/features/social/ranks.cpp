/*
 * Ranks the realm's lords by force, stars or kills and answers with one page of the list. Each
 * request type is tied by Answer to a kind of page and a score function, and Ranking does the
 * rest: it scores every lord, sorts, numbers the places and cuts out the page. Rankings are not
 * stored, so each request works them out again. The kill scores come from each lord's Kills, which
 * OnFought adds to and OnCreated fills for seeded lords.
 */
#include "realm/features/social/ranks.h"

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/fights.h"
#include "records/rank_records.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

constexpr UnixTime kWeek = 7 * 86400;
// Unix time began on a Thursday, and a week begins on Monday.
constexpr UnixTime kWeekOffset = 3 * 86400;

// Lives only within one call of Ranking, which sets the place after sorting.
struct Standing {
    const Lord* lord;
    uint64_t score;
    uint32_t place = 0;
};

// Day 3 of Unix time, a Sunday, gives (3 + 3) / 7 = 0, and day 4, a Monday, gives 7 / 7 = 1. Weeks
// run on without a break, so the week before is one less.
UnixTime WeekOf(const Realm& realm) { return (realm.Now() + kWeekOffset) / kWeek; }

// The asker's own row comes first. The lists of kills leave out those who have none.
template <class Page>
Page Ranking(Lord& asker, const auto& request, uint64_t (*score_of)(Lord&)) {
    constexpr bool kOfKills = std::is_same_v<Page, KillRankPage>;
    std::vector<Standing> standings;
    for (Lord* lord : asker.realm.Lords()) {
        if (const uint64_t score = score_of(*lord); score > 0 || !kOfKills) standings.push_back({lord, score});
    }
    // Lords with equal scores keep the realm's order, so ties do not trade places between one sort
    // and the next.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);

    Page page{{.nTotalNum2 = static_cast<uint32_t>(standings.size())}};
    const auto add = [&page](const Standing& standing) {
        const Lord& lord = *standing.lord;
        // Pages of kills hold 64-bit scores and the others 32-bit ones.
        const auto score = static_cast<std::conditional_t<kOfKills, uint64_t, uint32_t>>(standing.score);
        page.units.push_back({standing.place, lord.name, lord.AllianceName(), lord.level, score, lord.id});
    };
    // Places have to be set before the page is cut, since rows copy them. Ties get places of their
    // own, such as 1 and 2. The asker appears again below if the page includes him, and has no row
    // if he was left out above.
    for (uint32_t place = 0; Standing & standing : standings) {
        standing.place = ++place;
        if (standing.lord == &asker) add(standing);
    }
    for (const Standing& standing : PageFor(request, standings)) add(standing);
    return page;
}

uint64_t TotalForce(Lord& lord) { return lord.Force(); }
uint64_t BestArmyForce(Lord& lord) { return ForceOf(lord, BestStacks(lord)); }
uint64_t KilledEver(Lord& lord) { return lord.State<Kills>().total; }
uint64_t KilledInWeek(Lord& lord, UnixTime week) {
    const auto& by_week = lord.State<Kills>().by_week;
    const auto found = by_week.find(week);
    // A week without kills has no entry and reads as 0. Looking it up does not create one.
    return found == by_week.end() ? 0 : found->second;
}
uint64_t KilledThisWeek(Lord& lord) { return KilledInWeek(lord, WeekOf(lord.realm)); }
uint64_t KilledLastWeek(Lord& lord) { return KilledInWeek(lord, WeekOf(lord.realm) - 1); }

uint64_t Stars(Lord& lord) {
    uint32_t stars = 0;
    // Whoever answers writes through the reference before Announce returns. Without an answer it
    // stays 0.
    lord.Announce(StarsAsked{stars});
    return stars;
}

// With the score function as a template argument, each instance is a plain function of lord and
// request that the feature can list.
template <class Page, class Request, uint64_t (*ScoreOf)(Lord&)>
Page Answer(Lord& lord, const Request& request) {
    return Ranking<Page>(lord, request, ScoreOf);
}

void OnFought(Lord& lord, const Fought& deed) {
    uint64_t force = 0;
    for (const auto& [troop, count] : deed.killed) {
        // The count is widened first, so that the product is worked out in 64 bits.
        force += uint64_t{count} * static_cast<uint64_t>(ZelCmn::GetSoldierInfoFromMb(troop.type, troop.level).Force);
    }
    Kills& kills = lord.State<Kills>();
    kills.total += force;
    kills.by_week[WeekOf(lord.realm)] += force;
}

// The seeded lords have a past.
void OnCreated(Lord& lord, const Created&) {
    if (!lord.IsSeeded()) return;
    const UnixTime week = WeekOf(lord.realm);
    const uint64_t force = lord.Force();
    // A force of 1000 gives 3000 kills in all, 500 last week and 200 this week.
    lord.State<Kills>() = {.total = force * 3, .by_week = {{week - 1, force / 2}, {week, force / 5}}};
}

const Feature kRanks("ranks", {&Answer<ForceRankPage, CTS_GAMECMD_GET_RANK_TOTAL_ARMY_FORCE_T, TotalForce>,
                               &Answer<ForceRankPage, CTS_GAMECMD_GET_RANK_ARMY_FORCE_T, BestArmyForce>,
                               &Answer<StarRankPage, CTS_GAMECMD_GET_RANK_VICTOR_PATH_STAR_T, Stars>,
                               &Answer<KillRankPage, CTS_GAMECMD_GET_RANK_KILLED_FORCE_ALL_T, KilledEver>,
                               &Answer<KillRankPage, CTS_GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK_T, KilledThisWeek>,
                               &Answer<KillRankPage, CTS_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T, KilledLastWeek>,
                               OnFought, OnCreated});

}  // namespace
}  // namespace ostrevan::realm
