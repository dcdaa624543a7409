/*
 * Shows the player's alliance in four tabs: the hall, the members, the log and the list of
 * alliances. A change of tab or filter resets the pager and runs TurnPage, which asks the server
 * for a page where the tab needs one and draws what is already held; the reply lands in
 * GuildManager, which sends InitialData to draw again. Badges have their own small refresh
 * messages, so an answer about one does not redraw the rest. Several buttons only pass a request
 * on, and the window they lead to opens with the reply.
 */
#include "alliance/guild_info_win.h"

#include "alliance/board/guild_comment_win.h"
#include "alliance/guild_manager.h"
#include "alliance/guild_texts.h"
#include "alliance/instance/guild_instance_manager.h"
#include "alliance/membership/guild_intro_win.h"
#include "alliance/membership/guild_item.h"
#include "alliance/membership/guild_member_win.h"
#include "connection/server_time.h"
#include "foundation/formats.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "records/guild_records.h"
#include "social/write_special_message_win.h"
#include "tables/alliance_tables.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

class GuildMemberItem : public Component {
public:
    void InitialData(const GuildMemberUnit& member) {
        // A copy, so it outlives changes to the manager's list.
        now_member_unit = member;
        post_icon->SetSprite(PostIconName(member.nPosition4));
        name_label->SetLiteral(member.szName3);
        level_label->SetText(LevelText(member.nLevel6));
        force_label->SetText(ZelCmn::GetNumStr(member.nArmyForce8));
        dev_label->SetNumber(member.nDev5);
        login_label->SetText(LastLoginText(member.nLastLoginTime7));
    }

private:
    OPERATIONS(OpenGuildMemberWin);
    WIDGET(Sprite, post_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);
    WIDGET(Label, dev_label);
    WIDGET(Label, login_label);

    void OpenGuildMemberWin() {
        if (auto* window = GuildMemberWin::OpenWindow()) window->InitialData(now_member_unit);
    }

    GuildMemberUnit now_member_unit;
};

class GuildEventItem : public Component {
public:
    void InitialData(const GuildEvent& entry) {
        time_label->SetText(DataConvert::TimeIntToSMPStr(entry.nTime3));
        content_label->SetLiteral(entry.Content5);
    }

private:
    WIDGET(Label, time_label);
    WIDGET(Label, content_label);
};

COMPONENT(GuildMemberItem);
COMPONENT(GuildEventItem);
COMPONENT(GuildInfoWin);

void GuildInfoWin::OnStart() {
    // The answers reach the badges later, through RefreshWarSituationPrompt and RefreshGiftPrompt.
    Guild().GetWarSituationStatus();
    Guild().GetGiftStatus();
}

void GuildInfoWin::InitialData(bool reset) {
    const int tab = tabs->selected();
    const bool chief = Guild().my_guild_info.nSelfPosition13 == GuildPost::guild_position_chief;
    turn_page_obj->Show(tab != kHall);
    // A chief can disband the alliance but not quit it, so the log tab offers exactly one of the
    // two buttons.
    quit_guild_btn->Show(tab == kLog && !chief);
    dismiss_guild_btn->Show(tab == kLog && chief);
    if (tab == kHall) ShowHall();
    // The whole member list is held, so its pages are cut here without a request.
    if (tab == kMembers) FillRows<GuildMemberItem>(*member_page, *member_item, pager->PageOf(Guild().member_list));
    if (tab == kAlliances) ListGuilds(*guild_list_page, *guild_item, *pager);
    if (tab == kLog) {
        FillRows<GuildEventItem>(*event_panel, *event_item, AtMost(Guild().event_list, GuildManager::item_num_max));
        // event_list holds one page, so the pager takes its total from the server's count.
        pager->SetTotal(Guild().guild_event_max);
    }
    // GuildManager sends true with a new page and false after a change in place, such as a new
    // post, where the lists keep their position.
    if (!reset) return;
    for (ScrollView* list : {&*member_page, &*event_panel, &*guild_list_page}) list->ScrollToStart();
}

void GuildInfoWin::ChangePanel() {
    // Entry 0 is the mask of all events, so the log starts unfiltered.
    filter->SelectQuietly(0);
    ChangeEventPanel();
}

void GuildInfoWin::ChangeEventPanel() {
    // This comes before TurnPage, which reads the index: page 4 of one list may not exist in the
    // next.
    pager->Reset();
    TurnPage();
}

void GuildInfoWin::TurnPage() {
    using enum CTS_GAMECMD_GET_GUILD_EVENT_T::event_type;
    // The masks stand in the order of the filter's entries, as the selection is the index: entry 2
    // asks for donations. A sixth entry in the filter would read past the array.
    constexpr uint32_t kMasks[] = {guild_event_all, guild_event_combat, guild_event_donation,
                                   guild_event_elite_challenge, guild_event_dynamic};
    if (tabs->selected() == kLog) {
        Guild().ReqGuildEvent(kMasks[filter->selected()], pager->index(), GuildManager::item_num_max, true);
    }
    if (tabs->selected() == kAlliances) Guild().ReqGuildList(pager->index(), GuildManager::item_num_max, true);
    // Draws what is held at once; a reply draws it again.
    InitialData(true);
}

void GuildInfoWin::RefreshCommentWarn() { comment_prompt_icon->Show(Guild().HasUnseenComments()); }

void GuildInfoWin::RefreshWarSituationPrompt() { war_prompt_icon->Show(Guild().war_situation); }

void GuildInfoWin::RefreshGiftPrompt() { gift_prompt_icon->Show(Guild().gift_claim); }

void GuildInfoWin::OpenGuildApplyWin() {
    // Hidden only until the hall is drawn again, when the badge follows apply_list.
    apply_prompt_icon->Hide();
    Guild().ShowApplyData(true);
}

void GuildInfoWin::QuitGuild() { Guild().QuitGuild(this); }

void GuildInfoWin::DismissGuild() { Guild().DismissGuild(this); }

void GuildInfoWin::WriteGuilldMail() {
    if (auto* window = WriteSpecialMessageWin::OpenWindow()) window->AddressToAlliance();
}

void GuildInfoWin::ModifyIntro() {
    if (auto* window = GuildIntroWin::OpenWindow()) window->InitialData(Guild().my_guild_info.szIntro16);
}

void GuildInfoWin::OpenDonateWin() { Guild().ReqGuildTechInfo(true); }

void GuildInfoWin::OpenGuildWar() { GuildInstanceManager::instance().OpenInstanceScene(); }

void GuildInfoWin::OpenAllianceHelp() { SettingWin::OpenHelp(HelpTopic::OpenHelpAlliance); }

void GuildInfoWin::OpenCommentWin() {
    if (auto* board = GuildCommentWin::OpenWindow()) board->GetCommentData();
    comment_prompt_icon->Hide();
}

void GuildInfoWin::OpenWarSituationWin() { Guild().GetAllianceWarSitutation(); }

void GuildInfoWin::OpenAllianceGiftWin() { Guild().GetGiftList(true); }

void GuildInfoWin::ShowHall() {
    const GuildUnit& own = Guild().my_guild_info;
    facts->InitialData({.szGuildName3 = own.szGuildName3,
                        .szLeaderName6 = own.szLeaderName6,
                        .nRank7 = own.nRank8,
                        .nLevel9 = own.nLevel12,
                        .nMemberNum10 = own.nMemberNum10,
                        .nMaxMemberNum11 = own.nMemberMaxNum11,
                        .ArmyForceUlong15 = own.nArmyForce9});
    intro_label->SetLiteral(own.szIntro16);
    // Rights are looked up by the current post, so a redraw after a change of post updates these
    // buttons.
    apply_btn->Show(Guild().MyRights().AgreeApply == 1);
    apply_prompt_icon->Show(!Guild().apply_list.empty());
    modify_intro_btn->Show(Guild().MyRights().ModifyIntro == 1);
    RefreshCommentWarn();
    RefreshWarSituationPrompt();
    RefreshGiftPrompt();
}

}  // namespace ostrevan
