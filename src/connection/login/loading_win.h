#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The foot of the title screen until the tables are loaded: the update's progress, or what stopped it.
class LoadingWin : public Component {
public:
    void ShowProgress(int32_t updated_files, int32_t needed_files);
    void ShowTrouble(const std::string& reason, bool may_retry);
    // Fills the bar and slides out.
    void Finish();

private:
    void QuitGame();

    OPERATIONS(QuitGame);
    WIDGET(Tween, tween_position);
    WIDGET(Object, progress);
    WIDGET(ProgressBar, progress_bar);
    WIDGET(Label, progress_label);
    WIDGET(Object, trouble);
    WIDGET(Label, trouble_label);
    WIDGET(Object, retry_btn);
};

}  // namespace ostrevan
