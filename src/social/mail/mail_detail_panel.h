#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "records/mail_records.h"

namespace ostrevan {

struct MailCell {
    std::string icon;
    uint32_t count = 0;

    bool operator==(const MailCell&) const = default;
};

// The attachment or the loot of a mail. Entries that cannot be read or drawn are left out.
std::vector<MailCell> CellsOf(const MailUnit& mail);

// Shows one mail or announcement in place of the mail window's list.
class MailDetailPanel : public Component {
public:
    void RevealPanel(const MailUnit& mail);
    void RevealSentMailPanel(const MailSentUnit& mail);
    void RevealAnnouncePanel(const Web_Notification_T& announcement);

private:
    OPERATIONS(ClosePanel, DeleteMail, ReplyMail, AddFriend);
    WIDGET(Tween, slide);
    WIDGET(Sprite, seal_icon);
    WIDGET(Label, title_label);
    WIDGET(Label, from_label);
    WIDGET(Label, date_label);
    WIDGET(ScrollView, letter);
    WIDGET(Label, content_label);
    WIDGET(Widget, award_obj);
    WIDGET(Template, award_item);
    WIDGET(Button, reply_obj);
    WIDGET(Button, delete_obj);
    WIDGET(Button, add_friend_btn);

    // With no attachment and no action but closing.
    void Reveal(const char* icon, const std::string& title, const std::string& from, uint32_t time);
    void ClosePanel();
    void DeleteMail();
    void ReplyMail();
    void AddFriend();

    MailUnit now_unit;
    uint32_t sent_mail_id = 0;
};

}  // namespace ostrevan
