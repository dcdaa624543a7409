// The roads: setting out, turning back, coming home, and the lists of who is where.

#include "realm/features/marches/marches.h"

#include <algorithm>
#include <list>
#include <optional>
#include <span>

#include "realm/core/feature.h"
#include "realm/features/bonuses.h"
#include "records/status_records.h"
#include "tables/lord_tables.h"
#include "tables/march_time.h"
#include "tables/server_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

using enum COMBAT_TYPE;
using enum GAME_MSG;

constexpr uint32_t kSpeedTechnology = 7;
constexpr int32_t kNoSuchArmy = -1;

// A list keeps each March at its address while others are added or removed. The timer callbacks
// and the pointers from Marches and FindMarch rely on that, so a container that moves its elements
// would leave them dangling. Appending at the end also keeps the order of setting out.
struct Roads {
    std::list<March> marches;
};

struct Notices {
    GAME_MSG result;
    GAME_MSG back;
};

// Both alliance war types share one pair, and a type without a case of its own falls to the PVP
// pair. ComeHome picks its payload by the back notice, so a new type left to the default also gets
// the PVP payload.
Notices NoticesOf(COMBAT_TYPE type) {
    switch (type) {
        case combat_type_worldres: return {GAMECMD_COMBAT_RESULT_WORLDRES, GAMECMD_MARCH_BACK_WORLDRES};
        case combat_type_cup_war: return {GAMECMD_COMBAT_RESULT_CUP_WAR, GAMECMD_MARCH_BACK_CUP_WAR};
        case combat_type_diamond_ore: return {GAMECMD_COMBAT_RESULT_DIAMOND_ORE, GAMECMD_MARCH_BACK_DIAMOND_ORE};
        case combat_type_assist_defender:
            return {GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER, GAMECMD_MARCH_BACK_ASSIST_DEFENDER};
        case combat_type_rescue: return {GAMECMD_COMBAT_RESULT_RESCUE, GAMECMD_MARCH_BACK_RESCUE};
        case combat_type_world_boss: return {GAMECMD_COMBAT_RESULT_WORLD_BOSS, GAMECMD_MARCH_BACK_WORLD_BOSS};
        case combat_type_call_boss: return {GAMECMD_COMBAT_RESULT_CALL_BOSS, GAMECMD_MARCH_BACK_CALL_BOSS};
        case combat_type_world_monster: return {GAMECMD_COMBAT_RESULT_WORLD_MONSTER, GAMECMD_MARCH_BACK_WORLD_MONSTER};
        case combat_type_black_knight_city:
            return {GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CITY, GAMECMD_MARCH_BACK_BLACK_KNIGHT_CITY};
        case combat_type_black_knight_castle:
            return {GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CASTLE, GAMECMD_MARCH_BACK_BLACK_KNIGHT_CASTLE};
        case combat_type_guild_war:
        case combat_type_guild_war_defend: return {GAMECMD_COMBAT_RESULT_GUILD_WAR, GAMECMD_MARCH_BACK_GUILD_WAR};
        default: return {GAMECMD_COMBAT_RESULT_PVP, GAMECMD_MARCH_BACK_PVP};
    }
}

const SoldierMBInfo& InfoOf(Troop troop) {
    return ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(troop.type), static_cast<int32_t>(troop.level));
}

// Measures from where the lord's city stands now, not from where the march set out. The
// subtraction is done in signed 64 bits, so a target at x 10 seen from x 25 gives -15 and does not
// wrap.
Seconds WayOf(const March& march) {
    Lord& lord = *march.lord;
    const float bonus = StatusRate(lord, STATUS_DETAIL_TYPE::MARCH_ACC) + TechnologyRate(lord, kSpeedTechnology);
    return static_cast<Seconds>(
        MarchSeconds(int64_t{march.target.x} - lord.position.x, int64_t{march.target.y} - lord.position.y, bonus));
}

// The timer is both the clock of the leg and the march's event id. The caller has already started
// the new one when this runs, and the old leg's timer is cancelled by the old id before that id is
// overwritten.
void BeginLeg(March& march, Leg leg, Seconds duration, TimerId timer) {
    march.realm().Cancel(march.id);
    march.leg = leg;
    march.id = timer;
    march.since = march.realm().Now();
    march.duration = duration;
}

// The loot's room at home is kept from the time it sets out for home, as the troops' is, so that nothing granted
// meanwhile cuts it: taken from its owner, it could not be given back.
void KeepRoomForLoot(March& march, bool keep) {
    // The flag lets a march be sent home twice and still reserve once. The release walks the same
    // loot list as the reservation did, so the two match only if the list stays unchanged in
    // between.
    if (march.loot_kept == keep) return;
    march.loot_kept = keep;
    Lord& lord = *march.lord;
    for (const LootUnit& unit : march.loot) {
        // A negative amount would become a huge one in the cast below.
        if (unit.nNum3 <= 0) continue;
        const auto amount = static_cast<uint32_t>(unit.nNum3);
        if (const auto type = static_cast<RESOURCE_TYPE>(unit.nType1); IsResource(type)) {
            const Goods goods = Goods::Of(type, amount);
            lord.promised_resources = keep ? lord.promised_resources + goods : lord.promised_resources - goods;
        } else if (unit.nType1 == LOOT_TYPE::DIAMOND) {
            // Capped so that the unsigned total cannot wrap: with 30 promised and 50 to release it
            // drops to 0.
            lord.promised_diamonds = keep ? lord.promised_diamonds + amount
                                          : lord.promised_diamonds - std::min(lord.promised_diamonds, amount);
        } else if (unit.nType1 == LOOT_TYPE::ITEM) {
            keep ? lord.promised_items.Add(unit.nExtData2, amount)
                 : lord.promised_items.TakeUpTo(unit.nExtData2, amount);
        }
    }
}

// Runs when the homeward timer fires. It hands back both the army as it set out, whose room was
// kept, and the army as it is now, which may be smaller after a battle.
void ComeHome(March& march) {
    Lord& lord = *march.lord;
    lord.TakeBack(TroopsOf(march.sent), TroopsOf(march.army));
    // The reservation has to go before the grant, or the loot would compete for room with its own
    // promise.
    KeepRoomForLoot(march, false);
    lord.Grant(march.loot);
    lord.Announce(RosterChanged{});
    const GAME_MSG notice = NoticesOf(march.type).back;
    // The PVP notice also carries the lord's id, while the others carry the event id alone.
    if (notice == GAMECMD_MARCH_BACK_PVP) {
        lord.Push(notice, STC_GAMECMD_MARCH_BACK_PVP_T{march.id, lord.id});
    } else {
        lord.Push(notice, MarchEventNotice{march.id});
    }
    // This destroys the march, so it has to stay the last step. Comparing addresses removes this
    // march alone, even if another looks the same.
    lord.realm.State<Roads>().marches.remove_if([&](const March& each) { return &each == &march; });
}

// Gives the first reason why the order cannot set out, so the order of the checks decides which
// one the player is told. Launch must have filled in the army before calling it.
START_MARCH_RST Obstacle(const March& march) {
    using enum START_MARCH_RST;
    const Lord& lord = *march.lord;
    if (SiegeOf(lord)) return march.type == combat_type_world_monster ? RST_MONSTER_CITY_OCCUPIED : RST_CITY_OCCUPIED;
    // Marches that stay at a target or are on their way home count as well. The new one is not in
    // the list yet, so with a MarchNum of 2 and two already out, a third is refused.
    const auto out = Marches(lord.realm, [&](const March& each) { return each.lord == &lord; });
    if (std::ssize(out) >= ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).MarchNum) {
        return march.type == combat_type_rescue ? RST_RESCUE_QUEUE_FULL : RST_MARCH_QUEUE_FULL;
    }
    if (march.army.empty()) return RST_NO_ARMY;
    return CanField(lord, march.army) ? RST_OK : RST_ARMY_NOT_ENOUGH;
}

// Wounded enemies count as much as dead ones: 10 dead and 5 wounded of a troop worth 2 each give
// 30. The sum is capped at kMaxAmount.
uint32_t ExperienceFor(const Aftermath& enemy) {
    float experience = 0;
    for (const auto* fallen : {&enemy.dead, &enemy.wounded}) {
        for (const auto& [troop, count] : *fallen) experience += InfoOf(troop).Exp * static_cast<float>(count);
    }
    return std::min(ToCount(experience), kMaxAmount);
}

// A city that has moved is no longer threatened by what is bound for its old place.
bool Threatens(const March& march, const Lord& lord) {
    // A march without a host is bound for no lord's city, so there is no move to check and the foe
    // alone decides.
    return march.leg == Leg::kOutward && march.foe == &lord && (!march.host || march.host->position == march.target);
}

// A staying march is left out, as it is neither advancing nor returning. The march's id serves as
// the timer's id too, which is how the time left is read.
OwnMarchList GetOwnMarches(Lord& lord, const CTS_GAMECMD_GET_ATTACK_MARCH_STATUS_T&) {
    OwnMarchList reply;
    for (const March& march : lord.realm.State<Roads>().marches) {
        if (march.lord != &lord || march.leg == Leg::kStaying) continue;
        const auto way = march.leg == Leg::kOutward ? MARCH_TYPE::march_type_advance : MARCH_TYPE::march_type_back;
        reply.units.push_back({march.id, march.type, way, lord.realm.Left(march.id), march.duration, march.target.x,
                               march.target.y, march.name});
    }
    return reply;
}

IncomingMarchList GetThreats(Lord& lord, const CTS_GAMECMD_GET_DEFEND_MARCH_STATUS_T&) {
    IncomingMarchList reply;
    for (const March& march : lord.realm.State<Roads>().marches) {
        if (Threatens(march, lord)) reply.units.push_back(ThreatOf(march));
    }
    return reply;
}

// Only the war has positions to threaten, and it adds them.
WarMarchList GetWarThreats(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS_T&) {
    WarMarchList reply;
    // The question holds a reference to the reply's own list, so whoever answers has to fill it
    // before Announce returns.
    lord.Announce(WarThreatsAsked{reply.units});
    return reply;
}

// A null march becomes a refusal. The callers pass null both for a march that does not exist and
// for one that the asker may not see, so the reply does not tell the two apart.
MarchArmy ArmyIn(const March* march) {
    if (!march) return Refuse(kNoSuchArmy);
    return {{.nEventID2 = march->id}, march->army};
}

// An id from an earlier leg finds nothing, since each leg has a new one. A staying march is not
// found either, so Recall answers RST_NO_EVENT for it.
March* OwnMarch(Lord& lord, uint64_t id) {
    return FindMarch(lord.realm, [&](const March& each) {
        return each.lord == &lord && each.id == id && each.leg != Leg::kStaying;
    });
}

MarchArmy GetOwnArmy(Lord& lord, const CTS_GAMECMD_GET_ARMY_DEPLOY_IN_MARCH_T& request) {
    return ArmyIn(OwnMarch(lord, request.nEventID3));
}

// What the alliance war lists as bound for a position of his alliance.
bool ThreatensHisAlliance(Lord& lord, uint64_t id) {
    std::vector<GuildWarDefendMarchStatus> threats;
    lord.Announce(WarThreatsAsked{threats});
    return std::ranges::any_of(threats, [&](const auto& threat) { return threat.nEventID1 == id; });
}

// Only to those whom it threatens, who see it in their warnings.
MarchArmy GetApproachingArmy(Lord& lord, const CTS_GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH_T& request) {
    March* march = FindMarch(
        lord.realm, [&](const March& each) { return each.id == request.nEventID3 && each.leg == Leg::kOutward; });
    // The alliance war is asked last, and only about a guild war march, because the question goes
    // out as an announcement and gathers a whole list.
    const bool concerns_him =
        march && (march->foe == &lord || march->host == &lord ||
                  (march->type == combat_type_guild_war && ThreatensHisAlliance(lord, march->id)));
    return ArmyIn(concerns_him ? march : nullptr);
}

STC_GAMECMD_RECALL_ARMY_T Recall(Lord& lord, const CTS_GAMECMD_RECALL_ARMY_T& request) {
    using Result = STC_GAMECMD_RECALL_ARMY_T::enum_rst;
    March* march = OwnMarch(lord, request.nEventID3);
    if (!march) return Refuse(Result::RST_NO_EVENT);
    if (march->leg != Leg::kOutward) return Refuse(Result::RST_NOT_ADVANCE);
    const auto price = static_cast<uint32_t>(ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM));
    // Payment comes after the other checks, so a recall that is refused costs nothing.
    if (!lord.Pay({.diamonds = price})) return Refuse(Result::RST_DIAMOND_NOT_ENOUGH);

    // The announcement and both notices have to go out before SendHome, which replaces the id by
    // which the others know this march and ends its outward leg.
    lord.Announce(MarchRecalled{*march});
    if (march->foe) march->foe->Push(GAMECMD_RECALL_ARMY_NOTIFY, MarchKindNotice{march->id, march->type});
    // The host of a reinforcement or a rescue is told as well, and for both he gets the
    // reinforcement's kind. Marches of these two types must therefore have a host.
    if (march->type == combat_type_assist_defender || march->type == combat_type_rescue) {
        march->host->Push(GAMECMD_RECALL_ARMY_NOTIFY, MarchKindNotice{march->id, combat_type_assist_defender});
    }
    // The reply names the id from the request, because SendHome has given the march another by the
    // time the reply is sent.
    return {.nEventID2 = request.nEventID3, .nMarchTime3 = SendHome(*march), .nDiamond4 = price};
}

const Feature kMarches("marches", {GetOwnMarches, GetThreats, GetWarThreats, GetOwnArmy, GetApproachingArmy, Recall});

}  // namespace

// The army is unpacked first because Obstacle judges it. Until that check has passed nothing has
// changed, so a refusal leaves the lord's troops and the list as they were.
MarchStartReply Launch(March order, ByteView army_data, std::function<void(March&)> arrive) {
    order.army = StacksIn(army_data);
    if (const auto obstacle = Obstacle(order); obstacle != START_MARCH_RST::RST_OK) return Refuse(obstacle);

    Lord& lord = *order.lord;
    // Battles overwrite the army with its survivors, so the original numbers need a copy of their
    // own for ComeHome.
    order.sent = order.army;
    lord.SendAway(TroopsOf(order.army));
    // The callback below captures this element by reference, so it must be the one in the list and
    // not the local order, which is gone once Launch returns.
    March& march = lord.realm.State<Roads>().marches.emplace_back(std::move(order));
    const Seconds way = WayOf(march);
    BeginLeg(march, Leg::kOutward, way, lord.StartTask(way, [&march, arrive] { arrive(march); }));
    return {.nMarchTime2 = way};
}

// A march turned back on its way needs only the time that it has already travelled: of 600 seconds
// with 450 left, it is home in 150. With no time left, or after a stay, the whole way is worked
// out anew with the lord's present speed and position.
Seconds SendHome(March& march) {
    // Has to be read before BeginLeg, which cancels this timer and changes the id and the leg.
    const Seconds ahead = march.leg == Leg::kOutward ? march.realm().Left(march.id) : 0;
    const Seconds way = ahead > 0 ? march.duration - ahead : WayOf(march);
    KeepRoomForLoot(march, true);
    BeginLeg(march, Leg::kHomeward, way, march.lord->StartTask(way, [&march] { ComeHome(march); }));
    return way;
}

void Stay(March& march, Seconds duration, std::function<void(March&)> over) {
    // A stay without end takes its id from a timer all the same, so that no two legs share one.
    BeginLeg(march, Leg::kStaying, duration, march.realm().After(duration, [&march, over] {
        if (over) over(march);
    }));
    // Without a callback the timer is dropped whatever the duration, and the march waits for
    // someone to call SendHome. Its id stays with the march.
    if (!over) march.realm().Cancel(march.id);
}

void EndRaid(March& march, COMBAT_RST result) {
    // SendHome gives the march a new id, and the result has to name the one under which it
    // arrived.
    const uint64_t arrival = march.id;
    march.lord->Push(NoticesOf(march.type).result, RaidResult{arrival, result, SendHome(march)});
}

// Gathers the pointers before the caller does anything, so he may add marches or send these home
// while he walks the result. A pointer is good until its march has come home.
std::vector<March*> Marches(Realm& realm, const std::function<bool(const March&)>& wanted) {
    std::vector<March*> found;
    for (March& march : realm.State<Roads>().marches) {
        if (wanted(march)) found.push_back(&march);
    }
    return found;
}

March* FindMarch(Realm& realm, const std::function<bool(const March&)>& wanted) {
    auto& marches = realm.State<Roads>().marches;
    const auto found = std::ranges::find_if(marches, wanted);
    return found == marches.end() ? nullptr : &*found;
}

// An occupying army still on its way is no siege yet; it has to be staying at this lord's city.
March* SiegeOf(const Lord& lord) {
    return FindMarch(lord.realm, [&](const March& each) {
        return each.host == &lord && each.Is(combat_type_occupy, Leg::kStaying);
    });
}

// Counts the army as it is now, so losses in a battle lower what can be carried afterwards. The
// product is taken in 64 bits, since 100,000 troops carrying 50,000 each would overflow 32.
uint32_t LoadOf(const March& march) {
    uint32_t load = 0;
    for (const auto& [troop, count] : TroopsOf(march.army)) {
        load = CappedSum(load, uint64_t{count} * static_cast<uint32_t>(InfoOf(troop).Traffic));
    }
    return load;
}

// The first test keeps two lords without an alliance from counting as allies because both have
// none.
bool AreAllies(const Lord& one, const Lord& other) { return one.alliance && one.alliance == other.alliance; }

DefendMarchStatus ThreatOf(const March& march) {
    const Lord& lord = *march.lord;
    // The host's name comes first, then the foe's. A target that belongs to no lord shows the name
    // given at launch.
    const Lord* attacked = march.host ? march.host : march.foe;
    return {march.id,
            march.type,
            MARCH_TYPE::march_type_advance,
            lord.realm.Left(march.id),
            march.duration,
            lord.position.x,
            lord.position.y,
            march.target.x,
            march.target.y,
            lord.name,
            attacked ? attacked->name : march.name,
            lord.AllianceNumber()};
}

// The defender is a copy, so placing him at the target does not touch the caller's army. His
// losses are found only in the returned battle, and a caller who keeps a standing army has to
// write them back, as the overload below does.
Battle Attack(March& march, COMBAT_TYPE type, Army defender) {
    defender.position = march.target;
    Battle battle = Fight(march.realm(), type, ArmyOf(*march.lord, march.army), defender);
    march.army = battle.attacker.survivors;
    Nurse(*march.lord, battle.attacker);
    const float lore = 1 + StatusRate(*march.lord, STATUS_DETAIL_TYPE::EXP_ACC);
    // Only a victory teaches. The lord's bonus is added on top: 100 from the enemy's losses with a
    // rate of 0.2 makes 120.
    const uint32_t experience = battle.won() ? ToCount(static_cast<float>(ExperienceFor(battle.defender)) * lore) : 0;
    if (experience > 0) {
        march.lord->GrantExperience(experience);
        // Experience is granted at once, so it goes into the log's loot but not into the march's,
        // which would grant it a second time at home.
        battle.combat.LootArray.push_back({LOOT_TYPE::EXP, 0, static_cast<int32_t>(experience)});
    }
    return battle;
}

// The holder keeps his place and leg even if no troops are left to him, so what becomes of an
// emptied holder is for the caller to settle. He gets his wounded but no experience.
Battle Attack(March& march, COMBAT_TYPE type, March& holder) {
    Battle battle = Attack(march, type, ArmyOf(*holder.lord, holder.army));
    holder.army = battle.defender.survivors;
    Nurse(*holder.lord, battle.defender);
    return battle;
}

std::vector<LootUnit> Pack(March& march, std::span<const LootUnit> loot) {
    std::vector<LootUnit> packed;
    for (LootUnit unit : loot) {
        if (unit.nNum3 <= 0) continue;
        // A unit for which RoomFor gives no figure has no limit here and is taken whole.
        if (const std::optional<uint32_t> room = march.lord->RoomFor(unit)) {
            // What the march carries already keeps its room at home only once it sets out for home.
            uint64_t carried = 0;
            for (const LootUnit& each : march.loot) {
                const bool alike = each.nType1 == unit.nType1 && each.nExtData2 == unit.nExtData2;
                if (alike && !march.loot_kept) carried += static_cast<uint32_t>(std::max(each.nNum3, 0));
            }
            // The subtraction stops at 0. With room for 500 and 300 alike already carried, 200 are
            // left, so a unit of 400 is cut to 200.
            const uint64_t left = *room - std::min<uint64_t>(*room, carried);
            unit.nNum3 = static_cast<int32_t>(std::min<uint64_t>(unit.nNum3, left));
        }
        if (unit.nNum3 <= 0) continue;
        // Added at once, so that a later unit of the same kind in this call counts it as carried.
        // Two units of 400 with room for 500 become 400 and 100.
        march.loot.push_back(unit);
        packed.push_back(unit);
    }
    return packed;
}

void Carry(March& march, Battle& battle, std::span<const LootUnit> loot) {
    const std::vector<LootUnit> packed = Pack(march, loot);
    battle.combat.LootArray.insert(battle.combat.LootArray.end(), packed.begin(), packed.end());
}

void Report(Realm& realm, Battle& battle, Lord* host) {
    CombatData& combat = battle.combat;
    // Set before the mails, since each of them encodes the log anew.
    if (host) combat.szObjName = host->name;
    const auto mail = [&](Lord* lord, bool won, const std::string& enemy) {
        // A side that no lord fights for, such as a monster, has nobody to write to.
        if (!lord) return;
        lord->Announce(Reported{Reported::Kind::kBattle, (won ? "Victory over " : "Defeat by ") + enemy, battle.Log()});
    };
    Lord* attacker = realm.FindLord(combat.AttackerAccountID);
    Lord* defender = realm.FindLord(combat.DefenderAccountID);
    mail(attacker, battle.won(), combat.DefenderName);
    mail(defender, !battle.won(), combat.AttackerName);
    // A host who fought himself has already had his mail as one of the two sides.
    if (host && host != attacker && host != defender) {
        host->Announce(Reported{Reported::Kind::kBattle, combat.AttackerName + " fought at your city", battle.Log()});
    }
}

}  // namespace ostrevan::realm
