#pragma once

namespace ostrevan {

// Makes items, diamonds and equipment.
class WorkshopWin {
public:
    // Makes the window open on its equipment tab.
    static inline bool ShowEquipPanel = false;
};

}  // namespace ostrevan
