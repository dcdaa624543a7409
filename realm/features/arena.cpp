/*
 * Runs a ladder of lords who fight each other with stored armies. A lord not yet on it enters at
 * the bottom by uploading an army; that mirror then stands for him whether he challenges or is
 * challenged. A challenge is checked against the opponents open to his rank, uses up a try and
 * starts a cool-down, and a win over someone higher swaps the two places. Ranks are not stored:
 * they follow from the order of the shared ladder, so whatever reorders it changes them.
 */
#include "realm/features/arena.h"

#include <algorithm>

#include <fmt/format.h>

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/rank_events.h"
#include "tables/mode_tables.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kOpponents = 5;
constexpr size_t kLogsKept = 10;
constexpr size_t kLargestPage = 50;
const std::vector<LootUnit> kWinnersPrize{{LOOT_TYPE::GOLD, 0, 1000}, {LOOT_TYPE::ITEM, ItemExcelID::MEDAL, 2}};
const std::vector<LootUnit> kLosersPrize{{LOOT_TYPE::GOLD, 0, 200}};

ArenaLadder& LadderOf(Lord& lord) { return lord.realm.State<ArenaLadder>(); }
uint32_t RankOf(Lord& lord) { return LadderOf(lord).RankOf(lord); }
// Goes through Renew each time, so read the tries here before using them straight from the state.
Tries& TriesOf(Lord& lord) {
    return lord.State<Gladiator>().tries.Renew(lord.realm, CommonMB::Arena_Info.ChallengeNum);
}

ArenaUnit UnitOf(Lord& lord) {
    return {RankOf(lord), lord.id, lord.name, lord.level, lord.portrait, ForceOf(lord, lord.State<Gladiator>().mirror)};
}

// Those just above him; near the top, those just below as well.
std::vector<Lord*> OpponentsOf(Lord& lord) {
    std::vector<Lord*> others = LadderOf(lord).lords;
    const size_t above = RankOf(lord) - 1;
    std::erase(others, &lord);
    // `above` counts those ahead of him: at rank 8 it is 7, so 2 go and ranks 3 to 7 remain. At
    // rank 2 nothing goes, and ranks 1, 3, 4, 5 and 6 are left. Rank 0 would wrap, so callers
    // refuse it first.
    others.erase(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(above - std::min(above, kOpponents)));
    others.resize(std::min(others.size(), kOpponents));
    return others;
}

ArenaOpponents GetInfo(Lord& lord, const CTS_GAMECMD_GET_ARENA_INFO_T&) {
    if (RankOf(lord) == 0) return Refuse(STC_GAMECMD_GET_ARENA_INFO_T::enum_rst::NOT_UPLOAD);
    ArenaOpponents reply{{.nRank2 = RankOf(lord),
                          .nTotalFightTimes3 = CommonMB::Arena_Info.ChallengeNum,
                          .nLeftFightTimes4 = TriesOf(lord).left,
                          .nBuyFightTimes5 = TriesOf(lord).resets,
                          .nFightLeftTime6 = lord.realm.Left(lord.State<Gladiator>().cool_down),
                          .nFightCD7 = CommonMB::Arena_Info.ChallengeCD,
                          .EventOpen8 = IsRunning(lord.realm, EventId::Arena),
                          .Multiple9 = 1}};
    for (Lord* opponent : OpponentsOf(lord)) reply.units.push_back(UnitOf(*opponent));
    return reply;
}

ArenaRankPage GetRanks(Lord& lord, const CTS_GAMECMD_GET_ARENA_LIST_T& request) {
    const auto& lords = LadderOf(lord).lords;
    const size_t size = std::min<size_t>(request.nPageSize4, kLargestPage);
    ArenaRankPage reply{{.TotalNum2 = static_cast<uint32_t>(lords.size())}};
    // Pages count from 0: page 1 of size 50 starts at rank 51. The product is taken in 64 bits so
    // that a huge page number does not wrap.
    for (Lord* each : Slice(lords, uint64_t{request.nPage3} * size, size)) reply.units.push_back(UnitOf(*each));
    return reply;
}

ArenaMirror GetMirror(Lord& lord, const CTS_GAMECMD_GET_ARENA_ARMY_DEPLOY_T&) {
    if (RankOf(lord) == 0) return Refuse(STC_GAMECMD_GET_ARENA_ARMY_DEPLOY_T::enum_rst::NOT_UPLOAD);
    return {{}, lord.State<Gladiator>().mirror};
}

STC_GAMECMD_UPLOAD_ARENA_T Upload(Lord& lord, CTS_GAMECMD_UPLOAD_ARENA_T& request) {
    using enum STC_GAMECMD_UPLOAD_ARENA_T::enum_rst;
    KeepArmy(request.nArmyData4);
    const Stacks army = StacksIn(request.nArmyData4);
    if (army.empty()) return Refuse(RST_ERR_POSITION);
    if (!CanField(lord, army)) return Refuse(RST_ARMY_NOT_ENOUGH);
    lord.State<Gladiator>().mirror = army;
    // A first upload puts him last; a later one changes the army and keeps the rank.
    if (RankOf(lord) == 0) LadderOf(lord).lords.push_back(&lord);
    return {};
}

// Newest first, and the oldest beyond ten are dropped. Duel calls this after the swap, so the rank
// in the text is the new one.
void Remember(Lord& lord, const std::string& what, const Bytes& log) {
    auto& logs = lord.State<Gladiator>().logs;
    logs.insert(logs.begin(), {static_cast<uint32_t>(lord.realm.NewId()), static_cast<uint32_t>(lord.realm.Now()),
                               fmt::format("{} Your rank: {}.", what, RankOf(lord)), log});
    logs.resize(std::min(logs.size(), kLogsKept));
}

// The winner takes the better of the two places.
void Duel(Lord& lord, Lord& opponent) {
    const Army challenger = ArmyOf(lord, lord.State<Gladiator>().mirror);
    const Army defender = ArmyOf(opponent, opponent.State<Gladiator>().mirror);
    Battle battle = Fight(lord.realm, COMBAT_TYPE::combat_type_elite_challenge, challenger, defender);
    const bool won = battle.won();
    auto& lords = LadderOf(lord).lords;
    // Rank 8 beating rank 5 trades places; beating someone lower changes nothing.
    if (won && RankOf(opponent) < RankOf(lord)) std::swap(lords[RankOf(lord) - 1], lords[RankOf(opponent) - 1]);

    // The loot goes in before Log() is taken, so that the log kept for both lords can include it.
    battle.combat.LootArray = lord.Grant(won ? kWinnersPrize : kLosersPrize);
    const Bytes log = battle.Log();
    Remember(lord, fmt::format("You challenged {} and {}.", opponent.name, won ? "won" : "lost"), log);
    Remember(opponent, fmt::format("{} challenged you and {}.", lord.name, won ? "won" : "lost"), log);
    lord.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_ARENA, STC_GAMECMD_COMBAT_RESULT_ARENA_T{log});
    if (won) AddScore(lord, EventId::Arena, ZelCmn::GetArenaEventScore(RankOf(lord)));
    lord.Announce(ArenaFought{won, RankOf(lord)});
}

STC_GAMECMD_START_COMBAT_ARENA_T Challenge(Lord& lord, const CTS_GAMECMD_START_COMBAT_ARENA_T& request) {
    using enum STC_GAMECMD_START_COMBAT_ARENA_T::enum_rst;
    Gladiator& gladiator = lord.State<Gladiator>();
    if (RankOf(lord) == 0) return Refuse(RST_NOT_UPLOAD);
    if (TriesOf(lord).left == 0) return Refuse(RST_NO_LEFT_NUM);
    if (lord.HasTask(gladiator.cool_down)) return Refuse(RST_IN_CD);
    Lord* opponent = lord.realm.FindLord(request.nObjID3);
    // The list is worked out afresh, so a target that has moved out of reach since the client
    // looked is refused. A null opponent is not in the list either, so it never reaches Duel.
    if (std::ranges::count(OpponentsOf(lord), opponent) == 0) return Refuse(RST_NOT_IN_FIGHT_LIST);

    --gladiator.tries.left;
    // Nothing happens when it ends; the task exists so that HasTask and Left can tell the
    // cool-down.
    gladiator.cool_down = lord.StartTask(CommonMB::Arena_Info.ChallengeCD, [] {});
    Duel(lord, *opponent);
    return {};
}

ArenaCombatLogs GetLogs(Lord& lord, const CTS_GAMECMD_GET_ARENA_COMBAT_LOG_ALL_T&) {
    return {{}, lord.State<Gladiator>().logs};
}

STC_GAMECMD_BUY_ARENA_FIGHT_T BuyFight(Lord& lord, const CTS_GAMECMD_BUY_ARENA_FIGHT_T&) {
    using enum STC_GAMECMD_BUY_ARENA_FIGHT_T::enum_rst;
    Tries& tries = TriesOf(lord);
    if (RankOf(lord) == 0) return Refuse(NOT_UPLOAD);
    if (tries.left > 0) return Refuse(FREE_FIGHT_LEFT);
    // The price depends on the purchases already counted, so it is read before `resets` goes up.
    const uint32_t price = ZelCmn::GetArenaFightPrice(tries.resets);
    if (!lord.Pay({.diamonds = price})) return Refuse(DIAMOND_NOT_ENOUGH);
    ++tries.resets;
    tries.Add(1);
    return {.nDiamond2 = price};
}

void SeedLadder(Realm& realm) {
    auto& lords = realm.State<ArenaLadder>().lords;
    lords = realm.Lords();
    // Mirrors must be set first, as the sort reads them. Equal forces keep the order of Lords().
    for (Lord* lord : lords) lord->State<Gladiator>().mirror = BestStacks(*lord);
    std::ranges::stable_sort(lords, std::greater{},
                             [](Lord* lord) { return ForceOf(lord->State<Gladiator>().mirror); });
}

const Feature kArena("arena", {GetInfo, GetRanks, GetMirror, Upload, Challenge, GetLogs, BuyFight, SeedLadder});

}  // namespace

// Counts from 1, so callers take 0 as not on the ladder and subtract 1 for an index.
uint32_t ArenaLadder::RankOf(const Lord& lord) const {
    const auto place = std::ranges::find(lords, &lord);
    return place == lords.end() ? 0 : static_cast<uint32_t>(place - lords.begin()) + 1;
}

}  // namespace ostrevan::realm
