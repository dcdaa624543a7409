/*
 * Runs the table update from the component's callbacks. The start installs the packaged tables
 * once, and each frame then begins or polls a single TableUpdate. Its status is copied into a
 * variable shared by the static methods, so it can still be read after the update object is gone.
 */
#include "tables/update/mb_auto_update.h"

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/services/services.h"
#include "foundation/settings.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

constexpr std::string_view kFirstLaunchKey = "FirstLaunch";

UpdateStatus status;

TableCache Cache() { return {Services().assets, Services().files, AppSettings().table_key}; }

std::string RouterAddress(const Settings& settings) {
    const std::string router = settings.edition == APP_VERSION_TYPE::QUORVANE
                                   ? settings.first_update_endpoint + "/quorvane/update/"
                                   : settings.second_update_endpoint + "/stratbox_first/update/";
    return fmt::format("{}{}/?client_version={}&app_id={}", router, StoreKindName(settings.store_kind),
                       CommonMB::ClientVersion, CommonMB::AppID);
}

}  // namespace

COMPONENT(MBAutoUpdate);

const UpdateStatus& MBAutoUpdate::Status() { return status; }

// Tables that were current but would not load may have been mended by the service since.
void MBAutoUpdate::TryAgain() {
    // This only resets the status; the new update is created by a later OnFrame().
    if (status.state == UpdateState::Failed || status.state == UpdateState::Current) status = {};
}

TableSource MBAutoUpdate::Tables() { return Cache().Tables(); }

void MBAutoUpdate::OnCreated() { status = {}; }

void MBAutoUpdate::OnStart() {
    if (Services().store.GetInt(kFirstLaunchKey) != 0) return;
    Cache().MoveFileToCache();
    // Set after the tables are moved, so that a first launch cut short in the middle moves them
    // again.
    Services().store.SetInt(kFirstLaunchKey, 1);
}

void MBAutoUpdate::OnFrame() {
    if (!update_ && status.state == UpdateState::Running) Begin();
    if (!update_) return;
    update_->Poll();
    // The status is copied before the update is destroyed, which keeps its final state and
    // message.
    status = update_->Status();
    if (status.state != UpdateState::Running) update_.reset();
}

void MBAutoUpdate::Begin() {
    // This comes before RouterAddress(), which puts the client version into the address. On an
    // error the state leaves Running, so OnFrame() does not begin again on every frame.
    if (const auto error = CommonMB::InitialClientVersion(Tables())) {
        status.state = UpdateState::Failed;
        status.message = *error;
        return;
    }

    // The stamp starts with '&' because it is appended to addresses that already have a query, as
    // both starting points below do.
    update_.emplace(Services().http, Cache(), fmt::format("&t={}", Clock::Now()));
    const Settings& settings = AppSettings();
    if (settings.store_kind == VERSION_TYPE::VERSION_INNER) {
        Log("try LoadWebFileFromInner ...");
        update_->StartAtDirectory(settings.inner_update_endpoint + "/qv_en/update/down.php?file=");
    } else {
        update_->StartAtRouter(RouterAddress(settings));
    }
}

}  // namespace ostrevan
