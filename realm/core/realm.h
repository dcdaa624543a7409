#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "realm/core/alliance.h"
#include "realm/core/dice.h"
#include "realm/core/lord.h"
#include "realm/core/states.h"
#include "realm/core/timers.h"

namespace ostrevan::realm {

// Not empty, fit for a record, and not forbidden. Holds for lords and alliances alike.
bool IsValidName(std::string_view name);

// The game world: lords, alliances, time and chance. It knows nothing of sockets or files, and the same calls at the
// same times always lead to the same state.
class Realm : public States, public Timers {
public:
    // Seeds the lords and their alliances, then starts every feature. The tables must be loaded.
    explicit Realm(UnixTime now);

    const UnixTime founded;
    Dice dice;

    // For mails, deals, pieces of equipment and the like. Never 0.
    uint64_t NewId() { return ++last_id_; }

    // In the order of their ids. A copy, like Alliances().
    std::vector<Lord*> Lords() const;
    Lord* FindLord(LordId id) const;
    Lord* FindLord(std::string_view name) const;
    Lord* LordAt(Tile tile) const;
    Lord& CreateLord(std::string name, uint32_t portrait, Origin origin);

    std::vector<Alliance*> Alliances() const;
    Alliance* FindAlliance(AllianceId id) const;
    Alliance* FindAlliance(std::string_view name) const;
    Alliance& FoundAlliance(std::string name, Lord& chief);
    // Releases its members and destroys it: a timer must keep an alliance's id, never its address.
    void Dissolve(Alliance& alliance);

    // The tiles that hold something other than a lord's city. Features enter their own.
    std::set<Tile> taken_tiles;
    // Inside the world's rim, with no city and not taken.
    bool IsFree(Tile tile) const;
    // A random free tile within `reach` of `centre`, or as near as there is one.
    Tile FreeTileNear(Tile centre, uint32_t reach);

    // Runs every timer that is due by `time`.
    void AdvanceTo(UnixTime time);

private:
    Lord& AddLord(std::string name, uint32_t portrait, Origin origin, uint32_t reach);
    void Seed();

    uint64_t last_id_ = 0;
    std::vector<std::unique_ptr<Lord>> lords_;
    std::map<AllianceId, std::unique_ptr<Alliance>> alliances_;
};

}  // namespace ostrevan::realm
