#include "connection/login/logic_deal.h"

#include <optional>
#include <string>
#include <utility>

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

// What the client has asked on this link and not yet been answered.
struct Awaited {
    bool login = false;
    bool character = false;
    // The name that an account creation asked for; empty when the server is to choose one.
    std::optional<std::string> account;
};
Awaited awaited;

// The player record already holds the account that the login carried: a server's echo of it is not taken, so that
// no server can put another account in its place.
void EnterGame(const QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T& result) {
    LoadingManager::instance().HideLoading();
    if (Object::Find("SceneManager")) return SendStartRequestsAgain();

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

// In the game, the lost-link window follows, to try again or quit.
void CannotSave() {
    if (!Object::Find("SceneManager")) return Warn(MB_TEXT::SERVER_CANNOT_SAVE);
    ZelCmn::ShowWarnWindowCallback(Text(MB_TEXT::SERVER_CANNOT_SAVE), [] { ZelCmn::ShowNetErrWindow(); });
}

void OnResult(const QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T& result) {
    // Comes unasked, just before the server closes the link, when a login on another device has taken the lord over.
    if (!awaited.login && result.nRst2 == QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T::enum_rst::QRN_LOGIN_RST_ALREADYINOTHER) {
        return TcpMsger::instance().PlayedElsewhere();
    }
    if (!std::exchange(awaited.login, false)) return;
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
        case QRN_LOGIN_RST_DBERR: return CannotSave();
        default: return Warn(MB_TEXT::LOGIN_ERR);
    }
}

// Success needs nothing: the login result follows it unasked.
void OnResult(const QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T& result) {
    using enum QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T::enum_rst;
    if (!std::exchange(awaited.character, false)) return;
    if (result.nRst2 == QRN_CHAR_CREATE_RST_OK) awaited.login = true;
    Refused(result.nRst2,
            {{QRN_CHAR_CREATE_RST_NAMEDUP, MB_TEXT::CHAR_NAME_DUPLICATE},
             {QRN_CHAR_CREATE_RST_ALREADYEXISTCHAR, MB_TEXT::CHAR_NAME_DUPLICATE},
             {QRN_CHAR_CREATE_RST_WORLD_FULL, MB_TEXT::SERVER_IS_FULL},
             {QRN_CHAR_CREATE_RST_POSITION_DUP, MB_TEXT::SERVER_IS_FULL},
             {QRN_CHAR_CREATE_RST_NAME_INVALID, MB_TEXT::BAD_CHAR},
             {QRN_CHAR_CREATE_RST_DB_ERR, MB_TEXT::SERVER_CANNOT_SAVE}},
            MB_TEXT::CREATE_CHAR_ERR);
}

// Only a name that the server was asked to choose is taken from the result.
void OnResult(const QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T& result) {
    using enum QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T::enum_rst;
    const std::optional<std::string> asked = std::exchange(awaited.account, std::nullopt);
    if (!asked) return;
    LoadingManager::instance().HideLoading();
    const std::string name = asked->empty() ? std::string(result.szAccount4) : *asked;
    // A refusal names no account; only a success without a name is a fault of the server.
    const bool nameless = result.nRst2 == QRN_ACCOUNT_CREATE_RST_OK && name.empty();
    const auto outcome = nameless ? QRN_ACCOUNT_CREATE_RST_GS_CNTR_ERR : result.nRst2;
    if (Refused(outcome,
                {{QRN_ACCOUNT_CREATE_RST_DUP, MB_TEXT::ACCOUNT_NAME_EXISTS},
                 {QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS_IN_OTHER_GROUP, MB_TEXT::HAVE_ACCOUNT_IN_GAME}},
                MB_TEXT::CREATE_ACCOUNT_ERR)) {
        return;
    }
    player_online_info.AccountName = name;
    SaveAccount();
    ZelCmn::SendMessage(kLoginScreen, "ShowCreateCharPanel");
}

template <class Result>
void Take(ByteView payload) {
    if (const auto result = DataConvert::ByteToStruct<Result>(payload)) OnResult(*result);
}

}  // namespace

void Sent(ByteView record) {
    if (record.empty()) return;
    switch (CTS_MSG{record.front()}) {
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_LOGIN: awaited.login = true; return;
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATECHAR: awaited.character = true; return;
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT:
            if (const auto request = DataConvert::ByteToStruct<QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T>(record)) {
                awaited.account = request->bUseRandomName9 != 0 ? "" : std::string(request->szAccountName3);
            }
            return;
        default: return;
    }
}

void ForgetRequests() { awaited = {}; }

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
