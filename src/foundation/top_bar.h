#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/singleton.h"
#include "engine/ui/widgets.h"

namespace ostrevan {

// The lord and his stock, along the top of the main scene.
class TopBar : public Singleton<TopBar> {
public:
    void ShowEquipHint(bool shown) { equip_prompt->Show(shown); }
    // From now on, colours each resource: amber when more than the warehouse protects, red when the stores are full.
    void WatchStores();

private:
    OPERATIONS(ShowPlayerInfo);
    WIDGET(Sprite, char_icon);
    WIDGET(Object, equip_prompt);
    WIDGET(Label, level_label);
    WIDGET(Label, vip_label);
    WIDGET(ProgressBar, exp_slider);
    WIDGET(Label, FoodLabel);
    WIDGET(Label, WoodLabel);
    WIDGET(Label, OreLabel);
    WIDGET(Label, GoldLabel);

    void OnCreated() override;
    void ShowPlayerInfo();
    void UpdateTopBarPlayerInfo();
    // True when a colour changed.
    bool CheckRes();

    // What the stores' labels were last coloured, none at first.
    std::array<std::optional<Ink>, 4> store_inks_;
};

}  // namespace ostrevan
