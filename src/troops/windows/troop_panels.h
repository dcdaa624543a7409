#pragma once

#include <functional>

#include "tables/rule_tables.h"
#include "troops/windows/troop_card.h"
#include "troops/windows/troop_chooser.h"

namespace ostrevan {

// One troop in the list of the barrack or of the storm altar.
class SoldierClass : public Component {
public:
    void InitialData(const SoldierMBInfo& troop, std::function<void()> on_chosen);
    // Until the barrack has that level.
    void Lock(int32_t barrack_level);

private:
    OPERATIONS(OpenTrainSoldierWin);

    void OpenTrainSoldierWin();

    std::function<void()> on_chosen_;
    bool can_train = true;

    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, soldier_desc);
    WIDGET(Label, soldier_num);
    WIDGET(Label, unlock_label);
    WIDGET(Object, lock_icon);
    WIDGET(Object, open_icon);
};
using SpecialTroopItem = SoldierClass;

// What slides in to take the place of such a list: the chosen troop, and how many of it to order.
class TroopPanel : public Component {
public:
    bool IsShown() const { return object().active(); }
    void ShowOwned();

protected:
    void Reveal(const SoldierMBInfo& troop);

    SoldierMBInfo now_info;

    WIDGET(TroopChooser, chooser);
    WIDGET(Button, upgrade_btn);

private:
    OPERATIONS(OpenSoldierDetailWin);

    void OpenSoldierDetailWin();

    WIDGET(Tween, slide);
    WIDGET(TroopCard, card);
    WIDGET(Label, soldier_name);
    WIDGET(Label, have_soldier_label);
};

class TrainSoldierPanel : public TroopPanel {
public:
    void RevealPanel(const SoldierMBInfo& troop);
    void RefreshUI();

protected:
    const SoldierMBInfo& NextLevel() const;
    virtual uint32_t GetMaxTrainNum() const;
    virtual bool ServerAllows(const SoldierMBInfo& next) const;
    virtual void UpgradeSoldier();

private:
    OPERATIONS(TrainSoldier, InstantTrainSoldier, UpgradeSoldier, CloseTrainSoldierWin);

    bool CanUpgrade() const;
    void TrainSoldier();
    void InstantTrainSoldier();
    void CloseTrainSoldierWin();
};

// For the levels that also cost medals and runes.
class TrainSpecialTroopsPanel : public TrainSoldierPanel {
private:
    uint32_t GetMaxTrainNum() const override;
    bool ServerAllows(const SoldierMBInfo&) const override { return true; }
    void UpgradeSoldier() override;
};

class SummonTroopPanel : public TroopPanel {
public:
    void RevealPanel(const SpecialTroopInfo& special, const SoldierMBInfo& troop);
    void RefreshUI() { RevealPanel(now_special_troop_info, now_info); }

private:
    OPERATIONS(SummonSoldier, UpgradeSoldier, CloseSummonSoldierWin);

    uint32_t GetMaxSummonNum() const;
    void CheckUpgrade();
    void SummonSoldier();
    void UpgradeSoldier();
    void CloseSummonSoldierWin();

    SpecialTroopInfo now_special_troop_info;
};

}  // namespace ostrevan
