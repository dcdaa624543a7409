/*
 * Holds only the window's COMPONENT line, as it defines no methods.
 */
#include "alliance/membership/guild_abdicate_win.h"

namespace ostrevan {

COMPONENT(GuildAbdicateWin);

}  // namespace ostrevan
