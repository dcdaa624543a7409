#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// What each donation of a day gives.
class DonationIntroWin : public Window<DonationIntroWin> {
public:
    static constexpr auto kPath = PrefabName::DonationIntroWin;

    void InitialData();

private:
    WIDGET(Label, desc_label);
};

}  // namespace ostrevan
