#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

// The store of VERSION_91 builds, which has no packages to sell.
class RechargeWin91 : public Window<RechargeWin91> {
public:
    static constexpr auto kPath = "RechargeWin/RechargeWin91";

    void RevealPanel();

private:
    OPERATIONS(RevealPanel, OpenVipExplainWin);
    WIDGET(Tween, slide_in);

    void OpenVipExplainWin();
};

}  // namespace ostrevan
