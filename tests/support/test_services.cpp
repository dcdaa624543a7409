#include "tests/support/test_services.h"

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

TestServices::TestServices(const std::string& data_directory) : files(data_directory) { files.MakeDirectory(); }

}  // namespace ostrevan::test
