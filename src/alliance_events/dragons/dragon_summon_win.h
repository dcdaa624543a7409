#pragma once

#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/targets/target_window.h"
#include "foundation/widgets/amount_picker.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The alliance's egg or dragon, with the event's rewards and ranks.
class DragonSummonWin : public RankEventWindow<DragonSummonWin, DragonSummonManager> {
public:
    static constexpr auto kPath = PrefabName::DragonSummonWin;

private:
    OPERATIONS(OpenDragonDontionWin, OpenRecordWin, LocateDragon, OpenHelpWin);
    WIDGET(EventStatusPanel, status);
    WIDGET(Object, egg_obj);
    WIDGET(ProgressBar, donation_progress);
    WIDGET(Label, res_need_label);
    WIDGET(Object, dragon_obj);
    WIDGET(ProgressBar, blood_progress);
    WIDGET(Label, coords_label);

    void AskStatus() override;
    void ShowDetails() override;
    uint32_t UnrankedScore() const override { return 0; }
    void OpenDragonDontionWin();
    void OpenRecordWin();
    // Its button is shown only with a dragon.
    void LocateDragon();
    void OpenHelpWin();
};

// One summoned dragon, and those who have attacked it.
class DragonInfoSummonWin : public Window<DragonInfoSummonWin, TargetWindow> {
public:
    static constexpr auto kPath = PrefabName::DragonInfoSummonWin;

    void InitialData(const CallBossCityDetail& dragon);
    void InitialRankData(const EventRankPage& attackers);

private:
    OPERATIONS(AttackDragon, GetRankData, FollowEventEnd);
    WIDGET(Label, medal_label);
    WIDGET(StandingList, standings);
    WIDGET(Button, attack_btn);

    void AttackDragon() { Attack(COMBAT_TYPE::combat_type_call_boss); }
    void FollowEventEnd();
    void GetRankData();
};

// Chooses a resource and an amount for the egg, in whole medals' worth.
class DragonSummonDonateWin : public Window<DragonSummonDonateWin> {
public:
    static constexpr auto kPath = PrefabName::DragonSummonDonateWin;

    void InitialData();

private:
    OPERATIONS(SelectResource, ShowMedals, DonateResource);
    WIDGET(ProgressBar, res_progress_slider);
    WIDGET(Label, res_progress_label);
    WIDGET(AmountPicker, amount);
    WIDGET(Label, medal_label);

    void SelectResource(int index);
    void ShowMedals();
    void DonateResource();

    RESOURCE_TYPE donate_res_type = RESOURCE_TYPE::FOOD;
};

// Who has given to the egg.
class DragonDonationRecordWin : public Window<DragonDonationRecordWin> {
public:
    static constexpr auto kPath = PrefabName::DragonDonationRecordWin;

    void InitialData(std::span<const CallBossDonationRank> donors);

private:
    WIDGET(StandingList, standings);
};

}  // namespace ostrevan
