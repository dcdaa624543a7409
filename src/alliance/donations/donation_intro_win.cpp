/*
 * Builds one text with a line for each row of the donation table and shows it in a single label.
 */
#include "alliance/donations/donation_intro_win.h"

#include "alliance/guild_texts.h"
#include "foundation/texts.h"
#include "tables/alliance_tables.h"

namespace ostrevan {

COMPONENT(DonationIntroWin);

void DonationIntroWin::InitialData() {
    std::string text;
    for (const auto& [number, row] : CommonMB::GuildDonationInfo_Map) {
        const uint32_t medals = MedalsOf(row);
        // A row that brings no medals gets its own wording.
        const MB_TEXT line = medals > 0 ? MB_TEXT::DONATE_INTRO_HAVE_MEDAL : MB_TEXT::DONATE_INTRO_NO_MEDAL;
        text += Text(line, number, row.DevAdd, medals) + '\n';
    }
    desc_label->SetText(text);
}

}  // namespace ostrevan
