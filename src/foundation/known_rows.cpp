/*
 * Passes a record whose answers are all true, or that has none, and refuses any other.
 */
#include "foundation/known_rows.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/log.h"

namespace ostrevan {

bool NamesKnownRows(std::string_view record, std::initializer_list<bool> known) {
    if (std::ranges::all_of(known, std::identity{})) return true;
    // Kept for the whole run, so a repeat logs nothing.
    static std::set<std::string, std::less<>> logged;
    if (logged.emplace(record).second) Log("dropped {}: it names no known row", record);
    return false;
}

}  // namespace ostrevan
