#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/portrait_picker.h"

namespace ostrevan {

// Chooses a new portrait for the lord. The item manager closes it once the server has accepted the change.
class ChangeHeadWin : public Window<ChangeHeadWin> {
public:
    static constexpr auto kPath = PrefabName::ChangeHeadWin;

private:
    OPERATIONS(ChangeHead);
    WIDGET(PortraitPicker, portraits);

    void ChangeHead();
};

}  // namespace ostrevan
