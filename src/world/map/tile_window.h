#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

class SoldierDeployWin;

// From the player's city, with his bonuses.
int32_t MarchSecondsTo(uint32_t x, uint32_t y);
// "March time: 5m", with the time in red from an hour on.
std::string MarchTimeText(uint32_t x, uint32_t y);

// The base of every window about one tile. Its layout includes WorldMap/TileFacts.
class TileWindow : public WindowBase {
protected:
    // `name` is what the place is proposed to be called among the favourites.
    void ShowTile(uint32_t x, uint32_t y, std::string name);
    // Closes this window, opens the deployment window, and has `set_up` give that its target.
    void Deploy(const std::function<void(SoldierDeployWin&)>& set_up);
    // The same, but this window stays behind the deployment window until the march is sent.
    void DeployThenClose(const std::function<void(SoldierDeployWin&)>& set_up);
    // Opens the deployment window, with this window behind it: the deployment follows this window's target.
    SoldierDeployWin* OpenDeployment();
    // The target's event is over, and the realm turns every march to it away: a deployment opened from this window
    // closes rather than offer March, and the player is told why. One whose march waits for the realm is left to the
    // realm's answer, until that is given up on.
    void CloseDeploymentAtEnd();
    // Nothing marches there any more.
    void HideMarchTime();
    // Asks whether the scouts are worth their price in gold.
    void Scout(uint32_t price, std::function<void()> send);

    WIDGET(Label, position_label);
    WIDGET(Widget, favorite_btn);
    uint32_t tile_x = 0;
    uint32_t tile_y = 0;

private:
    OPERATIONS(FavoritePos);
    WIDGET(Label, arrival_time_label);
    WIDGET(Widget, collect_ok_btn);

    void FavoritePos();
    bool DeploymentAwaitsMarch() const;
    Routine CloseDeploymentUnanswered();

    std::string name_;
    Handle<WindowBase> deployment_;  // a SoldierDeployWin
};

}  // namespace ostrevan
