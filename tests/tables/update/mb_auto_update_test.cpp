// The updater as the game runs it, over HTTP against the practice realm.

#include "tables/update/mb_auto_update.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "foundation/settings.h"
#include "realm/server/table_shelf.h"
#include "tables/city_tables.h"
#include "tables/server_tables.h"
#include "tests/support/bare_stage.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_realm.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Joins the updater component, a real HTTP service and a realm, with client and realm files in
// separate temporary folders.
class AutoUpdate : public BareStage {
protected:
    void SetUp() override {
        ASSERT_EQ(settings_.ReadDefaults(services_.assets), std::nullopt);
        ASSERT_EQ(settings_.SetUpdateEndpoints(realm_.UpdateUrl()), std::nullopt);
    }

    // The settings are handed over here, so a test that changes settings_ must do so before this
    // call.
    UpdateState Launch() {
        SetAppSettings(settings_);
        Object::Create("Updater").Add<MBAutoUpdate>();
        return Finish();
    }

    // Alternates network polling with a frame, since the updater needs both to advance, and
    // returns once the shared status leaves Running.
    UpdateState Finish() {
        while (MBAutoUpdate::Status().state == UpdateState::Running) {
            services_.http.Poll(10ms);
            RunFrames(1);
        }
        return MBAutoUpdate::Status().state;
    }

    // The folders come first because the services and the realm take their paths when constructed;
    // destroyed in reverse order, the folders also outlive both.
    TempDirectory client_folder_;
    TempDirectory realm_folder_;
    TestServices services_{client_folder_.path()};
    TestRealm realm_{realm_folder_.path(), Clock::Now};
    Settings settings_;
};

TEST_F(AutoUpdate, AFirstLaunchDownloadsNoTableAndAllOfThemLoad) {
    ASSERT_EQ(Launch(), UpdateState::Current);
    // Only the router, the two lists and their checksums are fetched; no table is, because the
    // packaged ones already match.
    EXPECT_THAT(realm_.Shelf().TakeFetched(), ElementsAre("router", "server_list_checksum.txt", "server_list.txt",
                                                          "index_list_checksum.txt", "index_list.txt"));

    ASSERT_EQ(CommonMB::InitialVersion(MBAutoUpdate::Tables()), std::nullopt);
    ASSERT_EQ(CommonMB::InitialMB(MBAutoUpdate::Tables()), std::nullopt);
    EXPECT_EQ(ZelCmn::GetServerVersionByAppID(CommonMB::AppID), CommonMB::ClientVersion);
    // The port can only match if the server list that came from the realm was the one loaded.
    EXPECT_EQ(CommonMB::ServerInfo_Map.begin()->second.ServerPort, realm_.AccessPort());
}

TEST_F(AutoUpdate, AFailedUpdateWaitsForAnotherTry) {
    const std::string prices = "Queue\tDiamonds\n1\t77\n";
    realm_.Shelf().Put("build_queue", prices);
    // The index still announces the new table while its file is withheld, so the download itself
    // must fail.
    realm_.Shelf().Override("build_queue.txt", std::nullopt);
    ASSERT_EQ(Launch(), UpdateState::Failed);

    realm_.Shelf().Put("build_queue", prices);
    // Frames alone must not start a new request after a failure; only TryAgain does.
    RunFrames(5);
    EXPECT_FALSE(services_.http.Busy());

    MBAutoUpdate::TryAgain();
    // Finish is used rather than Launch because the updater object from the first try is still on
    // the stage.
    ASSERT_EQ(Finish(), UpdateState::Current);
    EXPECT_EQ(MBAutoUpdate::Status().updatedFiles, 1);
    ASSERT_EQ(CommonMB::InitialMB(MBAutoUpdate::Tables()), std::nullopt);
    EXPECT_EQ(ZelCmn::GetBuildingQueuePrice(1), 77u);
}

TEST_F(AutoUpdate, AnInnerBuildAsksNoRouter) {
    // With this kind the first request is already the server list checksum, so the address does
    // not come from the router.
    settings_.store_kind = VERSION_TYPE::VERSION_INNER;
    ASSERT_EQ(Launch(), UpdateState::Current);
    EXPECT_EQ(realm_.Shelf().TakeFetched().front(), "server_list_checksum.txt");
}

}  // namespace
}  // namespace ostrevan::test
