/*
 * Puts the points passed in by the caller into the window's one label.
 */
#include "alliance/instance/gi_battle_log_win.h"

#include "foundation/texts.h"

namespace ostrevan {

COMPONENT(GIBattleLogWin);

void GIBattleLogWin::InitialData(uint32_t dev) { guild_dev_label->SetText(Text(MB_TEXT::GUILD_LEVEL_POINT, dev)); }

}  // namespace ostrevan
