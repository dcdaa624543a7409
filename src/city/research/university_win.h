#pragma once

#include <cstddef>
#include <optional>

#include "city/windows/building_window.h"
#include "engine/ui/widgets.h"
#include "foundation/prefab_name.h"
#include "tables/skill_tables.h"

namespace ostrevan {

// The next level of one technology: what it needs, and the two ways to research it.
class ResearchTechPanel : public Component {
public:
    void RevealPanel(uint32_t technology);
    void RefreshData();
    // The technology shown, or 0 while the panel is closed.
    uint32_t technology() const { return object().active() ? technology_ : 0; }

private:
    OPERATIONS(ResearchTech, InstantResearch);

    void OnCreated() override;
    // Whether all that it needs is there.
    bool RefreshResource(const TechInfo& info);
    void ResearchTech();
    void InstantResearch();

    WIDGET(Tween, opening);
    WIDGET(Sprite, tech_icon);
    WIDGET(Label, tech_name);
    WIDGET(Label, tech_desc);
    WIDGET(Object, develop_point_obj);
    WIDGET(Label, develop_point_label);
    WIDGET(Button, button_1);
    WIDGET(Button, button_2);
    WIDGET(Label, time_label);
    WIDGET(Label, price_label);
    WIDGET(BuildTerm, university_term);
    WIDGET(BuildTerm, gold_term);
    WIDGET(BuildTerm, food_term);
    WIDGET(BuildTerm, wood_term);
    WIDGET(BuildTerm, ore_term);

    uint32_t technology_ = 0;
};

// The university: the building, and every technology.
class UniversityWin : public Window<UniversityWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::UniversityWin;
    // Set before opening it, to start on the technologies.
    static inline bool ShowTechPanel = false;

    static UniversityWin* OpenWindow();
    void DismissPanel() override;
    uint32_t ChosenTechnology() const { return research_panel->technology(); }
    bool ShowsTechnologies() const { return tech_tab->checked(); }
    // The row of the list in which that technology can be chosen; none while it runs or waits, or is not listed.
    std::optional<size_t> RowOf(uint32_t technology) const;

private:
    OPERATIONS(ChangePanel, RefreshData, CloseResearchTechWin);

    MB_TEXT TitleText() const override { return MB_TEXT::UNIVERSITY_TITLE; }
    void OnBuildingShown() override;

    // Back to the top of the list.
    void ChangePanel();
    void RefreshData();
    void CloseResearchTechWin();
    void ListTechnologies();

    WIDGET(Toggle, tech_tab);
    WIDGET(Object, tech_panel);
    WIDGET(ScrollView, tech_grid);
    WIDGET(Template, tech_item);
    WIDGET(ResearchTechPanel, research_panel);
};

}  // namespace ostrevan
