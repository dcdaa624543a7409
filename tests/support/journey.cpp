/*
 * Ties the scripted player to a practice realm that shares its calendar. Launching points the
 * client's update settings at that realm, starts the game and settles. From then on, the frame
 * loop calls Exchange, which runs the downloads, the realm and the client's sockets in turn and
 * reports whether any of them had work. An earlier visit leaves only files and a calendar value
 * behind, and both must be in place before the realm and client of this process start.
 */
#include "tests/support/journey.h"

#include <unistd.h>

#include <cstdio>
#include <tuple>
#include <utility>

#include "app/start.h"
#include "connection/server_link.h"
#include "connection/tcp_msger.h"
#include "foundation/common_data.h"
#include "realm/core/lord.h"
#include "tests/support/child_process.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {

TestRealm& Journey::server() {
    if (!server_) server_ = std::make_unique<TestRealm>(directory() + "/realm", [this] { return Now(); });
    return *server_;
}

void Journey::EarlierVisit(const std::function<void()>& visit, const std::function<bool()>& kill_when) {
    // The visit's realm keeps its data under the same directory, so one already started here would
    // share it.
    if (server_) Stop(Where::current(), "an earlier visit comes before the realm and the client are started");
    constexpr std::string_view kCalendarFile = "calendar";
    Files files(directory());
    ChildProcess child([&] {
        try {
            visit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        while (kill_when && !HasFailure()) pause();
        // Called by hand before the exit status is chosen, so that faults found while closing fail
        // the visit too.
        TearDown();
        files.Write(kCalendarFile, std::to_string(calendar));
        return HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
    if (kill_when) {
        constexpr auto kLongestVisit = 120s;
        if (!child.KillWhen(kill_when, kLongestVisit)) Stop(Where::current(), "the visit ended before it was killed");
        // A killed visit writes no calendar file, and the value here still stands where the visit
        // began.
        calendar += kCalendarAfterAKill.count();
        return;
    }
    if (child.Wait() != 0) Stop(Where::current(), "the earlier visit failed");
    calendar = std::stod(files.Read(kCalendarFile).value());
}

void Journey::KeepOwnBooks(bool keep) {
    server().HoldRecords(keep);
    if (!keep) Settle();
}

void Journey::ExpectWalletAsInRealm(Where where) {
    const CMN_PLAYER_CARD_INFO& client = CommonData::player_online_info;
    const realm::Wallet& realm = server().Player().wallet;
    EXPECT_EQ(std::tuple(client.Food, client.Wood, client.Ore, client.Gold, client.Diamond),
              std::tuple(realm.food, realm.wood, realm.ore, realm.gold, realm.diamonds))
        << "the client's food, wood, ore, gold and diamonds at " << where.file_name() << ":" << where.line();
}

void Journey::CutLink() {
    server().DropLinks();
    // Exchange plays no frame, unlike Step. If it finds nothing to do while the state is still not
    // CLOSE, waiting longer would change nothing.
    while (TcpMsger::instance().tcpstate() != TcpSate::CLOSE) {
        if (!Exchange()) Stop(Where::current(), "the client did not see the link fall");
    }
}

void Journey::BeforeLaunch() {
    static bool launched = false;
    // The first launch reads false and leaves true behind; a second one in this process stops.
    if (std::exchange(launched, true)) Stop(Where::current(), "each journey needs a process of its own: use ctest");
    EXPECT_EQ(settings.SetUpdateEndpoints(server().UpdateUrl()), std::nullopt);
}

void Journey::LoadFirstScene() {
    StartGame();
    Settle();
}

// Loopback delivers within the sender's call, so when neither end has anything to do, nothing is on its way. Downloads
// are served by a thread, and are finished here so that the number of frames never depends on the machine's load.
bool Journey::Exchange() {
    // Asked before the loop drains the downloads, so that a finished one still counts as work and
    // gets a frame.
    bool busy = services().http.Busy();
    while (services().http.Busy()) services().http.Poll(100ms);
    // With |= both ends are polled on each call, where || would skip the second once something was
    // busy.
    busy |= server().Poll();
    busy |= services().sockets.Poll();
    const TcpMsger* connection = TcpMsger::existing();
    return busy || (connection && connection->link().HasQueuedFrames());
}

}  // namespace ostrevan::test
