#pragma once

#include "engine/ui/tween.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A crest that pops up after a battle and goes by itself. ZelCmn::ShowBattleResultWin shows them.
class BattleVerdict : public WindowBase {
public:
    virtual void RevealPanel();

private:
    OPERATIONS(RevealPanel);
    WIDGET(Tween, popwin_scale);
};

class YouWonWin : public Window<YouWonWin, BattleVerdict> {
public:
    static constexpr auto kPath = PrefabName::YouWonWin;
    void RevealPanel() override;
};

class YouLostWin : public Window<YouLostWin, BattleVerdict> {
public:
    static constexpr auto kPath = PrefabName::YouLostWin;
};

// After a defeat: five roads to a stronger army.
class BattleResultLose : public Window<BattleResultLose> {
public:
    static constexpr auto kPath = PrefabName::BattleResultLose;

private:
    OPERATIONS(EnhanceTrain, EnhanceTech, EnhanceSkill, EnhanceEquip, EnhanceCom);
    void EnhanceTrain();
    void EnhanceTech();
    void EnhanceSkill();
    void EnhanceEquip();
    void EnhanceCom() { EnhanceEquip(); }
};

}  // namespace ostrevan
