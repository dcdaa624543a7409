#pragma once

#include "engine/ui/tween.h"
#include "engine/window.h"

namespace ostrevan {

// The watchman's word on how to read the signs of an attack.
class ShaoTaWin : public Window<ShaoTaWin> {
public:
    static constexpr auto kPath = "ShaoTaWin";
    void RevealPanel() { reveal->Restart(); }

private:
    WIDGET(Tween, reveal);
};

}  // namespace ostrevan
