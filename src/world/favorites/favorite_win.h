#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The list of favourite places, all of them or those of one kind.
class FavoriteWin : public Window<FavoriteWin> {
public:
    static constexpr auto kPath = PrefabName::FavoriteWin;

    void InitialData();

private:
    OPERATIONS(InitialData, ChangeTab);
    WIDGET(Tabs, kinds);  // "all", and then each mark_type at its own number
    WIDGET(ScrollView, favorite_grid);
    WIDGET(Template, favorite_item);
    WIDGET(Widget, empty_note);

    void ChangeTab();
};

}  // namespace ostrevan
