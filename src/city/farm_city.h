#pragma once

namespace ostrevan {

// The view of the resource fields.
class FarmCity {
public:
    static inline bool locate_farm = false;
};

}  // namespace ostrevan
