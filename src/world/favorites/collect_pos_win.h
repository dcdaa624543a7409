#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/map_records.h"

namespace ostrevan {

// Names a favourite place and picks its kind. It closes once the server has accepted.
class CollectPosWin : public Window<CollectPosWin> {
public:
    static constexpr auto kPath = PrefabName::CollectPosWin;

    void InitialData(uint32_t PosX, uint32_t PosY, const std::string& name);
    void InitialModifyData(const PositionMark& mark);

private:
    enum class CollectType : uint8_t { SAVE = 1, MODIFY = 2 };

    OPERATIONS(CollectPos);
    WIDGET(Label, pos_label);
    WIDGET(Input, name_input);
    WIDGET(Tabs, kinds);  // each mark_type at one less than its number

    void CollectPos();

    CollectType now_collect_type = CollectType::SAVE;
    uint32_t pos_x = 0;
    uint32_t pos_y = 0;
};

}  // namespace ostrevan
