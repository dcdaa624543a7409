/*
 * Sends the typed code to the server from ReqRedeem; ReqRedeemRst takes the reply and closes the
 * window unless the code was refused.
 */
#pragma once

#include "engine/ui/input.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/player_records.h"

namespace ostrevan {

// Takes a gift code.
class RedeemWin : public Window<RedeemWin> {
public:
    static constexpr auto kPath = PrefabName::RedeemWin;

    void ReqRedeemRst(const STC_GAMECMD_USE_CARD_T& reply);

private:
    OPERATIONS(ReqRedeem);
    WIDGET(Input, code_input);

    void ReqRedeem();
};

}  // namespace ostrevan
