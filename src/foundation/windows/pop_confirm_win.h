#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A question that outlives scene changes. A later question takes its place. Features ask through Confirm().
class PopConfirmWin : public Window<PopConfirmWin> {
public:
    static constexpr auto kPath = PrefabName::PopConfirmWin;
    static PopConfirmWin* instance() { return FindOrLoad(); }

    void ShowPopWin(const std::string& text, std::function<void()> on);
    // Without the button that declines.
    void ShowConfirmWin(const std::string& text, std::function<void()> on);
    void Dismiss() { DismissPanel(); }

private:
    OPERATIONS(Agree, Dismiss);
    WIDGET(Label, Text1);
    WIDGET(Button, Button2);

    void OnCreated() override { object().KeepAcrossScenes(); }
    void Agree();

    std::function<void()> on_agreed_;
};

}  // namespace ostrevan
