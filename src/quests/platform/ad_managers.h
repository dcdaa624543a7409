#pragma once

#include <string>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// Advertising videos, for which this client has no service.
class AdColonyManager {
public:
    static void InitialAdColony() {}
    static bool IsAdVideoAvailable() { return true; }
    // Whether a video that pays a reward has begun.
    static bool ShowV4VC() { return false; }
    static void PlayV4VC() {}

    static void OnVideoStarted() { Log("On Video Started"); }
    static void OnVideoFinished() { Log("On Video Finished"); }
    static void OnV4VCResult(bool success, const std::string& name, int amount) {
        success ? Log("V4VC SUCCESS: name = {}, amount = {}", name, amount) : Log("V4VC FAILED!");
    }
};

// An advertising network, for which this client has no service either.
class CBManager : public Singleton<CBManager> {
public:
    void InitialData() {}

private:
    void OnCreated() override { object().SetName("ChartBoostManager"); }
};

}  // namespace ostrevan
