#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "tables/skill_tables.h"

namespace ostrevan {

// Where the player stands with one skill. A level that there is not has an all-zero row.
struct SkillStep {
    explicit SkillStep(uint32_t skill);

    bool HasLordLevel() const;
    bool HasItems() const;
    bool CanBeTaken() const { return next.ExcelID != 0 && HasLordLevel() && HasItems(); }
    std::string EffectText(const SkillDesc& desc) const;

    uint32_t level;
    const SkillInfo& current;
    const SkillInfo& next;
};

// A note on a skill, which pops up over the lord's window and shrinks away again.
class SkillNote : public WindowBase {
public:
    void DismissPanel() override { tween_scale->PlayBackward(); }

private:
    OPERATIONS(DestroyWin);

    void DestroyWin();

    WIDGET(Tween, tween_scale);
};

class CharSkillInfoWin : public Window<CharSkillInfoWin, SkillNote> {
public:
    static constexpr auto kPath = PrefabName::CharSkillInfoWin;

    static CharSkillInfoWin* OpenWindow() { return FindOrLoad(); }
    void InitialData(const SkillDesc& desc);

private:
    WIDGET(Sprite, tech_icon);
    WIDGET(Label, tech_name);
    WIDGET(Label, effect_label);
    WIDGET(Label, char_need_label);
    WIDGET(Label, medal_need_label);
};

class CharComIntroWin : public Window<CharComIntroWin, SkillNote> {
public:
    static constexpr auto kPath = PrefabName::CharComIntroWin;

    static CharComIntroWin* OpenWindow();
    void InitialData();

private:
    WIDGET(Label, desc_label);
    WIDGET(Object, next_level);
    WIDGET(Label, next_level_label);
    WIDGET(Label, char_need_label);
    WIDGET(Label, item_need_label);
};

}  // namespace ostrevan
