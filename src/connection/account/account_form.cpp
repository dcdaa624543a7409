#include "connection/account/account_form.h"

#include <utility>

#include "connection/login/saved_account.h"
#include "connection/requests.h"
#include "connection/wire/digest.h"
#include "foundation/common_data.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"

namespace ostrevan {
namespace {

using Request = CTS_GAMECMD_REGISTER_ACCOUNT_T;
using Result = STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst;

}  // namespace

std::optional<Request> AccountForm::BindRequest(const std::string& mail) const {
    if (!password->CheckFormat() || !ZelCmn::CheckMailFormat(mail) || !password->CheckSame()) return std::nullopt;
    return Request{.szAccount4 = mail, .szPass6 = password->Digest()};
}

std::optional<Request> AccountForm::ChangeRequest(const std::string& account, const Input& old_pass) const {
    if (!password->CheckFormat() || !password->CheckSame()) return std::nullopt;
    if (old_pass.text().empty()) {
        Warn(MB_TEXT::OLD_PASS_WRONG);
        return std::nullopt;
    }
    return Request{
        .szAccount4 = account, .szPass6 = password->Digest(), .szOldPass8 = MD5::CalcMD5String(old_pass.text())};
}

void AccountForm::Submit(const std::optional<Request>& request) {
    if (request && SendAndAwait(*request)) sent_ = request;
}

std::optional<Result> AccountForm::TakeReply(ByteView payload) {
    const auto reply = DataConvert::ByteToStruct<STC_GAMECMD_REGISTER_ACCOUNT_T>(payload);
    if (!reply || !sent_) return std::nullopt;
    const Request request = *std::exchange(sent_, std::nullopt);
    if (reply->nRst1 == Result::RST_OK) {
        CommonData::player_online_info.AccountName = request.szAccount4;
        CommonData::player_online_info.AccountPass = request.szPass6;
        SaveAccount();
    }
    return reply->nRst1;
}

}  // namespace ostrevan
