#pragma once

#include <cstdint>
#include <span>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "records/march_records.h"

namespace ostrevan {

// The troops of one army, and what it is doing. The opener sets the statics that its kind of army needs.
class MarchDetailWin : public Window<MarchDetailWin> {
public:
    static constexpr auto kPath = PrefabName::MarchDetailWin;

    void InitialData(std::span<const ArmyDeploy> army_array);

    static inline COMBAT_TYPE combat_type{};
    static inline MARCH_TYPE march_type{};
    static inline uint32_t collect_rate = 0;
    static inline int32_t collect_left_time = 0;
    // The army's tile. It holds for one filling; without it there is no Locate button.
    static inline uint32_t posx = 0;
    static inline uint32_t posy = 0;

    uint64_t now_event_id = 0;
    WIDGET(Label, march_status_title);

private:
    OPERATIONS(RecallTroops, LocatePosition);

    void RecallTroops();
    void LocatePosition();

    uint32_t tile_x_ = 0;
    uint32_t tile_y_ = 0;

    WIDGET(Sprite, status_icon);
    WIDGET(Label, march_status_label);
    WIDGET(Label, collect_label);
    WIDGET(Label, transport_label);
    WIDGET(TroopGrid, position_obj);
    WIDGET(Button, recall_btn);
    WIDGET(Button, locate_btn);
};

}  // namespace ostrevan
