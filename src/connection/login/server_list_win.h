#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

// Every server, by priority. Tapping one chooses it.
class ServerListWin : public Window<ServerListWin> {
public:
    static constexpr auto kPath = "Login/ServerListWin";

private:
    void OnCreated() override;
    void ReSelectServer();

    OPERATIONS(ReSelectServer);
    WIDGET(Object, server_list_grid);
    WIDGET(Template, server_item);
};

}  // namespace ostrevan
