/*
 * Lets the player choose a stage of the world conquest and attack it. WCStageWin lists the stages,
 * WCStageInfoWin shows one of them, and WCShadowPanel inside it offers the armies for hire.
 * WCStageInfoWin drives the panel: its RefreshUI either reveals it for the current stage or hides
 * it. The data itself stays in WCManager, apart from the stage on show and a few flags.
 */
#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/reward_rows.h"

namespace ostrevan {

// The stages of the world conquest.
class WCStageWin : public Window<WCStageWin> {
public:
    static constexpr auto kPath = PrefabName::WCStageWin;

    void InitialData();

private:
    // WCManager runs InitialData by name after a reset of the tries, so it must be fit to run
    // again on an open window.
    OPERATIONS(InitialData, ResetTryNum);
    WIDGET(Label, try_num_label);
    WIDGET(ScrollView, stage_grid);
    WIDGET(Template, stage_item);

    void ResetTryNum();
};

// The armies for hire, and the time until others take their place.
class WCShadowPanel : public Component {
public:
    // Runs on opening and again at every refresh while the panel is open, so it refills the rows
    // each time.
    void RevealPanel(uint32_t stage);
    void Hide();

private:
    OPERATIONS(InstantAcc);
    WIDGET(Tween, reveal);
    WIDGET(ScrollView, shadow_grid);
    WIDGET(Template, shadow_item);
    WIDGET(Widget, empty_note);
    WIDGET(Label, finish_diamond_label);
    WIDGET(ProgressBar, refresh_time_slider);
    WIDGET(CountdownLabel, refresh_time_label);

    void Countdown();
    void InstantAcc();

    // True once a list has been asked for because the time ran out; it prevents an endless round
    // of requests.
    bool asked_for_overdue_list_ = false;
};

// One stage: its enemy, its rewards, and the two ways to attack it.
class WCStageInfoWin : public Window<WCStageInfoWin> {
public:
    static constexpr auto kPath = PrefabName::WCStageInfoWin;

    void InitialData(uint32_t stage);

private:
    OPERATIONS(RefreshUI, OpenShadowPanel, CloseShadowPanel, SelfAtk, QuitWC, ResetTryNum);
    WIDGET(Label, title_label);
    WIDGET(Sprite, stage_icon);
    WIDGET(Widget, force_obj);
    WIDGET(ProgressBar, force_slider);
    WIDGET(Label, force_label);
    WIDGET(Widget, atk_obj);
    WIDGET(Label, atk_num_label);
    WIDGET(Button, quit_btn);
    WIDGET(Widget, locked_note);
    WIDGET(Widget, wcstageinfo_panel);
    WIDGET(Label, reward_desc);
    WIDGET(Label, one_of_label);
    WIDGET(RewardRows, reward_grid);
    WIDGET(Widget, bottom_btn_obj);
    WIDGET(Widget, buy_challenge_obj);
    WIDGET(WCShadowPanel, shadow_panel);

    void RefreshUI();
    void ShowStage();
    void OpenShadowPanel();
    void CloseShadowPanel();
    void SelfAtk();
    void QuitWC();
    void ResetTryNum();

    // The stage on show, while the now_stage of WCManager is that of the last fight started.
    uint32_t now_stage = 0;
    bool open_shadow_win = false;
};

}  // namespace ostrevan
