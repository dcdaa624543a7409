#pragma once

#include <optional>
#include <string>

#include "realm/server/backend.h"
#include "realm/server/link.h"
#include "records/account_records.h"
#include "records/login_records.h"

namespace ostrevan::realm {

// A client of the logic server: its account, its lord once it has logged in, and the records both ways.
class LogicLink final : public Link {
public:
    explicit LogicLink(Backend& backend);
    ~LogicLink() override;

    Bytes TakeOutput() override;
    bool HasLoggedIn() const override { return account_.has_value(); }
    bool IsPlaying() const override { return lord_ != nullptr; }

    // Null until the login has succeeded.
    Lord* Player() const { return lord_; }
    void SendRecord(ByteView record);

private:
    using LoginResult = QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T::enum_rst;
    using AccountResult = QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T::enum_rst;
    using CharacterResult = QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T::enum_rst;
    using RegisterResult = STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst;

    bool OnKeyAnswer(ByteView record) override;
    bool OnData(ByteView body) override;
    bool OnRecord(ByteView record);
    bool OnGameCommand(ByteView record);
    // Passes the record to `handler` if it can be read.
    template <class Record>
    bool Handle(ByteView record, void (LogicLink::*handler)(const Record&));

    void OnLogin(const QRN_CLIENT_LPGAMEPLAY_LOGIN_T& request);
    void OnCreateAccount(const QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T& request);
    void OnCreateCharacter(const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& request);
    void OnRegister(const CTS_GAMECMD_REGISTER_ACCOUNT_T& request);
    void OnBindDevice(const CTSCMD::CTS_GAMECMD_OPERATE_BIND_DEVICE_T& request);

    AccountResult CreateAccount(const QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T& request);
    CharacterResult CreateCharacter(const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& request);
    RegisterResult Register(const CTS_GAMECMD_REGISTER_ACCOUNT_T& request);
    void EnterGame();
    // Whether the account may log in once more now, which it then has.
    bool MayLogIn();
    // Ends any older link's hold on `lord`.
    void TakeOver(Lord& lord);
    void Leave();
    // Once the realm has done what it could not write, no link may hear of it: what was done waits for the disk, and
    // is kept only if it gets there.
    void DropEveryLink();
    void SendLoginResult(LoginResult result);
    void SendPushes();

    Backend& backend_;
    LinkKey send_key_;
    LinkKey receive_key_;

    std::optional<Account> account_;
    // The login result repeats these two, and the realm has them nowhere else.
    std::string digest_;
    std::string bound_device_;
    Lord* lord_ = nullptr;
};

}  // namespace ostrevan::realm
