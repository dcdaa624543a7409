/*
 * Switches between a progress view and a trouble view, hiding one as it shows the other, and
 * slides away at the end.
 */
#include "connection/login/loading_win.h"

#include "engine/services/services.h"
#include "engine/text_format.h"

namespace ostrevan {

COMPONENT(LoadingWin);

void LoadingWin::ShowProgress(int32_t updated_files, int32_t needed_files) {
    trouble->Hide();
    progress->Show();
    progress_bar->SetRatio(updated_files, needed_files);
    // With no count of needed files yet, the label says that it is checking; 3 of 12 reads
    // "Updating  3 / 12".
    progress_label->SetText(needed_files > 0 ? Format("Updating  {0} / {1}", updated_files, needed_files)
                                             : "Checking for updates...");
}

void LoadingWin::ShowTrouble(const std::string& reason, bool may_retry) {
    progress->Hide();
    trouble->Show();
    trouble_label->SetLiteral(reason);
    retry_btn->Show(may_retry);
}

void LoadingWin::Finish() {
    trouble->Hide();
    progress_bar->SetValue(1);
    // Set before the tween starts; hiding waits for its end, so that the slide stays visible.
    tween_position->on_finish = [this] { Hide(); };
    tween_position->PlayBackward();
}

void LoadingWin::QuitGame() { Services().device.Quit(); }

}  // namespace ostrevan
