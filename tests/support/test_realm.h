#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/files.h"
#include "realm/core/deeds.h"
#include "realm/core/realm.h"
#include "realm/server/network.h"

namespace ostrevan::realm {
class LogicLink;
class Server;
class TableShelf;
}  // namespace ostrevan::realm

namespace ostrevan::test {

// The practice realm inside a test: real sockets on free ports, a clock that the test steps, and the means to make
// it misbehave. Nothing happens between calls of `Poll`.
class TestRealm {
public:
    using Clock = std::function<realm::UnixTime()>;

    // Starts at once. A realm that cannot start ends the test. The journal is written through `journal_files` if it is
    // given: a disk that fills up, say.
    TestRealm(std::string data_dir, Clock clock, Files* journal_files = nullptr);
    ~TestRealm();

    // Running it.

    // Runs due timers, answers and sends. True if anything was received or sent.
    bool Poll();
    std::string UpdateUrl() const { return update_url_; }
    uint16_t AccessPort() const { return access_port_; }
    // Whether characters made from now on start developed and past the guide.
    void SetVeteran(bool veteran);
    // What the realm allows its peers, from now on. A test realm lets links be silent unless a test says otherwise,
    // since a test's client ticks on the test's clock, and the limits are in real time.
    void SetLimits(const realm::ConnectionLimits& limits);

    // Closes every socket and forgets all that is not on disk.
    void Kill();
    // Kills it if it runs, and starts it on the same ports from its journal.
    void Restart();
    bool IsRunning() const { return server_ != nullptr; }

    // Its state. What a test changes directly is not in the journal, and references end with a restart.

    realm::Realm& World();
    // The lord who logged in last.
    realm::Lord& Player();
    // Ends the test if there is none.
    realm::Lord& LordNamed(std::string_view name);
    // Another player, who has no client.
    realm::Lord& AddLord(std::string name, realm::Origin origin = realm::Origin::kVeteran);

    // Makes a request as any lord, online or not. Returns the reply, which no client sees; empty if there is none.
    template <class Request>
    Bytes Act(realm::Lord& lord, const Request& request) {
        return Answer(lord, request.nGameCmd2, realm::Encode(request));
    }
    // The same, with the reply read. Ends the test if it cannot be.
    template <class Reply, class Request>
    Reply Ask(realm::Lord& lord, const Request& request) {
        return DataConvert::ByteToStruct<Reply>(Act(lord, request)).value();
    }

    // Every request that clients have sent under that number, oldest first.
    template <class Request>
    std::vector<Request> Requests() const {
        std::vector<Request> read;
        for (const Bytes& record : RawRequests(Request{}.nGameCmd2)) {
            read.push_back(DataConvert::ByteToStruct<Request>(record).value());
        }
        return read;
    }
    std::vector<Bytes> RawRequests(GAME_MSG command) const;
    // The numbers of every request that clients have sent, in the order they came.
    std::vector<GAME_MSG> RequestOrder() const;
    // A request of the client's that a feature answered with a result other than success.
    struct Refused {
        GAME_MSG command{};
        int32_t result = 0;
    };
    // Those since the last call, oldest first. Scripted answers are not among them.
    std::vector<Refused> TakeRefusals() { return std::exchange(refusals_, {}); }
    // The numbers that were requested since the last start and that no feature answers.
    const std::set<GAME_MSG>& Unanswered();

    // Misbehaving. A request that is dealt with in one of these ways never reaches its feature.

    // The next request of that number gets this result, followed by enough zeros for any reply.
    void RefuseNext(GAME_MSG command, auto result) { RefuseWith(command, static_cast<int32_t>(result)); }
    // It gets Encode(parts...) as its reply.
    void AnswerNext(GAME_MSG command, const auto&... parts) {
        scripted_replies_[command].push_back(realm::Encode(parts...));
    }
    void IgnoreNext(GAME_MSG command) { scripted_replies_[command].push_back(std::nullopt); }
    // The player's newest request of that number, which IgnoreNext kept from its feature, is taken by the feature now.
    // Returns the reply, which no client sees until it is pushed: a request taken late, or a reply that comes late.
    Bytes AnswerNewest(GAME_MSG command);
    // The next login, account or character record gets this whole record as its result.
    void AnswerNextLogin(const auto& result) { scripted_login_ = realm::Encode(result); }

    // Sends Encode(parts...) to the player as a notice.
    void Push(GAME_MSG command, const auto&... parts) { Player().Push(command, parts...); }
    // Writes to the newest logic link's socket, outside any frame.
    void SendRawBytes(ByteView bytes);
    // Sends Encode(record) on the newest logic link, unasked: a login-channel result, for example.
    void SendRecord(const auto& record) { SendRecordBytes(realm::Encode(record)); }
    // Closes every logic link.
    void DropLinks();
    // While held, the short player record that the realm pushes of itself whenever the wallet, level or experience
    // changed is kept back, so that what a test sees is what the client made of the replies by itself. Ending the hold
    // sends the last record kept: the realm's truth, as it stood then.
    void HoldRecords(bool hold);

    // What the update service serves, until the next restart. Its file "router" is the router's answer.
    realm::TableShelf& Shelf();

private:
    Bytes Answer(realm::Lord& lord, GAME_MSG command, ByteView request);
    void RefuseWith(GAME_MSG command, int32_t result);
    void SendRecordBytes(ByteView record);
    bool Intercept(realm::LogicLink& link, ByteView record);
    bool Withhold(ByteView record);
    realm::Server& Running() const;
    realm::LogicLink* NewestLink() const;

    const std::string data_dir_;
    const Clock clock_;
    Files* const journal_files_;
    std::string update_url_;
    uint16_t update_port_ = 0;
    uint16_t access_port_ = 0;
    int ports_claim_ = -1;  // a locked file, while the ports are this realm's
    bool veteran_ = false;
    realm::ConnectionLimits limits_{.silence = std::chrono::milliseconds::max()};
    realm::LordId player_ = 0;

    std::vector<std::pair<GAME_MSG, Bytes>> requests_;
    std::vector<Refused> refusals_;
    std::map<GAME_MSG, std::deque<std::optional<Bytes>>> scripted_replies_;
    std::optional<Bytes> scripted_login_;
    bool holding_records_ = false;
    std::optional<Bytes> held_record_;
    std::unique_ptr<realm::Server> server_;
};

}  // namespace ostrevan::test
