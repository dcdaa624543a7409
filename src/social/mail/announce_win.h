#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The announcements that the player has not seen yet.
class AnnounceWin : public Window<AnnounceWin> {
public:
    static constexpr auto kPath = PrefabName::AnnounceWin;

    // Goes above whatever the window already shows, which may not have been read.
    void InitialData(const std::string& text);

private:
    WIDGET(Label, text_label);
};

}  // namespace ostrevan
