/*
 * Puts a title and a text into the window, replacing what it showed before.
 */
#include "foundation/windows/bulletin_win.h"

namespace ostrevan {

COMPONENT(BulletinWin);

void BulletinWin::RevealPanel(const std::string& title, const std::string& text) {
    title_label->SetText(title);
    text_label->SetText(text);
}

}  // namespace ostrevan
