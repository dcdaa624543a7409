/*
 * Adds a private chat button to the shared player card and lets the card switch that button on or
 * off through its EnableContact override.
 */
#pragma once

#include "foundation/prefab_name.h"
#include "social/player_card_window.h"

namespace ostrevan {

// Another lord's card, opened from the chat.
class ChatCharInfoWin : public Window<ChatCharInfoWin, PlayerCardWindow> {
public:
    static constexpr auto kPath = PrefabName::ChatCharInfoWin;

private:
    OPERATIONS(PrivateChat);
    WIDGET(Button, private_chat_btn);

    void EnableContact(bool enabled) override { private_chat_btn->SetEnabled(enabled); }
    void PrivateChat();
};

}  // namespace ostrevan
