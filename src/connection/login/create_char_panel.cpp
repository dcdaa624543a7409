/*
 * Suggests a name for a new character, checks the final one on the client, and sends it with the
 * chosen portrait.
 */
#include "connection/login/create_char_panel.h"

#include "connection/requests.h"
#include "foundation/icon_names.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"
#include "foundation/random_name_en.h"
#include "records/login_records.h"

namespace ostrevan {

COMPONENT(CreateCharPanel);

// Also runs when the window is created, so the name field starts out filled.
void CreateCharPanel::ChangeName() {
    char_name->SetText(ZelCmn::GetRandomNameEn(ZelCmn::CheckMale(head_grid->selected()), false));
}

void CreateCharPanel::CreateChar() {
    const std::string& name = char_name->text();
    if (name.empty()) return Warn(MB_TEXT::NAME_IS_NULL);
    if (ZelCmn::IsContainBadName(name)) return Warn(MB_TEXT::BAD_CHAR);
    // Counts bytes, so letters that take several bytes reach the limit sooner.
    if (name.size() > kMaxNameBytes) return Warn(MB_TEXT::NAME_TOO_LONG);
    // The overlay goes up only if the request was sent, as otherwise no reply would follow.
    if (SendRequest(QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T{.szName3 = name, .nHeadID4 = head_grid->selected()})) {
        LoadingManager::instance().ShowLoading();
    }
}

}  // namespace ostrevan
