// Wild dragons, the alliances' eggs and what hatches from them, and the eggs and horns in a lord's bag.

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "tables/alliance_event_tables.h"
#include "tables/item_kinds.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

constexpr int32_t kNoSuchDragon = -1;
constexpr uint32_t kResourcesPerEggLevel = 100'000;

// An item from the bag and the troop that one piece of it becomes.
struct Hatchling {
    uint32_t item;
    Troop troop;
};

// Each troop is a type and a level. The normal egg gives the same troop, {4, 100}, that guards the
// dragons on the map.
constexpr Hatchling kHatchlings[] = {{ItemExcelID::NORMAL_DRAGON_EGG, {4, 100}},
                                     {ItemExcelID::HIGH_DRAGON_EGG, {4, 105}},
                                     {ItemExcelID::NORMAL_PEGASUS_HORN, {3, 100}},
                                     {ItemExcelID::HIGH_PEGASUS_HORN, {3, 105}}};

// One for each alliance. It stays full while its dragon lives.
struct Egg {
    uint32_t level = 1;
    Stock<LordId> donations;

    // 100,000 at level 1 and 500,000 at level 5, the highest that SummonedDragonFalls sets.
    uint32_t Capacity() const { return kResourcesPerEggLevel * level; }
};

TargetPage GetWildDragons(Lord& lord, const CTS_GAMECMD_WORLD_BOSS_GET_CITY_LIST_T& request) {
    return ListTargets(lord.realm, TileKind::kTamerDragon, request.nPage3, request.nPageSize4);
}

WorldBossCityDetail GetWildDragon(Lord& lord, const CTS_GAMECMD_WORLD_BOSS_GET_CITY_T& request) {
    const Target* dragon = AskedTarget(lord, request, TileKind::kTamerDragon);
    if (!dragon) return Refuse(kNoSuchDragon);
    return Describe<WorldBossCityDetail>(*dragon);
}

// Medals are stored by lord, so an alliance's total is summed from its present members. A lord who
// changes alliance takes his medals along, and those of lords without one appear nowhere in this
// list.
DragonAllianceList GetHuntingAlliances(Lord& lord, const CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_T& request) {
    const Target* dragon = AskedTarget(lord, request, TileKind::kTamerDragon);
    if (!dragon) return Refuse(kNoSuchDragon);
    std::vector<EventRankUnit> rows;
    for (const Alliance* alliance : lord.realm.Alliances()) {
        uint32_t medals = 0;
        for (const Lord* member : alliance->Members()) medals += dragon->medals.Count(member->id);
        if (medals > 0) rows.push_back({0, alliance->id, medals, alliance->name});
    }
    DragonAllianceList reply;
    for (const EventRankUnit& row : Ranked(std::move(rows))) {
        // The limit is on the rank, which is known only after Ranked has put the rows in order.
        // The rows go in with rank 0.
        if (row.nRank1 <= request.nNum5) reply.units.push_back({row.nRank1, row.nID2, row.nScore3, row.szName5});
    }
    return reply;
}

// Ranks everyone who has hurt the dragon and then keeps the asker's allies. The order stays best
// first, and the reply carries no rank, as the one in the row counts strangers too.
DragonMemberList GetHuntingAllies(Lord& lord, const CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER_T& request) {
    const Target* dragon = AskedTarget(lord, request, TileKind::kTamerDragon);
    if (!dragon) return Refuse(kNoSuchDragon);
    DragonMemberList reply;
    for (const EventRankUnit& row : RankLords(lord.realm, dragon->medals)) {
        if (AreAllies(lord, *lord.realm.FindLord(row.nID2)))
            reply.units.push_back({row.nID2, row.nScore3, row.szName5});
    }
    return reply;
}

// One egg for each level of the dragon, counted before RemoveTarget erases it.
std::vector<LootUnit> WildDragonFalls(Lord& winner, Target& dragon) {
    const LootUnit eggs{LOOT_TYPE::ITEM, ItemExcelID::NORMAL_DRAGON_EGG, static_cast<int32_t>(dragon.level)};
    RemoveTarget(winner.realm, dragon, CommonMB::DragonRefreshTime);
    return {eggs};
}

MarchStartReply HuntWildDragon(Lord& lord, CTS_GAMECMD_START_COMBAT_WORLD_BOSS_T& request) {
    KeepArmy(request.nArmyData6);
    // Unlike the cities that pay only when they fall, a dragon also pays medals for damage, so an
    // attack that is lost can still earn something.
    const Raid raid{EventId::DragonTamer, TileKind::kTamerDragon, COMBAT_TYPE::combat_type_world_boss,
                    LOOT_TYPE::DRAGON_MEDAL, WildDragonFalls};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T GetEgg(Lord& lord, const CTS_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T&) {
    using enum STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T::enum_rst;
    // The alliance is checked first because both the egg and the dragon are looked up through it.
    if (!lord.alliance) return Refuse(NOT_IN_GUILD);
    if (!IsRunning(lord.realm, EventId::DragonSummon)) return Refuse(ACTIVITY_NOT_OPEN);
    const Egg& egg = lord.alliance->State<Egg>();
    const Target* dragon = TargetOf(lord.realm, *lord.alliance, TileKind::kSummonedDragon);
    if (!dragon) return {.nLevel4 = egg.level, .nMaxResNum7 = egg.Capacity(), .nCurResNum8 = SumOf(egg.donations)};
    // A living dragon is shown with a full egg whatever the donations say: one that was on the map
    // from the start was never paid for, and its egg may hold nothing.
    return {RST_OK,         dragon->tile.x,  dragon->tile.y,
            dragon->level,  dragon->Force(), dragon->full_force,
            egg.Capacity(), egg.Capacity(),  1};
}

// Turns a lord's resources into event score and fills the alliance's egg. The gift that fills it
// places the dragon at once. Each refusal comes before anything is changed, and the payment is the
// last thing that can fail.
STC_GAMECMD_CALL_BOSS_DONATE_T Donate(Lord& lord, const CTS_GAMECMD_CALL_BOSS_DONATE_T& request) {
    using enum STC_GAMECMD_CALL_BOSS_DONATE_T::enum_rst;
    if (!IsRunning(lord.realm, EventId::DragonSummon)) return Refuse(ACTIVITY_NOT_OPEN);
    if (!IsResource(request.nResType3)) return Refuse(RES_TYPE_ERR);
    if (!lord.alliance) return Refuse(NOT_IN_GUILD);
    // While the dragon lives the egg keeps its old donations, so new ones must wait until
    // SummonedDragonFalls has replaced it.
    if (TargetOf(lord.realm, *lord.alliance, TileKind::kSummonedDragon)) return Refuse(BOSS_NOT_DEAD);
    Egg& egg = lord.alliance->State<Egg>();
    // Only whole medals are bought: the rest of the amount stays with the lord.
    const uint32_t rate = std::max(CommonMB::DragonMedalResRate, 1u);
    // The offer is first cut down to the room left, which keeps the sum from passing the capacity
    // and this subtraction from wrapping. With a rate of 1,000, an offer of 2,500 to an empty egg
    // buys 2 medals and takes 2,000.
    const uint32_t medals = std::min(request.nResNum4, egg.Capacity() - SumOf(egg.donations)) / rate;
    const uint32_t amount = medals * rate;
    // An offer too small for one medal is refused before Pay is called.
    if (medals == 0 || !lord.Pay(Goods::Of(request.nResType3, amount))) return Refuse(SUB_RES_FAIL);

    egg.donations.Add(lord.id, amount);
    AddScore(lord, EventId::DragonSummon, medals);
    const bool full = SumOf(egg.donations) == egg.Capacity();
    // The dragon takes the egg's level. The donations are left in place, so GetDonors can still
    // name the donors while it lives.
    if (full) PlaceTarget(lord.realm, TileKind::kSummonedDragon, egg.level, lord.alliance->id);
    return {RST_OK, full, ScoreOf(lord, EventId::DragonSummon), SumOf(egg.donations), egg.Capacity()};
}

DonorList GetDonors(Lord& lord, const CTS_GAMECMD_CALL_BOSS_GET_DONATION_RANK_T&) {
    if (!lord.alliance) return Refuse(STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T::enum_rst::NOT_IN_GUILD);
    DonorList reply;
    for (const EventRankUnit& row : RankLords(lord.realm, lord.alliance->State<Egg>().donations)) {
        reply.units.push_back({row.nID2, lord.realm.FindLord(row.nID2)->level, row.nScore3, row.szName5});
    }
    return reply;
}

CallBossCityDetail GetSummonedDragon(Lord& lord, const CTS_GAMECMD_CALL_BOSS_GET_CITY_T& request) {
    const Target* dragon = AskedTarget(lord, request, TileKind::kSummonedDragon);
    if (!dragon) return Refuse(kNoSuchDragon);
    auto detail = Describe<CallBossCityDetail>(*dragon);
    // What the remaining force would still pay if it were destroyed in one attack.
    detail.nLeftScore9 = MedalsFor(dragon->Force());
    return detail;
}

EventRankPage GetAttackers(Lord& lord, const CTS_GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER_T& request) {
    const Target* dragon = AskedTarget(lord, request, TileKind::kSummonedDragon);
    if (!dragon) return Refuse(kNoSuchDragon);
    return PageOfLords(lord.realm, dragon->medals, request.nPage5, request.nPageSize6);
}

// The egg that advances is that of the dragon's owner, which need not be the winner's alliance.
std::vector<LootUnit> SummonedDragonFalls(Lord& winner, Target& dragon) {
    if (Alliance* owner = winner.realm.FindAlliance(dragon.owner)) {
        // Replacing the whole egg also empties the donations, which opens it to Donate again. A
        // level 2 dragon leaves a level 3 egg, and a level 5 dragon another of level 5.
        owner->State<Egg>() = {.level = std::min(dragon.level + 1, kTopTargetLevel)};
    }
    // With a refresh of 0 no dragon returns by itself: the next one comes from a full egg.
    RemoveTarget(winner.realm, dragon, 0);
    return {};
}

MarchStartReply HuntSummonedDragon(Lord& lord, CTS_GAMECMD_START_COMBAT_CALL_BOSS_T& request) {
    KeepArmy(request.nArmyData6);
    if (!lord.alliance) return Refuse(START_MARCH_RST::RST_NO_GUILD);
    const Raid raid{EventId::DragonSummon, TileKind::kSummonedDragon, COMBAT_TYPE::combat_type_call_boss,
                    LOOT_TYPE::SUMMON_MEDAL, SummonedDragonFalls};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

// Exchanges eggs or horns, plus a second item as the price, for troops. Everything is checked
// before the first item is taken, so a refusal costs the lord nothing.
HatchReply Hatch(Lord& lord, const CTS_GAMECMD_USE_ITEM_ARMY_WITH_COST_T& request) {
    using enum STC_GAMECMD_USE_ITEM_ARMY_WITH_COST_T::enum_rst;
    const uint32_t item = request.nExcelID3;
    const uint32_t count = request.nNum4;
    const auto* hatchling = std::ranges::find(kHatchlings, item, &Hatchling::item);
    if (hatchling == std::end(kHatchlings)) return Refuse(ITEM_TYPE_ERR);
    const std::vector<LootUnit> prices = ParseItemRewards(ZelCmn::GetItemInfo(item).ItemStr);
    // The item's table row must name exactly one price: nExtData2 is the item to pay with and
    // nNum3 the number for each piece hatched.
    if (prices.size() != 1) return Refuse(ITEM_CFG_ERR);
    if (count == 0 || lord.items.Count(item) < count) return Refuse(ITEM_NUM_NOT_ENOUGH);
    const uint32_t medal = prices.front().nExtData2;
    // Multiplied in 64 bits, as a product such as 3,000,000 times 2,000 would wrap to
    // 1,705,032,704 in 32 bits and pass for a lower price.
    const uint64_t cost = uint64_t{count} * static_cast<uint32_t>(prices.front().nNum3);
    if (lord.items.Count(medal) < cost) return Refuse(EXT_COST_ITEM_NUM_NOT_ENOUGH);
    if (!lord.HasRoomForTroops(hatchling->troop, count)) return Refuse(ADD_ARMY_FAIL);

    lord.TakeItem(item, count, Notice::kSilent);
    lord.TakeItem(medal, static_cast<uint32_t>(cost), Notice::kSilent);
    lord.GrantTroops(hatchling->troop, count);
    // Announced last, when the bag and the troops already show the result.
    lord.Announce(ItemUsed{item, count});
    return {{RST_OK, item, count}, {{medal, static_cast<uint32_t>(cost)}}};
}

const Feature kDragons("dragons",
                       {GetWildDragons, GetWildDragon, GetHuntingAlliances, GetHuntingAllies, HuntWildDragon, GetEgg,
                        Donate, GetDonors, GetSummonedDragon, GetAttackers, HuntSummonedDragon, Hatch});

}  // namespace

}  // namespace ostrevan::realm
