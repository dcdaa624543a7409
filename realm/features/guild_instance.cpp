// The alliance instance: the members wear each stage's army down together, and each opens its chest once in each
// alliance whose expedition he has been on.

#include "realm/features/guild_instance.h"

#include <map>
#include <set>

#include "realm/core/feature.h"
#include "realm/features/tries.h"
#include "realm/fights.h"
#include "records/guild_instance_records.h"
#include "tables/alliance_event_tables.h"
#include "tables/alliance_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

// Progress is kept in two places: the alliance's Expedition holds how far it has come and what is
// left of the next stage, while each lord's Challenger holds his tries and opened chests.
// Challenge spends a try, fights what earlier attacks left standing and writes the survivors back
// for the next member. A win moves the expedition on, which unlocks that stage's chest for
// OpenChest. GetStatus and GetStage only report, and BuyTry sells further tries for diamonds.
constexpr uint32_t kMostBoughtTries = 5;
constexpr int32_t kRefused = -1;

// Shared by the whole alliance. Empty survivors stand for an untouched army, so EnemyAt then falls
// back on the stage's full garrison.
struct Expedition {
    uint32_t cleared = 0;
    Stacks survivors;  // of the next stage; none until it has been attacked
};

// Belongs to the lord and goes with him from alliance to alliance. Keying the chests by alliance
// lets him open a stage's chest again in a new one, but not by returning to an old one.
struct Challenger {
    Tries tries;
    std::map<AllianceId, std::set<uint32_t>> chests;  // the stages whose chest he has opened, by alliance
};

// Of the alliance that he is in.
std::set<uint32_t>& ChestsOf(Lord& lord) { return lord.State<Challenger>().chests[lord.alliance->id]; }

Tries& TriesOf(Lord& lord) {
    return lord.State<Challenger>().tries.Renew(lord.realm, CommonMB::GuildInstanceChallengeNum);
}

// Without an expedition this gives the full garrison. With cleared = 3 and survivors on record,
// stage 4 gets the survivors, while stages 3 and 5 still get their full armies.
Army EnemyAt(uint32_t stage, const Expedition& expedition = {}) {
    const GuildInstanceInfo& info = ZelCmn::GetGuildInstanceInfo(stage);
    Army army = ArmyOf("Outlaws", Garrison{info.ArmyList, info.ArmyLevelStr});
    if (stage == expedition.cleared + 1 && !expedition.survivors.empty()) army.stacks = expedition.survivors;
    return army;
}

InstanceStatus GetStatus(Lord& lord, const CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T&) {
    if (!lord.alliance) return Refuse(kRefused);
    const Expedition& expedition = lord.alliance->State<Expedition>();
    InstanceStatus reply{{.nLeftNum2 = TriesOf(lord).left, .nResetNum3 = TriesOf(lord).resets}};
    for (const GuildInstanceInfo& stage : CommonMB::GuildInstanceInfo_List) {
        // The full force comes first and the force still standing second; they differ only for the
        // stage now under attack.
        reply.units.push_back({stage.ID, ForceOf(EnemyAt(stage.ID).stacks),
                               ForceOf(EnemyAt(stage.ID, expedition).stacks), stage.ID <= expedition.cleared,
                               ChestsOf(lord).contains(stage.ID)});
        // The break follows the push, so the first uncleared stage is still listed: with 2 cleared
        // and the table in order of ID, the reply holds stages 1, 2 and 3.
        if (stage.ID > expedition.cleared) break;
    }
    return reply;
}

InstanceStageArmy GetStage(Lord& lord, const CTS_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T& request) {
    if (!lord.alliance) return Refuse(kRefused);
    return {{.nStage2 = request.nStage3}, UnitsOf(EnemyAt(request.nStage3, lord.alliance->State<Expedition>()))};
}

STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T Challenge(Lord& lord, CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T& request) {
    KeepArmy(request.nArmyData5);
    using enum STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T::enum_rst;
    if (!lord.alliance) return Refuse(RST_NOT_IN_GUILD);
    Expedition& expedition = lord.alliance->State<Expedition>();
    const GuildInstanceInfo& stage = ZelCmn::GetGuildInstanceInfo(request.nStage3);
    // Stages fall strictly in order: with 3 cleared only stage 4 can be attacked.
    if (stage.ID != expedition.cleared + 1) return Refuse(RST_NO_LEVEL);
    if (TriesOf(lord).left == 0) return Refuse(RST_NO_LEFT_NUM);
    const Stacks army = StacksIn(request.nArmyData5);
    if (!CanField(lord, army)) return Refuse(RST_ARMY_NOT_ENOUGH);

    // Taken after the last refusal, so a refused request costs nothing, but a lost battle does
    // cost the try.
    --TriesOf(lord).left;
    const Battle battle =
        Fight(lord.realm, COMBAT_TYPE::combat_type_elite_challenge, ArmyOf(lord, army), EnemyAt(stage.ID, expedition));
    SufferLosses(lord, battle.attacker);
    expedition.survivors = battle.defender.survivors;
    if (battle.won()) {
        // Replaces the whole record, which also empties the survivors, so the next stage starts
        // with its full garrison.
        expedition = {stage.ID};
        lord.Announce(InstanceStageCleared{stage.ID, stage.Dev});
    }
    lord.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_ELITECHALLENGE, stage.ID, battle.Log());
    return {};
}

STC_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T OpenChest(Lord& lord,
                                                    const CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T& request) {
    constexpr int32_t kHeldTooMany = -11;  // the chest stays closed until all that it holds can be counted
    if (!lord.alliance || request.nStage3 > lord.alliance->State<Expedition>().cleared) return Refuse(kRefused);
    if (ChestsOf(lord).contains(request.nStage3)) return Refuse(kRefused);
    const std::vector<LootUnit> reward = ParseItemRewards(ZelCmn::GetGuildInstanceInfo(request.nStage3).ItemStr);
    if (!lord.HasRoomFor(reward)) return Refuse(kHeldTooMany);
    // Room is checked before the chest is marked as opened; a lord whose bag is too full can come
    // back for it.
    ChestsOf(lord).insert(request.nStage3);
    lord.Grant(reward);
    return {.nStage2 = request.nStage3};
}

STC_GAMECMD_RESET_ELITE_CHALLENGE_T BuyTry(Lord& lord, const CTS_GAMECMD_RESET_ELITE_CHALLENGE_T&) {
    using enum STC_GAMECMD_RESET_ELITE_CHALLENGE_T::enum_rst;
    if (!lord.alliance) return Refuse(RST_NOT_IN_GUILD);
    Tries& tries = TriesOf(lord);
    // Checked before the payment, and resets counts the purchases: at 4 one more is sold, at 5
    // none.
    if (tries.resets >= kMostBoughtTries) return Refuse(NO_RESET_NUM_LEFT);
    if (!lord.Pay({.diamonds = CommonMB::AddGuildInstancePrice})) return Refuse(DIAMOND_NOT_ENOUGH);
    ++tries.resets;
    tries.Add(1);
    return {.nDiamond2 = CommonMB::AddGuildInstancePrice};
}

const Feature kGuildInstance("guild_instance", {GetStatus, GetStage, Challenge, OpenChest, BuyTry});

}  // namespace
}  // namespace ostrevan::realm
