#include "connection/account/new_password.h"

#include "connection/wire/digest.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"

namespace ostrevan {

COMPONENT(NewPassword);

void KeepOnlyIf(bool (*check)(std::string_view), Input& field) {
    if (!field.text().empty() && !check(field.text())) field.SetText("");
}

bool NewPassword::CheckFormat() const {
    return ZelCmn::CheckPassFormat(new_pass->text()) && ZelCmn::CheckPassFormat(confirm_pass->text());
}

bool NewPassword::CheckSame() const {
    const bool same = new_pass->text() == confirm_pass->text();
    if (!same) Warn(MB_TEXT::PASS_NOT_SAME);
    return same;
}

std::string NewPassword::Digest() const { return MD5::CalcMD5String(new_pass->text()); }

void NewPassword::NewPassInputCheck() { KeepOnlyIf(ZelCmn::CheckPassFormat, *new_pass); }
void NewPassword::ConfirmPassInputCheck() { KeepOnlyIf(ZelCmn::CheckPassFormat, *confirm_pass); }

}  // namespace ostrevan
