#include "connection/account/account_manage_win.h"

#include "connection/requests.h"
#include "foundation/common_data.h"
#include "foundation/input_checks.h"

namespace ostrevan {
namespace {

using CommonData::player_online_info;

void SendInOlderForm(const std::optional<CTS_GAMECMD_REGISTER_ACCOUNT_T>& request) {
    if (!request) return;
    SendAndAwait(CTSCMD::CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT_T{
        .szAccount4 = request->szAccount4, .szPass6 = request->szPass6, .szOldPass8 = request->szOldPass8});
}

}  // namespace

COMPONENT(AccountManageWin);

void AccountManageWin::OnCreated() {
    const bool bound = player_online_info.BindMail != 0;
    if (bound) account_mail->SetText(player_online_info.AccountName);
    account_mail->SetEnabled(!bound);
    register_desc->Show(!bound);
    register_btn->Show(!bound);
    old_pass_row->Show(bound);
    modify_pass_btn->Show(bound);
    band_btn->Show(bound && CommonData::NowOpenUDID != CommonData::AccountBandMac);
}

void AccountManageWin::RevealPanel() {
    BringToFront();
    tween_position->PlayForward();
}

void AccountManageWin::DismissPanel() {
    AccountForm::DismissPanel();
    if (Object::Find("SettingWin") || player_online_info.FreeDrawLotteryNum == 0) return;
    if (Object* wheel = ZelCmn::GetObjFromPrefab("ZhuanPan")) wheel->Call("RevealPanel");
}

void AccountManageWin::MailInputCheck() { KeepOnlyIf(ZelCmn::CheckMailFormat, *account_mail); }

void AccountManageWin::RegisterMailAccount() { SendInOlderForm(BindRequest(account_mail->text())); }

void AccountManageWin::ModifyPass() {
    if (!password->CheckFormat() || !ZelCmn::CheckMailFormat(account_mail->text())) return;
    SendInOlderForm(ChangeRequest(account_mail->text(), *old_pass));
}

void AccountManageWin::BandUdid() {
    if (CommonData::NowOpenUDID.empty()) return;
    SendAndAwait(CTSCMD::CTS_GAMECMD_OPERATE_BIND_DEVICE_T{.szMAC4 = CommonData::NowOpenUDID});
}

}  // namespace ostrevan
