/*
 * Brings the realm up in a fixed order and then runs it from Poll. Start takes the directory lock,
 * loads the tables, accounts and journal, and opens the ports last, so that no client reaches a
 * realm that is still half loaded. The first step that fails ends the start with its message. Both
 * kinds of link are made with the same backend, while the update service serves the shelf from its
 * own threads.
 */
#include "realm/server/server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "engine/services/assets.h"
#include "foundation/settings.h"
#include "realm/server/access_link.h"
#include "realm/server/logic_link.h"
#include "tables/table_store.h"

namespace ostrevan::realm {
namespace {

constexpr const char* kServerName = "Practice Realm";

std::string PortInUse(uint16_t port) {
    return fmt::format("port {} is in use; is another realm running? Choose another with --port", port);
}

}  // namespace

// What follows the move reads options_, not the emptied parameter. The limits are set before the
// network is built from them.
Server::Server(ServerOptions options)
    : options_(std::move(options)), backend_(options_.data_dir, options_.journal_files) {
    backend_.veteran = options_.veteran;
    backend_.limits = options_.limits;
    network_ = std::make_unique<Network>(backend_.limits);
}

Server::~Server() {
    network_.reset();  // its links write their lords' departure, which needs the lock
    if (lock_ >= 0) close(lock_);
}

std::optional<std::string> Server::Start() {
    if (auto error = LockDataDir()) return error;
    if (auto error = LoadTables()) return error;
    if (auto error = backend_.accounts.Load()) return error;
    const UnixTime now = options_.clock();
    if (auto error = backend_.realm.Open(now)) return error;
    // A journal written while the calendar was set ahead cannot be undone: the realm goes on from its last entry, at
    // the rate of its clock, instead of standing still until the calendar has caught up.
    ahead_ = backend_.realm.World().Now() - now;  // the realm has caught up with `now`, and is never behind it
    return Listen();
}

std::optional<std::string> Server::LockDataDir() {
    if (backend_.files.MakeDirectory()) lock_ = open(options_.data_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) return fmt::format("cannot use {} as the data directory", options_.data_dir);
    // Fails at once instead of waiting for the other holder. The system drops the lock when the
    // process ends, even by a crash, so no stale lock is left to clear.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) return fmt::format("another realm is using {}", options_.data_dir);
    return std::nullopt;
}

std::optional<std::string> Server::LoadTables() {
    const Assets assets;
    Settings settings;
    if (auto error = settings.ReadDefaults(assets)) return error;

    const TableSource packaged =
        PackagedTables(std::filesystem::path(assets.Locate("settings.conf").value_or("")).parent_path());
    if (auto error = CommonMB::InitialMB(packaged)) return error;
    const auto version = CommonMB::GetStringFromMBText(packaged, "MB/BigVersion", true);
    if (version) backend_.version = version->Cell(0, 0);

    shelf_.emplace(settings.table_key, packaged("index_list").value_or(""));
    const auto tables = shelf_->Listed();
    if (tables.empty()) return "the index of the tables is missing or malformed";
    for (const std::string& table : tables) {
        auto text = packaged(table);
        if (!text) return fmt::format("the table \"{}\" is in the index but missing", table);
        shelf_->Put(table, std::move(*text));
    }
    return std::nullopt;
}

std::optional<std::string> Server::Listen() {
    const auto access_port =
        network_->Listen(options_.access_port, [this] { return std::make_unique<AccessLink>(backend_); });
    if (!access_port) return PortInUse(options_.access_port);
    options_.access_port = *access_port;
    // Has to follow the access port, which the text contains, and precede the update service,
    // which could otherwise be asked for the list before it exists.
    shelf_->Put("server_list", ServerList());

    if (!update_service_.emplace(*shelf_).Start(options_.update_port)) return PortInUse(options_.update_port);
    options_.update_port = update_service_->Port();

    const auto logic_port = network_->Listen(0, [this] { return std::make_unique<LogicLink>(backend_); });
    if (!logic_port) return "no free port for the logic server";
    backend_.logic_port = *logic_port;
    return std::nullopt;
}

std::string Server::ServerList() const {
    return fmt::format(
        "ServerName\tServerIP\tServerPort\tServerStatus\tPriority\tIsFull\tServerID\tServerIPV6\n"
        "{}\t127.0.0.1\t{}\t\t1\t0\t{}\t::1\n",
        kServerName, options_.access_port, kServerId);
}

// A journal that ends at 1500, opened when the clock reads 1000, gives an ahead_ of 500, so a
// clock of 1010 yields 1510. The sum stops at the largest UnixTime instead of wrapping round.
UnixTime Server::Now() const {
    const UnixTime clock = options_.clock();
    return clock + std::min(ahead_, std::numeric_limits<UnixTime>::max() - clock);
}

bool Server::Poll(std::chrono::milliseconds patience) {
    // Due timers run first, so that requests are answered by a realm that is up to date.
    backend_.realm.World().AdvanceTo(Now());
    const bool received = network_->Receive(patience);
    // Called in a statement of its own: inside the || it would be skipped whenever something was
    // received.
    const bool sent = network_->Send();
    return received || sent;
}

}  // namespace ostrevan::realm
