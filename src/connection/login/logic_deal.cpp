#include "connection/login/logic_deal.h"

#include "connection/game_logic_msg.h"
#include "connection/loading_manager.h"
#include "connection/login/saved_account.h"
#include "connection/tcp_msger.h"
#include "engine/scene.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/start_requests.h"
#include "records/login_records.h"

namespace ostrevan::LogicDeal {
namespace {

using CommonData::player_online_info;

constexpr std::string_view kLoginScreen = "LoginManager";

void EnterGame(const QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T& result) {
    player_online_info.AccountName = result.szAccount6;
    LoadingManager::instance().HideLoading();
    if (Object::Find("SceneManager")) return SendStartRequestsAgain();

    player_online_info.AccountPass = result.szPass8;
    SaveAccount();
    SaveLastServer();
    CommonData::AccountBandMac = result.szDeviceID4;
    Object& connection = TcpMsger::instance().object();
    connection.SetParent(nullptr);
    connection.KeepAcrossScenes();
    LoadScene("mainscene");
}

// A saved account that no longer works must not lock the player out for good.
void RejectAccount(MB_TEXT why) {
    Warn(why);
    ZelCmn::SendMessage(kLoginScreen, "OfferAccountButton");
}

void OnResult(const QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T& result) {
    switch (result.nRst2) {
        using enum QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T::enum_rst;
        case QRN_LOGIN_RST_SUCCEED: return EnterGame(result);
        case QRN_LOGIN_RST_NOCHAR: return ZelCmn::SendMessage(kLoginScreen, "ShowCreateCharPanel");
        case QRN_LOGIN_RST_GROUP_ERR:
            SaveAccount();
            return ZelCmn::SendMessage(kLoginScreen, "EnterCorrectServer", result.nRealGroupID9);
        case QRN_LOGIN_RST_BADACCOUNT: return RejectAccount(MB_TEXT::NO_ACCOUNT);
        case QRN_LOGIN_RST_BADPASS: return RejectAccount(MB_TEXT::PASS_WRONG);
        case QRN_LOGIN_RST_ALREADYINTHIS:
        case QRN_LOGIN_RST_ALREADYINOTHER: return Warn(MB_TEXT::PLAYER_ALREADY_ONLINE);
        default: return Warn(MB_TEXT::LOGIN_ERR);
    }
}

// Success needs nothing: the login result follows it unasked.
void OnResult(const QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T& result) {
    using enum QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T::enum_rst;
    Refused(result.nRst2,
            {{QRN_CHAR_CREATE_RST_NAMEDUP, MB_TEXT::CHAR_NAME_DUPLICATE},
             {QRN_CHAR_CREATE_RST_ALREADYEXISTCHAR, MB_TEXT::CHAR_NAME_DUPLICATE},
             {QRN_CHAR_CREATE_RST_WORLD_FULL, MB_TEXT::SERVER_IS_FULL},
             {QRN_CHAR_CREATE_RST_POSITION_DUP, MB_TEXT::SERVER_IS_FULL},
             {QRN_CHAR_CREATE_RST_NAME_INVALID, MB_TEXT::BAD_CHAR}},
            MB_TEXT::CREATE_CHAR_ERR);
}

void OnResult(const QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T& result) {
    using enum QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T::enum_rst;
    LoadingManager::instance().HideLoading();
    if (Refused(result.nRst2,
                {{QRN_ACCOUNT_CREATE_RST_DUP, MB_TEXT::ACCOUNT_NAME_EXISTS},
                 {QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS_IN_OTHER_GROUP, MB_TEXT::HAVE_ACCOUNT_IN_GAME}},
                MB_TEXT::CREATE_ACCOUNT_ERR)) {
        return;
    }
    player_online_info.AccountName = result.szAccount4;
    SaveAccount();
    ZelCmn::SendMessage(kLoginScreen, "ShowCreateCharPanel");
}

template <class Result>
void Take(ByteView payload) {
    if (const auto result = DataConvert::ByteToStruct<Result>(payload)) OnResult(*result);
}

}  // namespace

void DealCmdIn_Logic(ByteView payload) {
    if (payload.empty()) return;
    switch (QRN_STC_MSG{payload.front()}) {
        case QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_LOGIN_RST: return Take<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>(payload);
        case QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST:
            return Take<QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T>(payload);
        case QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST:
            return Take<QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T>(payload);
        case QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_GAME_CMD: return GameLogicMsg::DealCmdIn(payload);
        default: return;
    }
}

}  // namespace ostrevan::LogicDeal
