#pragma once

// How every mode, march and event decides a fight:
//
//     if (!CanField(lord, request.units)) return refusal;
//     Battle battle = Fight(lord.realm, combat_type, ArmyOf(lord, request.units), ArmyOf("Raiders", stage));
//     if (battle.won()) battle.combat.LootArray = rewards;
//     lord.Push(command, head, battle.Log());

#include <span>
#include <string>
#include <vector>

#include "realm/core/realm.h"
#include "records/army_units.h"
#include "tables/property_type.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {
struct EnemyArmy;
struct Garrison;
}  // namespace ostrevan

namespace ostrevan::realm {

using Stacks = std::vector<ArmyDeploy>;

// Fractions that hold for a whole army.
struct Bonus {
    float attack = 0;
    float defense = 0;
    float crit = 0;
    float resist = 0;
    float avoid = 0;
    float accurate = 0;

    void Add(PropertyType property, float fraction);
};

// A deed: the lord's army is being drawn up. Equipment, statuses and alliance technology add what they give; his
// skills and technologies are counted already.
struct Mustering {
    Bonus& bonus;
};

// One side of a fight, and how the combat log names it.
struct Army {
    Lord* lord = nullptr;  // null for the realm's own monsters and garrisons
    std::string name;
    uint32_t level = 1;
    uint32_t portrait = 0;  // a lord's; the realm's own armies have a face for each kind of fight
    Tile position;
    Stacks stacks;
    Bonus bonus;
};

Army ArmyOf(Lord& lord, Stacks stacks);
Army ArmyOf(std::string name, Stacks stacks);
Army ArmyOf(std::string name, const EnemyArmy& enemy);
Army ArmyOf(std::string name, const Garrison& garrison);

// What became of one side.
struct Aftermath {
    Stacks survivors;  // on their positions; a stack that fell is left out
    Stock<Troop> wounded;
    Stock<Troop> dead;
};

struct Battle {
    CombatData combat;  // the caller adds LootArray, and szObjName where a third lord is concerned
    Aftermath attacker;
    Aftermath defender;

    // Whether the attacker did.
    bool won() const { return combat.AttackerWon(); }
    Bytes Log() const { return WriteCombatLog(combat); }
};

// Decides the fight, the attacker striking first, and announces Fought to the lords of both sides. No roster changes.
Battle Fight(Realm& realm, COMBAT_TYPE type, const Army& attacker, const Army& defender);

// One to six stacks, each on a position of its own and within the lord's command, and all of them at home.
bool CanField(const Lord& lord, std::span<const ArmyDeploy> stacks);
// None when the data is not whole blocks.
Stacks StacksIn(ByteView army_data);
// Cuts army data to what a request can field, one stack more than there are positions at most, and keeps what makes
// it unfit (too many stacks, a broken block), so that it is refused the same way again.
void KeepArmy(std::vector<uint8_t>& army_data);
// Exchanges troops that stand away from his roster for others, if he can field those once the first are back. Troops
// away keep their room at home, as a march's do, and come back as they do (Lord::SendAway and TakeBack).
bool Restation(Lord& lord, const Stacks& from, const Stacks& to);
// Troops stationed away that have fought stand on as the survivors; the room kept for those that fell is given up.
void StandOn(Lord& lord, Stacks& stationed, const Stacks& survivors);
// Puts the side's wounded into the lord's care.
void Nurse(Lord& lord, const Aftermath& side);
// For an army that fought straight from his roster.
void SufferLosses(Lord& lord, const Aftermath& side);
// An army as it can be looked at before a fight.
std::vector<CombatArmyUnit> UnitsOf(const Army& army);
// The share of a table's enemy's force that these survivors have.
uint32_t ForceLeftOf(const EnemyArmy& enemy, const Stacks& survivors);
// The strongest six stacks that he has at home.
Stacks BestStacks(const Lord& lord);
Stock<Troop> TroopsOf(std::span<const ArmyDeploy> stacks);
// Without any bonus.
uint32_t ForceOf(std::span<const ArmyDeploy> stacks);
// With his skills and technologies.
uint32_t ForceOf(const Lord& lord, std::span<const ArmyDeploy> stacks);

}  // namespace ostrevan::realm
