/*
 * Shows one army's troops with a caption, an icon, at most one button and at most one line of
 * figures, chosen by the kind of army in the class's static fields. The opener must set those
 * statics before InitialData, which looks the kind up in kArmyKinds and moves the tile into the
 * window. The buttons act later on that tile and on the event id.
 */
#include "world/marches/march_detail_win.h"

#include <algorithm>
#include <utility>

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "tables/server_tables.h"
#include "world/deploy/placement.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

using enum COMBAT_TYPE;

constexpr int32_t kMinute = 60;

// Recall may hold for the whole march or only while the army is still going out; Locate also needs
// a known tile.
enum class Offer { kNothing, kRecallOnTheWayOut, kRecall, kLocate };

struct ArmyKind {
    COMBAT_TYPE type;
    MB_TEXT caption;
    const char* icon;
    Offer offer;
};

constexpr ArmyKind kArmyKinds[] = {
    {combat_type_pvp, MB_TEXT::ATKING_TITLE, "march_go", Offer::kRecallOnTheWayOut},
    {combat_type_worldres, MB_TEXT::COLLECT_TITLE, "march_collect", Offer::kLocate},
    {combat_type_occupy, MB_TEXT::BESIEGING_TITLE, "march_siege", Offer::kRecallOnTheWayOut},
    {combat_type_diamond_ore, MB_TEXT::MINING_TITLE, "collect_crystal", Offer::kLocate},
    {combat_type_assist_defender, MB_TEXT::ASSISTING_TITLE, "march_assist", Offer::kRecallOnTheWayOut},
    {combat_type_rescue, MB_TEXT::LIBERATING_TITLE, "march_assist", Offer::kRecallOnTheWayOut},
    {combat_type_guild_war, MB_TEXT::ATKING_TITLE, "march_guildwar", Offer::kRecall},
    {combat_type_guild_war_defend, MB_TEXT::OCCUPYING_TITLE, "march_guildwar", Offer::kLocate},
    {combat_type_defense, MB_TEXT::MARCH_DEFENSE_TITLE, "march_defense", Offer::kNothing},
};

void ShowLine(Label& label, const std::string& text) {
    label.SetText(text);
    label.Show(true);
}

}  // namespace

COMPONENT(MarchDetailWin);

void MarchDetailWin::InitialData(std::span<const ArmyDeploy> army_array) {
    position_obj->SetArmy(army_array);
    // Emptied as it is read, so an opener that sets no tile cannot pick up the last army's.
    tile_x_ = std::exchange(posx, 0);
    tile_y_ = std::exchange(posy, 0);
    const auto* kind = std::ranges::find(kArmyKinds, combat_type, &ArmyKind::type);
    // A kind outside the table gets its troops shown and nothing else.
    if (kind == std::end(kArmyKinds)) return;

    status_icon->SetSprite(kind->icon);
    march_status_label->SetText(Text(kind->caption));
    const bool outward = march_type == MARCH_TYPE::march_type_advance;
    recall_btn->Show(kind->offer == Offer::kRecall || (kind->offer == Offer::kRecallOnTheWayOut && outward));
    // The tile is missing only when both coordinates are zero, so (0, 12) can still be located.
    locate_btn->Show(kind->offer == Offer::kLocate && (tile_x_ != 0 || tile_y_ != 0));

    const std::string rate = ZelCmn::GetNumStr(collect_rate);
    if (combat_type == combat_type_worldres) {
        ShowLine(*collect_label, Text(MB_TEXT::COLLECT_RATE, rate, ZelCmn::GetSmpTimeStrFromSec(collect_left_time)));
    } else if (combat_type == combat_type_diamond_ore) {
        // Whole minutes plus one: 59 seconds read as 1 and 60 as 2.
        ShowLine(*collect_label, Text(MB_TEXT::COLLECT_CRYSTAL_RATE, rate, collect_left_time / kMinute + 1));
    } else if (combat_type == combat_type_pvp || combat_type == combat_type_occupy) {
        ShowLine(*transport_label, Text(MB_TEXT::ARMY_DETAIL_TRANSPORT, ZelCmn::GetNumStr(LoadOf(army_array))));
    }
}

void MarchDetailWin::RecallTroops() {
    // The id is read when the player confirms, since the opener sets it after InitialData.
    Confirm(this, Text(MB_TEXT::SURE_RECALL_TROOPS, ZelCmn::GetCmnDefNum(CMN_DEF::RECALL_TROOPS_GEM)),
            [this] { MarchManager::instance().RecallMarchTroops(now_event_id); });
}

void MarchDetailWin::LocatePosition() {
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(tile_x_), static_cast<int32_t>(tile_y_));
    DismissPanel();
    // The army overview and the deployment window are told to close too, so that they do not stay
    // over the map.
    ZelCmn::SendMessage(PrefabName::ArmyInfoWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "DismissPanel");
}

}  // namespace ostrevan
