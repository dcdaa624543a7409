// The crystal caves. The winner of a cave stays on its first position; the last defender to leave gives it up.

#include "realm/features/caves.h"

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "realm/fights.h"
#include "records/crystal_cave_records.h"
#include "tables/alliance_event_tables.h"

namespace ostrevan::realm {
namespace {

// Also the answer to an unknown cave, to a position that nobody holds, and to a question about the
// guard of a cave that has defenders.
constexpr auto kClosed = GLOBAL_MINE_RST::RST_ACTIVITY_CLOSED;
constexpr uint32_t kFirstPosition = 1;
// The cave's id and the name of the alliance seated there; the name must match AllianceName()
// exactly.
constexpr std::pair<uint32_t, const char*> kSeededHolders[] = {
    {5, "EmberCourt"}, {7, "IronRavens"}, {9, "WinterWolves"}};
constexpr Bonus kBonuses[] = {{.attack = 0.15f}, {.defense = 0.2f}};  // in turn

struct Defender {
    Lord* lord = nullptr;
    Stacks army;
    // Such troops must not pass through Restation, StandOn or Nurse, which settle with the lord's
    // own roster.
    bool hired = false;  // seeded troops, which belong to no roster
    // What this post has brought its lord. It survives a change of troops, but a new post starts
    // again from 0.
    uint32_t crystals = 0;
};

using Cave = std::map<uint32_t, Defender>;  // by position

struct Valley {
    std::map<uint32_t, Cave> caves;  // a cave's id is its level
};

const AllianceCrystalCfg& Rules() { return CommonMB::AllianceCrystal_Cfg; }
std::map<uint32_t, Cave>& Caves(Realm& realm) { return realm.State<Valley>().caves; }
bool IsOpen(Realm& realm) { return IsRunning(realm, EventId::CrystalCaves); }
// Counted from the founding of the realm: 1450 seconds after it, a period of 600 has 350 left. On
// the very boundary the answer is a whole period, not 0.
Seconds UntilNext(Realm& realm, Seconds period) { return period - (realm.Now() - realm.founded) % period; }

const Bonus& BonusNow(Realm& realm) {
    // The bonus follows from the clock and is stored nowhere. With a BuffTime of 3600, the first
    // hour gives the attack bonus, the second the defence bonus, and the third the attack bonus
    // again.
    return kBonuses[(realm.Now() - realm.founded) / Rules().BuffTime % std::size(kBonuses)];
}

// Null for an unknown cave, and while the event rests.
Cave* FindCave(Realm& realm, uint32_t id) {
    const auto found = Caves(realm).find(id);
    return IsOpen(realm) && found != Caves(realm).end() ? &found->second : nullptr;
}

// Null as well when the cave is there but the position is vacant.
Defender* FindDefender(Realm& realm, uint32_t id, uint32_t position) {
    Cave* cave = FindCave(realm, id);
    return cave && cave->contains(position) ? &cave->at(position) : nullptr;
}

// The holder is not recorded: it is the present alliance of the lord on the lowest occupied
// position. An empty cave has none, and its guard is back.
Alliance* HolderOf(const Cave& cave) { return cave.empty() ? nullptr : cave.begin()->second.lord->alliance; }

// A lord has at most one post, as AttackCave and Defend turn away one who already has his. The
// answer 0 means none, so no cave may have that id.
uint32_t CaveOf(const Lord& lord) {
    for (const auto& [id, cave] : Caves(lord.realm)) {
        if (std::ranges::any_of(cave, [&](const auto& post) { return post.second.lord == &lord; })) return id;
    }
    return 0;
}

Army GuardOf(uint32_t id) { return ArmyOf("Cave Guard", ZelCmn::GetAllianceCrystalCaveData(id)); }

// Returns the troops but leaves the post in place; the callers erase it straight afterwards.
// Restation takes the troops that leave a post first, and those that take one up second.
void GoHome(const Defender& defender) {
    if (!defender.hired) Restation(*defender.lord, defender.army, {});
}

STC_GAMECMD_GLOBAL_MINE_GET_STATUS_T GetStatus(Lord& lord, const CTS_GAMECMD_GLOBAL_MINE_GET_STATUS_T&) {
    // Answered while the event rests too, unlike the other questions about the caves.
    return {.nLeftTime2 = SecondsLeft(lord.realm, EventId::CrystalCaves), .nID3 = CaveOf(lord)};
}

CaveList GetCaves(Lord& lord, const CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T&) {
    Realm& realm = lord.realm;
    if (!IsOpen(realm)) return Refuse(kClosed);
    CaveList reply{{.nRegenMineLeftTime2 = UntilNext(realm, Rules().ResetTime),
                    .nRefreshBufLeftTime3 = UntilNext(realm, Rules().BuffTime)}};
    for (const auto& [id, cave] : Caves(realm)) {
        GlobalMine row{
            .nID1 = id, .nLevel2 = id, .fAtkBuf5 = BonusNow(realm).attack, .fDefBuf6 = BonusNow(realm).defense};
        // Without a holder the alliance's fields keep their defaults.
        if (const Alliance* holder = HolderOf(cave)) {
            row.nGuildID3 = holder->id;
            row.szGuildName8 = holder->name;
        }
        reply.units.push_back(row);
    }
    return reply;
}

CaveDefenders GetDefenders(Lord& lord, const CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T& request) {
    const Cave* cave = FindCave(lord.realm, request.nID3);
    if (!cave) return Refuse(kClosed);
    CaveDefenders reply{{.nID2 = static_cast<int32_t>(request.nID3),
                         .nAwardLeftTime3 = UntilNext(lord.realm, Rules().RewardTime),
                         .nMineLevel7 = request.nID3}};
    if (const Alliance* holder = HolderOf(*cave)) {
        reply.head.nGuildID4 = holder->id;
        reply.head.szGuildName6 = holder->name;
    }
    for (const auto& [position, defender] : *cave) {
        const Lord& owner = *defender.lord;
        reply.units.push_back(
            {owner.id, owner.name, owner.portrait, position, ForceOf(owner, defender.army), defender.crystals});
    }
    return reply;
}

CaveDefenderArmy GetArmy(Lord& lord, const CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_T& request) {
    const Defender* defender = FindDefender(lord.realm, request.nID3, request.nPosition4);
    if (!defender) return Refuse(kClosed);
    const Lord& owner = *defender->lord;
    return {{{}, request.nID3, request.nPosition4, owner.id, ForceOf(owner, defender->army), owner.name},
            defender->army};
}

CaveGuard GetGuard(Lord& lord, const CTS_GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC_T& request) {
    const Cave* cave = FindCave(lord.realm, request.nID3);
    // The guard shows itself only in a cave without defenders, as it fights only there.
    if (!cave || !cave->empty()) return Refuse(kClosed);
    const Stacks guard = GuardOf(request.nID3).stacks;
    return {{.nID2 = request.nID3, .nArmyForce3 = ForceOf(guard)}, guard};
}

// Fights the defender on the highest position, who goes home if he is beaten.
Battle FightDefender(Lord& lord, const Stacks& army, Cave& cave) {
    // The cave must not be empty, or there is nothing before its end. Going from the highest
    // position down leaves the lowest for last, so the holder is read from the same post until the
    // cave falls.
    const auto post = std::prev(cave.end());
    Defender& defender = post->second;
    Lord& owner = *defender.lord;
    Army defence = ArmyOf(owner, defender.army);
    // The bonus of the hour helps the defender alone; neither the attacker nor the cave's guard
    // gets it.
    defence.bonus.attack += BonusNow(lord.realm).attack;
    defence.bonus.defense += BonusNow(lord.realm).defense;
    const Battle battle = Fight(lord.realm, COMBAT_TYPE::combat_type_global_mine_pvp, ArmyOf(lord, army), defence);

    // The losses are settled before a beaten defender is sent home, so that he takes back his
    // survivors and not the army he came with.
    if (defender.hired) {
        defender.army = battle.defender.survivors;
    } else {
        StandOn(owner, defender.army, battle.defender.survivors);
        Nurse(owner, battle.defender);
    }
    // won() speaks for the attacker, so it is a defeat in the owner's report; the notice below
    // carries the attacker's result too.
    owner.Announce(
        Reported{Reported::Kind::kBattle, (battle.won() ? "Defeat by " : "Victory over ") + lord.name, battle.Log()});
    owner.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE,
               STC_GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE_T{battle.won()});
    if (battle.won()) {
        GoHome(defender);
        // `defender` refers into this entry and must not be used after it; `owner` and `battle` do
        // not depend on it.
        cave.erase(post);
    }
    return battle;
}

// Against the guard, or else against one defender after another. Returns the last battle.
Battle Storm(Lord& lord, Stacks army, uint32_t id, Cave& cave) {
    // Each victory over a defender removes one, so the loop ends. With posts 1, 3 and 4 held, the
    // fights go 4, 3, 1. A defeat at 3 leaves 3 and 1 in place, but 4 is already gone.
    for (;;) {
        const Battle battle =
            cave.empty() ? Fight(lord.realm, COMBAT_TYPE::combat_type_global_mine, ArmyOf(lord, army), GuardOf(id))
                         : FightDefender(lord, army, cave);
        SufferLosses(lord, battle.attacker);
        // An empty cave here means that the guard or the last defender has just been beaten. The
        // guard does not fight after defenders: they stood in its stead.
        if (!battle.won() || cave.empty()) return battle;
        // The next defender meets what is left of the army, not a fresh one.
        army = battle.attacker.survivors;
    }
}

STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T AttackCave(Lord& lord, CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T& request) {
    KeepArmy(request.nArmyData5);
    using enum STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T::enum_rst;
    Cave* cave = FindCave(lord.realm, request.nID3);
    if (!cave) return Refuse(RST_ACTIVITY_CLOSED);
    // This must come before the next question: a lord without an alliance would otherwise seem to
    // share that of an empty cave, both being null.
    if (!lord.alliance) return Refuse(RST_NO_GUILD);
    if (HolderOf(*cave) == lord.alliance) return Refuse(RST_IN_SAME_GUILD);
    // One cave to an alliance: a single member on guard anywhere bars them all, the lord himself
    // included.
    if (std::ranges::any_of(lord.alliance->Members(), GuardsCave)) return Refuse(RST_GUILD_HAVE_MINE);
    const Stacks army = StacksIn(request.nArmyData5);
    // A test only. The troops are stationed after the fighting, when it is known how many survive.
    if (!CanField(lord, army)) return Refuse(RST_ARMY_NOT_ENOUGH);

    const Battle battle = Storm(lord, army, request.nID3, *cave);
    // A victory has left the cave empty. If the survivors cannot be stationed, it stays so and the
    // guard returns.
    if (battle.won() && Restation(lord, {}, battle.attacker.survivors)) {
        (*cave)[kFirstPosition] = {&lord, battle.attacker.survivors};
    }
    // Sent after a defeat as well. The log is that of the last battle, not of the whole storm.
    lord.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_GLOBAL_MINE, STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T{}, battle.Log());
    return {};
}

STC_GAMECMD_DEFEND_GLOBAL_MINE_T Defend(Lord& lord, CTS_GAMECMD_DEFEND_GLOBAL_MINE_T& request) {
    KeepArmy(request.nArmyData6);
    using enum CAVE_DEFEND_RST;
    Cave* cave = FindCave(lord.realm, request.nID3);
    const uint32_t position = request.nPosition4;
    // Positions run from 1 to StationNum. While the event rests, this is the refusal that the
    // client gets.
    if (!cave || position < kFirstPosition || position > Rules().StationNum) return Refuse(RST_ERR_POSITION);
    // An empty cave has no holder, so it cannot be entered this way: it has to be won by an attack
    // first.
    if (!lord.alliance || HolderOf(*cave) != lord.alliance) return Refuse(RST_NOT_SELF_GUILD);
    if (GuardsCave(&lord)) return Refuse(RST_OCCUPIED_ONE);
    if (cave->contains(position)) return Refuse(RST_POSITION_OCCUPIED);
    const Stacks army = StacksIn(request.nArmyData6);
    if (army.empty()) return Refuse(RST_NO_ARMY);
    // Both tests and moves the troops, so it comes last: a refusal above has taken nothing from
    // the lord.
    if (!Restation(lord, {}, army)) return Refuse(RST_ARMY_NOT_ENOUGH);
    (*cave)[position] = {&lord, army};
    return {RST_OK, request.nID3, position};
}

STC_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T ChangeTroops(Lord& lord,
                                                          CTS_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T& request) {
    KeepArmy(request.nArmyData6);
    using enum CAVE_CHANGE_RST;
    Defender* defender = FindDefender(lord.realm, request.nID3, request.nPosition4);
    if (!defender || defender->lord != &lord) return Refuse(RST_NOT_SELF);
    const Stacks army = StacksIn(request.nArmyData6);
    if (army.empty()) return Refuse(RST_NO_ARMY);
    // The old troops are handed in with the same call that takes the new ones. If it refuses, the
    // post keeps its army as it was.
    if (!Restation(lord, defender->army, army)) return Refuse(RST_ARMY_NOT_ENOUGH);
    defender->army = army;
    return {RST_OK, request.nID3, request.nPosition4};
}

STC_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T RecallTroops(Lord& lord, const CTS_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T& request) {
    const Defender* defender = FindDefender(lord.realm, request.nID3, request.nPosition4);
    if (!defender || defender->lord != &lord) return Refuse(CAVE_RECALL_RST::RST_NOT_EXISTS);
    // Before the erasure, because `defender` points into the entry. When the last defender leaves,
    // the alliance loses the cave.
    GoHome(*defender);
    Caves(lord.realm)[request.nID3].erase(request.nPosition4);
    return {CAVE_RECALL_RST::RST_OK, request.nID3, request.nPosition4};
}

void PayDefenders(Realm& realm) {
    for (auto& [id, cave] : Caves(realm)) {
        const uint32_t yield = ZelCmn::GetAllianceCrystalCaveData(id).Production;
        // Each defender gets the cave's whole production; it is not shared out among them.
        for (auto& [position, defender] : cave) {
            // A full bag takes less than the yield: the list counts what he was given.
            const uint32_t held = defender.lord->items.Count(ItemExcelID::CRYSTAL);
            defender.lord->GrantItem(ItemExcelID::CRYSTAL, yield);
            // With a yield of 50 and room for 20, the count goes up by 20.
            defender.crystals += defender.lord->items.Count(ItemExcelID::CRYSTAL) - held;
        }
    }
}

// A seeded alliance holds a cave through its chief, with troops like those of the cave's guard.
void SeatSeededChief(Lord& lord) {
    if (!lord.IsSeeded() || lord.post != Post::kChief) return;
    for (const auto& [id, alliance] : kSeededHolders) {
        Cave& cave = Caves(lord.realm)[id];
        // A cave that somebody holds is left alone, so calling this again does no harm.
        if (lord.AllianceName() == alliance && cave.empty()) cave[kFirstPosition] = {&lord, GuardOf(id).stacks, true};
    }
}

void Evict(Lord& lord) {
    const uint32_t id = CaveOf(lord);
    if (id == 0) return;
    // Taken from the map directly: FindCave gives null once the event has ended, which is just
    // when OnEventEnded calls this.
    Cave& cave = Caves(lord.realm)[id];
    const auto post = std::ranges::find(cave, &lord, [](const auto& entry) { return entry.second.lord; });
    GoHome(post->second);
    cave.erase(post);
    lord.Push(GAME_MSG::GAMECMD_GLOBAL_MINE_ARMY_RECALL_NOTIFY);
}

void ResetCaves(Realm& realm) {
    // Two passes, because a chief is seated only in an empty cave: the lords must all be out
    // before the first one is put back.
    std::ranges::for_each(realm.Lords(), [](Lord* lord) { Evict(*lord); });
    if (IsOpen(realm)) std::ranges::for_each(realm.Lords(), [](Lord* lord) { SeatSeededChief(*lord); });
}

void OnEventBegan(Lord& lord, const EventBegan& deed) {
    if (deed.event == EventId::CrystalCaves) SeatSeededChief(lord);
}

void OnEventEnded(Lord& lord, const EventEnded& deed) {
    if (deed.event == EventId::CrystalCaves) Evict(lord);
}

void OpenValley(Realm& realm) {
    // The caves have to exist first, since FindCave knows only the ids entered here.
    for (const auto& [level, info] : CommonMB::AllianceCrystalCaveInfo_Map) Caves(realm).try_emplace(level);
    for (Lord* lord : realm.Lords()) SeatSeededChief(*lord);
    realm.Every(Rules().RewardTime, [&realm] { PayDefenders(realm); });
    realm.Every(Rules().ResetTime, [&realm] { ResetCaves(realm); });
}

const Feature kCaves("caves", {GetStatus, GetCaves, GetDefenders, GetArmy, GetGuard, AttackCave, Defend, ChangeTroops,
                               RecallTroops, OnEventBegan, OnEventEnded, OpenValley});

}  // namespace

// Takes a pointer so that AttackCave can hand it to any_of over an alliance's members as it is.
bool GuardsCave(const Lord* lord) { return CaveOf(*lord) != 0; }

}  // namespace ostrevan::realm
