/*
 * Fills the card of a player and carries out its buttons. InitialData must run first, because it
 * stores the card that the later actions take the account, name and guild from. The private chat
 * action belongs to ChatCharInfoWin alone; the rest is shared.
 */
#include "social/player_card_window.h"

#include "alliance/guild_manager.h"
#include "engine/text_direction.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "social/chat_char_info_win.h"
#include "social/chat_manager.h"
#include "social/friends/friend_win.h"
#include "social/player_smp_info_win.h"
#include "social/sns_win.h"

namespace ostrevan {

COMPONENT(ChatCharInfoWin);
COMPONENT(PlayerSmpInfoWin);

void PlayerCardWindow::InitialData(const STC_GAMECMD_GET_PLAYER_CARD_T& card) {
    now_data = card;
    head_icon->SetSprite(ZelCmn::GetCharIconName(card.nHeadID6));
    char_name_label->SetLiteral(SetApart(card.szName4) + " " + LevelText(card.nLevel5));
    guild_name_label->SetLiteral(card.szGuildName12);
    guild_name_label->object().parent()->Show(card.nGuildID10 != 0);
    force_label->SetText(ZelCmn::GetNumStr(card.nArmyForce9));
    guild_info_btn->Show(card.nGuildID10 != 0);

    // On the player's own card the mail button stays visible but disabled, while the friend button
    // disappears. EnableContact lets a derived card treat its extra buttons likewise.
    const bool is_other = card.nAccountID2 != CommonData::player_online_info.AccountID;
    mail_btn->SetEnabled(is_other);
    add_friend_btn->Show(is_other);
    EnableContact(is_other);
}

void PlayerCardWindow::WriteEmail() { ZelCmn::WritePrivateMail(now_data.szName4); }

void PlayerCardWindow::OpenGuildInfoWin() { GuildManager::instance().ShowGuildDetailWin(now_data.nGuildID10); }

void PlayerCardWindow::AddFriend() {
    // The target is handed over through a static field, so it is set before the window opens.
    SNSWin::account_id = now_data.nAccountID2;
    SNSWin::OpenWindow();
}

void PlayerCardWindow::WaterFriend() {
    DismissPanel();
    FriendWin::VisitTree(now_data.nAccountID2);
}

void ChatCharInfoWin::PrivateChat() {
    DismissPanel();
    ChatManager::instance().WhisperTo(now_data.nAccountID2, now_data.szName4);
}

}  // namespace ostrevan
