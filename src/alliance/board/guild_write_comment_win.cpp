/*
 * Sends the typed comment to the guild once it passes two checks.
 */
#include "alliance/board/guild_write_comment_win.h"

#include "alliance/guild_manager.h"
#include "alliance/guild_texts.h"
#include "social/bans.h"

namespace ostrevan {

COMPONENT(GuildWriteCommentWin);

void GuildWriteCommentWin::SendComment() {
    // A mail ban also stops comments, and is checked before the text.
    if (!StoppedByBan(Ban::BAN_MAIL) && CheckGuildText(content_input->text()))
        GuildManager::instance().AddComment(content_input->text());
}

}  // namespace ostrevan
