#pragma once

#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// What a won stage of the alliance instance has earned.
class GIBattleLogWin : public Window<GIBattleLogWin> {
public:
    static constexpr auto kPath = PrefabName::GIBattleLogWin;

    void InitialData(uint32_t dev);

private:
    WIDGET(Label, guild_dev_label);
};

}  // namespace ostrevan
