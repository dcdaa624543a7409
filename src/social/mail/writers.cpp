/*
 * Feeds the two mail writing windows: a caller may first fix the recipient or the kind of mail,
 * and the send method passes the typed text to MessageManager, which checks it and closes the
 * window on success.
 */
#include "social/message_manager.h"
#include "social/write_message_win.h"
#include "social/write_special_message_win.h"

namespace ostrevan {
namespace {

void Lock(Input& input, const std::string& text) {
    input.SetText(text);
    // The locked name is still read from the input when the mail is sent.
    input.SetEnabled(false);
}

}  // namespace

COMPONENT(WriteMessageWin);
COMPONENT(WriteSpecialMessageWin);

void WriteMessageWin::FixRecipient(const std::string& name) { Lock(*recv_input, name); }

void WriteMessageWin::SendMailMessage() {
    MessageManager::instance().SendMailByName(recv_input->text(), title_input->text(), content_input->text());
}

void WriteSpecialMessageWin::AddressToGM() {
    mail_type = SpecialMailType::GM;
    window_title->SetText("Write to Support");
    Lock(*title_input, "GM");
}

void WriteSpecialMessageWin::AddressToAlliance() {
    mail_type = SpecialMailType::GUILD;
    window_title->SetText("Alliance Mail");
}

void WriteSpecialMessageWin::SendMailMessage() {
    MessageManager& mail = MessageManager::instance();
    if (mail_type == SpecialMailType::GUILD) mail.SendGuildMail(title_input->text(), content_input->text());
    // The locked title is only for show: a mail to GM is sent with its text alone.
    if (mail_type == SpecialMailType::GM) mail.SendGMMail(content_input->text());
}

}  // namespace ostrevan
