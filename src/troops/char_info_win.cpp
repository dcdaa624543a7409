/*
 * Fills the lord's window with one of two pages, chosen in InitialData by whether the skill tab is
 * checked. The equipment page shows either the bonuses or the equipment panel, as
 * open_synth_equip_panel says. Taps on a skill or on the reset go to SkillManager, whose replies
 * send "InitialData" back to this window, so the page is redrawn from the new state. The newbie
 * guide's arrow is hidden and set again as pages change.
 */
#include "troops/char_info_win.h"

#include <utility>

#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "quests/newbie_quest_manager.h"
#include "tables/lord_tables.h"
#include "troops/skill_manager.h"
#include "troops/windows/skill_notes.h"

namespace ostrevan {
namespace {

void ShowBonus(Label& label, PropertyType property) {
    label.SetText(Format("+{0}%", ToPercent(ZelCmn::CalcEquipAdd(property))));
}

}  // namespace

// One skill in the list.
class CharSkillItem : public Component {
public:
    void InitialData(const SkillDesc& desc) {
        // The row keeps its own copy of the description, which both taps read later.
        now_skill_desc = desc;
        const SkillStep step(desc.SkillID);
        tech_icon->SetSprite(desc.IconName);
        tech_name->SetText(desc.Name);
        effect_label->SetText(step.EffectText(desc));
        tech_level_label->SetText(LevelText(step.level));
        add_btn->SetEnabled(step.CanBeTaken());
    }

private:
    OPERATIONS(AddTechPoint, OpenInfoWin);

    void AddTechPoint() {
        // False asks for the upgrade without diamonds. The row does not change here; the reply
        // redraws the list.
        SkillManager::instance().UpgradeSkill(now_skill_desc.SkillID, false);
        NewbieQuestManager::instance().HideUIPromptArrow();
    }

    void OpenInfoWin() {
        if (auto* window = CharSkillInfoWin::OpenWindow()) window->InitialData(now_skill_desc);
    }

    SkillDesc now_skill_desc;

    WIDGET(Sprite, tech_icon);
    WIDGET(Label, tech_name);
    WIDGET(Label, effect_label);
    WIDGET(Label, tech_level_label);
    WIDGET(Button, add_btn);
};

COMPONENT(CharSkillItem);
COMPONENT(CharInfoWin);

CharInfoWin* CharInfoWin::OpenWindow() {
    // Cleared before the window is filled, so that it opens on the bonuses and not on a panel left
    // from last time.
    open_synth_equip_panel = false;
    CharInfoWin* window = Window::OpenWindow();
    // Opening may yield no window, and the null is passed on to the caller.
    if (window) window->InitialData();
    auto& guide = NewbieQuestManager::instance();
    guide.HideUIPromptArrow();
    guide.GuideCharSelectEquip();
    guide.GuideSkillTab();
    return window;
}

void CharInfoWin::DismissPanel() {
    WindowBase::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void CharInfoWin::OnFrame() {
    // The exchange clears the request as it reads it. If it stayed set, the tab would be checked
    // again on the next frame and the player could not leave the skills.
    if (std::exchange(show_skill_panel, false)) tech_tab->SetChecked();
}

void CharInfoWin::InitialData() {
    if (tech_tab->checked()) return ShowSkills();
    ShowLord();
    ShowExperience();
    ShowEquipment();
}

void CharInfoWin::ShowLord() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    char_bg->SetSprite(ZelCmn::CheckMale(player.nHeadID) ? "male" : "female");
    char_portrait->SetSprite(ZelCmn::GetCharIconName(player.nHeadID));
    char_name->SetLiteral(Text(MB_TEXT::CHAR_NAME, player.CharName));
    level_label->SetText(LevelText(player.Level));
    com_label->SetText(Format("{0}[009900]+{1}[-]", ZelCmn::GetComOfChar(), ZelCmn::GetAddCom()));
    com_level_label->SetText(LevelText(SkillManager::instance().GetSkillInfo(kCommandSkill).nLevel2));
}

void CharInfoWin::ShowExperience() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const auto next = CommonMB::CharLevelExp_Map.find(player.Level + 1);
    // At the highest level there is no next row, so the lord's own experience serves as the goal
    // and the bar is full. Otherwise, 300 of 1200 fills a quarter of it.
    const int64_t needed = next == CommonMB::CharLevelExp_Map.end() ? int64_t{player.Exp} : next->second.Exp;
    // A goal of 0 would divide by zero; the bar is shown full and the text left empty instead.
    exp_slider->SetValue(needed > 0 ? static_cast<float>(player.Exp) / static_cast<float>(needed) : 1);
    exp_label->SetText(needed > 0 ? Format("{0}/{1}", player.Exp, needed) : "");
}

void CharInfoWin::ShowEquipment() {
    for (HeroEquipItem* slot : {equip_helmet.get(), equip_armor.get(), equip_boots.get(), equip_weapon.get(),
                                equip_necklace.get(), equip_ring.get()}) {
        slot->InitialData();
        slot->on_tap = [this, slot] { OpenMyEquipInfo(*slot); };
    }
    ShowBonus(*atk_label, PropertyType::ATK);
    ShowBonus(*def_label, PropertyType::DEF);
    ShowBonus(*crit_label, PropertyType::CRIT);
    ShowBonus(*resist_label, PropertyType::RESIST);
    ShowBonus(*avoid_label, PropertyType::AVOID);
    ShowBonus(*accurate_label, PropertyType::ACCURATE);

    // The two panels share one place, so they get opposite states from the same flag.
    property_panel->Show(!open_synth_equip_panel);
    operate_equip_panel->Show(open_synth_equip_panel);
    if (open_synth_equip_panel) operate_equip_panel->RefreshData();
}

void CharInfoWin::ShowSkills() {
    // Leaving for the skills gives up the equipment panel; coming back shows the bonuses.
    open_synth_equip_panel = false;
    medal_label->SetNumber(ZelCmn::GetMedalNum());
    reset_skill_diamond_label->SetNumber(CommonMB::ResetSkillDiamond);

    tech_panel->Clear();
    int32_t index = 0;
    for (const auto& [skill, desc] : CommonMB::SkillDesc_Map) {
        // Stopping here, and not skipping, relies on the skills coming in ascending order, with
        // those to be listed below command.
        if (skill >= kCommandSkill) break;
        auto& row = tech_item->Add<CharSkillItem>(*tech_panel);
        row.object().SetName(Format("Tech{0:D2}", index++));
        row.InitialData(desc);
    }
    // The guide is called once the rows exist.
    NewbieQuestManager::instance().GuideSkillBtn();
}

void CharInfoWin::ChangePanel() {
    NewbieQuestManager::instance().HideUIPromptArrow();
    InitialData();
    // Scrolling belongs to the change of tab. A refresh calls InitialData directly and does not
    // ask for it.
    if (tech_tab->checked()) tech_panel->ScrollToStart();
}

void CharInfoWin::OpenMyEquipInfo(HeroEquipItem& slot) {
    // Tested before the bonuses are hidden: the animation plays when the panel takes their place,
    // not when the player goes from one slot to another.
    if (property_panel->active()) equip_panel_tween->Restart();
    property_panel->Hide();
    operate_equip_panel->Show();
    operate_equip_panel->InitialData(slot);
    NewbieQuestManager::instance().GuideCharEquipBtn();
}

void CharInfoWin::ResetTech() {
    // Checked before the question is asked, so that nobody is asked to pay for a reset that would
    // forget nothing.
    if (!SkillManager::instance().HasSkillToForget()) return Warn(MB_TEXT::NO_SKILL_TO_FORGET);
    Confirm(this, Text(MB_TEXT::SURE_RESET_CHAR_SKILL, CommonMB::ResetSkillDiamond), SureResetTech);
}

void CharInfoWin::SureResetTech() {
    // The diamonds are checked after the player agrees, against the same price that the question
    // named.
    if (RequireDiamonds(CommonMB::ResetSkillDiamond)) SkillManager::instance().ResetTech();
}

void CharInfoWin::AddCom() { SkillManager::instance().OpenAddComWin(); }

void CharInfoWin::OpenComIntroWin() { CharComIntroWin::OpenWindow(); }

}  // namespace ostrevan
