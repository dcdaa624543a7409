#include "city/windows/smp_build_info_win.h"

#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(SmpBuildInfoWin);

void SmpBuildInfoWin::InitialData(const BuildingStateInfo& state) {
    terms->RefreshResource(state, ZelCmn::GetBuildingInfoFromMb(state.ExcelID, state.Level + 1));
}

}  // namespace ostrevan
