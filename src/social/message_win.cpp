/*
 * Draws the mail window from the lists MessageManager holds and turns taps into requests to it.
 * InitialData redraws the selected tab: ListMail or ListAnnouncements copies one page of records,
 * highest id first, and fills a MessageItem row from each. Turning a page redraws at once when
 * enough mail is held, and otherwise asks for the positions of that page. The steps share the
 * selected tab and the pager's index, so both must be right before a redraw.
 */
#include "social/message_win.h"

#include "connection/loading_manager.h"
#include "connection/server_time.h"
#include "connection/wire/codec.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "social/message_manager.h"
#include "social/write_message_win.h"
#include "world/reports/battle_log_win.h"
#include "world/reports/detect_result_win.h"

namespace ostrevan {
namespace {

using enum MAIL_FLAG;
using enum MAIL_TYPE;

constexpr uint32_t kPageSize = MessageManager::item_num_max;

// Highest id first.
template <class Map>
std::vector<typename Map::mapped_type> NewestOf(const Map& by_id, size_t skipped) {
    std::vector<typename Map::mapped_type> page;
    // The skip is clamped because stepping past rend() is undefined. With 13 mails held, skipping
    // 10 gives the last 3, and skipping 20 gives an empty page.
    auto entry = std::next(by_id.rbegin(), static_cast<ptrdiff_t>(std::min(skipped, by_id.size())));
    for (; entry != by_id.rend() && page.size() < kPageSize; ++entry) page.push_back(entry->second);
    return page;
}

// Zero or less hides the badge; 99 is written as it is and 100 becomes "99+".
void SetUnReadIcon(Label& badge, int32_t unread) {
    constexpr int32_t kMostShown = 99;
    badge.Show(unread > 0);
    badge.SetText(unread > kMostShown ? "99+" : std::to_string(unread));
}

// False when the mail does not hold a whole report.
template <class Report, class Fill>
bool OpenScoutReport(const MailUnit& mail, Fill fill) {
    const auto report = DataConvert::ByteToStruct<Report>(mail.szExtData16);
    // The window opens only after the report has decoded, so a mail without a whole report leaves
    // no empty window behind. The false answer then keeps OpenDetailWin from marking the mail as
    // read.
    DetectResultWin* window = report ? DetectResultWin::OpenWindow() : nullptr;
    if (window) (window->*fill)(report->head, report->units);
    return window != nullptr;
}

// A received mail, a sent one or an announcement.
class MessageItem : public Component {
public:
    void InitialData(const MailUnit& mail) {
        const bool is_system = mail.nType3 == MAIL_TYPE_SYSTEM;
        const std::string sender = is_system ? Text(MB_TEXT::SYSTEM) : std::string(mail.szSender8);
        Describe(mail.szTitle12, mail.nType3, Text(MB_TEXT::MAIL_FROM, sender), mail.nTime6);
        read_icon->SetSprite(mail.bReaded5 != 0 ? "mail_read" : "mail_unread");
        if (mail.bReaded5 == 0) row->SetBackground("row_highlight");
        // The tap keeps its own copy of the mail, since the page this reference points into is a
        // local of ListMail and is gone once the rows are filled.
        row->on_tap = [mail] { MessageWin::Find()->OpenDetailWin(mail); };

        // The flag counts only on system mail. Claim and delete exclude each other, so a mail that
        // still carries the award flag cannot be deleted from its row.
        const bool has_attachment = is_system && mail.nFlag4 == MAIL_FLAG_AWARD;
        claim_btn->Show(has_attachment);
        claim_btn->on_tap = [id = mail.nMailID1] { MessageManager::ClaimAwardMail(id); };
        delete_btn->Show(!has_attachment);
        delete_btn->on_tap = [id = mail.nMailID1] { MessageManager::ReqDeleteMail(id); };
    }

    void InitialSentMailData(const MailSentUnit& mail, MailDetailPanel& reader) {
        Describe(mail.szTitle10, mail.nType3, Text(MB_TEXT::MAIL_TO, std::string(mail.szReceiver6)), mail.nTime4);
        read_icon->SetSprite("mail_read");
        row->on_tap = [mail, &reader] { reader.RevealSentMailPanel(mail); };
    }

    void InitialAnnouncement(const Web_Notification_T& announcement, MailDetailPanel& reader) {
        Describe(announcement.pszTitle5, MAIL_TYPE_SYSTEM, Text(MB_TEXT::MAIL_FROM, Text(MB_TEXT::SYSTEM)),
                 announcement.nTime3);
        read_icon->SetSprite("icon_horn");
        row->on_tap = [announcement, &reader] { reader.RevealAnnouncePanel(announcement); };
    }

private:
    WIDGET(Widget, row);
    WIDGET(Sprite, read_icon);
    WIDGET(Label, title_label);
    WIDGET(Label, from_label);
    WIDGET(Label, time);
    WIDGET(Button, claim_btn);
    WIDGET(Button, delete_btn);

    void Describe(const std::string& title, MAIL_TYPE type, const std::string& from, uint32_t sent) {
        title_label->SetLiteral(type == MAIL_TYPE_GUILD ? title + Text(MB_TEXT::ALLIANCE_MAIL_TITLE) : title);
        from_label->SetLiteral(from);
        time->SetText(DataConvert::TimeIntToSMPStr(sent));
    }
};

}  // namespace

COMPONENT(MessageItem);
COMPONENT(MessageWin);

uint32_t MessageWin::now_page_num() {
    const MessageWin* window = Find();
    return window ? window->turn_page_obj->index() + 1 : 1;
}

void MessageWin::OnCreated() {
    // The window opens on the system tab only when that box alone has unread mail; in every other
    // case it opens on the personal one.
    const bool only_system = MessageManager::PersonalMsgMap.unread_num <= 0 && MessageManager::SysMsgMap.unread_num > 0;
    box_tabs->SelectQuietly(static_cast<int>(only_system ? Tab::kSystem : Tab::kPersonal));
    InitialData(true);
}

// Listing comes first because its row count decides the empty notice and the delete button. Pass
// reset as false to redraw without moving the scroll position.
void MessageWin::InitialData(bool reset) {
    size_t rows = 0;
    switch (tab()) {
        case Tab::kAnnouncements: rows = ListAnnouncements(); break;
        case Tab::kPersonal: rows = ListMail(MessageManager::PersonalMsgMap); break;
        case Tab::kSent: rows = ListMail(MessageManager::SentMsgMap); break;
        case Tab::kSystem: rows = ListMail(MessageManager::SysMsgMap); break;
    }
    if (reset) mail_list->ScrollToStart();
    // An open detail panel takes the place of the list, so a redraw while someone is reading must
    // not bring the list back.
    list_obj->Show(!mail_detail_panel->object().active());
    no_mail->Show(rows == 0);
    turn_page_obj->Show(tab() != Tab::kAnnouncements);
    delete_all_btn->SetEnabled(tab() != Tab::kAnnouncements && rows > 0);
    SetUnReadIcon(*personal_badge, MessageManager::PersonalMsgMap.unread_num);
    SetUnReadIcon(*sys_badge, MessageManager::SysMsgMap.unread_num);
}

size_t MessageWin::ListAnnouncements() {
    // Nothing is skipped and this tab hides the pager, so only the ten announcements with the
    // highest ids can be seen.
    const auto page = NewestOf(MessageManager::AnnounceMsgMap, 0);
    FillRows<MessageItem>(*mail_list, *message_item, page, [this](MessageItem& row, const auto& announcement) {
        row.InitialAnnouncement(announcement, *mail_detail_panel);
    });
    return page.size();
}

template <class Box>
size_t MessageWin::ListMail(const Box& box) {
    turn_page_obj->SetTotal(box.total_num);
    // Pages are cut by position among the mails held, not by id: index 2 skips the newest 20. This
    // matches the server's positions only while the box holds an unbroken run from the newest
    // mail.
    const auto page = NewestOf(box.mails, size_t{turn_page_obj->index()} * kPageSize);
    FillRows<MessageItem>(*mail_list, *message_item, page, [&](MessageItem& row, const auto& mail) {
        // Sent mail has a record type of its own, so the choice must be made at compile time; the
        // branch not taken would not compile for the other type.
        if constexpr (std::is_same_v<Box, MailBox<MailSentUnit>>) {
            row.InitialSentMailData(mail, *mail_detail_panel);
        } else {
            row.InitialData(mail);
        }
    });
    return page.size();
}

void MessageWin::ChangePanel() {
    // The panel is hidden and the pager reset before the redraw, which reads both: the first to
    // show the list, the second to pick the page.
    mail_detail_panel->Hide();
    turn_page_obj->Reset();
    InitialData(true);
}

void MessageWin::TurnPage() {
    const uint32_t first = turn_page_obj->index() * kPageSize;
    const auto show_or_fetch = [&](const auto& box, auto request, GAME_MSG reply) {
        // A page counts as held only when it is full. At index 1 that takes 20 mails, and with
        // fewer the positions 10 to 19 are requested. A short last page therefore is asked for
        // again on each visit.
        if (box.mails.size() >= first + kPageSize) return InitialData(true);
        request(first, first + kPageSize - 1);
        // Nothing is redrawn on this path; the loading entry is tied to the reply that brings the
        // page. Personal and system mail wait for the same reply.
        LoadingManager::instance().AddLoadingCmd(reply);
    };
    if (tab() == Tab::kPersonal) {
        show_or_fetch(MessageManager::PersonalMsgMap, MessageManager::ReqPersonalMsgData, GAME_MSG::GAMECMD_GET_MAIL);
    } else if (tab() == Tab::kSystem) {
        show_or_fetch(MessageManager::SysMsgMap, MessageManager::ReqSysMsgData, GAME_MSG::GAMECMD_GET_MAIL);
    } else {
        show_or_fetch(MessageManager::SentMsgMap, MessageManager::ReqSentMsgData, GAME_MSG::GAMECMD_GET_MAIL_SENT);
    }
}

void MessageWin::OpenDetailWin(const MailUnit& mail) {
    bool is_read = true;
    // Mail that is not from the system is treated as normal whatever its flag says, so a player's
    // letter cannot open a report window.
    switch (mail.nType3 == MAIL_TYPE_SYSTEM ? mail.nFlag4 : MAIL_FLAG_NORMAL) {
        case MAIL_FLAG_COMBAT:
            if (auto* report = BattleLogWin::OpenWindow()) report->InitialByMail(mail);
            break;
        case MAIL_FLAG_SCOUT_PLAYER:
            is_read = OpenScoutReport<CityScoutReport>(mail, &DetectResultWin::InitialPlayerData);
            break;
        case MAIL_FLAG_SCOUT_WORLDRES:
            is_read = OpenScoutReport<ResourceScoutReport>(mail, &DetectResultWin::InitialResData);
            break;
        case MAIL_FLAG_SCOUT_CRYSTAL:
            is_read = OpenScoutReport<MineScoutReport>(mail, &DetectResultWin::InitialCrystalData);
            break;
        // Opening an award shows it in the same panel as a normal mail but does not mark it as
        // read.
        case MAIL_FLAG_AWARD: is_read = false; [[fallthrough]];
        case MAIL_FLAG_NORMAL:
        case MAIL_GM:
        case MAIL_FLAG_SHOW_LOOT: mail_detail_panel->RevealPanel(mail); break;
    }
    if (is_read) MessageManager::ReadMail(mail.nMailID1);
}

void MessageWin::TryDeleteAll() {
    Confirm(this, Text(MB_TEXT::SURE_CLEAR_MAIL), [this] { DeleteAll(); });
}

void MessageWin::DeleteAll() {
    // The tab is looked up when the player confirms, not when the question is asked. Announcements
    // never get here, as their tab disables the button, so whatever is left after sent and system
    // is the personal box.
    if (tab() == Tab::kSent) return MessageManager::DeleteSentAll();
    MessageManager::DeleteAll(tab() == Tab::kSystem ? kSystemBox : kPersonalBox);
}

void MessageWin::WriteMail() { WriteMessageWin::OpenWindow(); }

}  // namespace ostrevan
