#pragma once

#include <cstdint>

#include "realm/core/stock.h"
#include "realm/core/types.h"
#include "records/reward_records.h"
#include "records/shared_types.h"

// What happens to a lord, announced by one feature to any others. Every struct can be a deed: one that concerns only
// two features belongs in the header of one of them.
namespace ostrevan::realm {

// Announced by the core.

// The shared state is filled according to `lord.origin`; features add their own.
struct Created {};
struct LoggedIn {};
struct LoggedOut {};
struct LevelGained {};
struct DiamondsSpent {
    uint32_t count = 0;
};
struct JoinedAlliance {
    AllianceId alliance = 0;
    bool founded = false;  // he is its first member
};
struct LeftAlliance {
    AllianceId alliance = 0;
};

// Announced by Lord's operations, for the feature that owns the records to carry out.

// The items are in the bag, and the client does not know yet.
struct ItemGranted {
    uint32_t item = 0;
    uint32_t count = 0;
};
// The items have left the bag, and the client does not know yet.
struct ItemTaken {
    uint32_t item = 0;
    uint32_t count = 0;
};
// The pieces are still to be made.
struct EquipmentGranted {
    uint32_t equipment = 0;
    uint32_t count = 0;
    Notice notice = Notice::kPush;
};
// A question to the feature that keeps the pieces: how many more his bag can take, less those promised.
struct EquipmentRoomAsked {
    uint32_t& room;
};
// Loot that only an event keeps: a score, medals or prosperity.
struct ScoreGranted {
    LOOT_TYPE type{};
    uint32_t amount = 0;
};
// The client's copy of the troops or the wounded is out of date.
struct RosterChanged {};

// Announced by features, for quests and events to count.

struct Built {
    uint32_t type = 0;
    uint32_t level = 0;
};
struct Researched {
    uint32_t technology = 0;
    uint32_t level = 0;
};
struct Trained {
    Troop troop;
    uint32_t count = 0;
    uint32_t from_level = 0;  // of the troops that were raised; 0 for new ones
};
struct Fought {
    COMBAT_TYPE type{};
    bool won = false;
    Stock<Troop> killed;  // of the other side
};
struct Gathered {
    RESOURCE_TYPE resource{};
    uint32_t amount = 0;
};
struct ItemUsed {
    uint32_t item = 0;
    uint32_t count = 0;
};
struct DiamondsBought {
    uint32_t count = 0;
    bool alliance_gift = false;  // the package sends a gift to each member of the buyer's alliance
};

}  // namespace ostrevan::realm
