/*
 * Shows a given message about a siege and, through CounterSiege, opens the siege window before it
 * closes itself and the assistance warning.
 */
#include "world/reports/pop_siege_warn_win.h"

#include "world/reports/siege_wins.h"

namespace ostrevan {

COMPONENT(PopSiegeWarnWin);

void PopSiegeWarnWin::OpenWindow(const std::string& content) {
    if (auto* window = FindOrLoad()) window->RevealPanel(content);
}

void PopSiegeWarnWin::CounterSiege() {
    BesiegedWarnWin::OpenWindow();
    DismissPanel();
    ZelCmn::SendMessage(PrefabName::AssistWarnWin, "DismissPanel");
}

}  // namespace ostrevan
