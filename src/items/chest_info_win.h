/*
 * Declares the window that lists a chest's contents; InitialData may be called again for another
 * chest, as it clears the old rows first.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A declaration is enough, since this header uses both types by reference only.
class ChestItem;
struct ItemInfo;

// What a chest, a bundle or a muster holds.
class ChestInfoWin : public Window<ChestInfoWin> {
public:
    static constexpr auto kPath = PrefabName::ChestInfoWin;

    void InitialData(const ItemInfo& chest);

private:
    WIDGET(Sprite, chest_icon);
    WIDGET(Label, chest_name);
    WIDGET(Label, chest_content);
    WIDGET(Widget, item_root);
    WIDGET(Template, chest_item);
    WIDGET(Object, random_note);

    ChestItem& AddContentRow();
};

}  // namespace ostrevan
