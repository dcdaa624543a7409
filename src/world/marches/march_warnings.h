#pragma once

#include "engine/singleton.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// The main screen's icons for what comes at the player: attacks, reinforcements, a siege and the alliance war.
class MarchWarnings : public Singleton<MarchWarnings> {
public:
    void Refresh();

private:
    OPERATIONS(OpenDefenseWarnWin, OpenAssistWarnWin, OpenBesiegedWarnWin, OpenAllianceWarWarnWin);

    void OpenDefenseWarnWin();
    void OpenAssistWarnWin();
    void OpenBesiegedWarnWin();
    void OpenAllianceWarWarnWin();

    WIDGET(Object, defense_warn_icon);
    WIDGET(Object, assist_warn_icon);
    WIDGET(Object, siege_warn_icon);
    WIDGET(Object, alliancewar_warn_icon);
    WIDGET(Tween, defense_anim);
    WIDGET(Tween, siege_anim);
    WIDGET(Tween, alliancewar_anim);
};

}  // namespace ostrevan
