/*
 * Lists the technologies by state and shows the next level of a chosen one in a panel of its own.
 * Rows for running and waiting research offer cancelling, while a tap on an idle row hides the
 * list and reveals the panel. UniversityWin::RefreshData refreshes whichever of the two is
 * showing, so the panel must be hidden before the list can return. Levels, costs and resources are
 * read afresh at each filling, from the technology manager, the tables and the player's data.
 */
#include "city/research/university_win.h"

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "city/technology_manager.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "modes/ranking/riseof_empire_manager.h"
#include "quests/newbie_quest_manager.h"

namespace ostrevan {
namespace {

// A reference and not a copy, so each check sees the resources as they are at that moment.
const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

TechnologyManager& Research() { return TechnologyManager::instance(); }
uint32_t LevelOf(uint32_t technology) { return Research().GetTopTech(technology).nLevel2; }
// All zero at the top level.
const TechInfo& NextLevelOf(uint32_t technology) {
    return ZelCmn::GetTechInfoFromMb(technology, LevelOf(technology) + 1);
}

std::string EffectText(uint32_t technology, uint32_t level) {
    const TechInfo& row = ZelCmn::GetTechInfoFromMb(technology, level);
    // Past the top level the row is all zero, so the effect already reached is shown instead.
    // Effects are fractions: 0.05 is passed on to the text as 5.
    const float effect = row.ExcelID != 0 ? row.Effect : Research().GetTopTechDetail(technology).Effect;
    return Format(ZelCmn::GetTechDescFromMb(technology).Desc, effect * 100);
}

// A technology: running, waiting, or to be chosen.
class TechItem : public Widget {
public:
    void InitialTechData(const TechDesc& desc) {
        const uint32_t level = LevelOf(desc.ExcelID);
        const uint32_t university = BuildingManager::UniversityLevel;
        const uint32_t first_needs = ZelCmn::GetTechInfoFromMb(desc.ExcelID, 1).UniversityLevel;
        const TechInfo& next = NextLevelOf(desc.ExcelID);
        tech_icon->SetSprite(desc.IconName);
        tech_name->SetText(fmt::format("{} Lv{}", desc.Name, level));
        // The lock is judged by what level 1 needs. With a university of level 3, a technology
        // whose first level needs 5 shows that need; one already begun whose next level needs 5
        // keeps its effect text and is only marked by tech_status_bg.
        tech_desc->SetText(university < first_needs ? InRed(Text(MB_TEXT::UNLOCK_TECH_NEED_LEVEL, first_needs))
                                                    : EffectText(desc.ExcelID, level + 1));
        // The test of ExcelID is essential: the zero row of a finished technology costs nothing
        // and would pass each of the other comparisons.
        const bool possible = next.ExcelID != 0 && university >= next.UniversityLevel && player.Gold >= next.Gold &&
                              player.Food >= next.Food && player.Wood >= next.Wood && player.Ore >= next.Ore;
        tech_status_bg->Show(!possible);
        chosen_by_tap_ = desc.ExcelID;
    }

    void InitialResearchingData(const ResearchTimeEvent& event) {
        ShowUnderWay(
            event.nExcelID2, event.nLevel3, MB_TEXT::SURE_CANCEL_WORK,
            [event] { Research().CancelResearchTech(event.nEventID1); },
            [id = event.nEventID1] { return TechnologyManager::ResearchingTechMap.contains(id); });
        research_time_label->Start(
            {.end = event.nLeftTime4, .text = JobTimeText, .bar = research_time_slider, .total = event.nTotalTime5});
        // The tap works on the row's own copy of the event, as the map entry may be gone by then.
        speed_up_btn->on_tap = [event] {
            if (auto* window = AccelerateWin::OpenWindow()) {
                window->InitialData(event.nLeftTime4, event.nTotalTime5, event.nEventID1, TIME_EVENT::te_type_research);
            }
        };
    }

    void InitialResearchWaitData(const ResearchWaitUnit& unit) {
        ShowUnderWay(
            unit.nExcelID2, unit.nLevel3, MB_TEXT::SURE_CANCEL_WAIT_WORK,
            [unit] { Research().CancelWaitResearch(unit.nID1); },
            [id = unit.nID1] { return TechnologyManager::ResearchWaitTechMap.contains(id); });
        // Research that waits has no end time to count towards, so the label gets a fixed word and
        // there is nothing to speed up.
        research_time_label->Stop(Text(MB_TEXT::WAITING));
        speed_up_btn->SetEnabled(false);
    }

    // The technology whose next level a tap on the row offers, or 0 for one that runs or waits.
    uint32_t chosen_by_tap() const { return chosen_by_tap_; }

private:
    // `stands` tells whether the research is still listed as running, or as waiting.
    void ShowUnderWay(uint32_t technology, uint32_t level, MB_TEXT question, const std::function<void()>& cancel,
                      const std::function<bool()>& stands) {
        const TechDesc& desc = ZelCmn::GetTechDescFromMb(technology);
        tech_icon->SetSprite(desc.IconName);
        // Shows the step, such as 3 to 4 for a level of 4. The level is widened before the
        // subtraction, as an unsigned 0 would wrap round to a huge number.
        tech_name->SetText(Text(MB_TEXT::TECH_UPGRADE_DESC, desc.Name, int64_t{level} - 1, level));
        tech_desc->SetText(EffectText(technology, level));
        tech_arrow->Hide();
        research_obj->Show();
        // The question goes as this research ends or begins.
        cancel_btn->on_tap = [=, this] { Confirm(this, Text(question), cancel, stands); };
    }

    WIDGET(Sprite, tech_icon);
    WIDGET(Object, tech_status_bg);
    WIDGET(Label, tech_name);
    WIDGET(Label, tech_desc);
    WIDGET(Object, tech_arrow);
    WIDGET(Object, research_obj);
    WIDGET(ProgressBar, research_time_slider);
    WIDGET(CountdownLabel, research_time_label);
    WIDGET(Button, speed_up_btn);
    WIDGET(Button, cancel_btn);

    uint32_t chosen_by_tap_ = 0;
};

}  // namespace

COMPONENT(TechItem);
COMPONENT(ResearchTechPanel);
COMPONENT(UniversityWin);

void ResearchTechPanel::OnCreated() {
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] {
        if (object().active()) RefreshData();
    });
}

void ResearchTechPanel::RevealPanel(uint32_t technology) {
    technology_ = technology;
    // Shown before the guide is called at the end, since technology() reports 0 while the panel is
    // inactive.
    Show();
    opening->Restart();
    RefreshData();
    NewbieQuestManager::instance().GuideTechBtn();
}

void ResearchTechPanel::RefreshData() {
    const TechDesc& desc = ZelCmn::GetTechDescFromMb(technology_);
    const TechInfo& next = NextLevelOf(technology_);
    tech_icon->SetSprite(desc.IconName);
    tech_name->SetText(fmt::format("{} Lv{}", desc.Name, LevelOf(technology_)));
    tech_desc->SetText(EffectText(technology_, LevelOf(technology_) + 1));
    develop_point_obj->Show(RiseofEmpireManager::instance().start_event &&
                            ZelCmn::IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::RESEARCH));
    develop_point_label->SetText(fmt::format("+{}", ToCount(next.DevelopPoint)));

    const bool has_next = next.ExcelID != 0;
    // RefreshResource has to stand on the left: it also fills in the price, the time and the
    // terms. After has_next it would be skipped at the top level, and the figures of the
    // technology shown before would remain.
    button_1->SetEnabled(RefreshResource(next) && has_next);
    // This button asks for the university level but not for the resources.
    button_2->SetEnabled(has_next && BuildingManager::UniversityLevel >= next.UniversityLevel);
}

bool ResearchTechPanel::RefreshResource(const TechInfo& info) {
    const uint32_t university = BuildingManager::UniversityLevel;
    price_label->SetNumber(info.Diamond);
    time_label->SetText(
        ZelCmn::GetFullTimeStrFromSec(static_cast<int32_t>(ZelCmn::GetResearchSeconds(info, university))));

    bool met = university_term->Set(fmt::format("Lv{}", info.UniversityLevel), fmt::format("Lv{}", university),
                                    university >= info.UniversityLevel);
    // Joined with &= and not &&, so each term is updated even when an earlier one has failed. For
    // the zero row of the top level the needs are all 0 and the result is true, which is why
    // RefreshData tests has_next as well.
    met &= gold_term->Require(info.Gold, player.Gold);
    met &= food_term->Require(info.Food, player.Food);
    met &= wood_term->Require(info.Wood, player.Wood);
    met &= ore_term->Require(info.Ore, player.Ore);
    return met;
}

void ResearchTechPanel::ResearchTech() { Research().ReqResearchTech(technology_); }

void ResearchTechPanel::InstantResearch() {
    // The lambda holds the panel and not the number, so technology_ is read when the player
    // agrees.
    Confirm(this, Text(MB_TEXT::SURE_INSTANT_RESEARCH), [this] { Research().InstantResearchTech(technology_); });
}

UniversityWin* UniversityWin::OpenWindow() {
    UniversityWin* window = Window::OpenWindow();
    NewbieQuestManager::instance().HidePromptArrow(BuildingSort::UNIVERSITY);
    NewbieQuestManager::instance().GuideTechTab();
    return window;
}

void UniversityWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void UniversityWin::OnBuildingShown() {
    // Read and cleared in one step, so the request holds for a single showing. The tab is checked
    // before RefreshData, which does nothing on another tab.
    if (std::exchange(ShowTechPanel, false)) tech_tab->SetChecked(true);
    RefreshData();
}

void UniversityWin::ChangePanel() {
    NewbieQuestManager::instance().HideUIPromptArrow();
    // Hidden before RefreshData, which would otherwise refresh the panel and leave the list
    // hidden. CloseResearchTechWin does the same but lets the list keep its place.
    research_panel->Hide();
    RefreshData();
    tech_grid->ScrollToStart();
}

void UniversityWin::CloseResearchTechWin() {
    NewbieQuestManager::instance().HideUIPromptArrow();
    research_panel->Hide();
    RefreshData();
}

void UniversityWin::RefreshData() {
    if (!tech_tab->checked()) return;
    research_panel->object().active() ? research_panel->RefreshData() : ListTechnologies();
    // A research that has ended or begun may have opened or closed the way on, or moved the rows.
    NewbieQuestManager::instance().GuideSelectTech();
}

std::optional<size_t> UniversityWin::RowOf(uint32_t technology) const {
    const std::vector<Object*>& rows = tech_grid->object().children();
    // Rows under way report 0, as does a child without a TechItem, so the number asked for must
    // not be 0. The position counts those rows too: after two running and one waiting, the first
    // idle technology is at 3.
    const auto found = std::ranges::find(rows, technology, [](const Object* row) {
        const TechItem* item = row->Get<TechItem>();
        return item ? item->chosen_by_tap() : 0;
    });
    if (found == rows.end()) return std::nullopt;
    return static_cast<size_t>(found - rows.begin());
}

void UniversityWin::ListTechnologies() {
    const auto new_row = [this] { return AddRow(*tech_grid, *tech_item).Get<TechItem>(); };
    // Undoes the hiding done by a tap on an idle row.
    tech_panel->Show();
    tech_grid->Clear();
    // A copy of the table, so that striking out what runs or waits leaves the shared one whole.
    // What remains after the two loops is idle and can be chosen.
    auto idle = CommonMB::TechDesc_Map;
    for (const auto& [id, event] : TechnologyManager::ResearchingTechMap) {
        idle.erase(event.nExcelID2);
        new_row()->InitialResearchingData(event);
    }
    for (const auto& [id, unit] : TechnologyManager::ResearchWaitTechMap) {
        idle.erase(unit.nExcelID2);
        new_row()->InitialResearchWaitData(unit);
    }
    for (const auto& [id, desc] : idle) {
        TechItem& row = *new_row();
        row.InitialTechData(desc);
        row.on_tap = [this, id = id] {
            tech_panel->Hide();
            research_panel->RevealPanel(id);
        };
    }
}

}  // namespace ostrevan
