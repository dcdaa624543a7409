/*
 * Draws the pegasus legend's main window and the window of one city. Opening the main window sends
 * two requests, for the status and the cities, and either reply redraws it whole through
 * InitialData. The city window is handed its detail and takes just the end time from the manager.
 */
#include "alliance_events/pegasus/pegasus_legend_win.h"

#include "alliance_events/pegasus/pegasus_legend_manager.h"
#include "engine/clock.h"
#include "foundation/icon_names.h"
#include "foundation/windows/setting_win.h"

namespace ostrevan {

COMPONENT(PegasusLegendWin);
COMPONENT(PegasusCityWin);

PegasusLegendWin* PegasusLegendWin::OpenWindow() {
    PegasusLegendWin* window = Window::OpenWindow();
    if (!window) return nullptr;
    PegasusLegendManager::instance().GetStatus();
    // Sent through the new window, because the page asked for is read from its list.
    window->GetCities();
    return window;
}

void PegasusLegendWin::InitialData() {
    const PegasusLegendManager& event = PegasusLegendManager::instance();
    // This event keeps no score, so the panel is given 0.
    status->InitialData(event.endtime, 0);
    status->SetRules(CommonMB::PegasusLegendDesc_Map);
    cities->SetRefreshTime(MB_TEXT::PEGASUS_REFRESH_TIME, CommonMB::PegasusRefreshTime);
    const auto look = [](const TargetUnit& city) {
        return TargetLook{ZelCmn::GetPegasusCityInfo(city.nLevel5).Name, ZelCmn::GetPegasusCityIcon()};
    };
    cities->InitialData(event.PegasusList.units, event.PegasusList.head.nTotalNum2, look,
                        event.PegasusList.head.nRst1 == 0);
}

void PegasusLegendWin::GetCities() { PegasusLegendManager::instance().GetPegasusList(cities->page(), kTargetPageSize); }

void PegasusLegendWin::OpenPegasusHelp() { SettingWin::OpenHelp(HelpTopic::OpenPegasusLegend); }

void PegasusCityWin::InitialData(const GuardedCity& city) {
    ShowCity(city.head, city.units, ZelCmn::GetPegasusCityInfo(city.head.nLevel6), ZelCmn::GetPegasusCityIcon());
    FollowEventEnd();
    // The end time starts at 0, so a city opened before any status is known asks for it, and the
    // reply runs FollowEventEnd again.
    if (PegasusLegendManager::instance().endtime <= Clock::Now()) PegasusLegendManager::instance().GetStatus();
}

void PegasusCityWin::FollowEventEnd() { OfferAttackUntil(*attack_btn, PegasusLegendManager::instance().endtime); }

}  // namespace ostrevan
