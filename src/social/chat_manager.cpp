/*
 * Carries chat in both directions. A line to be sent passes the ban and the rate limits before it
 * becomes a request, and nothing is stored at that point. A line that arrives is turned into a
 * CHAT_DATA and handed to AddChatContent, which drops repeats and blacklisted speakers, puts the
 * line in its channel's queue and in the joint one, and redraws the chat window, if there is one,
 * and the strip on the main screen.
 */
#include "social/chat_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/text_direction.h"
#include "engine/ui/text_layout.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "social/bans.h"
#include "social/chat_win.h"
#include "social/friend_manager.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

using enum GAME_MSG;

constexpr int64_t kBurstSeconds = 11;

bool CheckDataExist(const ChatManager::Queue& queue, uint32_t chat_id) {
    return std::ranges::find(queue, chat_id, &CHAT_DATA::ChatId) != queue.end();
}

// A line goes after those of the same time, so equal times keep their order of arrival. Past
// chat_item_max the oldest goes, which can be the new one: with 20 lines held, one older than all
// of them enters at the front and is dropped at once.
void InsertData(ChatManager::Queue& queue, const CHAT_DATA& line) {
    queue.insert(std::ranges::upper_bound(queue, line.ChatTime, {}, &CHAT_DATA::ChatTime), line);
    if (queue.size() > ChatManager::chat_item_max) queue.pop_front();
}

CHAT_DATA PublicLine(GAME_MSG channel, const STC_GAMECMD_CHAT_WORLD_T& line) {
    return {.ChatId = line.nChatID1,
            .ChatType = channel,
            .szFrom = line.szFrom3,
            .GuildName = channel == GAMECMD_CHAT_WORLD ? line.szFromGuildName5 : "",
            .nCharID = line.nAccountID6,
            .ChatTime = line.nTime7,
            .szText = line.szText10,
            .Vip = line.nVip8,
            .BattleLogBuff = line.szExtData12};
}

}  // namespace

COMPONENT(ChatManager);

bool CHAT_DATA::IsMine() const { return nCharID == CommonData::player_online_info.AccountID; }

const char* CHAT_DATA::ChannelIcon() const {
    if (ChatType == GAMECMD_CHAT_PRIVATE) return "private_chanel";
    return ChatType == GAMECMD_CHAT_GUILD ? "guild_chanel" : "all_chanel";
}

void ChatManager::SendWorldData(const std::string& text, const Bytes& battle_log) {
    if (!MaySend(!battle_log.empty())) return;
    SendAndAwait(CTS_GAMECMD_CHAT_WORLD_T{.szText4 = text, .szExtData6 = battle_log});
}

void ChatManager::SendAlliancedData(const std::string& text, const Bytes& battle_log) {
    // Checked before MaySend, so that this refusal does not use up a place in the burst.
    if (CommonData::player_online_info.AllianceID == 0) return Prompt(MB_TEXT::YOU_NOT_IN_GUILD);
    if (!MaySend(!battle_log.empty())) return;
    SendRequest(CTS_GAMECMD_CHAT_GUILD_T{.szText4 = text, .szExtData6 = battle_log});
}

void ChatManager::SendPrivateData(const std::string& text) {
    if (!MaySend(false)) return;
    SendRequest(CTS_GAMECMD_CHAT_PRIVATE_T{.nPeerAccountID3 = to_char_id, .szTo5 = to_char_name, .szText7 = text});
}

void ChatManager::ReqRecentGuildChatData() { SendRequest(CTS_GAMECMD_GET_CHAT_GUILD_T{}); }
void ChatManager::ReqRecentWorldChatData() { SendRequest(CTS_GAMECMD_GET_CHAT_WORLD_T{}); }

// The order counts: a banned lord's line never reaches the counters, and a report has to pass the
// burst limit before its own. A report is answered with a prompt either way, a plain line only
// when it is refused.
bool ChatManager::MaySend(bool with_report) {
    if (StoppedByBan(Ban::BAN_CHAT)) return false;
    if (CheckChatNum()) {
        Prompt(MB_TEXT::SEND_CHAT_TOO_MANY);
        return false;
    }
    if (!with_report) return true;
    const bool too_soon = CheckBattleLogNum();
    Prompt(too_soon ? MB_TEXT::FORWARD_BATTLELOG_FAST : MB_TEXT::BATTLE_LOG_SEND_CHAT);
    return !too_soon;
}

// The window is fixed, not sliding: last_send_time is the time of the line that opened it. With a
// limit of 3, lines at 100, 102 and 105 pass, one at 110 is refused, and one at 111 opens a new
// window. A refused line is not counted and does not lengthen the wait.
bool ChatManager::CheckChatNum() {
    const int64_t now = DataConvert::DateTimeToInt();
    if (now - last_send_time >= kBurstSeconds) {
        last_send_time = now;
        send_num = 0;
    } else if (send_num >= ZelCmn::GetCmnDefNum(CMN_DEF::CHAT_SEND_LIMIT)) {
        return true;
    }
    ++send_num;
    return false;
}

bool ChatManager::CheckBattleLogNum() {
    const int64_t now = DataConvert::DateTimeToInt();
    // The bound itself still refuses: with a limit of 60, a report sent at 100 blocks the next
    // until 161. Refused tries leave the time as it was.
    if (now - last_battle_forward_time <= ZelCmn::GetCmnDefNum(CMN_DEF::BATTLE_FORWARD_TIME)) return true;
    last_battle_forward_time = now;
    return false;
}

void ChatManager::ProcessWorldData(const STC_GAMECMD_CHAT_WORLD_T& line) {
    AddChatContent(WorldChatDataList, PublicLine(GAMECMD_CHAT_WORLD, line));
}

void ChatManager::ProcessAllanceData(const STC_GAMECMD_CHAT_GUILD_T& line) {
    AddChatContent(AllianceChatDataList, PublicLine(GAMECMD_CHAT_GUILD, line));
}

void ChatManager::ProcessPrivateData(const STC_GAMECMD_CHAT_PRIVATE_T& line) {
    AddChatContent(PrivateChatDataList, {.ChatId = line.nChatID1,
                                         .ChatType = GAMECMD_CHAT_PRIVATE,
                                         .szFrom = line.szFrom3,
                                         .szTo = line.szTo8,
                                         .GuildName = line.szFromGuildName5,
                                         .nCharID = line.nFromAccountID6,
                                         .ChatTime = line.nTime10,
                                         .szText = line.szText13,
                                         .Vip = line.nVip11});
}

void ChatManager::ProcessSysData(const STC_GAMECMD_WORLD_NOTIFY_T& notice) {
    // nCharID stays 0, which exempts a notice from the black list.
    AddChatContent(WorldChatDataList, {.ChatId = notice.nChatID1,
                                       .ChatType = GAMECMD_WORLD_NOTIFY,
                                       .szFrom = Text(MB_TEXT::SYSTEM),
                                       .ChatTime = notice.nTime2,
                                       .szText = notice.szText4});
}

void ChatManager::ProcessPrivateNoOnline() { Prompt(MB_TEXT::PLAYER_NO_ONLINE); }

void ChatManager::AddChatContent(Queue& channel, CHAT_DATA line) {
    if (CheckDataExist(channel, line.ChatId)) return;
    if (line.nCharID != 0 && FriendManager::instance().CheckBlackList(line.nCharID)) return;
    // Has to come before RefreshUI, which uses the flag up: the player's own line brings the
    // window to its end even if he has scrolled back.
    if (line.IsMine()) refresh_chat = true;
    // The input cannot break a line, and nobody else gets to either.
    std::ranges::replace(line.szText, '\n', ' ');

    // Each queue has its own limit, so a busy channel can push a line out of the joint queue while
    // the line's own channel still keeps it.
    InsertData(channel, line);
    InsertData(AllChatDataList, line);
    if (auto* window = ChatWin::Find()) window->RefreshUI();
    RefreshChatSmpUI();
}

void ChatManager::OpenChatWin() {
    if (auto* window = ChatWin::OpenWindow()) window->RevealPanel();
}

// The addressee is stored first because the switch to the private channel draws its caption from
// to_char_name. The window is opened before the message, so that it is there to receive it.
void ChatManager::WhisperTo(uint64_t account_id, const std::string& name) {
    to_char_id = account_id;
    to_char_name = name;
    OpenChatWin();
    ZelCmn::SendMessage(ChatWin::kPath, "ChangeChanelToPrivate");
}

void ChatManager::RefreshChatSmpUI() {
    // Lines can arrive while there is no strip to draw on; OnCreated calls this again and catches
    // up.
    if (!chat_smp1) return;
    const Queue& lines = chat_channel == CHATCHANNEL::ALLIANCE_CHANNEL  ? AllianceChatDataList
                         : chat_channel == CHATCHANNEL::PRIVATE_CHANNEL ? PrivateChatDataList
                                                                        : AllChatDataList;
    // Age 0 is the newest line: of 5 lines, ages 0 and 1 read indexes 4 and 3. The size is tested
    // first because the unsigned subtraction would wrap on a short queue.
    const auto show = [&lines](size_t age, Object& strip, Sprite& icon, Label& label) {
        strip.Show(age < lines.size());
        if (age >= lines.size()) return;
        const CHAT_DATA& line = lines[lines.size() - 1 - age];
        icon.SetSprite(line.ChannelIcon());
        label.SetText("[00FF00]" + EscapeMarkup(SetApart(line.szFrom)) + "[-]: " + EscapeMarkup(line.szText));
    };
    show(0, *chat_smp1, *chat_smp_icon1, *chat_smp_label1);
    show(1, *chat_smp2, *chat_smp_icon2, *chat_smp_label2);
}

}  // namespace ostrevan
