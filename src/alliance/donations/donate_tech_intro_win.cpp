/*
 * Fills a small window that explains one technology or, for id 0, the alliance's own level.
 */
#include "alliance/donations/donate_tech_intro_win.h"

#include "foundation/formats.h"
#include "foundation/texts.h"

namespace ostrevan {

COMPONENT(DonateTechIntroWin);

void DonateTechIntroWin::InitialData(const GuildTechUnit& tech, const std::string& name, uint32_t needed) {
    const bool is_level = tech.nExcelID1 == 0;
    name_label->SetText(name + ' ' + LevelText(tech.nLevel2));
    desc_label->SetText(is_level ? Text(MB_TEXT::DONATE_GUILD_DESC) : Text(MB_TEXT::GUILD_TECH_DESC, name));
    // needed is widened to a signed 64-bit value first, as a subtraction in unsigned 32 bits would
    // wrap instead of going negative.
    dev_need_label->SetText(Text(MB_TEXT::GUILD_TECH_NEED_DEV, std::abs(int64_t{needed} - tech.nDev3)));
    level_limit_label->SetText(is_level ? "" : Text(MB_TEXT::GUILD_TECH_LIMIT_LEVEL));
}

}  // namespace ostrevan
