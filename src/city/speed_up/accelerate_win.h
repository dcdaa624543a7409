#pragma once

#include "engine/log.h"

namespace ostrevan {

enum class TIME_EVENT : uint32_t {
    te_type_building = 1,
    te_type_research = 4,
    te_type_train_army = 5,
    te_type_combat = 6,
    te_type_arena = 9,
    te_type_make_equipment = 10,
    te_type_make_diamond = 22,
};

// Shortens a running task.
class AccelerateWin {
public:
    static AccelerateWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(int64_t /*end_time*/, int64_t /*total_time*/, uint64_t /*event_id*/, TIME_EVENT /*kind*/) {
        NotBuilt();
    }
};

}  // namespace ostrevan
