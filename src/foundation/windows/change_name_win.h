#pragma once

#include <cstdint>

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/mb_text.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Takes a new name for the lord or his alliance. The item manager closes it once the server has accepted the name.
class ChangeNameWin : public Window<ChangeNameWin> {
public:
    static constexpr auto kPath = PrefabName::ChangeNameWin;

    void InitialCharData();
    void InitialGuildData();

private:
    OPERATIONS(UseItem);
    WIDGET(Label, title_label);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_name_label);
    WIDGET(Label, item_desc_label);
    WIDGET(Label, have_num_label);
    WIDGET(Input, new_name_input);

    void ShowItem(uint32_t item_id, MB_TEXT title);
    void UseItem();

    uint32_t now_excelid = 0;
};

}  // namespace ostrevan
