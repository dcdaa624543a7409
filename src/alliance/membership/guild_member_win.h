#pragma once

#include <functional>

#include "alliance/guild_manager.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/mb_text.h"
#include "foundation/prefab_name.h"
#include "records/guild_records.h"
#include "tables/alliance_tables.h"

namespace ostrevan {

// One member, and what the player's post lets him do about him.
class GuildMemberWin : public Window<GuildMemberWin> {
public:
    static constexpr auto kPath = PrefabName::GuildMemberWin;

    void InitialData(const GuildMemberUnit& member);
    // The player's post, or the members, have changed: shows the member's post as the members last came, or the
    // player's own in his own window, and what the player's post allows.
    void RefreshData();

private:
    OPERATIONS(RefreshData, WriteEmail, AddFriend, FireFromGuild, SavePost);
    WIDGET(Sprite, post_icon);
    WIDGET(Label, member_name_label);
    WIDGET(Label, dev_label);
    WIDGET(Toggle, member_tab);
    WIDGET(Toggle, deputy_tab);
    WIDGET(Toggle, chief_tab);
    WIDGET(Button, mail_btn);
    WIDGET(Button, friend_btn);
    WIDGET(Button, fire_btn);
    WIDGET(Button, save_btn);

    void RefreshUI(const GuildRight& right);
    void SavePost();
    void SureSavePost();
    // Asks about the member while the alliance's list still holds him and the player's post still allows the act: a
    // member who has left, or a post that no longer allows it, ends the question.
    void AskAboutMember(MB_TEXT question, bool (*allowed)(const GuildRight&, const GuildMemberUnit&),
                        std::function<void()> on_agreed);
    void FireFromGuild();
    void WriteEmail();
    void AddFriend();

    GuildMemberUnit now_member_unit;
};

}  // namespace ostrevan
