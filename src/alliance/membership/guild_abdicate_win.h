#pragma once

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Names a successor. The chief's own road to that is the member window.
class GuildAbdicateWin : public Window<GuildAbdicateWin> {
public:
    static constexpr auto kPath = PrefabName::GuildAbdicateWin;

private:
    WIDGET(Input, member_name_label);
};

}  // namespace ostrevan
