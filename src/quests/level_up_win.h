#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Hails the lord's new level for a moment.
class LevelUpWin : public Window<LevelUpWin> {
public:
    static constexpr auto kPath = PrefabName::LevelUpWin;

    void RevealPanel(uint32_t level);
    bool IsNotice() const override { return true; }

private:
    OPERATIONS(RevealPanel, PlayFontAnim);
    // Waits until it can stand where it hides nothing that the player reads or taps, then stands as every notice does.
    Routine Hail();

    WIDGET(Widget, panel);
    WIDGET(Label, pop_title);
    WIDGET(Label, pop_text);
    WIDGET(Tween, popwin_scale);
    WIDGET(Tween, font_position);

    void PlayFontAnim() { font_position->PlayForward(); }
};

}  // namespace ostrevan
