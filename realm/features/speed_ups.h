#pragma once

#include <cstdint>

#include "realm/core/lord.h"
#include "records/speed_up_records.h"

namespace ostrevan::realm {

// The running task that a speed-up names, or 0.
TimerId TaskOf(Lord& lord, TIME_EVENT kind, uint64_t event_id);

}  // namespace ostrevan::realm
