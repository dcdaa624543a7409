/*
 * Shows a received mail, a sent mail or an announcement in one panel. Each of the three public
 * methods first calls Reveal, which empties the panel, hides its buttons and plays the slide, and
 * then adds what its kind needs. The ids left in now_unit and sent_mail_id decide what the buttons
 * act on later. CellsOf turns the extra data of a mail into icons and counts, by one of two
 * formats that the mail's flag selects.
 */
#include "social/mail/mail_detail_panel.h"

#include <algorithm>

#include "connection/server_time.h"
#include "connection/wire/bytes.h"
#include "engine/text_direction.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "social/message_manager.h"
#include "social/write_special_message_win.h"
#include "tables/reward_text.h"
#include "tables/table_row.h"

namespace ostrevan {
namespace {

using enum MAIL_FLAG;

// Each entry holds a type, a count, an id and sometimes a fourth number, parted by stars. "2*50*7"
// has two stars and so three parts; it is padded to {2, 50, 7, 0}, because troops read the fourth
// number, and gives a cell with count 50 if its type is one that is drawn.
std::vector<MailCell> AttachmentCells(std::string_view text) {
    std::vector<MailCell> cells;
    for (const std::string_view entry : SplitCell(text, ',')) {
        const auto parts = static_cast<size_t>(std::ranges::count(entry, '*')) + 1;
        if (parts != 3 && parts != 4) continue;
        for (std::vector<uint32_t>& numbers : ParseNumberGroups(entry, parts)) {
            numbers.resize(4);
            const AttachmentType type{numbers[0]};
            if (type == AttachmentType::kTroops) {
                cells.push_back({ZelCmn::GetIconFromSoldierID(numbers[2], numbers[3]), numbers[1]});
            } else if (type >= AttachmentType::kDiamonds && type <= AttachmentType::kResource) {
                cells.push_back({ZelCmn::GetIconNameByTypeID(numbers[0], numbers[2]), numbers[1]});
            }
        }
    }
    return cells;
}

std::vector<MailCell> LootCells(std::string_view text) {
    using enum LOOT_TYPE;
    std::vector<MailCell> cells;
    for (const LootUnit& unit : ParseRewards(text)) {
        const LOOT_TYPE type = unit.nType1;
        if ((type >= FOOD && type <= ITEM) || type == EQUIP || type == DRAGON_MEDAL) {
            cells.push_back({ZelCmn::GetIconNameFromLootUnit(unit), static_cast<uint32_t>(unit.nNum3)});
        }
    }
    return cells;
}

std::string NameAndAlliance(const std::string& name, const std::string& alliance) {
    return alliance.empty() ? name : SetApart(name) + "(" + SetApart(alliance) + ")";
}

}  // namespace

COMPONENT(MailDetailPanel);

std::vector<MailCell> CellsOf(const MailUnit& mail) {
    const std::string text = DataConvert::BytesToStr(mail.szExtData16);
    if (mail.nFlag4 == MAIL_FLAG_AWARD) return AttachmentCells(text);
    if (mail.nFlag4 == MAIL_FLAG_SHOW_LOOT) return LootCells(text);
    return {};
}

void MailDetailPanel::Reveal(const char* icon, const std::string& title, const std::string& from, uint32_t time) {
    // Both ids are wiped, so that DeleteMail cannot reach the mail shown before.
    now_unit = {};
    sent_mail_id = 0;
    seal_icon->SetSprite(icon);
    title_label->SetLiteral(title);
    from_label->SetLiteral(from);
    date_label->SetText(DataConvert::TimeIntToStr(time));
    award_obj->Hide();
    for (Button* button : {reply_obj.get(), delete_obj.get(), add_friend_btn.get()}) button->Hide();
    Show();
    letter->ScrollToStart();
    slide->Restart();
    ZelCmn::SendMessage(PrefabName::MessageWin, "InitialData", false);
}

void MailDetailPanel::RevealPanel(const MailUnit& mail) {
    const bool is_personal = mail.nType3 != MAIL_TYPE::MAIL_TYPE_SYSTEM;
    const std::string sender =
        is_personal ? NameAndAlliance(mail.szSender8, mail.szGuildName10) : Text(MB_TEXT::SYSTEM);
    Reveal("mail_read", mail.szTitle12, Text(MB_TEXT::MAIL_FROM, sender), mail.nTime6);
    // Must follow Reveal, which empties now_unit.
    now_unit = mail;
    if (is_personal) {
        // What a player wrote is set as a literal, as are the title and the sender, while the
        // system's text goes through SetText like an announcement.
        content_label->SetLiteral(mail.szText14);
    } else {
        content_label->SetText(mail.szText14);
    }
    add_friend_btn->Show(is_personal);
    // System mail can be answered only when flagged MAIL_GM; ReplyMail then opens the special
    // writer instead of a private mail.
    reply_obj->Show(is_personal || mail.nFlag4 == MAIL_GM);
    // A system mail with an award has no delete button; DeleteAllRst in MessageManager spares such
    // mails too.
    delete_obj->Show(is_personal || mail.nFlag4 != MAIL_FLAG_AWARD);

    const std::vector<MailCell> cells = CellsOf(mail);
    award_obj->Show(!cells.empty());
    FillRows<Object>(*award_obj, *award_item, cells, [](Object& row, const MailCell& cell) {
        row.FindInside("Icon")->Get<Sprite>()->SetSprite(cell.icon);
        row.FindInside("Num")->Get<Label>()->SetText("+" + ZelCmn::GetNumStr(cell.count));
    });
}

void MailDetailPanel::RevealSentMailPanel(const MailSentUnit& mail) {
    const std::string receiver = NameAndAlliance(mail.szReceiver6, mail.szGuildName8);
    Reveal("mail_read", mail.szTitle10, Text(MB_TEXT::MAIL_TO, receiver), mail.nTime4);
    // now_unit stays empty here, which tells DeleteMail that a sent mail is meant.
    sent_mail_id = mail.nMailID1;
    content_label->SetLiteral(mail.szText12);
    delete_obj->Show();
}

void MailDetailPanel::RevealAnnouncePanel(const Web_Notification_T& announcement) {
    Reveal("icon_horn", announcement.pszTitle5, Text(MB_TEXT::MAIL_FROM, Text(MB_TEXT::SYSTEM)), announcement.nTime3);
    // No id is kept and no button is shown, as an announcement can only be closed.
    content_label->SetText(announcement.pszContent7);
}

void MailDetailPanel::ClosePanel() {
    Hide();
    ZelCmn::SendMessage(PrefabName::MessageWin, "InitialData", false);
}

void MailDetailPanel::DeleteMail() {
    if (now_unit.nMailID1 != 0) {
        MessageManager::ReqDeleteMail(now_unit.nMailID1);
    } else {
        MessageManager::ReqDeleteSentMail(sent_mail_id);
    }
    // Closes without waiting for the reply; the mail leaves its box when MessageManager hears that
    // it was deleted.
    ClosePanel();
}

void MailDetailPanel::ReplyMail() {
    if (now_unit.nType3 != MAIL_TYPE::MAIL_TYPE_SYSTEM) return ZelCmn::WritePrivateMail(now_unit.szSender8);
    if (auto* writer = WriteSpecialMessageWin::OpenWindow()) writer->AddressToGM();
}

void MailDetailPanel::AddFriend() { PlayerInfoManager::instance().OpenPlayerCardWin(now_unit.nSenderID2, true); }

}  // namespace ostrevan
