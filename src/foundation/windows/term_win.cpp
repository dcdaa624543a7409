/*
 * Fills the window's one label with the terms text when the window is created.
 */
#include "foundation/windows/term_win.h"

#include "tables/server_tables.h"

namespace ostrevan {

COMPONENT(TermWin);

void TermWin::OnCreated() { content_label->SetText(CommonMB::TermText); }

}  // namespace ostrevan
