/*
 * Shows a treasure hunt under way, with a tile for each level and a row for each member, and in a
 * second window the army of one member. All data of the hunt lives in BTManager; the windows read
 * it when they are told to redraw and send taps back as requests. The battle window first draws
 * its tiles from the tables, then asks for the team and the level status, whose replies redraw it.
 * Levels count from 1 and tiles from 0.
 */
#include "modes/buried_treasure/bt_battle_win.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text_direction.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/buried_treasure/bt_team_wins.h"

namespace ostrevan {

// One level: its loot once cleared, or else its guards' force.
class BTLevelItem : public Component {
public:
    void InitialRewardData(const BuriedTreasureLoot& reward) {
        // The tile may have been counting down a fight until now.
        force_label->Stop();
        level_obj->Hide();
        reward_obj->Show();
        // The icon is looked up for a single piece; the real amount goes into the label beside it.
        reward_icon->SetSprite(ZelCmn::GetIconNameFromLootUnit({reward.nType2, reward.nExtData3, 1}));
        reward_num->SetText(ZelCmn::GetNumStr(reward.nNum4));
        object().Get<Widget>()->SetBackground("row");
    }

    // Draws the level as locked, with its full force from the tables. The other two guard states
    // build on this one, since they set neither the level's name nor its icon.
    void InitialLevelData(uint32_t level) {
        const BTMBInfo& guards = ZelCmn::GetBTLevelInfoFromMb(BTManager::instance().bt_status.nStage7, level);
        level_label->SetText(fmt::format("Level {}", level));
        // The first stack stands for the whole level. Without the check, a level that lists no
        // guards would read past the end of its empty lists.
        if (guards.StackCount() > 0) {
            level_icon->SetSprite(ZelCmn::GetIconFromSoldierID(guards.ArmyList[0], guards.ArmyLevelList[0]));
        }
        ShowGuards(/*current=*/false);
        force_label->Stop(ZelCmn::GetNumStr(static_cast<uint32_t>(ZelCmn::GetBTLevelForce(guards))));
    }

    // For the level whose turn it is: the force passed in is what is left of the guards, and
    // replaces the table's figure.
    void InitialReadyData(uint32_t force) {
        ShowGuards(/*current=*/true);
        force_label->Stop(ZelCmn::GetNumStr(force));
    }

    void InitialBattleLevel(int64_t battle_time) {
        ShowGuards(/*current=*/true);
        // Has to follow ShowGuards, which sets the power glyph.
        force_icon->SetSprite("glyph_clock");
        force_label->Start({.end = battle_time, .text = ZelCmn::GetTimeStrFromSec});
    }

private:
    OPERATIONS(CheckEnemyTroop);
    WIDGET(Label, level_label);
    WIDGET(Widget, level_obj);
    WIDGET(Sprite, level_icon);
    WIDGET(Sprite, lock_icon);
    WIDGET(Sprite, scout_icon);
    WIDGET(Sprite, force_icon);
    WIDGET(CountdownLabel, force_label);
    WIDGET(Widget, reward_obj);
    WIDGET(Sprite, reward_icon);
    WIDGET(Label, reward_num);

    // Tiles are reused from state to state, so this also undoes what the others set: it hides the
    // loot and puts the power glyph back in place of the clock.
    void ShowGuards(bool current) {
        reward_obj->Hide();
        level_obj->Show();
        level_icon->SetEnabled(current);
        lock_icon->Show(!current);
        scout_icon->Show(current);
        force_icon->SetSprite("glyph_power");
        object().Get<Widget>()->SetBackground(current ? "row_highlight" : "row");
    }

    void CheckEnemyTroop() { BTManager::instance().CheckLevelTroops(); }
};

namespace {

class BTBattleMemberItem : public Component {
public:
    void InitialData(const BuriedTreasureTeam& data, bool army_is_out) {
        now_data = data;
        head_icon->SetSprite(ZelCmn::GetCharIconName(data.nHeadID5));
        name_label->SetLiteral(data.szName3);
        force_label->SetText(ZelCmn::GetNumStr(data.nLeftArmyForce8));
        captain_icon->Show(BTManager::instance().IsLeader(data.nAccountID1));
        battle_anim->Show(attacking());
        attack_btn->SetText(attacking() ? "Watch" : "Attack");
        // The grey background is a look only, and AttackLevel does its own checks. A member who is
        // fighting gets gold and "Watch"; while any army is out the others are grey, and otherwise
        // green.
        attack_btn->SetBackground(attacking() ? "button_gold" : army_is_out ? "button_disabled" : "button_green");
    }

private:
    OPERATIONS(AttackLevel, CheckArmyInfo);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, force_label);
    WIDGET(Sprite, captain_icon);
    WIDGET(Sprite, battle_anim);
    WIDGET(Button, attack_btn);

    bool attacking() const { return now_data.nStatus6 == BT_PLAYER_STATUS::instance_player_status_combat; }

    // The order of the checks matters: watching a fight is open to every member, so it comes
    // before the captain's check. While the team still waits a tap does nothing, and neither does
    // the captain's tap while the level status says a fight is on.
    void AttackLevel() {
        BTManager& hunt = BTManager::instance();
        if (attacking()) return hunt.GetBattleLog();
        if (hunt.IsWaiting()) return;
        if (!hunt.ILead()) return Warn(MB_TEXT::ONLY_CAPTAIN_CAN_ATK);
        if (hunt.level_status.nInstanceStatus3 != BT_STATUS::instance_status_combat)
            hunt.AttackBT(now_data.nAccountID1);
    }

    // With check set, the reply opens the army for viewing even when it is the player's own, and
    // not the deployment window.
    void CheckArmyInfo() { BTManager::instance().ReqArmyInfo(/*check=*/true, now_data.nAccountID1); }

    BuriedTreasureTeam now_data;
};

void AskToQuit(Component* asker) {
    Confirm(asker, Text(MB_TEXT::SURE_QUIT_BT), [] { BTManager::instance().QuitBT(1); });
}

}  // namespace

COMPONENT(BTArmyInfoWin);
COMPONENT(BTBattleMemberItem);
COMPONENT(BTBattleWin);
COMPONENT(BTLevelItem);

// The rows are made once and their handles kept, so later updates redraw the same tiles in place.
void BTBattleWin::OnCreated() {
    window_title->SetText(RowOrZero(CommonMB::BTDesc_Map, BTManager::instance().bt_status.nStage7).Name);
    for (uint32_t index = 0; index < kTreasureLevels; ++index) {
        level_array[index] = AddRow(*level_grid, *level_item).Get<BTLevelItem>();
        level_array[index]->InitialLevelData(index + 1);
    }
}

// Both requests only refresh this window: open_room is false, so the team's reply does not bring
// up the room.
void BTBattleWin::Start() {
    BTManager& hunt = BTManager::instance();
    hunt.ReqTeamInfo(/*open_room=*/false, hunt.bt_status.nInstanceID2, /*show_loading=*/false);
    hunt.ReqLevelData();
}

// Paints in layers, and the order counts: all levels as locked, the loot over the first tiles,
// then the current level on top. With two pieces of loot and level 3 current, tiles 0 and 1 show
// loot and tile 2 the guards.
void BTBattleWin::InitialLevelData() {
    const BTManager& hunt = BTManager::instance();
    const auto& status = hunt.level_status;
    for (uint32_t index = 0; index < kTreasureLevels; ++index) level_array[index]->InitialLevelData(index + 1);
    ShowLoot();
    // A level of 0 or one past the last has no tile, and the subtraction below would index outside
    // the array.
    if (status.nLevel4 < 1 || status.nLevel4 > kTreasureLevels) return;
    BTLevelItem& tile = *level_array[status.nLevel4 - 1];
    if (status.nInstanceStatus3 == BT_STATUS::instance_status_start) tile.InitialReadyData(status.nLeftArmyForce5);
    if (status.nInstanceStatus3 == BT_STATUS::instance_status_combat) tile.InitialBattleLevel(hunt.march_back_time);
}

void BTBattleWin::InitialRewardData() {
    ShowLoot();
    hint_label->SetText("The hunt is won. All this treasure is yours!");
    quit_btn->Hide();
    done_btn->Show();
}

// The place in the list picks the tile, not the level stored with the loot. AtMost keeps the index
// inside level_array.
void BTBattleWin::ShowLoot() {
    size_t index = 0;
    for (const BuriedTreasureLoot& loot : AtMost(BTManager::instance().loot_list, kTreasureLevels)) {
        level_array[index++]->InitialRewardData(loot);
    }
}

void BTBattleWin::InitialTeamData() {
    const BTManager& hunt = BTManager::instance();
    const auto members = AtMost(hunt.member_list, BTManager::item_num_max);
    // Busy means that no new attack can start: the hunt is not in its start state, or some
    // member's army is still fighting.
    const bool busy =
        hunt.bt_status.nInstanceStatus9 != BT_STATUS::instance_status_start ||
        std::ranges::count(members, BT_PLAYER_STATUS::instance_player_status_combat, &BuriedTreasureTeam::nStatus6) > 0;
    FillRows<BTBattleMemberItem>(
        *battle_member_grid, *battle_member_item, members,
        [busy](BTBattleMemberItem& row, const auto& member) { row.InitialData(member, busy); });
    // Seats without a member are filled up, so rows and vacancies together always make
    // item_num_max.
    for (size_t place = members.size(); place < BTManager::item_num_max; ++place) {
        vacancy->Instantiate(battle_member_grid->object());
    }
}

void BTBattleWin::OpenLootWin() { BTLootInfoWin::OpenFor(BTManager::instance().now_stage); }
void BTBattleWin::QuitTeam() { AskToQuit(this); }

void BTArmyInfoWin::InitialData(std::string_view name, uint64_t player_id, uint32_t force,
                                std::span<const ArmyDeploy> army_array) {
    const BTManager& hunt = BTManager::instance();
    const bool own = BTManager::IsMe(player_id);
    // Kept for FireMember, which has no other way to know whose army is shown.
    now_account_id = player_id;
    name_label->SetLiteral(fmt::format("{}({})", SetApart(name), ZelCmn::GetNumStr(force)));
    position_obj->SetArmy(army_array);
    quit_btn->Show(own);
    // Only the leader sees this, only on another member's army, and only until the hunt begins.
    fire_btn->Show(!own && hunt.ILead() && hunt.IsWaiting());
}

void BTArmyInfoWin::QuitBT() { AskToQuit(this); }
void BTArmyInfoWin::FireMember() { BTManager::instance().FireMember(now_account_id); }

}  // namespace ostrevan
