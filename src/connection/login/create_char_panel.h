#pragma once

#include "engine/ui/input.h"
#include "engine/window.h"
#include "foundation/widgets/portrait_picker.h"

namespace ostrevan {

// Names a new character and picks its portrait.
class CreateCharPanel : public Window<CreateCharPanel> {
public:
    static constexpr auto kPath = "Login/CreateCharPanel";

private:
    void OnCreated() override { ChangeName(); }
    void ChangeName();
    void CreateChar();

    OPERATIONS(ChangeName, CreateChar);
    WIDGET(Input, char_name);
    WIDGET(PortraitPicker, head_grid);
};

}  // namespace ostrevan
