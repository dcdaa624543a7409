#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "troops/windows/troop_chooser.h"

namespace ostrevan {

// Shows a troop beside what it would become, and lets the player choose how many.
class TroopUpgradeWindow : public WindowBase {
protected:
    void ShowStep(const SoldierMBInfo& troop, int32_t levels);

    SoldierMBInfo now_soldier_info;
    SoldierMBInfo next_soldier_info;

    WIDGET(TroopChooser, chooser);

private:
    WIDGET(Sprite, from_soldier_icon);
    WIDGET(Label, from_soldier_label);
    WIDGET(Label, have_soldier_num);
    WIDGET(Sprite, to_soldier_icon);
    WIDGET(Label, to_soldier_label);
};

// Raises troops by one level in the barrack, for the difference in price.
class BarrackUpgradeWindow : public TroopUpgradeWindow {
public:
    void InitialData(const SoldierMBInfo& troop);

protected:
    virtual uint32_t GetMaxTrainNum(const TroopPrice& price) const { return MostByResources(price); }
    // How many the window's other button pays for, where it has one.
    virtual uint32_t MostAtOnce(const TroopPrice&) const { return 0; }

private:
    OPERATIONS(UpgradeSoldier);

    void UpgradeSoldier();
};

class UpgradeSoldierWin : public Window<UpgradeSoldierWin, BarrackUpgradeWindow> {
public:
    static constexpr auto kPath = PrefabName::UpgradeSoldierWin;

private:
    OPERATIONS(InstantUpgradeSoldier);

    uint32_t MostAtOnce(const TroopPrice& price) const override;
    void InstantUpgradeSoldier();
};

// Into a level of the barrack that also costs medals and runes.
class UpgradeSpecialTroopsWin : public Window<UpgradeSpecialTroopsWin, BarrackUpgradeWindow> {
public:
    static constexpr auto kPath = PrefabName::UpgradeSpecialTroopsWin;

private:
    uint32_t GetMaxTrainNum(const TroopPrice& price) const override;
};

// From one level of the storm altar to the next, at once.
class UpgradeSpecialTroopWin : public Window<UpgradeSpecialTroopWin, TroopUpgradeWindow> {
public:
    static constexpr auto kPath = PrefabName::UpgradeSpecialTroopWin;

    void InitialData(const SpecialTroopInfo& special, const SoldierMBInfo& troop);

private:
    OPERATIONS(UpgradeSoldier);

    void UpgradeSoldier();
};

}  // namespace ostrevan
