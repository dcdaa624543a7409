#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The diamond store.
class RechargeWinApple : public Window<RechargeWinApple> {
public:
    static constexpr auto kPath = PrefabName::RechargeWinApple;

private:
    OPERATIONS(OpenVipExplainWin, SetAllianceGift, ShowAllianceGift);
    WIDGET(ScrollView, package_root);
    WIDGET(Template, package_item);
    WIDGET(Toggle, alliance_gift_box);

    void OnCreated() override;
    void InitialData();
    // The alliance gift box as the realm last said it.
    void ShowAllianceGift();
    void OpenVipExplainWin();
    void SetAllianceGift(bool wanted);
    void SureSetAllianceGift(bool wanted);
};

}  // namespace ostrevan
