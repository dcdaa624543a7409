#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// An error that the player acknowledges. A later warning takes its place.
class PopWarnWin : public Window<PopWarnWin> {
public:
    static constexpr auto kPath = PrefabName::PopWarnWin;

    void RevealPanel(const std::string& content);
    // Runs when the warning now shown is acknowledged.
    void SetCallBack(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    OPERATIONS(RevealPanel, Acknowledge);
    WIDGET(Label, pop_text);

    void Acknowledge();

    std::function<void()> callback_;
};

}  // namespace ostrevan
