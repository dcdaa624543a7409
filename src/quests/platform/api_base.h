#pragma once

#include <string>

#include "engine/singleton.h"
#include "records/purchase_records.h"

namespace ostrevan {

// Sets reminders while the game is in the background. It is also the bridge of text commands to the native plug-in
// through which builds for other stores log in and sell; this build has none.
class APIBase : public Singleton<APIBase> {
public:
    virtual int do_init(const std::string& obj, const std::string& method);
    virtual int do_setcallback(const std::string& obj, const std::string& method);
    virtual int do_cmd(const std::string& cmd, const std::string& param);

    void OnAlertSwitcherValueChanged(bool val);
    void OnAlertSoundSwitcherValueChanged(bool val) { do_cmd("alertsound", val ? "1" : "0"); }
    void RegisterNotification() { do_cmd("registernotification", ""); }
    void StartLogin() { do_cmd("login", ""); }
    void SwitchAccount() { do_cmd("switch", ""); }
    void BuyDiamond(uint32_t num) { do_cmd("buy", std::to_string(num) + " 0 0"); }
    void ShowShop() { do_cmd("shop", getGUID()); }
    void SetMatLevel(uint32_t level) { do_cmd("SetMatLevel", std::to_string(level)); }
    void FinishNewbie() { do_cmd("FinishNewbie", ""); }
    void InitAdmob() { do_cmd("InitAdmob", ""); }
    void ShowAdmob() { do_cmd("ShowAdmob", ""); }
    void Open91Platform() { do_cmd("enterplatform", ""); }
    void getLoginMacAddress() { do_cmd("getMacAddress", ""); }
    // A keyword, a space and its data.
    void CallbackFromPlugin(const std::string& str);

    // A purchase through the plug-in: the server names a serial, the plug-in sells, the server credits.
    void OpenChargeMoneyWin(uint32_t DiamondNum);
    void cbGetPaySerial(const STC_GAMECMD_GET_PAY_SERIAL_T& reply);
    void cbRechargeDiamond(const STC_GAMECMD_RECHARGE_DIAMOND_T& reply);

    void receiveYaoQianShuWaterTime(int32_t sec);
    void receiveYaoQianShuOverTime(int32_t sec);

    static std::string getGUID();

    bool m_bLogin = false;

private:
    OPERATIONS(OnAlertSwitcherValueChanged, OnAlertSoundSwitcherValueChanged, Open91Platform, getLoginMacAddress,
               CallbackFromPlugin);

    void OnCreated() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void LogIn(const std::string& details);

    bool m_bAlertOn = true;
    int32_t m_nYaoQianShuWaterTime = 0;
    int32_t m_nYaoQianShuOverTime = 0;
    uint32_t recharge_diamond_num = 0;
};

class API91 : public APIBase {};
class APIApple : public APIBase {};

}  // namespace ostrevan
