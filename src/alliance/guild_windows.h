#pragma once

#include "foundation/prefab_name.h"

// The alliance's windows that a reply opens. From then on they are refreshed and closed by name.
namespace ostrevan {

struct GuildCard;

void OpenGuildCreateWin();
void OpenGuildCardWin(const GuildCard& card);
void OpenOwnGuildWin();
void OpenApplicationsWin();
void OpenGiftsWin();
void OpenGuildWarSituationWin();
void OpenGuildDonateWin();

}  // namespace ostrevan
