#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Says that something needs a higher VIP level.
class LackVipWin : public Window<LackVipWin> {
public:
    static constexpr auto kPath = PrefabName::LackVipWin;

    void InitialData(const std::string& content) { content_label->SetText(content); }

private:
    OPERATIONS(OpenVipIntro, OpenRechargeWin);
    WIDGET(Label, content_label);

    void OpenVipIntro();
    void OpenRechargeWin();
};

}  // namespace ostrevan
