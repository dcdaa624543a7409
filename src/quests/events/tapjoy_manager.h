#pragma once

#include <string>

#include "engine/singleton.h"

namespace ostrevan {

// Connects the offer wall, names the player to it and shows its content.
class TapjoyManager : public Singleton<TapjoyManager> {
public:
    void InitialTapjoy();
    void ShowOfferWall();
    void ShowWebOfferWall();

private:
    void HandleConnectFailure();
    void HandlePlacementRequestSuccess(const std::string& placement);

    bool m_init_ok = false;
    bool m_auto_show = true;
};

}  // namespace ostrevan
