#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/singleton.h"
#include "records/mail_records.h"

namespace ostrevan {

// The pages of one box that have been fetched, by mail id, and what the server holds in all.
template <class Mail>
struct MailBox {
    std::map<uint32_t, Mail> mails;
    int32_t total_num = 0;
    int32_t unread_num = 0;
};

// The player's mail and the server's announcements.
class MessageManager : public Singleton<MessageManager> {
public:
    static constexpr uint32_t item_num_max = 10;
    static inline MailBox<MailUnit> PersonalMsgMap;
    static inline MailBox<MailUnit> SysMsgMap;
    static inline MailBox<MailSentUnit> SentMsgMap;
    static inline std::map<int32_t, Web_Notification_T> AnnounceMsgMap;

    // The first and the last position wanted.
    static void ReqPersonalMsgData(uint32_t from, uint32_t to);
    static void ReqSysMsgData(uint32_t from, uint32_t to);
    static void ReqSentMsgData(uint32_t from, uint32_t to);
    static void ReadMail(uint32_t mail_id);
    static void ReqDeleteMail(uint32_t mail_id);
    static void ReqDeleteSentMail(uint32_t mail_id);
    static void DeleteAll(uint32_t box);
    static void DeleteSentAll();
    static void ClaimAwardMail(uint32_t mail_id);
    void SendMailByName(const std::string& receiver, const std::string& title, const std::string& text);
    void SendGuildMail(const std::string& title, const std::string& text);
    void SendGMMail(const std::string& text);
    // Shows the announcements that this device has not shown yet, and counts them.
    static int32_t CheckUnreadAnnounce();

    void ReqPersonalMsgDataRst(const MailPage& page);
    void ReqSentMsgDataRst(const SentMailPage& page);
    void NewMail(const MailUnit& mail);
    void NewSentMail(const MailSentUnit& mail);
    void ReadMailRst(const STC_GAMECMD_READ_MAIL_T& reply);
    void ReqDeleteMailRst(const STC_GAMECMD_DELETE_MAIL_T& reply);
    void ReqDeleteSentMailRst(const STC_GAMECMD_DELETE_MAIL_SENT_T& reply);
    void DeleteAllRst(const STC_GAMECMD_DELETE_MAIL_ALL_T& reply);
    void DeleteSentAllRst(const STC_GAMECMD_DELETE_MAIL_SENT_ALL_T& reply);
    void ClaimAwardMailRst(const STC_GAMECMD_FETCH_MAIL_AWARD_T& reply);
    void SendMailRst(const STC_GAMECMD_ADD_MAIL_T& reply);
    void SendGuildMailRst(const STC_GAMECMD_ADD_GUILD_MAIL_T& reply);
    void SendGMMailRst(const STC_GAMECMD_ADD_GM_MAIL_T& reply);
    void ReqAnnounceDataRst(const AnnouncementList& list);
    void NewAnnounceData(const Web_Notification_T& announcement);

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void Start();
    void TakeCounts(MailBox<MailUnit>& box, const STC_GAMECMD_GET_MAIL_T& head);
    // After a removal: asks from that position to the end of the page on show, unless it is still full.
    void Refill(size_t held, size_t from, void (*request)(uint32_t from, uint32_t to));

    // The mails shown as read whose answer has not come: the server answers in order.
    static inline std::deque<uint32_t> reading_;
    // The texts of the announcements counted as seen whose pop-up has not opened yet, by id. A reconnect, which
    // reads the device's mark again, counts them once more.
    static inline std::map<int32_t, std::string> unshown_;
    bool reset = true;  // the next page puts the list back to its top
    bool prompt_mail_full = false;
};

}  // namespace ostrevan
