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
    if (!Services().assets.Locate(SoundPath(name))) LogError("there is no {}", SoundPath(name));
    return std::make_unique<RecordingVoice>(name, started);
}

std::shared_ptr<const FamilyLookUp> LocalSockets::LookUpFamily(const std::string& host) {
    if (IsNumericAddress(host)) return real.LookUpFamily(host);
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
