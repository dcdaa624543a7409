#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A pop-up of help text.
class EventIntroWin : public Window<EventIntroWin> {
public:
    static constexpr auto kPath = PrefabName::EventIntroWin;

    static EventIntroWin* OpenWindow();
    void InitialData(const std::string& text) { content_label->SetText(text); }
    // It stays until it has shrunk away.
    void DismissPanel() override { tween_scale->PlayBackward(); }

private:
    OPERATIONS(DestroyWin);
    WIDGET(Label, content_label);
    WIDGET(Tween, tween_scale);

    void DestroyWin();
};

}  // namespace ostrevan
