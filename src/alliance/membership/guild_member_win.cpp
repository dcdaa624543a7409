/*
 * Shows one member and carries out what the player's post allows: appoint, abdicate or expel,
 * besides mail and friendship. InitialData copies the record and sets the tabs from it,
 * RefreshData brings that copy up to date from GuildManager's member list, and RefreshUI enables
 * the controls by the player's rights. Acts that change the alliance go through AskAboutMember
 * before a request is sent.
 */
#include "alliance/membership/guild_member_win.h"

#include <algorithm>

#include "alliance/guild_texts.h"

#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "social/sns_win.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

// A lower position number is a higher post, so equals and superiors cannot be expelled: a player
// at 2 may expel a member at 3, but not one at 2 or 1.
bool MayExpel(const GuildRight& right, const GuildMemberUnit& member) {
    return right.Fire == 1 && Guild().my_guild_info.nSelfPosition13 < member.nPosition4;
}
bool MayAppoint(const GuildRight& right, const GuildMemberUnit&) { return right.AppointDeputy == 1; }
bool MayAbdicate(const GuildRight& right, const GuildMemberUnit&) { return right.Abdicate == 1; }

}  // namespace

COMPONENT(GuildMemberWin);

void GuildMemberWin::InitialData(const GuildMemberUnit& member) {
    now_member_unit = member;
    post_icon->SetSprite(PostIconName(member.nPosition4));
    member_name_label->SetLiteral(member.szName3);
    dev_label->SetNumber(member.nDev5);
    // An elder's post cannot be given here, so he has no tab.
    chief_tab->SetChecked(member.nPosition4 == GuildPost::guild_position_chief);
    deputy_tab->SetChecked(member.nPosition4 == GuildPost::guild_position_vice_chief);
    member_tab->SetChecked(member.nPosition4 == GuildPost::guild_position_member);
    RefreshUI(Guild().MyRights());
}

void GuildMemberWin::RefreshData() {
    const auto& listed = Guild().member_list;
    const auto found = std::ranges::find(listed, now_member_unit.nAccountID1, &GuildMemberUnit::nAccountID1);
    // The members have come without him: he left while the window was open, and it would offer what the realm refuses.
    if (found == listed.end()) {
        Warn(MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER);
        return DismissPanel();
    }
    GuildMemberUnit member = *found;
    // For the player's own record, the post in my_guild_info overrides the one in the list.
    if (member.nAccountID1 == CommonData::player_online_info.AccountID) {
        member.nPosition4 = Guild().my_guild_info.nSelfPosition13;
    }
    // A post tab that the player has picked stays picked while the member keeps his post.
    if (member.nPosition4 != now_member_unit.nPosition4) return InitialData(member);
    now_member_unit = member;
    dev_label->SetNumber(member.nDev5);
    RefreshUI(Guild().MyRights());
}

// Rights alone govern the tabs, but the save and friend buttons are hidden in the player's own
// window, so he cannot change his own post there.
void GuildMemberWin::RefreshUI(const GuildRight& right) {
    const bool other = now_member_unit.nAccountID1 != CommonData::player_online_info.AccountID;
    chief_tab->SetEnabled(right.Abdicate == 1);
    deputy_tab->SetEnabled(right.AppointDeputy == 1);
    member_tab->SetEnabled(right.AppointDeputy == 1);
    save_btn->Show(other && (right.Abdicate == 1 || right.AppointDeputy == 1));
    friend_btn->Show(other);
    mail_btn->SetEnabled(other);
    fire_btn->SetEnabled(MayExpel(right, now_member_unit));
}

// With the chief tab checked but no right to abdicate, as when an ordinary member looks at the
// chief, nothing is asked or sent.
void GuildMemberWin::SavePost() {
    if (!chief_tab->checked()) {
        AskAboutMember(MB_TEXT::SURE_SET_GUILD_POST, MayAppoint, [this] { SureSavePost(); });
    } else if (Guild().MyRights().Abdicate == 1) {
        AskAboutMember(MB_TEXT::SURE_ABDICATE_CHIEF, MayAbdicate,
                       [this] { Guild().AbdicateChief(now_member_unit.szName3); });
    }
}

// The tabs are read on agreement, not when the question was put. For an elder neither is checked
// until the player picks one, and then no request goes out; a post equal to the present one just
// closes the window.
void GuildMemberWin::SureSavePost() {
    if (!deputy_tab->checked() && !member_tab->checked()) return;
    const GuildPost post =
        deputy_tab->checked() ? GuildPost::guild_position_vice_chief : GuildPost::guild_position_member;
    if (post == now_member_unit.nPosition4) return DismissPanel();
    Guild().SetPost(now_member_unit.nAccountID1, post);
}

void GuildMemberWin::FireFromGuild() {
    AskAboutMember(MB_TEXT::SURE_FIRE_MEMBER, MayExpel, [this] { Guild().FireFromGuild(now_member_unit.nAccountID1); });
}

void GuildMemberWin::AskAboutMember(MB_TEXT question, bool (*allowed)(const GuildRight&, const GuildMemberUnit&),
                                    std::function<void()> on_agreed) {
    // The ID is copied into the check, which looks the member up afresh, so no reference to a
    // replaced list entry is kept.
    Confirm(this, Text(question), std::move(on_agreed), [id = now_member_unit.nAccountID1, allowed] {
        const auto& listed = Guild().member_list;
        const auto member = std::ranges::find(listed, id, &GuildMemberUnit::nAccountID1);
        return member != listed.end() && allowed(Guild().MyRights(), *member);
    });
}

void GuildMemberWin::WriteEmail() { ZelCmn::WritePrivateMail(now_member_unit.szName3); }

void GuildMemberWin::AddFriend() {
    // The ID is static and is set before the window opens, as nothing is passed to OpenWindow.
    SNSWin::account_id = now_member_unit.nAccountID1;
    SNSWin::OpenWindow();
}

}  // namespace ostrevan
