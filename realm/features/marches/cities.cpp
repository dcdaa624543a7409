// Marches on cities: raids, sieges, reinforcements and rescues.

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/items.h"
#include "realm/features/marches/places.h"
#include "realm/features/social/friends.h"
#include "realm/features/wall.h"
#include "realm/features/world_map.h"
#include "tables/city_tables.h"
#include "tables/server_tables.h"

namespace ostrevan::realm {
namespace {

using enum COMBAT_TYPE;
using enum GAME_MSG;
using enum START_MARCH_RST;

// Plunder copies this order before sorting it, and resources with equal unprotected amounts keep
// the order given here.
constexpr RESOURCE_TYPE kResources[] = {RESOURCE_TYPE::FOOD, RESOURCE_TYPE::WOOD, RESOURCE_TYPE::ORE,
                                        RESOURCE_TYPE::GOLD};
constexpr auto kResourceCount = static_cast<uint32_t>(std::size(kResources));
// Being granted this status ends a siege around the lord's city, as OnStatusGranted shows.
constexpr uint32_t kProtectionStatus = 5;
constexpr Seconds kHour = 3600;
// 28800 seconds, the cap on a stay however much the army could still carry.
constexpr Seconds kLongestSiege = 8 * kHour;
constexpr uint32_t kHourlyTributePerCastleLevel = 600;  // of each resource
constexpr int32_t kNoSuchArmy = -1;

uint32_t StrengthOf(const March& march) { return ForceOf(*march.lord, march.army); }

// Sieges.

uint32_t TributeOver(const March& siege, Seconds time) {
    // The listing holds the hourly rate of one resource, so the result is also for one resource,
    // rounded down. At 3000 an hour, 5400 seconds give 4500. The product is taken in 64 bits
    // before the division.
    return static_cast<uint32_t>(static_cast<uint64_t>(siege.listing.fProduction8) * time / kHour);
}

// Sends the besiegers home with as much of their tribute as their stores can hold, and tells nobody.
void Lift(March& siege) {
    // The time counted runs from the start of the stay until now, so a siege ended early yields
    // its share so far. When less than one whole unit has built up, nothing is packed. Callers
    // send whatever notices their own case needs.
    if (const auto each = static_cast<int32_t>(TributeOver(siege, siege.realm().Now() - siege.since)); each > 0) {
        std::vector<LootUnit> tribute;
        for (const RESOURCE_TYPE resource : kResources) tribute.push_back({static_cast<LOOT_TYPE>(resource), 0, each});
        Pack(siege, tribute);
    }
    SendHome(siege);
}

// Runs both when the stay ends by itself and when the besieged lord gains protection. The march is
// still read after Lift has sent it home, so it must outlive that call.
void Withdraw(March& siege) {
    Lift(siege);
    siege.lord->Push(GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL, MarchLordNotice{siege.host->id});
    siege.host->Push(GAMECMD_CITY_OCCUPY_RECALL_ARMY_NOTIFY);
}

// Until the army can carry no more.
void Besiege(March& march) {
    // A castle level of 0 counts as 1, which also keeps the divisor below from being zero.
    const uint32_t hourly = kHourlyTributePerCastleLevel * std::max(march.host->BuildingLevel(kCastle), 1u);
    // TributeOver reads this rate, so it must be set before any tribute is reckoned.
    march.listing.fProduction8 = static_cast<float>(hourly);
    // All four resources fill the load together. A level 5 castle yields 3000 of each an hour,
    // 12000 in all, so a load of 36000 is full after 10800 seconds. A load of 200000 would need
    // 60000 seconds and is cut to 28800.
    const uint64_t until_laden = uint64_t{LoadOf(march)} * kHour / (hourly * kResourceCount);
    Stay(march, static_cast<Seconds>(std::min<uint64_t>(until_laden, kLongestSiege)), Withdraw);
}

SiegeList GetSieges(Lord& lord, const CTS_GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY_T&) {
    SiegeList reply{{.nProduceTimeUnit2 = kHour}};
    const auto is_his = [&](const March& each) {
        // Sieges still on the road or already going home are left out.
        return each.lord == &lord && each.Is(combat_type_occupy, Leg::kStaying);
    };
    for (const March* siege : Marches(lord.realm, is_his)) {
        const uint32_t hourly = TributeOver(*siege, kHour);
        // The total covers the whole planned stay, not what has built up so far, and sums the four
        // resources. The four hourly figures are equal because each resource is drawn at the same
        // rate.
        reply.units.push_back({siege->host->id, siege->host->name, siege->target.x, siege->target.y,
                               TributeOver(*siege, siege->duration) * kResourceCount, hourly, hourly, hourly, hourly,
                               lord.realm.Left(siege->id), siege->duration});
    }
    return reply;
}

// Answers the request and also fills the notice that ArriveAsEnemy pushes when a siege begins.
STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T GetBesieger(Lord& lord,
                                                          const CTS_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T&) {
    const March* siege = SiegeOf(lord);
    // With no siege the reply keeps its default values, which is an answer and not a refusal.
    if (!siege) return {};
    const Lord& enemy = *siege->lord;
    return {0,
            enemy.id,
            enemy.name,
            enemy.position.x,
            enemy.position.y,
            StrengthOf(*siege),
            enemy.AllianceName(),
            lord.realm.Left(siege->id)};
}

// Null means either that no such lord exists or that nobody besieges him; callers treat the two
// alike.
March* SiegeAround(Realm& realm, LordId besieged) {
    const Lord* owner = realm.FindLord(besieged);
    return owner ? SiegeOf(*owner) : nullptr;
}

SiegeArmy GetSiegeArmy(Lord& lord, const CTS_GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY_T& request) {
    const March* siege = SiegeAround(lord.realm, request.nObjID3);
    // Just the besieger and the besieged may see this army. Anyone else gets the same answer as if
    // there were no siege.
    if (!siege || (siege->lord != &lord && siege->host != &lord)) return Refuse(kNoSuchArmy);
    return {{.nArmyForce2 = StrengthOf(*siege)}, siege->army};
}

// The reply has no result for a lack of diamonds, so a poor lord pays what he has.
STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T RecallSiege(Lord& lord, const CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T& request) {
    March* siege = SiegeAround(lord.realm, request.nObjID3);
    if (!siege || siege->lord != &lord) return Refuse(STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T::enum_rst::RST_NOT_OCCUPY);
    // The price is capped at what he holds: were it 10 and his purse 3, he would pay 3 and the
    // recall would still go on.
    lord.Pay({.diamonds = std::min<int64_t>(ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM), lord.wallet.diamonds)});
    // Lift is used rather than Withdraw because the besieger asked for this himself and gets a
    // reply, so he needs no notice of an automatic recall.
    Lift(*siege);
    siege->host->Push(GAMECMD_CITY_OCCUPY_RECALL_ARMY_NOTIFY);
    return {.nObjID2 = request.nObjID3};
}

// Writes its one field into a card that others may fill too. IsProtected announces the same event,
// so this also runs for a card that is never shown to a player.
void OnCitySeen(Lord& owner, const CitySeen& seen) { seen.card.bOccupied11 = SiegeOf(owner) != nullptr; }

void OnStatusGranted(Lord& lord, const StatusGranted& granted) {
    // The siege meant is the one around this lord's own city; sieges he lays elsewhere are not
    // touched.
    if (March* siege = SiegeOf(lord); siege && granted.status == kProtectionStatus) Withdraw(*siege);
}

// Attacks.

START_MARCH_RST WhyNotAttack(const Lord& lord, Lord& owner) {
    // The first reason that applies is the one reported. AttackCity asks before the launch and
    // ArriveAsEnemy asks again at the gates, so this must hold for both moments and change nothing
    // of its own.
    if (&owner == &lord) return RST_OBJ_NOT_EXIST;
    if (AreAllies(lord, owner)) return RST_CAN_NOT_ATTACK_GUILD;
    if (IsProtected(owner)) return RST_OBJ_IN_PROTECT;
    // A besieged lord can't march on his besieger's city; BeatBack is his way to fight the siege.
    if (const March* own = SiegeOf(lord); own && own->lord == &owner) return RST_CANNOT_ATTACK_OCCUPIER;
    const March* siege = SiegeOf(owner);
    if (siege && siege->lord == &lord) return RST_OBJ_OCCUPIED_BY_SELF;
    // A siege by a stranger is no obstacle: the attacker then fights the besieger who holds the
    // city.
    return siege && AreAllies(lord, *siege->lord) ? RST_OBJ_OCCUPIED_BY_ALLY : RST_OK;
}

// The kind of fight depends on both sides. The attacker either raids or besieges, and the holder
// is either a besieger or a defending reinforcement, as HolderOf returns no others.
COMBAT_TYPE FightAgainst(const March& march, const March& holder) {
    const bool siege = march.type == combat_type_occupy;
    if (holder.type == combat_type_occupy) return siege ? combat_type_occupy_occupier : combat_type_pvp_occupier;
    return siege ? combat_type_occupy_assist_defender : combat_type_pvp_assist_defender;
}

Battle StormWall(March& march) {
    Lord& owner = *march.host;
    // WallOf comes first because it may man the empty wall of a seeded lord, and the battle needs
    // those troops.
    Army wall = ArmyOf(owner, WallOf(owner));
    // The wall building's bonus is added to this one battle's army and is not stored with the
    // troops.
    wall.bonus.defense += RowOrZero(CommonMB::CityWallInfo_Map, owner.BuildingLevel(kCityWall)).DefenseEnhance;
    Battle battle = Attack(march, march.type, std::move(wall));
    // A reference into the lord's state, so the comparison below sees the stacks as they stood
    // before the fight.
    Stacks& stationed = owner.State<Wall>().stacks;
    // If nobody fell, the wall is neither set anew nor pushed to its owner.
    if (stationed != battle.defender.survivors) {
        StandOn(owner, stationed, battle.defender.survivors);
        PushWall(owner);
    }
    Nurse(owner, battle.defender);
    return battle;
}

// An equal share of each resource, and more of the plentiful ones where others run out. No more is taken than the
// raider's stores can hold: the rest stays with its owner.
void Plunder(March& march, Battle& battle) {
    Lord& owner = *march.host;
    const Lord& raider = *march.lord;
    auto order = std::to_array(kResources);
    // The scarcest resource goes first, so whatever it can't fill of its share is spread over
    // those still to come. The other way round, that room would be lost.
    std::ranges::stable_sort(order, {}, [&](RESOURCE_TYPE resource) { return Unprotected(owner, resource); });
    std::vector<LootUnit> loot;
    uint32_t room = LoadOf(march);
    uint32_t shares = kResourceCount;
    for (const RESOURCE_TYPE resource : order) {
        // The value is read without a check, so RoomFor must have an answer for each of the four
        // resources.
        const uint32_t at_home = *raider.RoomFor({static_cast<LOOT_TYPE>(resource)});
        // The room left is split among the resources left. With room for 1000 and 100, 200, 500
        // and 900 unprotected, the shares are 250, 300, 350 and 350, and the loot is 100, 200, 350
        // and 350. The divisor runs from 4 to 1 and so is never zero.
        const uint32_t amount = std::min({Unprotected(owner, resource), room / shares--, at_home});
        room -= amount;
        owner.Pay(Goods::Of(resource, amount));
        if (amount > 0) loot.push_back({static_cast<LOOT_TYPE>(resource), 0, static_cast<int32_t>(amount)});
    }
    // Puts the loot back in order of type, since the loop ran in order of scarcity.
    std::ranges::sort(loot, {}, &LootUnit::nType1);
    Carry(march, battle, loot);
}

// Turns out whoever held a city, with one notice for both cases. A besieger leaves through Lift so
// that he keeps the tribute earned so far; a reinforcement has none.
void Rout(March& holder) {
    if (holder.type == combat_type_occupy) {
        Lift(holder);
    } else {
        SendHome(holder);
    }
    holder.lord->Push(GAMECMD_AUTO_RECALL_ARMY_NOTIFY);
}

// Launch is given this to run on arrival. The march ends up either besieging the city or on its
// way home, and both lords are told whatever happened.
void ArriveAsEnemy(March& march) {
    Lord& owner = *march.host;
    // These values stand when no battle takes place; a battle replaces the defender and the combat
    // type with those it really had.
    STC_GAMECMD_COMBAT_RESULT_PVP_T result{.nEventID1 = march.id,
                                           .nAttackerID4 = march.lord->id,
                                           .nDefenderID5 = owner.id,
                                           .nObjID6 = owner.id,
                                           .nCombatType7 = march.type};
    March* holder = nullptr;
    // Things may have changed on the road: the city may have moved, gained protection or come
    // under an ally's siege. Then there is no fight and the army turns back.
    if (owner.position == march.target && WhyNotAttack(*march.lord, owner) == RST_OK) {
        holder = HolderOf(owner);
        // A holder fights in place of the wall, whose troops then take no part and no losses.
        Battle battle = holder ? Attack(march, FightAgainst(march, *holder), *holder) : StormWall(march);
        // The loser must be gone before Besiege settles this march, or the city would have two
        // armies holding it.
        if (battle.won() && holder) Rout(*holder);
        // Asks for the type of the march, not of the battle, which differs when there was a
        // holder. Plunder also hands the battle to Carry and so has to run before the report.
        if (battle.won() && march.type == combat_type_pvp) Plunder(march, battle);
        Report(owner.realm, battle, &owner);
        result.nCombatResult2 = battle.combat.nCombatResult;
        result.nDefenderID5 = battle.combat.DefenderAccountID;
        result.nCombatType7 = battle.combat.nCombatType;
    }
    // A won siege stays at the city; a raid goes home whether won or lost.
    if (march.type == combat_type_occupy && result.nCombatResult2 == COMBAT_RST::combat_result_win) {
        Besiege(march);
        // The result alone does not tell a lord whose reinforcement fell that he is besieged.
        owner.Push(GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS, GetBesieger(owner, {}));
    } else {
        result.nMarchTime3 = SendHome(march);
    }
    march.lord->Push(GAMECMD_COMBAT_RESULT_PVP, result);
    owner.Push(GAMECMD_COMBAT_RESULT_PVP, result);
    // The holder may be a third lord, neither the attacker nor the owner, and would otherwise not
    // learn how his fight ended.
    if (holder) holder->lord->Push(GAMECMD_COMBAT_RESULT_PVP, result);
}

MarchStartReply AttackCity(Lord& lord, CTS_GAMECMD_START_COMBAT_PVP_T& request) {
    KeepArmy(request.ArmyData7);
    Lord* owner = lord.realm.LordAt({request.nPosX3, request.nPosY4});
    if (!owner) return Refuse(RST_OBJ_NOT_EXIST);
    if (const auto reason = WhyNotAttack(lord, *owner); reason != RST_OK) return Refuse(reason);
    // Any mode other than occupation is taken as a raid.
    const COMBAT_TYPE type = request.nMode5 == PVP_TYPE::combat_pvp_mode_occupy ? combat_type_occupy : combat_type_pvp;
    // The owner is passed twice, once as the foe and once as the host; in a rescue these are two
    // different lords.
    const auto reply =
        Launch({&lord, type, owner->position, owner->name, owner, owner}, request.ArmyData7, ArriveAsEnemy);
    if (reply.nRst1 != RST_OK) return reply;
    // War is announced and the owner warned once the launch has succeeded, so a refused march
    // leaves no trace.
    lord.Announce(WarWaged{});
    owner->Push(GAMECMD_COMBAT_NOTIFY_PVP);
    return reply;
}

// Reinforcements. One that stands in a city is known by the event id of its stay.

// Allies and friends may reinforce a city and break its siege.
bool MayHelp(Lord& helper, Lord& host) { return AreAllies(helper, host) || AreFriends(helper, host); }

// True while the army stands in the city, not on the road there or back. Lookups, lists and
// dismissals below rest on this.
bool IsReinforcing(const March& march) { return march.Is(combat_type_assist_defender, Leg::kStaying); }
// An army not yet standing has id 0, and BeatBack takes 0 to mean that no reinforcement was
// chosen.
uint32_t AssistId(const March& march) { return IsReinforcing(march) ? static_cast<uint32_t>(march.id) : 0; }

// The id, the helper and the host must all match, so a lord can't reach another's reinforcement by
// its id alone.
March* Reinforcement(Realm& realm, LordId helper, LordId host, uint32_t id) {
    return FindMarch(realm, [&](const March& each) {
        return IsReinforcing(each) && AssistId(each) == id && each.lord->id == helper && each.host->id == host;
    });
}

void ArriveAsHelp(March& march) {
    Lord& host = *march.host;
    // The right to help is checked again, as the host may have moved or the bond may have ended
    // during the march.
    const bool welcome = host.position == march.target && MayHelp(*march.lord, host);
    march.lord->Push(GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER,
                     STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T{march.id, !welcome});
    if (welcome) {
        // It defends at once if the host accepts help by himself or is seeded, and if nobody holds
        // the city yet. A siege counts as holding it, so help arriving during one waits as a
        // guest.
        march.defends = (host.IsSeeded() || host.State<Wall>().auto_accept_assist) && !HolderOf(host);
        // No duration is given here: the stay ends by recall, dismissal or defeat.
        Stay(march);
    } else {
        SendHome(march);
    }
    host.Push(GAMECMD_COMBAT_ARRIVE_ASSIST_DEFENDER);
}

MarchStartResult Reinforce(Lord& lord, CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T& request) {
    KeepArmy(request.nArmyData5);
    Lord* host = lord.realm.FindLord(request.nObjID3);
    // A missing host, the lord himself and a lord he may not help all get the same refusal.
    if (!host || host == &lord || !MayHelp(lord, *host)) return Refuse(RST_OBJ_NOT_EXIST);
    // There is no foe, since this march goes to help.
    const auto reply = Launch({&lord, combat_type_assist_defender, host->position, host->name, nullptr, host},
                              request.nArmyData5, ArriveAsHelp);
    if (reply.nRst1 == RST_OK) host->Push(GAMECMD_NOTIFY_ASSIST_DEFENDER);
    return {reply.nRst1};
}

SentAssistList GetSentHelp(Lord& lord, const CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_T&) {
    SentAssistList reply;
    for (const March* help :
         Marches(lord.realm, [&](const March& each) { return each.lord == &lord && IsReinforcing(each); })) {
        // Armies still on the road are not listed. Dismiss pushes this same list to the helper
        // after his army has been turned out.
        const Lord& host = *help->host;
        reply.units.push_back({host.id, AssistId(*help), host.name, host.position.x, host.position.y});
    }
    return reply;
}

ReceivedAssistReply GetReceivedHelp(Lord& lord, const CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_T&) {
    ReceivedAssistReply reply;
    for (const March* help : Marches(lord.realm, [&](const March& each) { return each.host == &lord; })) {
        const bool rescues = help->Is(combat_type_rescue, Leg::kOutward);
        // Raids and sieges also carry a host, so filtering by type keeps enemies out of the list.
        // Reinforcements show on the road and while they stand, rescues on the way out, and
        // nothing on its way home.
        if (!rescues && (help->type != combat_type_assist_defender || help->leg == Leg::kHomeward)) continue;
        const Lord& helper = *help->lord;
        // The assist id is 0 for those still on the road; the last field gives the march's own id
        // in either case.
        reply.units.push_back({helper.id, AssistId(*help), helper.name, StrengthOf(*help), lord.realm.Left(help->id),
                               help->duration, helper.position.x, helper.position.y, help->defends,
                               rescues ? ASSIST_TYPE::kRescue : ASSIST_TYPE::kReinforcement, help->id});
    }
    return reply;
}

AssistArmy ArmyIn(const March* help) {
    if (!help) return Refuse(kNoSuchArmy);
    return {.units = help->army};
}

AssistArmy GetSentArmy(Lord& lord, const CTS_GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY_T& request) {
    // The asking lord is the helper here; GetReceivedArmy swaps the roles, so each side can look
    // at its own help and no one else's.
    return ArmyIn(Reinforcement(lord.realm, lord.id, request.nObjID3, request.nID4));
}

AssistArmy GetReceivedArmy(Lord& lord, const CTS_GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY_T& request) {
    return ArmyIn(Reinforcement(lord.realm, request.nDefenderID3, lord.id, request.nID4));
}

STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T RecallHelp(Lord& lord,
                                                     const CTS_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T& request) {
    March* help = Reinforcement(lord.realm, lord.id, request.nObjID3, request.nID4);
    if (!help) return Refuse(STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T::enum_rst::RST_OBJ_NOT_EXIST);
    // A plain return without the rout notice, as the helper himself asked for it. The host is told
    // next.
    SendHome(*help);
    help->host->Push(GAMECMD_NOTIFY_ASSIST_DEFENDER);
    return {.nObjID2 = request.nObjID3, .nID3 = request.nID4};
}

void Dismiss(March& help) {
    // The rout comes first so that the list pushed next no longer holds this army.
    Rout(help);
    help.lord->Push(GAMECMD_GET_SENT_ASSIST_DEFENDER, GetSentHelp(*help.lord, {}));
}

STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T ReturnHelp(Lord& lord,
                                                     const CTS_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T& request) {
    // The id in the request names the helper, and the asking lord is the host.
    March* help = Reinforcement(lord.realm, request.nDefenderID3, lord.id, request.nID4);
    if (!help) return Refuse(STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T::enum_rst::RST_OBJ_NOT_EXIST);
    Dismiss(*help);
    return {.nDefenderID2 = request.nDefenderID3, .nID3 = request.nID4};
}

STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T ChooseDefender(Lord& lord,
                                                        const CTS_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T& request) {
    using Result = STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T::enum_rst;
    // During a siege the besieger holds the city, so a choice of defender is refused.
    if (SiegeOf(lord)) return Refuse(Result::RST_SELF_OCCUPIED);
    const auto guests =
        Marches(lord.realm, [&](const March& each) { return each.host == &lord && IsReinforcing(each); });
    const auto is_meant = [&](const March* help) { return AssistId(*help) == request.nID3; };
    if (std::ranges::none_of(guests, is_meant)) return Refuse(Result::RST_OBJ_NOT_EXIST);
    const bool chosen = request.nStatus4 != 0;
    // At most one guest is left defending: choosing one clears the others. A status of 0 clears
    // them all, even if the guest named was not the one defending.
    for (March* help : guests) help->defends = chosen && is_meant(help);
    return {.nID2 = request.nID3, .nStatus3 = chosen};
}

// Once he leaves an alliance or a friendship, whatever help that alone allowed goes home, his own and his guests'.
void DismissHelpNoLongerAllowed(Lord& lord) {
    // MayHelp is asked afresh, so an army stays if the other bond still holds, for example between
    // friends who leave the same alliance. The bond must already be gone when the event is
    // announced. Armies on the road are left to the check in ArriveAsHelp.
    const auto is_void = [&](const March& each) {
        return IsReinforcing(each) && (each.lord == &lord || each.host == &lord) && !MayHelp(*each.lord, *each.host);
    };
    for (March* help : Marches(lord.realm, is_void)) {
        Dismiss(*help);
        help->host->Push(GAMECMD_NOTIFY_ASSIST_DEFENDER);
    }
}

void OnLeftAlliance(Lord& lord, const LeftAlliance&) { DismissHelpNoLongerAllowed(lord); }
void OnFriendshipEnded(Lord& lord, const FriendshipEnded&) { DismissHelpNoLongerAllowed(lord); }

// Breaking a siege.

void ArriveAsRescue(March& march) {
    Lord& host = *march.host;
    STC_GAMECMD_COMBAT_RESULT_RESCUE_T result{.nEventID1 = march.id};
    // Looked up again on arrival: the siege may have ended, or another lord may hold the city by
    // now, even the rescuer himself.
    March* siege = SiegeOf(host);
    // With no siege to break, or with his own, there is no battle and the army just goes home.
    if (siege && siege->lord != march.lord) {
        Battle battle = Attack(march, combat_type_rescue, *siege);
        Report(host.realm, battle, &host);
        result.nCombatResult2 = battle.combat.nCombatResult;
        if (battle.won()) {
            // The beaten besieger still takes the tribute gathered so far, as Rout goes through
            // Lift.
            Rout(*siege);
            siege->lord->Push(GAMECMD_MARCH_ADVANCE_NOTIFY_RESCUE_DEFEND, MarchEventNotice{march.id});
        }
    }
    SendHome(march);
    march.lord->Push(GAMECMD_COMBAT_RESULT_RESCUE, result);
    // This is the besieger at the time of the launch, who may no longer be the one who was fought.
    march.foe->Push(GAMECMD_COMBAT_NOTIFY_RESCUE_DEFEND);
    host.Push(GAMECMD_MARCH_ADVANCE_NOTIFY_RESCUE);
}

MarchStartReply Rescue(Lord& lord, CTS_GAMECMD_START_COMBAT_RESCUE_T& request) {
    KeepArmy(request.nArmyData7);
    const March* siege = SiegeAround(lord.realm, request.nObjID5);
    // The besieger can't rescue a city from himself, and a stranger gets the same refusal as if
    // there were no siege.
    if (!siege || siege->lord == &lord || !MayHelp(lord, *siege->host)) return Refuse(RST_OBJ_NOT_EXIST);
    // The besieger is the foe and the besieged lord the host; ArriveAsRescue reads both.
    const auto reply = Launch({&lord, combat_type_rescue, siege->target, siege->host->name, siege->lord, siege->host},
                              request.nArmyData7, ArriveAsRescue);
    if (reply.nRst1 != RST_OK) return reply;
    lord.Announce(WarWaged{});
    siege->host->Push(GAMECMD_COMBAT_NOTIFY_RESCUE);
    siege->lord->Push(GAMECMD_COMBAT_NOTIFY_RESCUE_DEFEND);
    return reply;
}

// His own troops fight at the gates and are back in the city at once.
Battle Sally(Lord& lord, const Stacks& army, March& siege) {
    // The caller must have checked that these troops are there. They leave the city's count before
    // the fight so that those who fall are not still counted at home.
    for (const auto& [troop, count] : TroopsOf(army)) lord.troops.Take(troop, count);
    // A march for the length of this call: it is fought with but never launched, so it has no road
    // and no return.
    March sally{.lord = &lord, .target = lord.position, .army = army};
    Battle battle = Attack(sally, combat_type_counter, siege);
    // Reads the army of the march and not the one passed in, since the battle leaves the survivors
    // there.
    for (const auto& [troop, count] : TroopsOf(sally.army)) lord.troops.Add(troop, count);
    lord.Announce(RosterChanged{});
    return battle;
}

STC_GAMECMD_START_COMBAT_COUNTER_T BeatBack(Lord& lord, CTS_GAMECMD_START_COMBAT_COUNTER_T& request) {
    KeepArmy(request.ArmyData6);
    using Result = STC_GAMECMD_START_COMBAT_COUNTER_T::enum_rst;
    March* siege = SiegeOf(lord);
    if (!siege) return Refuse(Result::RST_OBJ_NOT_EXIST);
    March* help = Reinforcement(lord.realm, request.nAssistID4, lord.id, request.nID3);
    const Stacks army = StacksIn(request.ArmyData6);
    // An id that matches no guest is refused and does not fall back on the lord's own troops.
    if (!help && request.nID3 != 0) return Refuse(Result::RST_ASSIT_NOT_EXISTS);
    // His own troops matter when no guest was chosen; otherwise the army in the request is
    // ignored.
    if (!help && !CanField(lord, army)) return Refuse(army.empty() ? Result::RST_NO_ARMY : Result::RST_ARMY_NOT_ENOUGH);

    Battle battle = help ? Attack(*help, combat_type_counter_assist_defender, *siege) : Sally(lord, army, *siege);
    Report(lord.realm, battle, &lord);
    // After a win the guest who fought stays in the city. After a loss he is sent home, while the
    // lord's own survivors are already back through Sally.
    if (battle.won()) {
        Rout(*siege);
        siege->lord->Push(GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER, MarchLordNotice{lord.id});
    } else if (help) {
        Rout(*help);
    }
    if (help) help->lord->Push(GAMECMD_COMBAT_NOTIFY_COUNTER_ASSIST);
    // The outcome travels in this notice with the battle log; the reply itself says no more than
    // that the request was accepted. The id given is the helping lord's, or 0 if he fought alone.
    lord.Push(GAMECMD_COMBAT_RESULT_COUNTER,
              STC_GAMECMD_COMBAT_RESULT_COUNTER_T{.nAssistID2 = help ? help->lord->id : 0}, battle.Log());
    return {};
}

const Feature kCities("city_marches",
                      {GetSieges, GetBesieger, GetSiegeArmy, RecallSiege, OnCitySeen, OnStatusGranted, AttackCity,
                       Reinforce, GetSentHelp, GetReceivedHelp, GetSentArmy, GetReceivedArmy, RecallHelp, ReturnHelp,
                       ChooseDefender, OnLeftAlliance, OnFriendshipEnded, Rescue, BeatBack});

}  // namespace

bool IsProtected(Lord& owner) {
    // A blank card is announced and whoever listens fills it in, so protection is decided by those
    // listeners and not here.
    SimpleCityCard card;
    owner.Announce(CitySeen{owner, card});
    return card.bProtected8 != 0;
}

March* HolderOf(const Lord& owner) {
    // A siege comes before any defending guest. Null means that the wall has to fight.
    if (March* siege = SiegeOf(owner)) return siege;
    return FindMarch(owner.realm,
                     [&](const March& each) { return each.host == &owner && IsReinforcing(each) && each.defends; });
}

Stacks& WallOf(Lord& owner) {
    Stacks& army = owner.State<Wall>().stacks;
    if (army.empty() && owner.IsSeeded()) {
        // A seeded lord's wall is manned when first needed. The troops then leave his count at
        // home, or they would be counted twice. An ordinary lord's empty wall stays empty.
        army = BestStacks(owner);
        owner.SendAway(TroopsOf(army));
    }
    return army;
}

uint32_t Unprotected(const Lord& owner, RESOURCE_TYPE resource) {
    const CastleInfo& castle = ZelCmn::GetCastleInfo(owner.BuildingLevel(kCastle));
    // Indexed by the resource's own number, where food is 1 and gold is 4; the leading 0 fills the
    // unused place. A change to that numbering must be followed here.
    const uint32_t by_castle[] = {0, castle.FoodProtect, castle.WoodProtect, castle.OreProtect, castle.GoldProtect};
    const uint32_t safe =
        by_castle[static_cast<size_t>(resource)] + ZelCmn::GetWareHouseInfo(owner.BuildingLevel(kWarehouse)).Protect;
    const uint32_t held = owner.wallet.Amount(resource);
    // Taking away the smaller of the two keeps the unsigned result from wrapping. With 800 safe,
    // 500 held leaves 0 and 1200 held leaves 400.
    return held - std::min(held, safe);
}

}  // namespace ostrevan::realm
