#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/reward_records.h"

namespace ostrevan {

// The player's items.
class ItemsManager : public Singleton<ItemsManager> {
public:
    void Start() { NotBuilt(); }
    ItemUnit GetItem(uint32_t /*excel_id*/) {
        NotBuilt();
        return {};
    }
    void AddItem(uint32_t /*excel_id*/, uint32_t /*num*/) { NotBuilt(); }
    void SubItem(uint32_t /*excel_id*/, uint32_t /*num*/) { NotBuilt(); }
    void UseModifyNameItem(uint32_t /*type*/, const std::string& /*name*/) { NotBuilt(); }
    void UseChangeHeadItem(uint32_t /*head_id*/) { NotBuilt(); }
    bool HasEquipment() {
        NotBuilt();
        return {};
    }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
