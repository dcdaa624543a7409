#pragma once

// Armies away from home. A new kind of target needs one handler:
//
//     MarchStartReply HuntDragon(Lord& lord, const CTS_GAMECMD_START_COMBAT_WORLD_BOSS_T& request) {
//         const Tile lair{request.nPosX3, request.nPosY4};
//         if (!SiteAt(lord.realm, lair, TileKind::kTamerDragon)) return Refuse(START_MARCH_RST::RST_OBJ_NOT_EXIST);
//         return Launch({&lord, COMBAT_TYPE::combat_type_world_boss, lair, "Dragon"}, request.nArmyData6,
//                       [](March& march) {
//                           Battle battle = Attack(march, march.type, ArmyOf("Dragon", stacks));
//                           if (battle.won()) Carry(march, battle, rewards);
//                           Report(march.realm(), battle);
//                           EndRaid(march, battle.combat.nCombatResult);
//                       });
//     }

#include <functional>
#include <string>
#include <vector>

#include "realm/fights.h"
#include "records/march_records.h"

namespace ostrevan::realm {

enum class Leg { kOutward, kStaying, kHomeward };

// One army, from leaving its city until it is back. It keeps its address all that time.
struct March {
    Lord* lord = nullptr;
    COMBAT_TYPE type{};
    Tile target;
    std::string name;      // of the target
    Lord* foe = nullptr;   // who is warned of it
    Lord* host = nullptr;  // whose city it is bound for

    Stacks army;
    Stacks sent;                 // as it set out: their room at home is kept until it is back
    std::vector<LootUnit> loot;  // granted at home
    bool loot_kept = false;      // its room at home is kept while it travels
    Leg leg = Leg::kOutward;
    uint64_t id = 0;  // the event id of this leg
    UnixTime since = 0;
    Seconds duration = 0;  // of this leg; 0 for a stay without end

    // How the list of gatherings shows a stay on a tile. The id, the place and the times are filled in.
    CollectMarchStatus listing;
    bool defends = false;  // a reinforcement that its host has chosen

    Realm& realm() const { return lord->realm; }
    bool Is(COMBAT_TYPE kind, Leg on) const { return type == kind && leg == on; }
};

// Checks the siege, the number of marches and the army, and sends it off. `arrive` must end in SendHome or Stay.
MarchStartReply Launch(March march, ByteView army_data, std::function<void(March&)> arrive);
// From wherever it is. Tells nobody, and gives the march a new id.
Seconds SendHome(March& march);
// Keeps it at its target until it is sent home, or until `over` is called after `duration`.
void Stay(March& march, Seconds duration = 0, std::function<void(March&)> over = {});
// Sends it home and its lord the result: for holy and dark cities, dragons, monsters and the alliance's castle.
void EndRaid(March& march, COMBAT_RST result);

// In the order of their setting out.
std::vector<March*> Marches(Realm& realm, const std::function<bool(const March&)>& wanted);
March* FindMarch(Realm& realm, const std::function<bool(const March&)>& wanted);
// Null while his city is free.
March* SiegeOf(const Lord& lord);
// What its troops can carry.
uint32_t LoadOf(const March& march);
bool AreAllies(const Lord& one, const Lord& other);
// A march as those whom it threatens see it.
DefendMarchStatus ThreatOf(const March& march);

// A fight at the march's target. Leaves the survivors in the march, and gives its lord his wounded and experience.
Battle Attack(March& march, COMBAT_TYPE type, Army defender);
// The same against an army that stays there, which suffers likewise.
Battle Attack(March& march, COMBAT_TYPE type, March& holder);
// The march takes home what of the loot his stores can hold beside what is on its way to him, and leaves the rest
// where it lay: a unit of resources, diamonds or items is cut to the room left as it is packed. Answers with what it
// takes.
std::vector<LootUnit> Pack(March& march, std::span<const LootUnit> loot);
// Packs the loot, and the log lists what was packed.
void Carry(March& march, Battle& battle, std::span<const LootUnit> loot);
// Mails the log to the lords of both sides, and to the one whose city they fought over.
void Report(Realm& realm, Battle& battle, Lord* host = nullptr);

// Deeds.

// The lord is to get a system mail. The kinds have the numbers of the mail's flag.
struct Reported {
    enum class Kind : uint8_t { kNote = 1, kBattle = 2, kCityScout = 6, kResourceScout = 7, kMineScout = 8 };
    Kind kind{};
    std::string title;
    Bytes extra;  // the combat log, or the scout's report with its troops
};
// He has set out against another lord's city, which ends his own protection.
struct WarWaged {};
// A question to the alliance war: which marches threaten the positions of his alliance?
struct WarThreatsAsked {
    std::vector<GuildWarDefendMarchStatus>& threats;
};
// He has called back a march on its way out; it has yet to turn.
struct MarchRecalled {
    const March& march;
};

}  // namespace ostrevan::realm
