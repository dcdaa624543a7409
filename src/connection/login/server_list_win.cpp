/*
 * Fills the server window with one row per named server and passes the player's choice on to the
 * login screen. A tapped row writes its name to CommonData::select_server and messages the window
 * by path; the window then has LoginManager set up its server list again and closes. The name must
 * be written before the message, so that LoginManager runs with the new choice in place.
 */
#include "connection/login/server_list_win.h"

#include <algorithm>

#include "connection/login/login_manager.h"
#include "foundation/common_data.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

class ServerItem : public Component {
public:
    void InitialData(const ServerInfo& server) {
        name_ = server.ServerName;
        server_label->SetText(ServerCaption(server));
        const bool chosen = name_ == CommonData::select_server.ServerName;
        object().Get<Widget>()->SetBackground(chosen ? "row_highlight" : "row");
        chosen_mark->Show(chosen);
    }

private:
    void SelectServer() {
        CommonData::select_server.ServerName = name_;
        ZelCmn::SendMessage(ServerListWin::kPath, "ReSelectServer");
    }

    OPERATIONS(SelectServer);
    WIDGET(Label, server_label);
    WIDGET(Object, chosen_mark);

    std::string name_;
};

}  // namespace

COMPONENT(ServerItem);
COMPONENT(ServerListWin);

void ServerListWin::OnCreated() {
    std::vector<const ServerInfo*> servers;
    for (const auto& [name, server] : CommonMB::ServerInfo_Map) {
        if (!name.empty()) servers.push_back(&server);
    }
    // Lower Priority values come first, and servers of equal priority keep the order of the map.
    std::ranges::stable_sort(servers, {}, &ServerInfo::Priority);
    for (int count = 1; const ServerInfo* server : servers) {
        auto& item = server_item->Add<ServerItem>(*server_list_grid);
        item.object().SetName("head" + std::to_string(count++));
        item.InitialData(*server);
    }
}

void ServerListWin::ReSelectServer() {
    LoginManager::instance().InitialServerList();
    DismissPanel();
}

}  // namespace ostrevan
