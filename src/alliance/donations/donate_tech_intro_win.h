/*
 * Declares the explanation window, which its opener fills through InitialData after OpenWindow.
 */
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/guild_records.h"

namespace ostrevan {

// Explains a technology, or the alliance's level.
class DonateTechIntroWin : public Window<DonateTechIntroWin> {
public:
    static constexpr auto kPath = PrefabName::DonateTechIntroWin;

    // needed is the total for the next level, not the remainder: the window works out the
    // difference from tech.nDev3 itself.
    void InitialData(const GuildTechUnit& tech, const std::string& name, uint32_t needed);

private:
    WIDGET(Label, name_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, dev_need_label);
    WIDGET(Label, level_limit_label);
};

}  // namespace ostrevan
