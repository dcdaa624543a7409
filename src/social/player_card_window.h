#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "records/player_records.h"

namespace ostrevan {

// What the two cards of another lord share: who he is, and the ways to deal with him.
class PlayerCardWindow : public WindowBase {
public:
    void InitialData(const STC_GAMECMD_GET_PLAYER_CARD_T& card);

protected:
    STC_GAMECMD_GET_PLAYER_CARD_T now_data;

private:
    OPERATIONS(WriteEmail, OpenGuildInfoWin, AddFriend, WaterFriend);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, char_name_label);
    WIDGET(Label, guild_name_label);
    WIDGET(Label, force_label);
    WIDGET(Button, mail_btn);
    WIDGET(Button, guild_info_btn);
    WIDGET(Button, add_friend_btn);

    // For the actions that make no sense on the player's own card.
    virtual void EnableContact(bool /*enabled*/) {}

    void WriteEmail();
    void OpenGuildInfoWin();
    void AddFriend();
    void WaterFriend();
};

}  // namespace ostrevan
