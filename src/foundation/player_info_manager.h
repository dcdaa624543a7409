#pragma once

#include <cstdint>

#include "engine/signal.h"
#include "engine/singleton.h"
#include "foundation/common_data.h"

namespace ostrevan {

// Keeps the player's own record, CommonData::player_online_info, in step with the server, and tells when it changes.
class PlayerInfoManager : public Singleton<PlayerInfoManager> {
public:
    static inline Signal<> RefreshPlayerDataCallBack;
    // For whoever has written to the record himself.
    void RefreshPlayerDataUI() { RefreshPlayerDataCallBack(); }
    void RefreshHeadIcon() { RefreshPlayerDataUI(); }

    // The wallet: nothing falls below 0.
    void AddDiamonds(uint32_t num);
    void SubDiamonds(uint32_t num);
    void SubRes(RESOURCE_TYPE type, uint32_t num);

    void GetPlayerInfo();
    void ProcessPlayerInfo(const STC_GAMECMD_GET_CHAR_ATB_T& reply);
    void GetPlayerSmpInfo();
    void GetPlayerSmpInfoRst(const STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T& reply);
    void ReqKickClientData();
    void ReqKickClientDataRst(const STC_GAMECMD_GET_KICK_CLIENT_ALL_T& reply);
    // Another lord's card: the small one, or the one of the chat.
    void OpenPlayerCardWin(uint64_t account_id, bool smp);
    void OpenPlayerCardWinRst(const STC_GAMECMD_GET_PLAYER_CARD_T& reply);

    // Opens the lord's window, which also puts out the equipment hint.
    void ShowPlayerInfo();
    // For each of the two equipment replies of a login; the hint needs both.
    void CheckEquip();
    void RefreshEquipWarn();
    // Starts colouring the top bar's resources by how full the stores are.
    void CheckResStatus();

    // The player has seen the equipment hint.
    bool show_equip_warn = false;

private:
    void OnStart() override;

    bool showad = false;
    bool SmpPlayerCardWin = false;
    int32_t all_equip_ready = 0;
};

}  // namespace ostrevan
