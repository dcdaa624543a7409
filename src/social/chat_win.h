#pragma once

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

// The lines of one channel and the field to write in, on a panel that slides in from the side.
class ChatWin : public Window<ChatWin> {
public:
    static constexpr auto kPath = "ChatWin";

    void RevealPanel();
    void DismissPanel() override;
    void RefreshUI();

private:
    OPERATIONS(ChangeChannel, ChangeChanelToPrivate, SendChatData, ResetWinPosition);
    WIDGET(Tween, tween_position);
    WIDGET(Tabs, channel_tabs);
    WIDGET(ScrollView, chat_panel);
    WIDGET(Template, chat_item);
    WIDGET(Object, no_lines);
    WIDGET(Label, no_guild_content);
    WIDGET(Label, chanel_label);
    WIDGET(Input, input_text);

    void ChangeChannel();
    void ChangeChanelToPrivate();
    void SendChatData();
    void ResetWinPosition();

    bool front = false;
};

}  // namespace ostrevan
