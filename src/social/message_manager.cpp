/*
 * Keeps the personal, system and sent mail boxes and the announcements in step with the realm.
 * Start asks for the first page of each box; later requests go out the same way, and the methods
 * ending in Rst take the replies and, where a box changes, call Refresh for the badge and the
 * window. Boxes are filled with try_emplace, so overlapping pages leave held mails as they are.
 * Counts come from the replies and are adjusted by hand in between. Announcements pass from
 * AnnounceMsgMap through unshown_ to a queued pop-up, with NotificationID marking the last one
 * taken.
 */
#include "social/message_manager.h"

#include <utility>

#include "city/city_menu.h"
#include "connection/requests.h"
#include "engine/services/services.h"
#include "engine/utf8.h"
#include "foundation/common_data.h"
#include "foundation/input_checks.h"
#include "foundation/player_info_manager.h"
#include "foundation/popup_queue.h"
#include "foundation/popups.h"
#include "social/bans.h"
#include "social/mail/announce_win.h"
#include "social/message_win.h"
#include "tables/lord_tables.h"

namespace ostrevan {
namespace {

using enum MAIL_TYPE;
using Inbox = MailBox<MailUnit>;

// Key in this device's store for the highest announcement id that has been shown.
constexpr std::string_view kSeenAnnouncement = "AnnounceID";

// Null for a type that no box takes.
Inbox* BoxFor(MAIL_TYPE type) {
    if (type == MAIL_TYPE_SYSTEM) return &MessageManager::SysMsgMap;
    return type == MAIL_TYPE_PRIVATE || type == MAIL_TYPE_GUILD ? &MessageManager::PersonalMsgMap : nullptr;
}

Inbox* BoxNumbered(uint32_t box) {
    if (box == kSystemBox) return &MessageManager::SysMsgMap;
    return box == kPersonalBox ? &MessageManager::PersonalMsgMap : nullptr;
}

// For calls that give only a mail's id. Null when the mail is not held, for example after the
// boxes were emptied.
Inbox* BoxHolding(uint32_t mail_id) {
    for (Inbox* box : {&MessageManager::PersonalMsgMap, &MessageManager::SysMsgMap}) {
        if (box->mails.contains(mail_id)) return box;
    }
    return nullptr;
}

// Both stop at their limit instead of wrapping: lowering 0 gives max(0, 1) - 1 = 0, and raising
// INT32_MAX leaves INT32_MAX. A late or repeated reply can thus not push a count below zero.
void Lower(int32_t& count) { count = std::max(count, 1) - 1; }
void Raise(int32_t& count) { count = std::min(count, INT32_MAX - 1) + 1; }

void Remove(Inbox& box, uint32_t mail_id) {
    // The mail must be held, as at() throws otherwise, and its read mark has to be looked at
    // before it is erased.
    if (box.mails.at(mail_id).bReaded5 == 0) Lower(box.unread_num);
    Lower(box.total_num);
    box.mails.erase(mail_id);
}

// Brings the badge and the window up to date.
void Refresh(bool reset_list) {
    CityMenu::ShowBadge(MenuBadge::kMail,
                        MessageManager::PersonalMsgMap.unread_num > 0 || MessageManager::SysMsgMap.unread_num > 0);
    ZelCmn::SendMessage(MessageWin::kPath, "InitialData", reset_list);
}

// After a refusal of a mail that was deleted or claimed elsewhere, or is gone with its time: the boxes are asked for
// anew, so that what the window shows is what the realm holds.
void AskForTheBoxes() {
    // Ranges include both ends: with 3 pages open and 10 mails to a page, the last index is 3 * 10
    // - 1 = 29.
    const uint32_t last = MessageWin::now_page_num() * MessageManager::item_num_max - 1;
    // Emptied first, because the replies neither overwrite a mail that is held nor remove one that
    // is missing from them.
    MessageManager::PersonalMsgMap.mails.clear();
    MessageManager::SysMsgMap.mails.clear();
    MessageManager::SentMsgMap.mails.clear();
    MessageManager::ReqPersonalMsgData(0, last);
    MessageManager::ReqSysMsgData(0, last);
    MessageManager::ReqSentMsgData(0, last);
}

// Otherwise says what is wrong with it.
bool IsFitToSend(const std::string& text) {
    // Counts characters, not bytes: ten Cyrillic letters are 10 here, though UTF-8 spends 20 bytes
    // on them.
    const bool too_long = utf8::Length(text) > kMaxMailCharacters;
    if (text.empty() || too_long) Warn(too_long ? MB_TEXT::CONTENT_TOO_LONG : MB_TEXT::CONTENT_IS_NULL);
    return !text.empty() && !too_long;
}

}  // namespace

COMPONENT(MessageManager);

void MessageManager::Start() {
    // Whatever was asked before a reconnect is not answered.
    reading_.clear();
    // The mark stored on this device goes in before the announcements are asked for, so that only
    // newer ones pop up.
    CommonData::player_online_info.NotificationID = Services().store.GetInt(kSeenAnnouncement);
    SendRequest(CTS_GAMECMD_GET_NOTIFICATION_T{});
    ReqPersonalMsgData(0, item_num_max - 1);
    ReqSentMsgData(0, item_num_max - 1);
    ReqSysMsgData(0, item_num_max - 1);
    PersonalMsgMap.unread_num = SysMsgMap.unread_num = 0;
}

void MessageManager::ReqPersonalMsgData(uint32_t from, uint32_t to) {
    SendRequest(CTS_GAMECMD_GET_MAIL_T{.nFromNum3 = from, .nToNum4 = to, .nMailType5 = kPersonalBox});
}

void MessageManager::ReqSysMsgData(uint32_t from, uint32_t to) {
    SendRequest(CTS_GAMECMD_GET_MAIL_T{.nFromNum3 = from, .nToNum4 = to, .nMailType5 = kSystemBox});
}

void MessageManager::ReqSentMsgData(uint32_t from, uint32_t to) {
    SendRequest(CTS_GAMECMD_GET_MAIL_SENT_T{.nFrom3 = from, .nTo4 = to});
}

void MessageManager::ReqPersonalMsgDataRst(const MailPage& page) {
    if (Refused(page.head.nRst1)) return;
    // The mails say which box they are from; only an empty page has to be taken at its head's word.
    if (Inbox* box = page.units.empty() ? BoxNumbered(page.head.nMailType2) : nullptr) TakeCounts(*box, page.head);
    for (const MailUnit& mail : page.units) {
        if (Inbox* box = BoxFor(mail.nType3)) {
            TakeCounts(*box, page.head);
            // A mail already held keeps its entry, and with it a read mark set here that the page
            // may not know of yet.
            box->mails.try_emplace(mail.nMailID1, mail);
        }
    }
    // Refill clears reset to keep the list from being reset; the exchange makes that hold for one
    // reply only.
    Refresh(std::exchange(reset, true));
}

void MessageManager::TakeCounts(Inbox& box, const STC_GAMECMD_GET_MAIL_T& head) {
    box.total_num = head.nTotalMailNum3;
    box.unread_num = head.nUnreadMailNum4;
    const int32_t capacity = ZelCmn::GetVipInfo(static_cast<int32_t>(CommonData::player_online_info.Vip)).MailBoxCap;
    // A capacity of 0 raises no warning. With a capacity of 100 the warning comes at 100 mails,
    // and prompt_mail_full then keeps it from coming again with every page.
    const bool is_full = &box == &PersonalMsgMap && capacity > 0 && box.total_num >= capacity;
    if (is_full && !std::exchange(prompt_mail_full, true)) Warn(MB_TEXT::PRIVATE_MAIL_IS_FULL);
}

void MessageManager::ReqSentMsgDataRst(const SentMailPage& page) {
    if (Refused(page.head.nRst1)) return;
    SentMsgMap.total_num = page.head.nTotalMailNum3;
    for (const MailSentUnit& mail : page.units) {
        // Only private and guild mails enter the sent box, the types that BoxFor assigns to the
        // personal one.
        if (BoxFor(mail.nType3) == &PersonalMsgMap) SentMsgMap.mails.try_emplace(mail.nMailID1, mail);
    }
    Refresh(std::exchange(reset, true));
}

void MessageManager::NewMail(const MailUnit& mail) {
    // The counts rise only for a mail not yet held, so news that repeats a fetched mail is not
    // counted twice.
    if (Inbox* box = BoxFor(mail.nType3); box && box->mails.try_emplace(mail.nMailID1, mail).second) {
        Raise(box->total_num);
        Raise(box->unread_num);
    }
    Refresh(false);
}

void MessageManager::NewSentMail(const MailSentUnit& mail) {
    if (SentMsgMap.mails.try_emplace(mail.nMailID1, mail).second) Raise(SentMsgMap.total_num);
    Refresh(false);
}

void MessageManager::ReadMail(uint32_t mail_id) {
    Inbox* box = BoxHolding(mail_id);
    // Marked as read at once, before the realm agrees, so a second opening sends nothing. The
    // unread count waits for ReadMailRst.
    if (!box || std::exchange(box->mails.at(mail_id).bReaded5, 1) != 0) return;
    if (SendRequest(CTS_GAMECMD_READ_MAIL_T{.nMailID3 = mail_id})) reading_.push_back(mail_id);
}

// A refusal shows the mail as unread again.
void MessageManager::ReadMailRst(const STC_GAMECMD_READ_MAIL_T& reply) {
    // Replies are matched to requests by their order, so a refusal finds its mail from the queue
    // rather than from the reply. The reply's own id serves when the queue is empty.
    const uint32_t mail_id = reading_.empty() ? reply.nMailID2 : reading_.front();
    if (!reading_.empty()) reading_.pop_front();
    if (Refused(reply.nRst1)) {
        if (Inbox* box = BoxHolding(mail_id)) box->mails.at(mail_id).bReaded5 = 0;
        return Refresh(false);
    }
    if (Inbox* box = BoxHolding(reply.nMailID2)) Lower(box->unread_num);
    Refresh(false);
}

void MessageManager::ReqDeleteMail(uint32_t mail_id) { SendAndAwait(CTS_GAMECMD_DELETE_MAIL_T{.nMailID3 = mail_id}); }

void MessageManager::ReqDeleteMailRst(const STC_GAMECMD_DELETE_MAIL_T& reply) {
    using enum STC_GAMECMD_DELETE_MAIL_T::enum_rst;
    if (Refused(reply.nRst1, {{MAIL_CANNOT_DEL, Refusal::Gone}}, {.ask_again = AskForTheBoxes})) return;
    Inbox* box = BoxHolding(reply.nMailID2);
    if (!box) return;
    Remove(*box, reply.nMailID2);
    Refresh(false);
    const size_t held = box->mails.size();
    if (box == &PersonalMsgMap) {
        Refill(held, held, ReqPersonalMsgData);
    } else {
        // The system box asks from one mail earlier than the personal one: with 19 held and 20
        // wanted it asks for 18 to 19, not 19 to 19. The mail fetched twice is dropped by
        // try_emplace, and max keeps the start at 0 for an empty box.
        Refill(held, std::max<size_t>(held, 1) - 1, ReqSysMsgData);
    }
}

void MessageManager::ReqDeleteSentMail(uint32_t mail_id) {
    SendAndAwait(CTS_GAMECMD_DELETE_MAIL_SENT_T{.nMailID3 = mail_id});
}

void MessageManager::ReqDeleteSentMailRst(const STC_GAMECMD_DELETE_MAIL_SENT_T& reply) {
    using enum STC_GAMECMD_DELETE_MAIL_SENT_T::enum_rst;
    if (Refused(reply.nRst1, {{MAIL_CANNOT_DEL, Refusal::Gone}}, {.ask_again = AskForTheBoxes})) return;
    if (SentMsgMap.mails.erase(reply.nMailID2) == 0) return;
    Lower(SentMsgMap.total_num);
    Refresh(false);
    Refill(SentMsgMap.mails.size(), SentMsgMap.mails.size(), ReqSentMsgData);
}

// Tops up the pages on show after a mail has gone. With 2 pages of 10 and 19 mails held, wanted is
// 20 and index 19 is requested; with 20 or more held nothing is sent.
void MessageManager::Refill(size_t held, size_t from, void (*request)(uint32_t, uint32_t)) {
    const uint32_t wanted = MessageWin::now_page_num() * item_num_max;
    if (held >= wanted) return;
    reset = false;
    request(static_cast<uint32_t>(from), wanted - 1);
}

void MessageManager::DeleteAll(uint32_t box) { SendAndAwait(CTS_GAMECMD_DELETE_MAIL_ALL_T{.nMailType3 = box}); }

void MessageManager::DeleteAllRst(const STC_GAMECMD_DELETE_MAIL_ALL_T& reply) {
    Inbox* box = BoxNumbered(reply.nMailType2);
    if (Refused(reply.nRst1) || !box) return;
    // Attachments stay, and unread, until they are claimed.
    std::erase_if(box->mails, [box](const auto& entry) {
        return box != &SysMsgMap || entry.second.nFlag4 != MAIL_FLAG::MAIL_FLAG_AWARD;
    });
    // What is left are unclaimed awards, so one size serves for both counts; for the personal box
    // it is 0.
    box->total_num = box->unread_num = static_cast<int32_t>(box->mails.size());
    Refresh(true);
    if (!box->mails.empty()) Prompt(MB_TEXT::MAIL_GIFTS_KEPT);
    // There may be more of them on pages that were never fetched.
    if (box == &SysMsgMap) ReqSysMsgData(0, item_num_max - 1);
}

void MessageManager::DeleteSentAll() { SendAndAwait(CTS_GAMECMD_DELETE_MAIL_SENT_ALL_T{}); }

void MessageManager::DeleteSentAllRst(const STC_GAMECMD_DELETE_MAIL_SENT_ALL_T& reply) {
    if (Refused(reply.nRst1)) return;
    SentMsgMap = {};
    Refresh(true);
}

void MessageManager::ClaimAwardMail(uint32_t mail_id) {
    SendAndAwait(CTS_GAMECMD_FETCH_MAIL_AWARD_T{.nMailID3 = mail_id});
}

void MessageManager::ClaimAwardMailRst(const STC_GAMECMD_FETCH_MAIL_AWARD_T& reply) {
    using enum STC_GAMECMD_FETCH_MAIL_AWARD_T::enum_rst;
    if (!Refused(reply.nRst1,
                 {{MAIL_NOT_EXISTS, Refusal::Gone},
                  {ADD_DIAMOND_FAIL, MB_TEXT::MAIL_AWARD_HELD_TOO_MANY},
                  {ADD_ITEM_FAIL, MB_TEXT::MAIL_AWARD_HELD_TOO_MANY},
                  {ADD_EQUIP_FAIL, MB_TEXT::MAIL_AWARD_HELD_TOO_MANY}},
                 {.ask_again = AskForTheBoxes})) {
        PlayerInfoManager::instance().AddDiamonds(reply.nDiamond3);
        Prompt(MB_TEXT::MAIL_GIFT_CLAIMED);
        // The box may have been reloaded since the request, and Remove needs the mail to be held.
        if (SysMsgMap.mails.contains(reply.nMailID2)) {
            Remove(SysMsgMap, reply.nMailID2);
            Refill(SysMsgMap.mails.size(), SysMsgMap.mails.size(), ReqSysMsgData);
        }
    }
    Refresh(false);
}

void MessageManager::SendMailByName(const std::string& receiver, const std::string& title, const std::string& text) {
    if (StoppedByBan(Ban::BAN_MAIL)) return;
    if (receiver.empty()) return Warn(MB_TEXT::RECEIVER_IS_NULL);
    // Counted in bytes: cut to fit its field, the name might be somebody else's.
    if (receiver.size() > kMaxNameBytes) return Warn(MB_TEXT::TITLE_TOO_LONG);
    if (!IsFitToSend(text)) return;
    // The reply is awaited under GAMECMD_ADD_MAIL, the message that SendMailRst takes, not under
    // the request's own name.
    SendAndAwait(CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = receiver, .szTitle6 = title, .szText8 = text},
                 GAME_MSG::GAMECMD_ADD_MAIL);
}

void MessageManager::SendMailRst(const STC_GAMECMD_ADD_MAIL_T& reply) {
    using enum STC_GAMECMD_ADD_MAIL_T::enum_rst;
    // Whoever has been blocked is not to learn of it.
    if (reply.nRst1 != RST_BLACK_LIST && Refused(reply.nRst1, {{RST_RECEIVER_NOT_EXIST, MB_TEXT::NO_FIND_THIS_PLAYER},
                                                               {RST_SENDER_SEND_MAX, MB_TEXT::SEND_TOO_MUCH},
                                                               {RST_RECEIVER_MAIL_FULL, MB_TEXT::OTHER_MAIL_IS_FULL},
                                                               {RST_CANNOT_SEND_SELF, MB_TEXT::NOT_SEND_MAIL_SELF},
                                                               {RST_TEXT_TOO_LONG, MB_TEXT::CONTENT_TOO_LONG}})) {
        return;
    }
    // Closes the window for RST_BLACK_LIST as for success; another refusal leaves it open with its
    // text.
    ZelCmn::SendMessage(PrefabName::WriteMessageWin, "DismissPanel");
}

void MessageManager::SendGuildMail(const std::string& title, const std::string& text) {
    if (StoppedByBan(Ban::BAN_MAIL) || !IsFitToSend(text)) return;
    SendAndAwait(CTS_GAMECMD_ADD_GUILD_MAIL_T{.szTitle4 = title, .szText6 = text});
}

void MessageManager::SendGuildMailRst(const STC_GAMECMD_ADD_GUILD_MAIL_T& reply) {
    using enum STC_GAMECMD_ADD_GUILD_MAIL_T::enum_rst;
    if (!Refused(reply.nRst1,
                 {{RST_NO_GUILD, MB_TEXT::YOU_NOT_IN_GUILD}, {RST_TEXT_TOO_LONG, MB_TEXT::CONTENT_TOO_LONG}})) {
        ZelCmn::SendMessage(PrefabName::WriteSpecialMessageWin, "DismissPanel");
    }
}

void MessageManager::SendGMMail(const std::string& text) {
    // Checks BAN_GM_MAIL, not the BAN_MAIL of the other two senders.
    if (StoppedByBan(Ban::BAN_GM_MAIL) || !IsFitToSend(text)) return;
    SendAndAwait(CTS_GAMECMD_ADD_GM_MAIL_T{.szText4 = text});
}

void MessageManager::SendGMMailRst(const STC_GAMECMD_ADD_GM_MAIL_T& reply) {
    using enum STC_GAMECMD_ADD_GM_MAIL_T::enum_rst;
    if (!Refused(reply.nRst1, {{RST_TEXT_TOO_LONG, MB_TEXT::CONTENT_TOO_LONG}})) {
        ZelCmn::SendMessage(PrefabName::WriteSpecialMessageWin, "DismissPanel");
    }
}

void MessageManager::ReqAnnounceDataRst(const AnnouncementList& list) {
    if (Refused(list.head.nRst1)) return;
    // The list is replaced as a whole. NotificationID stays, so announcements already taken do not
    // pop up again.
    AnnounceMsgMap.clear();
    for (const auto& announcement : list.units) AnnounceMsgMap.try_emplace(announcement.nNotificationID2, announcement);
    CheckUnreadAnnounce();
}

void MessageManager::NewAnnounceData(const Web_Notification_T& announcement) {
    if (!AnnounceMsgMap.try_emplace(announcement.nNotificationID2, announcement).second) return;
    Refresh(false);
    CheckUnreadAnnounce();
}

// Returns how many announcements were newly taken; RemindManager calls this at intervals and takes
// 0 to mean that nothing changed.
int32_t MessageManager::CheckUnreadAnnounce() {
    int32_t& seen = CommonData::player_online_info.NotificationID;
    int32_t count = 0;
    // The map is ordered by id, and upper_bound finds the first one past the mark. With the mark
    // at 5 and ids 3, 5, 6 and 8, the loop takes 6 and 8, leaves the mark at 8 and counts 2.
    for (auto unseen = AnnounceMsgMap.upper_bound(seen); unseen != AnnounceMsgMap.end(); ++unseen, ++count) {
        unshown_.try_emplace(unseen->first, unseen->second.pszContent7);
        seen = unseen->first;
    }
    if (count == 0) return 0;
    // Taken when the pop-up opens, so that news that comes while it waits joins it, and only then remembered on this
    // device, so that a client closed before its turn shows it at the next start.
    PopupQueue::instance().Offer(PopupQueue::Turn::Announcement, [] {
        AnnounceWin* window = AnnounceWin::OpenWindow();
        for (const auto& [id, text] : std::exchange(unshown_, {})) {
            if (window) window->InitialData(text);
        }
        Services().store.SetInt(kSeenAnnouncement, CommonData::player_online_info.NotificationID);
        return window ? &window->object() : nullptr;
    });
    return count;
}

}  // namespace ostrevan
