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

    static void OnVideoStarted() {}
    static void OnVideoFinished() {}
    static void OnV4VCResult(bool success, const std::string& name, int amount) {
        if (!success) Log("V4VC failed: name = {}, amount = {}", name, amount);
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
