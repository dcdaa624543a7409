#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The player's way through the VIP levels, and what each level allows.
class VIPInfoWin : public Window<VIPInfoWin> {
public:
    static constexpr auto kPath = PrefabName::VIPInfoWin;

    void InitialData();
    // From 0 to 1; each level is a tenth.
    static float CalculateVIP();

private:
    OPERATIONS(InitialData, UprageVIP);
    WIDGET(Toggle, vip_tab);
    WIDGET(Label, level_label);
    WIDGET(ProgressBar, vip_slider);
    WIDGET(Widget, now_mark);
    WIDGET(Label, Exp);
    WIDGET(Label, login_day_label);
    WIDGET(Label, next_login_label);
    WIDGET(Object, mark_root);
    WIDGET(Template, mark_item);
    WIDGET(Widget, desc_root);
    WIDGET(Template, desc_item);

    void OnCreated() override;
    void InitialVipLevelData();
    void ShowProgress();
    void UprageVIP();
};

}  // namespace ostrevan
