/*
 * Fills the two tabs of its own that this event's window has, activities and achievements, and
 * puts the rewards beside the ranks. The activities, the achievement set and the prizes come from
 * the event's tuning row, the score and the end from the manager. The rank request and its reply
 * run through the base class, which takes the page size from here.
 */
#include "modes/ranking/riseof_empire_win.h"

#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "tables/reward_text.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

const char* IconOf(RISEOFEMPIRE_EVENT_TYPE activity) {
    switch (activity) {
        case RISEOFEMPIRE_EVENT_TYPE::RESEARCH: return "icon_research";
        case RISEOFEMPIRE_EVENT_TYPE::BUILD: return "icon_build";
        case RISEOFEMPIRE_EVENT_TYPE::TRAINTROOPS: return "icon_troops";
        case RISEOFEMPIRE_EVENT_TYPE::LOTTERY: return "icon_dice";
    }
    // The activity number is cast from table data, so it may match none of the cases. Such an
    // activity still gets a general icon.
    return "icon_event";
}

class GrowthActivityItem : public Component {
public:
    void InitialData(uint32_t activity) {
        const DevelopPointDesc& row = ZelCmn::GetDevelopPointDesc(activity);
        icon->SetSprite(IconOf(static_cast<RISEOFEMPIRE_EVENT_TYPE>(activity)));
        Title->SetText(row.Title);
        Desc->SetText(row.DescText);
    }

private:
    WIDGET(Sprite, icon);
    WIDGET(Label, Title);
    WIDGET(Label, Desc);
};

}  // namespace

COMPONENT(GrowthActivityItem);
COMPONENT(RiseofEmpireWin);

void RiseofEmpireWin::ShowDetails() {
    // Each of the two tabs has its own status panel, and only the one on show is filled. Whatever
    // is selected other than achieve_tab is treated as the activities.
    const bool on_achievements = IsSelected("achieve_tab");
    EventStatusPanel& shown = on_achievements ? *achieve_status : *status;
    shown.InitialData(event().endtime, event().score);
    shown.SetRules(CommonMB::RiseofEmpireDesc_Map);
    if (on_achievements) return achievements->InitialData(event().Tuning().AchieveRewardID, event().score);
    // Groups of one number make each group a single activity, which is why front() is all that a
    // row needs.
    FillRows<GrowthActivityItem>(*chanel_grid, *chanel_item, ParseNumberGroups(event().Tuning().EventStr, 1),
                                 [](GrowthActivityItem& row, const auto& group) { row.InitialData(group.front()); });
}

void RiseofEmpireWin::ShowRanks(RankKind kind) {
    RankEventWin::ShowRanks(kind);
    rank_reward_title->SetText(Text(MB_TEXT::RISEOFEMPIRE_RANK_REWARDS));
    // Ranks and prizes share a tab here, so the prizes are filled along with each page of ranks.
    ShowRewards();
}

uint32_t RiseofEmpireWin::PageSize() const {
    // Takes the place of the base's fixed 10 rows a page with a number from the common
    // definitions.
    return static_cast<uint32_t>(ZelCmn::GetCmnDefNum(CMN_DEF::RISE_EMPIRE_RANK));
}

void RiseofEmpireWin::OpenRiseofEmpireHelp() { SettingWin::OpenHelp(HelpTopic::OpenRiseofEmpire); }

}  // namespace ostrevan
