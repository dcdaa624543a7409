/*
 * Declares the tabbed window of the player's alliance. InitialData draws the selected tab from
 * what GuildManager holds, while the private operations answer taps and messages. One pager serves
 * the three tabs other than the hall.
 */
#pragma once

#include "alliance/membership/guild_facts.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"

namespace ostrevan {

// The player's own alliance.
class GuildInfoWin : public Window<GuildInfoWin> {
public:
    static constexpr auto kPath = PrefabName::GuildInfoWin;

    void InitialData(bool reset);

private:
    // GuildManager sends InitialData and the three Refresh operations by name, so the strings
    // there must follow a change here.
    OPERATIONS(InitialData, ChangePanel, ChangeEventPanel, TurnPage, RefreshCommentWarn, RefreshWarSituationPrompt,
               RefreshGiftPrompt, OpenGuildApplyWin, QuitGuild, DismissGuild, WriteGuilldMail, ModifyIntro,
               OpenDonateWin, OpenGuildWar, OpenAllianceHelp, OpenCommentWin, OpenWarSituationWin, OpenAllianceGiftWin);
    WIDGET(Tabs, tabs);
    // Its entries must keep the order of the masks in TurnPage.
    WIDGET(Tabs, filter);
    WIDGET(GuildFacts, facts);
    WIDGET(Label, intro_label);
    WIDGET(Object, apply_btn);
    WIDGET(Object, modify_intro_btn);
    WIDGET(Object, apply_prompt_icon);
    WIDGET(Object, comment_prompt_icon);
    WIDGET(Object, war_prompt_icon);
    WIDGET(Object, gift_prompt_icon);
    WIDGET(Object, turn_page_obj);
    WIDGET(Object, quit_guild_btn);
    WIDGET(Object, dismiss_guild_btn);
    WIDGET(ScrollView, member_page);
    WIDGET(ScrollView, event_panel);
    WIDGET(ScrollView, guild_list_page);
    WIDGET(Template, guild_item);
    WIDGET(Template, member_item);
    WIDGET(Template, event_item);
    WIDGET(Pager, pager);

    // The values are compared with tabs->selected(), so they must follow the order of the tabs: 0
    // is the hall and 3 the list of alliances.
    enum Tab { kHall, kMembers, kLog, kAlliances };

    void OnStart() override;
    void ChangePanel();
    void ChangeEventPanel();
    void TurnPage();
    void RefreshCommentWarn();
    void RefreshWarSituationPrompt();
    void RefreshGiftPrompt();
    void OpenGuildApplyWin();
    void QuitGuild();
    void DismissGuild();
    void WriteGuilldMail();
    void ModifyIntro();
    void OpenDonateWin();
    void OpenGuildWar();
    void OpenAllianceHelp();
    void OpenCommentWin();
    void OpenWarSituationWin();
    void OpenAllianceGiftWin();
    void ShowHall();
};

}  // namespace ostrevan
