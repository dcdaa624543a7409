/*
 * Builds the services a launched client runs on in a test: sound and the keyring are replaced,
 * while connections stay real but can be silenced. The socket handed to the client and
 * `LocalSockets` share one `Wire`, so setting `cut` from outside stops the traffic without either
 * end being told. Voices write into the list of the audio that loaded them, so that audio must
 * outlive them.
 */
#include "tests/support/test_services.h"

#include "connection/local_address.h"
#include "engine/log.h"

namespace ostrevan::test {
namespace {

class RecordingVoice final : public Voice {
public:
    RecordingVoice(std::string_view name, std::vector<std::string>& started) : name_(name), started_(started) {}

    void Start(bool) override {
        started_.push_back(name_);
        playing_ = true;
    }
    void Pause() override { playing_ = false; }
    void Resume() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    void SetVolume(float) override {}
    bool IsPlaying() const override { return playing_; }

private:
    std::string name_;
    std::vector<std::string>& started_;
    bool playing_ = false;
};

}  // namespace

std::unique_ptr<Voice> RecordingAudio::Load(std::string_view name) {
    // A missing sound is only logged: the voice still comes back and records its starts.
    if (!Services().assets.Locate(SoundPath(name))) LogError("there is no {}", SoundPath(name));
    return std::make_unique<RecordingVoice>(name, started);
}

// What a socket of the client runs over: a cut one carries nothing, and holds the real socket open.
struct LocalSockets::Wire {
    std::unique_ptr<Socket> socket;
    std::atomic<bool> cut = false;
};

namespace {

class CuttableSocket final : public Socket {
public:
    explicit CuttableSocket(std::shared_ptr<LocalSockets::Wire> wire) : wire_(std::move(wire)) {}
    ~CuttableSocket() override { CuttableSocket::Close(); }

    void StartReceiving(Receiver receiver) override {
        // The wire owns the socket that gets this receiver, so it is captured as a plain pointer:
        // a shared one would make a cycle. Once cut, it answers true and drops the bytes.
        wire_->socket->StartReceiving(
            [wire = wire_.get(), receiver = std::move(receiver)](auto bytes) { return wire->cut || receiver(bytes); });
    }
    void ResumeReceiving() override { wire_->socket->ResumeReceiving(); }
    bool Send(std::span<const uint8_t> bytes) override { return wire_->cut || wire_->socket->Send(bytes); }
    void Close() override {
        if (!wire_->cut) wire_->socket->Close();
    }

private:
    std::shared_ptr<LocalSockets::Wire> wire_;
};

}  // namespace

Sockets::Attempt LocalSockets::Connect(const std::string& address, uint16_t port, std::chrono::milliseconds timeout) {
    Attempt attempt = real.Connect(address, port, timeout);
    if (!attempt.socket) return attempt;
    auto wire = std::make_shared<Wire>();
    wire->socket = std::move(attempt.socket);
    // A count of 1 means that the client's socket is gone and only this list holds the wire. Cut
    // wires stay, since letting go of one would destroy the real socket and show the peer that it
    // ended.
    std::erase_if(wires_, [](const auto& kept) { return kept.use_count() == 1 && !kept->cut; });
    wires_.push_back(wire);
    attempt.socket = std::make_unique<CuttableSocket>(std::move(wire));
    return attempt;
}

void LocalSockets::CutUnseen() {
    for (const auto& wire : wires_) wire->cut = true;
}

std::shared_ptr<const FamilyLookUp> LocalSockets::LookUpFamily(const std::string& host) {
    if (IsNumericAddress(host)) return real.LookUpFamily(host);
    // Noted before the ending is checked, so names that get no answer are listed too; numeric
    // addresses are not.
    looked_up.push_back(host);
    auto answer = std::make_shared<FamilyLookUp>();
    for (const auto& [domain, family] :
         {std::pair(".ipv6.test", AddressFamily::kIPv6), std::pair(".ipv4.test", AddressFamily::kIPv4)}) {
        if (!host.ends_with(domain)) continue;
        answer->family = family;
        answer->done = true;
    }
    return answer;
}

TestKeyring::TestKeyring(const std::string& data_directory)
    : files_(data_directory + "-keyring"), store_(files_, "keyring") {
    files_.MakeDirectory();
}

std::string TestKeyring::Get(std::string_view name) { return answers ? store_.GetString(name) : ""; }

bool TestKeyring::Set(std::string_view name, std::string_view secret) {
    if (!answers) return false;
    // An empty secret removes the entry instead of storing an empty one.
    if (secret.empty()) {
        if (store_.HasKey(name)) store_.DeleteKey(name);
    } else {
        store_.SetString(name, secret);
    }
    return true;
}

TestServices::TestServices(const std::string& data_directory) : files(data_directory), credentials(data_directory) {
    files.MakeDirectory();
}

}  // namespace ostrevan::test
