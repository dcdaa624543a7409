/*
 * Runs a realm server for a test and lets the test script, record or hold back its traffic.
 * Restart builds a server and ties its hooks to Intercept and Withhold, and Poll moves it on.
 * Ports, limits, recorded requests and scripted replies are kept in TestRealm, not in the server,
 * so they outlast Kill and Restart. Calls that need a live server throw while it is down.
 */
#include "tests/support/test_realm.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>

#include "realm/server/logic_link.h"
#include "realm/server/server.h"

namespace ostrevan::test {
namespace {

constexpr size_t kRefusalPadding = 2048;

// A restart reuses the ports of the first start, since the client keeps the addresses it was given. A port that the
// kernel picks lies in the range it also hands to outgoing connections, any of which may take it while the realm is
// down; so the first start picks a pair of its own, below that range, and claims it from the test realms of other
// processes, which pick from the same range.
constexpr uint16_t kLowestPort = 20000;
// The first port of a pair is an even number from 20000 to 31998 and the second is the next odd
// one, so no two pairs share a port.
constexpr uint16_t kPortPairs = 6000;
constexpr int kTriesForFreePorts = 20;

// A file locked for as long as the pair is used, or -1 if another test realm uses it. Without a folder for the locks,
// the pair is used unclaimed. The files stay: were one removed, two realms could lock two files of one name.
int ClaimPorts(uint16_t first) {
    std::error_code failed;
    const auto folder = std::filesystem::temp_directory_path(failed) / "ostrevan-test-ports";
    std::filesystem::create_directories(folder, failed);
    const int file = open((folder / std::to_string(first)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Differs from -1 on purpose: the constructor gives up a pair only on -1, and closes only
    // descriptors from 0 up.
    if (file < 0) return -2;
    // LOCK_NB makes a taken lock fail at once instead of waiting. The kernel drops the lock when
    // the descriptor is closed, also when the process dies.
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    close(file);
    return -1;
}

template <class T>
T& Required(T* pointer, std::string_view complaint) {
    if (!pointer) throw std::runtime_error(std::string(complaint));
    return *pointer;
}

}  // namespace

// Draws a new random pair for each try. A pair claimed elsewhere and a server that fails to start
// both count as a failed try, and the error of the twentieth reaches the caller.
TestRealm::TestRealm(std::string data_dir, Clock clock, Files* journal_files)
    : data_dir_(std::move(data_dir)), clock_(std::move(clock)), journal_files_(journal_files) {
    std::random_device entropy;
    std::uniform_int_distribution<uint16_t> any_pair(0, kPortPairs - 1);
    for (int tries = 1;; ++tries) {
        update_port_ = kLowestPort + 2 * any_pair(entropy);
        access_port_ = update_port_ + 1;
        ports_claim_ = ClaimPorts(update_port_);
        try {
            if (ports_claim_ == -1) throw std::runtime_error("another test realm uses the ports");
            Restart();
            return;
        } catch (const std::runtime_error&) {
            // The claim is released before the next draw, or this process would keep a pair that
            // it does not use. After the last try it must happen here too, as a constructor that
            // throws gets no destructor call.
            if (ports_claim_ >= 0) close(std::exchange(ports_claim_, -1));
            if (tries == kTriesForFreePorts) throw;
        }
    }
}

TestRealm::~TestRealm() {
    // The server goes first, so that nobody can claim the ports while it still listens on them.
    Kill();
    if (ports_claim_ >= 0) close(ports_claim_);
}

void TestRealm::Kill() { server_.reset(); }

void TestRealm::Restart() {
    // The old server must be gone before the new one starts, since both use the same ports and
    // data directory. If the start fails, the realm stays down.
    Kill();
    auto server = std::make_unique<realm::Server>(
        realm::ServerOptions{data_dir_, update_port_, access_port_, veteran_, clock_, limits_, journal_files_});
    if (const auto error = server->Start()) throw std::runtime_error(*error);
    // The hooks are in place before server_ is set, so Poll cannot reach a server without them.
    // They capture this, which owns the server.
    server->Inside().intercept = [this](realm::LogicLink& link, ByteView record) { return Intercept(link, record); };
    server->Inside().withhold = [this](realm::LogicLink&, ByteView record) { return Withhold(record); };
    server->Inside().answered = [this](realm::LogicLink&, GAME_MSG command, const realm::Outcome& outcome) {
        // Only answers with a reply and a non-zero result are noted; a missing result counts as 0.
        if (outcome.reply && outcome.result.value_or(0) != 0) refusals_.push_back({command, *outcome.result});
    };
    update_url_ = server->UpdateUrl();
    // The ports are read back from the server, so that the next Restart asks for the same ones.
    update_port_ = server->Options().update_port;
    access_port_ = server->Options().access_port;
    server_ = std::move(server);
}

realm::Server& TestRealm::Running() const { return Required(server_.get(), "the realm is not running"); }

realm::LogicLink* TestRealm::NewestLink() const {
    return server_ && !server_->Inside().links.empty() ? server_->Inside().links.back() : nullptr;
}

bool TestRealm::Poll() {
    if (!server_) return false;
    const bool busy = server_->Poll();
    // player_ keeps its value when the link closes, so Player() still finds the lord who logged in
    // last.
    if (const auto* link = NewestLink(); link && link->Player()) player_ = link->Player()->id;
    return busy;
}

// The member serves the next Restart and the running server takes the change at once; SetLimits
// works the same way.
void TestRealm::SetVeteran(bool veteran) {
    veteran_ = veteran;
    if (server_) server_->Inside().veteran = veteran;
}

void TestRealm::SetLimits(const realm::ConnectionLimits& limits) {
    limits_ = limits;
    if (server_) server_->Inside().limits = limits;
}

realm::Realm& TestRealm::World() {
    realm::Realm& world = Running().Inside().realm.World();
    // Brings the world up to the server's clock, so a test reads the state as of now and not as of
    // the last event.
    world.AdvanceTo(Running().Now());
    return world;
}

realm::Lord& TestRealm::Player() { return Required(World().FindLord(player_), "nobody has logged in"); }

realm::Lord& TestRealm::LordNamed(std::string_view name) {
    return Required(World().FindLord(name), "no lord is named " + std::string(name));
}

realm::Lord& TestRealm::AddLord(std::string name, realm::Origin origin) {
    // The number of lords serves as the new account id: with three lords present, the new one gets
    // account 3.
    const realm::AccountId account = World().Lords().size();
    return Running().Inside().realm.CreateLord(account, {.szName3 = std::move(name), .nHeadID4 = 1},
                                               origin != realm::Origin::kNew);
}

// Asks the realm directly, without a link. A missing reply comes back as empty bytes, just like an
// empty one.
Bytes TestRealm::Answer(realm::Lord& lord, GAME_MSG command, ByteView request) {
    lord.realm.AdvanceTo(Running().Now());
    return Running().Inside().realm.Answer(lord, command, request).reply.value_or(Bytes{});
}

Bytes TestRealm::AnswerNewest(GAME_MSG command) {
    const std::vector<Bytes> sent = RawRequests(command);
    if (sent.empty()) throw std::runtime_error("the client has sent no such request");
    // Repeats the last recorded request byte for byte, on behalf of the lord who logged in last.
    return Answer(Player(), command, sent.back());
}

std::vector<Bytes> TestRealm::RawRequests(GAME_MSG command) const {
    std::vector<Bytes> records;
    for (const auto& [number, record] : requests_) {
        if (number == command) records.push_back(record);
    }
    return records;
}

std::vector<GAME_MSG> TestRealm::RequestOrder() const {
    std::vector<GAME_MSG> numbers;
    for (const auto& [number, record] : requests_) numbers.push_back(number);
    return numbers;
}

const std::set<GAME_MSG>& TestRealm::Unanswered() { return Running().Inside().realm.Unanswered(); }

void TestRealm::RefuseWith(GAME_MSG command, int32_t result) { AnswerNext(command, result, Bytes(kRefusalPadding)); }

// Returns true when the script has dealt with the record. A record that is no game command uses up
// the scripted login result, if there is one.
bool TestRealm::Intercept(realm::LogicLink& link, ByteView record) {
    if (record.front() != kGameCommand) {
        const auto result = std::exchange(scripted_login_, std::nullopt);
        if (result) link.SendRecord(*result);
        return result.has_value();
    }

    const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
    if (!head) return false;
    // Recorded before the script is consulted, so RawRequests and RequestOrder also include
    // requests that get a scripted reply or none.
    requests_.emplace_back(head->nGameCmd2, Bytes(record.begin(), record.end()));
    auto& replies = scripted_replies_[head->nGameCmd2];
    if (replies.empty()) return false;
    // An entry without a value swallows the request unanswered. With the queue {none, reply}, the
    // first request gets nothing, the second gets the reply and the third goes on to the realm.
    if (replies.front()) link.SendRecord(realm::GameRecord(head->nGameCmd2, *replies.front()));
    replies.pop_front();
    return true;
}

bool TestRealm::Withhold(ByteView record) {
    if (!holding_records_) return false;
    const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
    if (!head || head->nGameCmd2 != GAME_MSG::GAMECMD_GET_SIMPLE_CHAR_ATB) return false;
    // Only the latest record is kept; a newer one replaces it.
    held_record_ = Bytes(record.begin(), record.end());
    return true;
}

void TestRealm::HoldRecords(bool hold) {
    // The flag changes before the held record is sent, so Withhold would not catch it again.
    // Without a link the record is dropped.
    holding_records_ = hold;
    if (hold || !held_record_) return;
    if (realm::LogicLink* link = NewestLink()) link->SendRecord(*held_record_);
    held_record_.reset();
}

void TestRealm::SendRawBytes(ByteView bytes) { Required(NewestLink(), "no client is connected").SendBytes(bytes); }

void TestRealm::SendRecordBytes(ByteView record) {
    Required(NewestLink(), "no client is connected").SendRecord(record);
}

void TestRealm::DropLinks() {
    for (realm::LogicLink* link : Running().Inside().links) link->Close();
}

realm::TableShelf& TestRealm::Shelf() { return Running().Shelf(); }

}  // namespace ostrevan::test
