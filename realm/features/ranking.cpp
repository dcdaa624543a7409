// What scores in the championship and the rise of empire.

#include "realm/core/feature.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "tables/city_tables.h"
#include "tables/rank_events.h"
#include "tables/skill_tables.h"
#include "tables/troop_prices.h"

namespace ostrevan::realm {
namespace {

using enum COMBAT_TYPE;
using Growth = RISEOFEMPIRE_EVENT_TYPE;

// Depends on the order of the enumerators: all up to the assisting defender count, except
// worldres, and two later ones are named singly. A new enumerator in the first part would count as
// a fight between lords.
bool IsBetweenLords(COMBAT_TYPE type) {
    const bool at_city_or_field = type <= combat_type_counter_assist_defender && type != combat_type_worldres;
    return at_city_or_field || type == combat_type_diamond_ore_pvp || type == combat_type_rescue;
}

void OnFought(Lord& lord, const Fought& fight) {
    if (!IsBetweenLords(fight.type)) return;
    for (const ChampionSoldierScore& row : CommonMB::ChampionSoldierScoreList) {
        const Troop troop{static_cast<uint32_t>(row.ExcelID), static_cast<uint32_t>(row.Level)};
        // Kills are scored by troop type and level: 10 killed of a row worth 3 add 30.
        AddScore(lord, EventId::Championship, fight.killed.Count(troop) * row.Score);
    }
    // Only a lost occupation fight goes on to the penalty. A lord who is already under siege at
    // this point leaves here, so the siege he is in is not charged again.
    if (fight.type != combat_type_occupy || fight.won || SiegeOf(lord)) return;
    // The siege begins once the fight is settled, and not for a lord who lost it as the attacker.
    lord.realm.After(0, [&lord] {
        // Asked again because the siege may or may not have come about since the fight. TakeScore
        // takes no more than he has, so a small score ends at 0.
        if (SiegeOf(lord)) TakeScore(lord, EventId::Championship, OccupationPenalty(TuningOf(EventId::Championship)));
    });
}

void Grow(Lord& lord, Growth activity, float points) {
    if (TuningOf(EventId::RiseofEmpire).Counts(activity)) {
        AddScore(lord, EventId::RiseofEmpire, static_cast<uint32_t>(points));
    }
}

void OnBuilt(Lord& lord, const Built& built) {
    Grow(lord, Growth::BUILD,
         ZelCmn::GetBuildingInfoFromMb(static_cast<int32_t>(built.type), static_cast<int32_t>(built.level))
             .DevelopPoint);
}

void OnResearched(Lord& lord, const Researched& researched) {
    Grow(lord, Growth::RESEARCH, ZelCmn::GetTechInfoFromMb(researched.technology, researched.level).DevelopPoint);
}

// Raised troops count for what their new level adds, as the barrack's windows promise.
void OnTrained(Lord& lord, const Trained& trained) {
    const auto row = [&](uint32_t level) {
        return ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(trained.troop.type), static_cast<int32_t>(level));
    };
    const TroopPrice price = TroopPrice::OfUpgrade(row(trained.from_level), row(trained.troop.level));
    Grow(lord, Growth::TRAINTROOPS, static_cast<float>(price.DevelopPoints(trained.count)));
}

// Listens to the announcements of all events and passes on just this one.
void OnEventBegan(Lord& lord, const EventBegan& deed) {
    if (deed.event == EventId::RiseofEmpire) lord.Push(GAME_MSG::GAMECMD_ACTIVITY_DEVELOP_BEGIN_NOTIFY);
}

void OnEventEnded(Lord& lord, const EventEnded& deed) {
    if (deed.event == EventId::RiseofEmpire) lord.Push(GAME_MSG::GAMECMD_ACTIVITY_DEVELOP_END_NOTIFY);
}

const Feature kRanking("ranking", {OnFought, OnBuilt, OnResearched, OnTrained, OnEventBegan, OnEventEnded});

}  // namespace
}  // namespace ostrevan::realm
