/*
 * Shows the introduction in an input and sends the edited text to GuildManager only if
 * CheckGuildText accepts it.
 */
#include "alliance/membership/guild_intro_win.h"

#include "alliance/guild_manager.h"
#include "alliance/guild_texts.h"

namespace ostrevan {

COMPONENT(GuildIntroWin);

void GuildIntroWin::InitialData(const std::string& text) { content_input->SetText(text); }

void GuildIntroWin::SaveIntro() {
    if (CheckGuildText(content_input->text())) GuildManager::instance().SaveGuildIntro(content_input->text());
}

}  // namespace ostrevan
