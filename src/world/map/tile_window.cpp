/*
 * Supplies what the windows about one tile share: its position and march time, the way to a
 * deployment, scouting and saving it as a favourite. ShowTile has to run first, since it stores
 * the tile and the name that the other steps use. Deploy keeps no hold on the window it opens,
 * while OpenDeployment stores a handle through which CloseDeploymentAtEnd can close it later.
 */
#include "world/map/tile_window.h"

#include <utility>

#include <fmt/format.h>

#include "city/kingdom_status_manager.h"
#include "city/technology_manager.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "tables/march_time.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/favorites/collect_pos_win.h"
#include "world/favorites/favorite_manager.h"

namespace ostrevan {
namespace {

constexpr uint32_t kMarchSpeedStatus = 9;
constexpr uint32_t kMarchSpeedTechnology = 7;
constexpr int32_t kLongMarchSeconds = 3600;

}  // namespace

int32_t MarchSecondsTo(uint32_t x, uint32_t y) {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const float bonus = KingdomStatusManager::instance().GetStatusAddRate(kMarchSpeedStatus) +
                        TechnologyManager::instance().GetTechAddRate(kMarchSpeedTechnology);
    // Widened before subtracting, because unsigned 32-bit values would wrap: going from 100 to 40
    // has to give -60, not 4294967236.
    return MarchSeconds(int64_t{x} - player.PosX, int64_t{y} - player.PosY, bonus);
}

std::string MarchTimeText(uint32_t x, uint32_t y) {
    const int32_t seconds = MarchSecondsTo(x, y);
    const std::string time = ZelCmn::GetTimeStrFromSec(seconds);
    return Text(MB_TEXT::MARCH_TIME, seconds >= kLongMarchSeconds ? InRed(time) : time);
}

void TileWindow::ShowTile(uint32_t x, uint32_t y, std::string name) {
    tile_x = x;
    tile_y = y;
    name_ = std::move(name);
    position_label->SetLiteral(CoordinatesText(x, y));
    arrival_time_label->SetText(MarchTimeText(x, y));
    arrival_time_label->Show(MarchSecondsTo(x, y) > 0);
    // Looked up once, so a favourite saved or deleted later shows here only after the next
    // ShowTile.
    collect_ok_btn->Show(FavoriteManager::instance().CheckCollectPos(x, y));
}

void TileWindow::Deploy(const std::function<void(SoldierDeployWin&)>& set_up) {
    // set_up still reads this window's members after this call, so DismissPanel must not destroy
    // the object at once.
    DismissPanel();
    SoldierDeployWin* window = SoldierDeployWin::OpenWindow();
    if (!window) return;
    // The callback is static, so one left by an earlier deployment would otherwise stay in force
    // for this one. It is cleared before set_up, which may then set its own.
    SoldierDeployWin::StartBattleCallBack = nullptr;
    set_up(*window);
}

void TileWindow::DeployThenClose(const std::function<void(SoldierDeployWin&)>& set_up) {
    SoldierDeployWin* window = OpenDeployment();
    if (!window) return;
    set_up(*window);
    SoldierDeployWin::CallAtStart(this, [this] { DismissPanel(); });
}

SoldierDeployWin* TileWindow::OpenDeployment() {
    SoldierDeployWin* window = SoldierDeployWin::OpenWindow();
    // Stored before the null check in the caller, so a failed opening also drops the handle to an
    // earlier deployment.
    deployment_ = window;
    return window;
}

bool TileWindow::DeploymentAwaitsMarch() const {
    // The cast holds because OpenDeployment is the only place that puts a window into the handle.
    const auto* deployment = static_cast<const SoldierDeployWin*>(deployment_.get());
    return deployment && deployment->AwaitsMarch();
}

Routine TileWindow::CloseDeploymentUnanswered() {
    // Once this is false, CloseDeploymentAtEnd gets past its first test and does not start the
    // routine again.
    co_await Until([this] { return !DeploymentAwaitsMarch(); });
    CloseDeploymentAtEnd();
}

void TileWindow::CloseDeploymentAtEnd() {
    // A march sent before the end may still have been taken: the realm's answer closes the deployment and says what
    // became of the army, and nothing is said before it. Should the answer be given up on, as the wait runs out or the
    // link falls, the deployment closes then and the end is told.
    if (DeploymentAwaitsMarch()) return StartRoutine("unanswered_march", CloseDeploymentUnanswered());
    // Takes the window and empties the handle in one step, so a repeated call finds nothing to
    // close and does not warn twice.
    WindowBase* deployment = std::exchange(deployment_, nullptr).get();
    if (!deployment) return;
    deployment->DismissPanel();
    Warn(MB_TEXT::ALREADY_ENDED);
}

// ShowTile decides afresh whether the time is visible, so this has to be called after it.
void TileWindow::HideMarchTime() { arrival_time_label->Show(false); }

void TileWindow::Scout(uint32_t price, std::function<void()> send) {
    // Gold equal to the price is enough; with less, the question is not even asked.
    if (CommonData::player_online_info.Gold < price) return Warn(MB_TEXT::GOLD_NOT_ENOUGH);
    Confirm(this, Text(MB_TEXT::SURE_DETECT_TARGET, price), std::move(send));
}

void TileWindow::FavoritePos() {
    DismissPanel();
    // This opens the form for a new mark, so a tile that is already saved is refused when the
    // player submits it.
    if (auto* window = CollectPosWin::OpenWindow()) window->InitialData(tile_x, tile_y, name_);
}

}  // namespace ostrevan
