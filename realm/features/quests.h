#pragma once

#include <cstddef>

#include "tables/quest_tables.h"

namespace ostrevan::realm {

// A question to the feature that keeps the figure: the victor path's levels won, or the pieces of equipment worn.
struct QuestProgressAsked {
    CharQuestKind kind{};
    size_t& progress;
};

}  // namespace ostrevan::realm
