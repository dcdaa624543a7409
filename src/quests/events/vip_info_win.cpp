/*
 * Shows the player's VIP standing in one of two views: a progress bar with a mark for each level,
 * or a table with a column of rights for each level. The marks are made once, when the window is
 * created. InitialData fills the view that the tab selects, and runs again on each refresh of the
 * player data, so it must stay repeatable.
 */
#include "quests/events/vip_info_win.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/player_info_manager.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "quests/platform/recharge_win_apple.h"
#include "tables/lord_tables.h"
#include "tables/quest_tables.h"

namespace ostrevan {
namespace {

using CommonData::player_online_info;

constexpr float kLevelsOnBar = 10;
constexpr float kBarWidth = 360;

struct Right {
    int32_t VipRightInfo::*value;
    // When false, a higher value in the next level's column gets no up mark.
    bool marks_gain = true;
};

// In the order of the layout's captions.
constexpr Right kRights[] = {
    {&VipRightInfo::MarchNum},           {&VipRightInfo::RsearchWaitNum},     {&VipRightInfo::TrainSoldierWaitNum},
    {&VipRightInfo::MakeItemWaitNum},    {&VipRightInfo::BuyBuildQueue},      {&VipRightInfo::ResetVPNum},
    {&VipRightInfo::ResetWCNum},         {&VipRightInfo::ResetDailyQuestNum}, {&VipRightInfo::MailBoxCap, false},
    {&VipRightInfo::SendMailTop, false},
};

int32_t OwnLevel() { return static_cast<int32_t>(player_online_info.Vip); }
std::string LevelName(int32_t level) { return fmt::format("VIP{}", level); }
Label& LabelIn(Object& parent, std::string_view id) { return *parent.FindInside(id)->Get<Label>(); }

// The column of one level in the table of rights.
class VIPDescItem : public Component {
public:
    void InitialData(const VipRightInfo& row) {
        const bool own = row.VipLevel == OwnLevel();
        const auto marked = [own](const std::string& text) { return own ? "[FF6600]" + text + "[-]" : text; };
        if (own) cells->SetBackground("row_highlight");
        level_label->SetText(marked(LevelName(row.VipLevel)));

        const VipRightInfo& held = ZelCmn::GetVipInfo(OwnLevel());
        // Only the column just above the player's own level can carry up marks: at level 3 that is
        // VIP4, compared right by right with level 3. The sum is widened so that it cannot
        // overflow.
        const bool next = row.VipLevel == int64_t{OwnLevel()} + 1;
        FillRows<Object>(*cells, *cell, kRights, [&](Object& shown, const Right& right) {
            LabelIn(shown, "value").SetText(marked(std::to_string(row.*right.value)));
            shown.FindInside("up_mark")->Show(next && right.marks_gain && row.*right.value > held.*right.value);
        });
    }

private:
    WIDGET(Label, level_label);
    WIDGET(Widget, cells);
    WIDGET(Template, cell);
};

}  // namespace

COMPONENT(VIPDescItem);
COMPONENT(VIPInfoWin);

void VIPInfoWin::OnCreated() {
    InitialVipLevelData();
    InitialData();
    // The store opens on top of this window.
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { InitialData(); });
}

void VIPInfoWin::InitialVipLevelData() {
    for (int index = 0; const auto& [level, row] : CommonMB::VipRightInfo_Map) {
        Object& mark = mark_item->Instantiate(*mark_root);
        // The object's name counts positions from 0, while the label takes the level from the row;
        // the two agree only while the levels run from 0 without a gap.
        mark.SetName(LevelName(index));
        LabelIn(mark, "Name").SetText(LevelName(row.VipLevel));
        LabelIn(mark, "Points").SetText("(" + ZelCmn::GetNumStr(static_cast<uint32_t>(row.TotalVipCount)) + ")");
        ++index;
    }
}

void VIPInfoWin::InitialData() {
    if (vip_tab->checked()) return ShowProgress();
    FillRows<VIPDescItem>(*desc_root, *desc_item, std::views::values(CommonMB::VipRightInfo_Map));
}

void VIPInfoWin::ShowProgress() {
    const float progress = CalculateVIP();
    level_label->SetText(LevelName(OwnLevel()));
    vip_slider->SetValue(progress);
    // The marker moves along the same fraction as the slider: 0.35 puts it at 126 of 360.
    now_mark->MoveTo({progress * kBarWidth, 0});
    Exp->SetNumber(player_online_info.VipPoint);
    const uint32_t streak = player_online_info.ContinuesLoginDay;
    login_day_label->SetText(Text(MB_TEXT::XX_DAY, streak));
    next_login_label->SetText(Text(MB_TEXT::VIP_POINTS, ZelCmn::GetNextDayReward(streak + 1).VipPoint));
}

// Whole levels plus the part covered of the current one, over ten. At level 3 with 400 points,
// where level 3 needs 300 and level 4 needs 500, that is (3 + 100 / 200) / 10 = 0.35.
float VIPInfoWin::CalculateVIP() {
    const auto points_for = [](uint32_t level) {
        return static_cast<float>(ZelCmn::GetVipInfo(static_cast<int32_t>(level)).TotalVipCount);
    };
    const uint32_t level = player_online_info.Vip;
    // At least 1, so that the division holds even where the next level asks for no more points
    // than this one. The clamp below then keeps whatever comes out within the bar.
    const float span = std::max(points_for(level + 1) - points_for(level), 1.0f);
    const float within = (static_cast<float>(player_online_info.VipPoint) - points_for(level)) / span;
    return std::clamp((static_cast<float>(level) + within) / kLevelsOnBar, 0.0f, 1.0f);
}

void VIPInfoWin::UprageVIP() { RechargeWinApple::OpenWindow(); }

}  // namespace ostrevan
