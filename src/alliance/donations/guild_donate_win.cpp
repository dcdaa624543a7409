/*
 * Shows what can be donated to and, once a target is picked, which resources can be given to it. A
 * tap on a target row sends DonateGuildTech to the window by name, which stores the id and redraws
 * through InitialData; a tap on a resource row then asks GuildManager to donate. Nothing is
 * counted here: GuildManager updates its own records when the reply comes and sends InitialData
 * again, so the rows are drawn from those records alone. Id 0 stands for the alliance's level
 * throughout.
 */
#include "alliance/donations/guild_donate_win.h"

#include <algorithm>
#include <span>

#include "alliance/donations/donate_tech_intro_win.h"
#include "alliance/donations/donation_intro_win.h"
#include "alliance/guild_manager.h"
#include "alliance/guild_texts.h"
#include "city/building_manager.h"
#include "engine/text_format.h"
#include "engine/ui/text_layout.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "records/guild_records.h"
#include "tables/alliance_tables.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

class GuildDonateResItem : public Component {
public:
    void InitialData(RESOURCE_TYPE res_type, uint32_t tech_id) {
        now_res_type = res_type;
        tech_excel_id = tech_id;
        const auto& counts = Guild().guild_donation_map;
        // The row is that of the next donation: after 2 donations row 3 is read, and a resource
        // with no count yet reads row 1. A DonateNum of 0 in that row closes the resource and
        // disables both buttons.
        const GuildDonationInfo& row =
            ZelCmn::GetGuildDonationInfo((counts.contains(res_type) ? counts.at(res_type).nTimes2 : 0) + 1);
        const bool open = row.DonateNum != 0;
        const uint32_t own = CommonData::player_online_info.Resource(res_type);
        res_icon->SetSprite(ZelCmn::GetResIconName(res_type));
        need_label->SetText(open ? HeldOfNeeded(own, row.ResCost) : Text(MB_TEXT::GUILD_DONATE_FULL));
        point_label->SetText(open ? Text(MB_TEXT::ADD_GUILD_DEV, row.DevAdd) : "");
        medal_obj->Show(MedalsOf(row) > 0);
        medal_icon->SetSprite(ZelCmn::GetItemInfo(ItemExcelID::MEDAL).IconName);
        medal_label->SetText(fmt::format("+{}", MedalsOf(row)));
        // Only the resource button checks what is held; a shortage of diamonds is left to the
        // server's reply, which GuildManager answers with the recharge refusal.
        donate_btn->SetEnabled(open && own >= row.ResCost);
        diamond_donate_btn->SetEnabled(open);
        diamond_donate_btn->SetText(open ? std::to_string(row.DiamondCost) : "");
    }

private:
    OPERATIONS(DonateRes, DonateDiamond);
    WIDGET(Sprite, res_icon);
    WIDGET(Label, need_label);
    WIDGET(Label, point_label);
    WIDGET(Object, medal_obj);
    WIDGET(Sprite, medal_icon);
    WIDGET(Label, medal_label);
    WIDGET(Button, donate_btn);
    WIDGET(Button, diamond_donate_btn);

    void DonateRes() { Donate(0); }

    void DonateDiamond() { Donate(1); }

    void Donate(uint8_t use_diamond) {
        // Id 0 goes out as a different request, not as a technology numbered 0.
        if (tech_excel_id == 0) return Guild().DonateGuildUpgrade(now_res_type, use_diamond);
        Guild().DonateGuildTech(tech_excel_id, now_res_type, use_diamond);
    }

    RESOURCE_TYPE now_res_type{};
    uint32_t tech_excel_id = 0;
};

// A technology, or with id 0 the alliance's own level.
class GuildTechItem : public Component {
public:
    void InitialData(const GuildTechUnit& tech) {
        // A copy, because the rows passed in sit in a local vector of GuildDonateWin::InitialData
        // that is gone before a tap comes.
        now_tech_unit = tech;
        const uint32_t id = tech.nExcelID1;
        name_ = id == 0 ? EscapeMarkup(CommonData::player_online_info.AllianceName)
                        : ZelCmn::GetGuildTechInfo(id, 1).TechName;
        // The cost is read from the next level's row: at level 4 it is that of level 5.
        needed_ = id == 0 ? ZelCmn::GetGuildInfo(tech.nLevel2 + 1).GuildDev
                          : ZelCmn::GetGuildTechInfo(id, tech.nLevel2 + 1).Dev;
        tech_icon->SetSprite(id == 0 ? "icon_alliance" : ZelCmn::GetPropertyIconName(id));
        tech_label->SetText(name_ + ' ' + LevelText(tech.nLevel2));
        tech_dev_label->SetText(Format("{0}/{1}", tech.nDev3, needed_));
        // With nothing needed the ratio is 0 of 1, so the bar stays empty and its divisor is never
        // zero.
        tech_dev_progress->SetRatio(needed_ > 0 ? tech.nDev3 : 0, std::max(needed_, 1u));
    }

    // Heads the page of resources that are given to it.
    void ShowAsTarget() {
        tech_row->SetBackground("row_highlight");
        donate_btn->Hide();
    }

private:
    OPERATIONS(DonateRes, OpenTechIntroWin);
    WIDGET(Widget, tech_row);
    WIDGET(Sprite, tech_icon);
    WIDGET(Label, tech_label);
    WIDGET(Label, tech_dev_label);
    WIDGET(ProgressBar, tech_dev_progress);
    WIDGET(Button, donate_btn);

    // The string must match a name in the window's OPERATIONS.
    void DonateRes() { ZelCmn::SendMessage(PrefabName::GuildDonateWin, "DonateGuildTech", now_tech_unit.nExcelID1); }

    void OpenTechIntroWin() {
        if (auto* window = DonateTechIntroWin::OpenWindow()) window->InitialData(now_tech_unit, name_, needed_);
    }

    GuildTechUnit now_tech_unit;
    std::string name_;
    uint32_t needed_ = 0;
};

COMPONENT(GuildDonateResItem);
COMPONENT(GuildTechItem);
COMPONENT(GuildDonateWin);

void GuildDonateWin::InitialData(bool /*reset*/) {
    // The realm counts each lord's donations by its own day: at its midnight they are asked again, and this is drawn
    // again with them.
    StartRoutine("NewDay", CountDown(BuildingManager::NextServerDay(), {}, [] { Guild().ReqGuildTechInfo(false); }));
    guild_tech_panel->Show(!ShowResPanel);
    select_res_obj->Show(ShowResPanel);
    donate_desc_label->SetText(Text(MB_TEXT::GUILD_DONATE_DESC));
    // The alliance comes first as id 0, put in a technology's shape so that one row class draws
    // both.
    std::vector<GuildTechUnit> rows{{0, Guild().my_guild_info.nLevel12, Guild().my_guild_info.nDev7}};
    for (const auto& [id, tech] : Guild().guild_tech_map) rows.push_back(tech);
    FillRows<GuildTechItem>(*guild_tech_grid, *guild_tech_item, rows);
    const auto target = std::ranges::find(rows, now_tech_id, &GuildTechUnit::nExcelID1);
    // A span of one row, or of none when the id is not among the rows, so the end iterator is not
    // read.
    FillRows<GuildTechItem>(*target_obj, *guild_tech_item, std::span(target, target == rows.end() ? 0 : 1),
                            [](GuildTechItem& row, const GuildTechUnit& tech) {
                                row.InitialData(tech);
                                row.ShowAsTarget();
                            });
    FillRows<GuildDonateResItem>(*select_res_grid, *res_item, kResources,
                                 [this](auto& row, RESOURCE_TYPE type) { row.InitialData(type, now_tech_id); });
}

void GuildDonateWin::DonateGuildTech(uint32_t tech_id) {
    // Both fields are set before InitialData, which reads them to choose the panel and the target.
    ShowResPanel = true;
    now_tech_id = tech_id;
    InitialData(false);
    select_res_grid->ScrollToStart();
    select_res_tween->Restart();
}

void GuildDonateWin::CloseSelectResPanel() {
    ShowResPanel = false;
    InitialData(false);
}

void GuildDonateWin::OpenDonationIntro() {
    if (auto* window = DonationIntroWin::OpenWindow()) window->InitialData();
}

}  // namespace ostrevan
