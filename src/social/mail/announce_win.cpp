/*
 * Adds each announcement above the text already shown, parted by an empty line.
 */
#include "social/mail/announce_win.h"

namespace ostrevan {

COMPONENT(AnnounceWin);

void AnnounceWin::InitialData(const std::string& text) {
    text_label->SetText(text_label->text().empty() ? text : text + "\n\n" + text_label->text());
}

}  // namespace ostrevan
