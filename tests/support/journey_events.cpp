/*
 * Reaches an event's row, tapping the menu only if the window is closed.
 */
#include "foundation/prefab_name.h"
#include "tests/support/journey.h"

namespace ostrevan::test {

void Journey::OpenEvent(std::string_view title) {
    if (!IsOpen(PrefabName::EventWin)) Tap("CityMenu", "event_btn");
    TapText(PrefabName::EventWin, title);
}

}  // namespace ostrevan::test
