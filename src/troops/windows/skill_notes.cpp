/*
 * Fills two notes that compare a skill's present level with the next one and show what the next
 * one needs. SkillStep looks up both table rows when it is built, and the windows turn them into
 * text. CharComIntroWin fills itself on opening, while CharSkillInfoWin needs its caller to pass a
 * SkillDesc to InitialData.
 */
#include "troops/windows/skill_notes.h"

#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"
#include "troops/skill_manager.h"

namespace ostrevan {
namespace {

void ShowNeed(Label& label, const std::string& text, bool met) { label.SetText(met ? text : InRed(text)); }

}  // namespace

COMPONENT(CharSkillInfoWin);
COMPONENT(CharComIntroWin);

// Both rows are looked up by level, which works because level is declared before them and so is
// initialized first.
SkillStep::SkillStep(uint32_t skill)
    : level(SkillManager::instance().GetSkillInfo(skill).nLevel2),
      current(ZelCmn::GetSkillInfoFromMb(skill, level)),
      next(ZelCmn::GetSkillInfoFromMb(skill, level + 1)) {}

bool SkillStep::HasLordLevel() const { return CommonData::player_online_info.Level >= next.CharLevel; }

bool SkillStep::HasItems() const { return ItemsManager::instance().GetItem(next.ItemID).nNum2 >= next.ItemNum; }

std::string SkillStep::EffectText(const SkillDesc& desc) const { return Format(desc.Desc, ToPercent(current.Effect)); }

void SkillNote::DestroyWin() {
    // DismissPanel only plays the tween backward, so the closing itself happens here, through the
    // base class; calling the override would start the tween again.
    if (!tween_scale->forward()) WindowBase::DismissPanel();
}

void CharSkillInfoWin::InitialData(const SkillDesc& desc) {
    const SkillStep step(desc.SkillID);
    tech_icon->SetSprite(desc.IconName);
    tech_name->SetText(desc.Name + " " + LevelText(step.level));
    effect_label->SetText(step.EffectText(desc));
    ShowNeed(*char_need_label, Text(MB_TEXT::SKILL_NEED_CHAR_LEVEL, step.next.CharLevel), step.HasLordLevel());
    ShowNeed(*medal_need_label, Text(MB_TEXT::SKILL_NEED_MEDAL, step.next.ItemNum), step.HasItems());
}

CharComIntroWin* CharComIntroWin::OpenWindow() {
    CharComIntroWin* window = FindOrLoad();
    if (window) window->InitialData();
    return window;
}

void CharComIntroWin::InitialData() {
    const SkillStep step(kCommandSkill);
    desc_label->SetText(Text(MB_TEXT::ADD_COM_DESC));
    // When there is no further level, next is all zero and gain would read as a loss, so this part
    // is hidden.
    next_level->Show(step.next.ExcelID != 0);
    const float gain = step.next.Effect - step.current.Effect;
    next_level_label->SetText(Text(MB_TEXT::COM_NEXT_LEVEL, step.next.SkillLevel, gain));
    char_need_label->SetText(Text(MB_TEXT::COM_NEED_CHAR_LEVEL, step.next.CharLevel));
    item_need_label->SetText(Format("{0} x {1}", ZelCmn::GetItemInfo(ItemExcelID::ADD_COM).Name, step.next.ItemNum));
}

}  // namespace ostrevan
