#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "tables/event_tables.h"

namespace ostrevan {

// The events that run, are about to, or have just ended.
class EventWin : public Window<EventWin> {
public:
    static constexpr auto kPath = PrefabName::EventWin;

    // The rows appear with the server's answer.
    static EventWin* OpenWindow();
    void InitialData();

private:
    OPERATIONS(InitialData);
    WIDGET(ScrollView, event_grid);
    WIDGET(Template, event_item);
    WIDGET(Object, empty_note);

    static bool CheckEventEnable(const EventInfo& info);
    // Whether `a` comes first.
    static bool SortEvent(const EventInfo& a, const EventInfo& b);
};

}  // namespace ostrevan
