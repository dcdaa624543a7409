#pragma once

#include "connection/account/account_form.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Changes the password of the current account.
class ModifyPassWin : public Window<ModifyPassWin, AccountForm> {
public:
    static constexpr auto kPath = PrefabName::ModifyPassWin;

private:
    void ModifyPass();
    void ModifyPassRst(ByteView payload);

    OPERATIONS(ModifyPass, ModifyPassRst);
    WIDGET(Input, old_pass);
};

}  // namespace ostrevan
