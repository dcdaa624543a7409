#include "connection/routes.h"

#include "foundation/prefab_name.h"

namespace ostrevan {

void AddAccountRoutes(Routes& routes) {
    routes.AddByPath(GAME_MSG::GAMECMD_REGISTER_ACCOUNT, {{PrefabName::ModifyPassWin, "ModifyPassRst"},
                                                          {PrefabName::RegisterAccountWin, "RegisterMailAccountRst"}});
}

}  // namespace ostrevan
