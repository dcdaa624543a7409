#pragma once

#include <cstdint>

#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Befriends or blocks a lord.
class SNSWin : public Window<SNSWin> {
public:
    static constexpr auto kPath = PrefabName::SNSWin;

    // Set before the window is opened.
    static inline uint64_t account_id = 0;

private:
    OPERATIONS(AddFriend, AddBlackList);

    void AddFriend();
    void AddBlackList();
};

}  // namespace ostrevan
