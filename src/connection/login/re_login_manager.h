#pragma once

#include "engine/component.h"

namespace ostrevan {

// Logs in again when the link is lost in the main scene, which holds it on the object "ReLoginManager".
class ReLoginManager : public Component {
public:
    void StartLogin();

private:
    OPERATIONS(StartLogin);

    void OnFrame() override;
};

}  // namespace ostrevan
