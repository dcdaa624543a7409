#include "social/mail/announce_win.h"

#include "social/message_manager.h"

namespace ostrevan {
namespace {

// Keeps looking for announcements that have not been shown.
class RemindManager : public Component {
    static constexpr float kPeriod = 2;

    void OnStart() override { Every(kPeriod, MessageManager::CheckUnreadAnnounce, "CheckRemind"); }
};

}  // namespace

COMPONENT(AnnounceWin);
COMPONENT(RemindManager);

void AnnounceWin::InitialData(const std::string& text) {
    text_label->SetText(text_label->text().empty() ? text : text + "\n\n" + text_label->text());
}

}  // namespace ostrevan
