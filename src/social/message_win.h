#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"
#include "social/mail/mail_detail_panel.h"

namespace ostrevan {

// The announcements and the three boxes of mail, a tab for each.
class MessageWin : public Window<MessageWin> {
public:
    static constexpr auto kPath = PrefabName::MessageWin;

    // From 1; also while the window is closed.
    static uint32_t now_page_num();

    void OpenDetailWin(const MailUnit& mail);

private:
    OPERATIONS(InitialData, ChangePanel, TurnPage, TryDeleteAll, WriteMail);
    WIDGET(Tabs, box_tabs);
    WIDGET(Label, personal_badge);
    WIDGET(Label, sys_badge);
    WIDGET(Object, list_obj);
    WIDGET(ScrollView, mail_list);
    WIDGET(Template, message_item);
    WIDGET(Object, no_mail);
    WIDGET(Button, delete_all_btn);
    WIDGET(Pager, turn_page_obj);
    WIDGET(MailDetailPanel, mail_detail_panel);

    enum class Tab { kAnnouncements, kPersonal, kSent, kSystem };

    Tab tab() const { return static_cast<Tab>(box_tabs->selected()); }
    void OnCreated() override;
    void InitialData(bool reset);
    // Each answers with the number of rows.
    size_t ListAnnouncements();
    template <class Box>
    size_t ListMail(const Box& box);
    void ChangePanel();
    void TurnPage();
    void TryDeleteAll();
    void DeleteAll();
    void WriteMail();
};

}  // namespace ostrevan
