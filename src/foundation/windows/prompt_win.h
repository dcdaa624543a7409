#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A short notice in front of everything. One that closes itself lets taps through; any other waits for a tap.
class PromptWin : public Window<PromptWin> {
public:
    static constexpr auto kPath = PrefabName::PromptWin;

    void RevealPanel(bool auto_close, const std::string& content);
    void UnRevealPanel();
    bool IsNotice() const override { return true; }

private:
    OPERATIONS(UnRevealPanel, ScaleFinish);
    WIDGET(Object, collider);
    WIDGET(Widget, box);
    WIDGET(Label, pop_text);
    WIDGET(Tween, popwin_scale);

    void ScaleFinish();
};

}  // namespace ostrevan
