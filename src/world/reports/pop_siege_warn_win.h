#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Says that a siege of the player's city forbids something, and leads to the ways out.
class PopSiegeWarnWin : public Window<PopSiegeWarnWin> {
public:
    static constexpr auto kPath = PrefabName::PopSiegeWarnWin;

    static void OpenWindow(const std::string& content);
    void RevealPanel(const std::string& content) { content_text->SetText(content); }

private:
    OPERATIONS(CounterSiege);
    WIDGET(Label, content_text);

    void CounterSiege();
};

}  // namespace ostrevan
