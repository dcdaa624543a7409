/*
 * Shows an alliance's card and lets a lord apply to it or withdraw. InitialData has to come first,
 * as both button handlers read the now_card it stores.
 */
#include "alliance/membership/guild_card_win.h"

#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/texts.h"

namespace ostrevan {

COMPONENT(GuildCardWin);

void GuildCardWin::InitialData(const GuildCard& card) {
    now_card = card;
    facts->InitialData(card);
    intro_label->SetLiteral(card.Initro14);
    operate_btn->SetText(Text(card.bApplyJoin12 == 1 ? MB_TEXT::CANCEL_APPLY_GUILD : MB_TEXT::APPLY_GUILD));
    // An AllianceID of 0 means he is in no alliance; a member gets no button.
    operate_btn->Show(CommonData::player_online_info.AllianceID == 0);
}

void GuildCardWin::ContactLeader() { ZelCmn::WritePrivateMail(now_card.szLeaderName6); }

void GuildCardWin::OperateGuild() {
    // 0 applies and 1 withdraws; another value sends nothing.
    if (now_card.bApplyJoin12 == 0) GuildManager::instance().ApplyJoinGuild(now_card.nGuildID1);
    if (now_card.bApplyJoin12 == 1) GuildManager::instance().CancelApplyJoinGuild(now_card.nGuildID1);
}

}  // namespace ostrevan
