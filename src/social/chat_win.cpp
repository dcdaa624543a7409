/*
 * Draws the chat panel: a tab picks the channel, whose queue in ChatManager is copied into rows,
 * and what is typed goes out on that same channel. The chosen channel and the scroll flag are
 * static members of ChatManager, so they outlive the window, and the channel also decides what the
 * main screen's strip shows. ChangeChannel takes the channel from the tab; code that picks one
 * itself sets chat_channel and then calls RevealPanel, which moves the tab to match.
 */
#include "social/chat_win.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "connection/server_time.h"
#include "connection/wire/codec.h"
#include "engine/services/screen.h"
#include "engine/text_direction.h"
#include "engine/ui/text_layout.h"
#include "engine/utf8.h"
#include "engine/view.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "social/bans.h"
#include "social/chat_manager.h"
#include "world/reports/battle_log_win.h"

namespace ostrevan {
namespace {

using enum CHATCHANNEL;

// A channel's position here is the index of its tab, used both ways by RevealPanel and
// ChangeChannel. chat_channel has to be one of these three: for another, the search would give
// index 3, past the last tab.
constexpr std::array kTabs{ALL_CHANNEL, ALLIANCE_CHANNEL, PRIVATE_CHANNEL};
// The fewest rows drawn for a channel that has lines: 2 lines get 4 blank rows above them, 6 or
// more get none. An empty channel gets no rows at all.
constexpr size_t kLeastRows = 6;

bool HasAlliance() { return CommonData::player_online_info.AllianceID != 0; }

// ALL_CHANNEL shows the world queue here, while the main screen's strip shows the joint queue for
// it.
const ChatManager::Queue& LinesOf(CHATCHANNEL channel) {
    if (channel == ALLIANCE_CHANNEL) return ChatManager::AllianceChatDataList;
    return channel == PRIVATE_CHANNEL ? ChatManager::PrivateChatDataList : ChatManager::WorldChatDataList;
}

// The private caption is empty until a peer has been chosen, and ChangeChannel then hides the
// label.
std::string CaptionOf(CHATCHANNEL channel) {
    if (channel == ALL_CHANNEL) return Text(MB_TEXT::CHAT_WOLRD_CHANEL);
    if (channel == ALLIANCE_CHANNEL) return Text(MB_TEXT::CHAT_GUILD_CHANEL);
    const std::string& peer = ChatManager::instance().to_char_name;
    return peer.empty() ? "" : "to:" + SetApart(peer);
}

// One line. A tap opens the report that it carries, or else its speaker's card.
class ChatItem : public Component {
public:
    // A line of no channel is a blank row, as tall as a line of one row, that holds a short talk down.
    void InitialData(const CHAT_DATA& line) {
        // Stored first, because GetPrivateTitle reads it below and SelectItem reads it on a later
        // tap.
        now_unit = line;
        const bool blank = line.ChatType == GAME_MSG{};
        const bool is_notice = line.ChatType == GAME_MSG::GAMECMD_WORLD_NOTIFY;
        const bool is_private = line.ChatType == GAME_MSG::GAMECMD_CHAT_PRIVATE;
        if (blank) select_bg->SetBackground("");
        if (line.IsMine()) select_bg->SetBackground("row_highlight");
        chanel_icon->SetSprite(is_notice || blank ? "transparent" : line.ChannelIcon());
        title->Show(is_notice);
        title->SetLiteral(line.szFrom);
        charname->Show(!is_notice);
        // The private title needs a colour tag, so this label takes markup and the names have to
        // be escaped.
        charname->SetText(is_private ? "[FF00C8]" + EscapeMarkup(GetPrivateTitle()) : EscapeMarkup(line.szFrom));
        // A level that has no badge, from a peer of a later table, shows none.
        const SpriteInfo* badge = line.Vip == 0 ? nullptr : CurrentScreen().FindSprite(fmt::format("vip_{}", line.Vip));
        vip_icon->Show(badge != nullptr);
        vip_icon->SetSprite(badge);
        guild_label->SetLiteral(line.GuildName);
        time->SetText(blank ? "" : DataConvert::WorldTimeIntStr(line.ChatTime));
        content->SetLiteral(line.szText);
        report_icon->Show(!line.BattleLogBuff.empty());
        if (!line.BattleLogBuff.empty()) content->SetColor(Ink::kLink);
    }

private:
    OPERATIONS(SelectItem);
    WIDGET(Widget, select_bg);
    WIDGET(Sprite, chanel_icon);
    WIDGET(Label, title);
    WIDGET(Label, charname);
    WIDGET(Sprite, vip_icon);
    WIDGET(Label, guild_label);
    WIDGET(Label, time);
    WIDGET(Label, content);
    WIDGET(Object, report_icon);

    std::string GetPrivateTitle() const {
        return now_unit.IsMine() ? Text(MB_TEXT::ME_SAY_TO_WHO, now_unit.szTo)
                                 : Text(MB_TEXT::WHO_SAY_TO_ME, now_unit.szFrom);
    }

    // Notices and blank rows have an nCharID of 0, so a tap on them does nothing, as on the
    // player's own plain lines.
    void SelectItem() {
        if (!now_unit.BattleLogBuff.empty()) {
            // Bytes that are no mail have no log either, for which the report has its warning.
            const MailUnit mail = DataConvert::ByteToStruct<MailUnit>(now_unit.BattleLogBuff).value_or(MailUnit{});
            if (auto* report = BattleLogWin::OpenWindow()) report->InitialByChatData(mail);
        } else if (now_unit.nCharID != 0 && !now_unit.IsMine()) {
            PlayerInfoManager::instance().OpenPlayerCardWin(now_unit.nCharID, false);
        }
    }

    CHAT_DATA now_unit;
};

}  // namespace

COMPONENT(ChatItem);
COMPONENT(ChatWin);

void ChatWin::RevealPanel() {
    front = true;
    tween_position->PlayForward();
    // The tab has to be set before ChangeChannel, which reads the channel back from it.
    channel_tabs->SelectQuietly(static_cast<int>(std::ranges::find(kTabs, ChatManager::chat_channel) - kTabs.begin()));
    ChangeChannel();
}

// Only starts the slide out. The window itself closes when ResetWinPosition runs and finds front
// still false.
void ChatWin::DismissPanel() {
    front = false;
    tween_position->PlayBackward();
}

void ChatWin::ResetWinPosition() {
    // A panel that was revealed again in the meantime has front set and stays open. The base class
    // is named because the override would merely start the slide again.
    if (!front) WindowBase::DismissPanel();
}

void ChatWin::ChangeChannel() {
    ChatManager::chat_channel = kTabs.at(static_cast<size_t>(channel_tabs->selected()));
    // Another channel's scroll position means nothing here, so the next draw goes to the newest
    // line.
    ChatManager::refresh_chat = true;
    chanel_label->SetLiteral(CaptionOf(ChatManager::chat_channel));
    chanel_label->Show(!chanel_label->text().empty());
    input_text->SetText("");
    ChatManager::instance().RefreshChatSmpUI();
    RefreshUI();
}

void ChatWin::ChangeChanelToPrivate() {
    ChatManager::chat_channel = PRIVATE_CHANNEL;
    RevealPanel();
}

void ChatWin::SendChatData() {
    std::string text = input_text->text();
    // The senders return no result and the field is emptied after them, so the ban is tested here
    // first to keep the text in place.
    if (text.empty() || StoppedByBan(Ban::BAN_CHAT)) return;
    // Counts characters, not bytes, so a letter of several bytes in UTF-8 counts once.
    if (utf8::Length(text) > kMaxChatCharacters) return Warn(MB_TEXT::CONTENT_TOO_LONG);
    // Square brackets enclose markup tags in labels: "[b]hi" goes out as "#b#hi". Replacing byte
    // by byte cannot damage other letters, since UTF-8 never uses these two values inside a longer
    // sequence.
    std::ranges::replace_if(
        text, [](char letter) { return letter == '[' || letter == ']'; }, '#');

    ChatManager& chat = ChatManager::instance();
    if (ChatManager::chat_channel == ALL_CHANNEL) {
        chat.SendWorldData(text, {});
    } else if (ChatManager::chat_channel == ALLIANCE_CHANNEL) {
        chat.SendAlliancedData(text, {});
        // Without an alliance the call above has only shown its prompt, so the text is left in the
        // field.
        if (!HasAlliance()) return;
    } else if (chat.to_char_id != 0 && chat.to_char_id != CommonData::player_online_info.AccountID) {
        chat.SendPrivateData(text);
    } else {
        Prompt(MB_TEXT::YOU_NOT_SELECT_PRIVATE);
    }
    input_text->SetText("");
}

void ChatWin::RefreshUI() {
    const ChatManager::Queue& lines = LinesOf(ChatManager::chat_channel);
    const bool lacks_alliance = ChatManager::chat_channel == ALLIANCE_CHANNEL && !HasAlliance();
    no_guild_content->Show(lacks_alliance);
    no_guild_content->SetText(Text(MB_TEXT::YOU_NOT_IN_GUILD));
    no_lines->Show(lines.empty() && !lacks_alliance);

    // Whoever has scrolled back to read is left where he is.
    const bool at_newest = chat_panel->scrolled() >= chat_panel->range() - 1;
    // A short talk stands at the foot of the panel, where a long one has its newest lines.
    std::vector<CHAT_DATA> rows(lines.empty() ? 0 : kLeastRows - std::min(lines.size(), kLeastRows));
    rows.insert(rows.end(), lines.begin(), lines.end());
    FillRows<ChatItem>(*chat_panel, *chat_item, rows);
    // The exchange stands first so that it runs, and clears the flag, even when at_newest is true.
    // The other way round, a flag left set would pull a reader down at some later redraw.
    if (std::exchange(ChatManager::refresh_chat, false) || at_newest) chat_panel->ScrollToEnd();
}

}  // namespace ostrevan
