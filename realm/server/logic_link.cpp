#include "realm/server/logic_link.h"

#include <algorithm>

#include "connection/wire/digest.h"
#include "realm/server/secrets.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kDigestLength = 32;

bool IsMailAddress(std::string_view name) { return IsValidName(name) && name.find('@') != std::string_view::npos; }

// A device account has an empty password, so its name is its only secret.
std::string RandomAccountName() { return "lord" + MD5::CalcMD5String(RandomBytes(16)).substr(0, 20); }

}  // namespace

LogicLink::LogicLink(Backend& backend)
    : Link(++backend.last_connection_id, backend.realm.World(), backend.limits),
      backend_(backend),
      send_key_(DeriveLinkKey(GreetingKey())),
      receive_key_(send_key_) {
    backend_.links.push_back(this);
}

LogicLink::~LogicLink() {
    Leave();
    std::erase(backend_.links, this);
}

Bytes LogicLink::TakeOutput() {
    SendPushes();
    return Link::TakeOutput();
}

void LogicLink::SendRecord(ByteView record) {
    SendBytes(DataConvert::PackageData(record, ConnectionId(), SUBCMD::CLS4Web_CLIENT_DATA, send_key_));
}

void LogicLink::SendPushes() {
    if (!lord_) return;
    for (const Bytes& record : lord_->TakePushes()) {
        if (!backend_.withhold || !backend_.withhold(*this, record)) SendRecord(record);
    }
}

bool LogicLink::OnKeyAnswer(ByteView record) {
    const auto answer = DataConvert::ByteToStruct<CMN_MSG_CLS_EXCHANGEKEY_T>(record);
    if (!answer) return false;
    const auto ticket = backend_.tickets.extract(answer->ConID5);
    return ticket && ticket.mapped() == answer->Password6;
}

bool LogicLink::OnData(ByteView body) {
    const auto unit = DataConvert::UnpackData(body, &receive_key_);
    if (!unit || unit->size() < 2 || SUBCMD{unit->front()} != SUBCMD::CLIENT_CLS4Web_DATA) return false;

    // What was pushed before this request must not arrive after its reply.
    SendPushes();
    const ByteView record = ByteView(*unit).subspan(1);
    return (backend_.intercept && backend_.intercept(*this, record)) || OnRecord(record);
}

template <class Record>
bool LogicLink::Handle(ByteView record, void (LogicLink::*handler)(const Record&)) {
    const auto request = DataConvert::ByteToStruct<Record>(record);
    if (request) (this->*handler)(*request);
    return request.has_value();
}

bool LogicLink::OnRecord(ByteView record) {
    switch (CTS_MSG{record.front()}) {
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_LOGIN: return Handle(record, &LogicLink::OnLogin);
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT: return Handle(record, &LogicLink::OnCreateAccount);
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATECHAR:
            return account_ && Handle(record, &LogicLink::OnCreateCharacter);
        case CTS_MSG::QRN_CLIENT_LPGAMEPLAY_GAME_CMD: return OnGameCommand(record);
        default: return false;
    }
}

bool LogicLink::OnGameCommand(ByteView record) {
    const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
    if (!head) return false;
    // A reconnecting client's countdowns may ask before its login has been answered.
    if (!lord_) return true;

    // These carry credentials, so they must never reach the journal.
    const GAME_MSG command = head->nGameCmd2;
    if (command == GAME_MSG::GAMECMD_REGISTER_ACCOUNT || command == CTSCMD::CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT) {
        return Handle(record, &LogicLink::OnRegister);
    }
    if (command == CTSCMD::CTS_GAMECMD_OPERATE_BIND_DEVICE) return Handle(record, &LogicLink::OnBindDevice);

    const Outcome outcome = backend_.realm.Answer(*lord_, command, record);
    if (!backend_.realm.IsSaved()) {
        DropEveryLink();
        return true;
    }
    if (backend_.answered) backend_.answered(*this, command, outcome);
    if (outcome.reply) SendRecord(GameRecord(command, *outcome.reply));
    return outcome.readable;
}

void LogicLink::OnLogin(const QRN_CLIENT_LPGAMEPLAY_LOGIN_T& request) {
    Leave();
    const auto account = backend_.accounts.Find(request.szAccount3);
    if (!account) return SendLoginResult(LoginResult::QRN_LOGIN_RST_BADACCOUNT);
    if (!Matches(account->password6, request.szPass9)) return SendLoginResult(LoginResult::QRN_LOGIN_RST_BADPASS);

    account_ = account;
    digest_ = request.szPass9;
    if (!request.szDeviceID7.empty() && Matches(account->device8, request.szDeviceID7)) {
        bound_device_ = request.szDeviceID7;
    }
    EnterGame();
}

void LogicLink::EnterGame() {
    if (!backend_.realm.CanSave()) return SendLoginResult(LoginResult::QRN_LOGIN_RST_DBERR);
    Lord* lord = backend_.realm.LordOf(account_->id1);
    if (!lord) return SendLoginResult(LoginResult::QRN_LOGIN_RST_NOCHAR);
    if (!MayLogIn()) {
        Leave();
        return SendLoginResult(LoginResult::QRN_LOGIN_RST_LOGININPROCESS);
    }
    if (lord->IsOnline()) TakeOver(*lord);
    if (lord->IsOnline()) return SendLoginResult(LoginResult::QRN_LOGIN_RST_ALREADYINTHIS);

    lord_ = lord;
    lord_->has_mail_account = account_->has_mail4;
    backend_.realm.LogIn(*lord_);
    if (!backend_.realm.IsSaved()) return DropEveryLink();
    SendLoginResult(LoginResult::QRN_LOGIN_RST_SUCCEED);
}

// Each login and logout is kept in the journal, so a client that logs in over and over must not grow it without end.
// An account may log in a few times at once, and then once for each pause.
bool LogicLink::MayLogIn() {
    const auto now = std::chrono::steady_clock::now();
    const ConnectionLimits& limits = backend_.limits;
    auto& due = backend_.logins_due[account_->id1];
    due = std::max(due, now);
    if (due - now > limits.login_pause * (std::max<size_t>(limits.logins_at_once, 1) - 1)) return false;
    due += limits.login_pause;
    return true;
}

// A client that lost its link, to another network for instance, comes back on a new one while the realm still holds
// the old one, on which nothing comes any more. It may not have been silent for long, since the client gives up on a
// link sooner than the realm does: the right digest is enough to take the lord over from any older link. That link
// is told why it is closed, and its client does not log in again by itself, or two devices would take the lord from
// each other for ever.
void LogicLink::TakeOver(Lord& lord) {
    for (LogicLink* link : backend_.links) {
        if (link != this && link->lord_ == &lord) {
            link->Leave();
            link->SendLoginResult(LoginResult::QRN_LOGIN_RST_ALREADYINOTHER);
            link->Close();
        }
    }
}

void LogicLink::DropEveryLink() {
    for (LogicLink* link : backend_.links) {
        link->Leave();
        link->Close();
    }
}

void LogicLink::Leave() {
    if (lord_) backend_.realm.LogOut(*std::exchange(lord_, nullptr));
    account_.reset();
    digest_.clear();
    bound_device_.clear();
}

void LogicLink::SendLoginResult(LoginResult result) {
    SendRecord(Encode(QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T{
        .nRst2 = result,
        .szDeviceID4 = bound_device_,
        .szAccount6 = account_ ? account_->name3 : "",
        .szPass8 = digest_,
    }));
}

void LogicLink::OnCreateAccount(const QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T& request) {
    Leave();
    const AccountResult result = CreateAccount(request);
    SendRecord(Encode(
        QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T{.nRst2 = result, .szAccount4 = account_ ? account_->name3 : ""}));
}

LogicLink::AccountResult LogicLink::CreateAccount(const QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T& request) {
    const bool has_mail = request.bUseRandomName9 == 0;
    const std::string name = has_mail ? std::string(request.szAccountName3) : RandomAccountName();
    if (has_mail && !IsMailAddress(name)) return AccountResult::QRN_ACCOUNT_CREATE_RST_NAME_INVALID;
    if (backend_.accounts.Find(name)) return AccountResult::QRN_ACCOUNT_CREATE_RST_DUP;

    // A random id cannot inherit a lord from the journal if the accounts were ever lost.
    const AccountId id = *DataConvert::ByteToStruct<AccountId>(RandomBytes(sizeof(AccountId)));
    const Account account{id, name, has_mail, Seal(request.szPass5), Seal(request.szDeviceID7)};
    if (!backend_.accounts.Save(account)) return AccountResult::QRN_ACCOUNT_CREATE_RST_DB_ERR;
    account_ = account;
    digest_ = request.szPass5;
    bound_device_ = request.szDeviceID7;
    return AccountResult::QRN_ACCOUNT_CREATE_RST_OK;
}

void LogicLink::OnCreateCharacter(const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& request) {
    const CharacterResult result = CreateCharacter(request);
    if (!backend_.realm.IsSaved()) return DropEveryLink();
    SendRecord(Encode(QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T{.nRst2 = result}));
    if (result == CharacterResult::QRN_CHAR_CREATE_RST_OK) EnterGame();
}

LogicLink::CharacterResult LogicLink::CreateCharacter(const QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T& request) {
    using enum CharacterResult;
    if (backend_.realm.LordOf(account_->id1)) return QRN_CHAR_CREATE_RST_ALREADYEXISTCHAR;
    if (!IsValidName(request.szName3)) return QRN_CHAR_CREATE_RST_NAME_INVALID;
    if (backend_.realm.World().FindLord(request.szName3)) return QRN_CHAR_CREATE_RST_NAMEDUP;
    if (!backend_.realm.CanSave()) return QRN_CHAR_CREATE_RST_DB_ERR;

    auto character = request;
    character.nHeadID4 = std::clamp(request.nHeadID4, 1U, kPortraits);
    backend_.realm.CreateLord(account_->id1, character, backend_.veteran);
    return QRN_CHAR_CREATE_RST_OK;
}

void LogicLink::OnRegister(const CTS_GAMECMD_REGISTER_ACCOUNT_T& request) {
    SendRecord(GameRecord(request.nGameCmd2, Encode(STC_GAMECMD_REGISTER_ACCOUNT_T{Register(request)})));
}

LogicLink::RegisterResult LogicLink::Register(const CTS_GAMECMD_REGISTER_ACCOUNT_T& request) {
    using enum RegisterResult;
    if (request.szPass6.size() != kDigestLength) return RST_PASS_INVALID_LEN;

    Account account = *account_;
    if (!account.has_mail4 && request.szOldPass8.empty()) {
        if (!IsMailAddress(request.szAccount4)) return RST_INVALID_NAME;
        if (backend_.accounts.Find(request.szAccount4)) return RST_NAME_DUP;
        account.name3 = request.szAccount4;
        account.has_mail4 = true;
    } else {
        if (!Matches(account.password6, request.szOldPass8)) return RST_OLD_PASS_ERR;
        if (request.szAccount4 != account.name3) return RST_NOT_EXIST;
    }
    account.password6 = Seal(request.szPass6);
    if (!backend_.accounts.Save(account)) return RST_REGISTER_FAIL;
    account_ = account;
    lord_->has_mail_account = account.has_mail4;
    return RST_OK;
}

void LogicLink::OnBindDevice(const CTSCMD::CTS_GAMECMD_OPERATE_BIND_DEVICE_T& request) {
    Account account = *account_;
    account.device8 = Seal(request.szMAC4);
    const bool saved = backend_.accounts.Save(account);
    if (saved) account_ = account;
    SendRecord(
        GameRecord(request.nGameCmd2, Encode(saved ? RegisterResult::RST_OK : RegisterResult::RST_REGISTER_FAIL)));
}

}  // namespace ostrevan::realm
