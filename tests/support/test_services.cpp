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

TestServices::TestServices(const std::string& data_directory) : files(data_directory) { files.MakeDirectory(); }

}  // namespace ostrevan::test
