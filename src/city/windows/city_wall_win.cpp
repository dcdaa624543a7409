#include "city/windows/city_wall_win.h"

#include "world/deploy/city_defense_panel.h"

namespace ostrevan {

COMPONENT(CityWallWin);

void CityWallWin::RefreshData() { defense_panel->InitialData(); }
void CityWallWin::LoadFormation() { defense_panel->LoadFormation(); }

}  // namespace ostrevan
