/*
 * Declares a window that divides its widgets between an equipment page and a skill page, with
 * tech_tab deciding which is filled. Two static flags carry choices that do not depend on an open
 * window: one is set before opening, the other survives a refresh.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "items/equipment/hero_equip_item.h"
#include "items/equipment/operate_equip_panel.h"

namespace ostrevan {

// The lord's equipment and skills.
class CharInfoWin : public Window<CharInfoWin> {
public:
    static constexpr auto kPath = PrefabName::CharInfoWin;
    // The equipment panel is in the place of the bonuses, and stays there through a refresh.
    static inline bool open_synth_equip_panel = false;
    // Set before opening it, to start on the skills.
    static inline bool show_skill_panel = false;

    static CharInfoWin* OpenWindow();
    void InitialData();
    void DismissPanel() override;
    bool ShowsSkills() const { return tech_tab->checked(); }
    // The slot is kept by the equipment panel, not by the window.
    uint32_t ChosenSlot() const { return operate_equip_panel->slot(); }

private:
    // SkillManager refreshes the window by sending the text "InitialData", so a change to that
    // name has to be made there too.
    OPERATIONS(InitialData, ChangePanel, ResetTech, AddCom, OpenComIntroWin);

    void OnFrame() override;

    void ShowLord();
    void ShowExperience();
    void ShowEquipment();
    void ShowSkills();

    // Does what InitialData does, and also hides the guide's arrow and scrolls the skills to their
    // start.
    void ChangePanel();
    void OpenMyEquipInfo(HeroEquipItem& slot);
    void ResetTech();
    // Static, as it needs nothing from the window that asked the question.
    static void SureResetTech();
    void AddCom();
    void OpenComIntroWin();

    WIDGET(Toggle, tech_tab);

    WIDGET(Sprite, char_bg);
    WIDGET(Sprite, char_portrait);
    WIDGET(Label, char_name);
    WIDGET(Label, level_label);
    WIDGET(ProgressBar, exp_slider);
    WIDGET(Label, exp_label);
    WIDGET(HeroEquipItem, equip_helmet);
    WIDGET(HeroEquipItem, equip_armor);
    WIDGET(HeroEquipItem, equip_boots);
    WIDGET(HeroEquipItem, equip_weapon);
    WIDGET(HeroEquipItem, equip_necklace);
    WIDGET(HeroEquipItem, equip_ring);

    WIDGET(Object, property_panel);
    WIDGET(Label, com_label);
    WIDGET(Label, com_level_label);
    WIDGET(Label, atk_label);
    WIDGET(Label, def_label);
    WIDGET(Label, crit_label);
    WIDGET(Label, resist_label);
    WIDGET(Label, avoid_label);
    WIDGET(Label, accurate_label);
    WIDGET(OperateEquipPanel, operate_equip_panel);
    WIDGET(Tween, equip_panel_tween);

    WIDGET(ScrollView, tech_panel);
    WIDGET(Template, tech_item);
    WIDGET(Label, medal_label);
    WIDGET(Label, reset_skill_diamond_label);
};

}  // namespace ostrevan
