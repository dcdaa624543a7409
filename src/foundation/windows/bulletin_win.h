#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

// A title and a longer explanation.
class BulletinWin : public Window<BulletinWin> {
public:
    static constexpr auto kPath = "BulletinWin";

    void RevealPanel(const std::string& title, const std::string& text);

private:
    WIDGET(Label, title_label);
    WIDGET(Label, text_label);
};

}  // namespace ostrevan
