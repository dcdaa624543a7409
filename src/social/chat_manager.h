#pragma once

#include <deque>
#include <string>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "records/chat_records.h"

namespace ostrevan {

enum class CHATCHANNEL { ALL_CHANNEL = 1, WORLD_CHANNEL = 2, ALLIANCE_CHANNEL = 3, PRIVATE_CHANNEL = 4 };

// One line of the chat.
struct CHAT_DATA {
    uint32_t ChatId = 0;
    GAME_MSG ChatType{};  // the command that delivered it
    std::string szFrom{};
    std::string szTo{};
    std::string GuildName{};
    uint64_t nCharID = 0;  // 0 for a system notice
    uint32_t ChatTime = 0;
    std::string szText{};
    uint32_t Vip = 0;
    Bytes BattleLogBuff{};  // a forwarded report, as a MailUnit

    bool IsMine() const;
    const char* ChannelIcon() const;
};

// Sends the player's lines, keeps the latest of each channel, and shows two of them on the main screen.
class ChatManager : public Singleton<ChatManager> {
public:
    using Queue = std::deque<CHAT_DATA>;  // in order of time

    static constexpr size_t chat_item_max = 20;
    static inline Queue AllChatDataList;
    static inline Queue WorldChatDataList;
    static inline Queue AllianceChatDataList;
    static inline Queue PrivateChatDataList;
    static inline CHATCHANNEL chat_channel = CHATCHANNEL::ALL_CHANNEL;
    // The window is to scroll to the newest line when it next draws.
    static inline bool refresh_chat = false;

    uint64_t to_char_id = 0;
    std::string to_char_name;

    void SendWorldData(const std::string& text, const Bytes& battle_log);
    void SendAlliancedData(const std::string& text, const Bytes& battle_log);
    void SendPrivateData(const std::string& text);
    void ReqRecentGuildChatData();
    void ReqRecentWorldChatData();

    void ProcessWorldData(const STC_GAMECMD_CHAT_WORLD_T& line);
    void ProcessAllanceData(const STC_GAMECMD_CHAT_GUILD_T& line);
    void ProcessPrivateData(const STC_GAMECMD_CHAT_PRIVATE_T& line);
    void ProcessSysData(const STC_GAMECMD_WORLD_NOTIFY_T& notice);
    void ProcessPrivateNoOnline();

    void OpenChatWin();
    // Opens the private channel, addressed to this lord.
    void WhisperTo(uint64_t account_id, const std::string& name);
    void RefreshChatSmpUI();

private:
    OPERATIONS(OpenChatWin);
    WIDGET(Object, chat_smp1);
    WIDGET(Object, chat_smp2);
    WIDGET(Sprite, chat_smp_icon1);
    WIDGET(Sprite, chat_smp_icon2);
    WIDGET(Label, chat_smp_label1);
    WIDGET(Label, chat_smp_label2);

    void OnCreated() override { RefreshChatSmpUI(); }
    bool MaySend(bool with_report);
    // Each is true when its limit refuses, and otherwise counts the line.
    bool CheckChatNum();
    bool CheckBattleLogNum();
    void AddChatContent(Queue& channel, CHAT_DATA line);

    int64_t last_send_time = 0;
    int32_t send_num = 0;
    int64_t last_battle_forward_time = 0;
};

}  // namespace ostrevan
