/*
 * Shows a battle report from a mail, from a chat message or straight after a battle, and offers
 * the actions that follow from it. The Initial methods store the combat data first; ShowOutcome
 * then draws result, loot and both sides from those members. In chat the report is told from the
 * attacker's point of view, and otherwise from the player's. The wording and the choice of loot
 * come from the functions in battle_report.h, while BattleLogSide draws one side. AnsweringMarch
 * decides both whether the attack button is enabled and which march it prepares.
 */
#include "world/reports/battle_log_win.h"

#include "connection/server_time.h"
#include "connection/wire/codec.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "foundation/widgets/row_list.h"
#include "social/chat_manager.h"
#include "tables/troop_tables.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/march_manager.h"
#include "world/reports/battle_report.h"

namespace ostrevan {

COMPONENT(BattleLogSide);
COMPONENT(BattleLogWin);

void BattleLogSide::ShowAttacker(const CombatData& combat, bool is_chat) {
    ShowLeader(combat.AttackerAccountID, combat.AttackerHeadID, combat.AttackArmyArray, AttackerLine(combat, is_chat));
    ShowLosses(combat.AttackArmyArray, combat.nCombatType);
}

void BattleLogSide::ShowDefender(const CombatData& combat, bool is_chat) {
    ShowLeader(combat.DefenderAccountID, combat.DefenderHeadID, combat.DefenderArmyArray,
               DefenderLine(combat, is_chat));
    ShowLosses(combat.DefenderArmyArray, combat.nCombatType);
}

// The troop icon needs three things at once: no account, a head within kPortraitCount, and at
// least one unit. With account 0, head 1 and a unit, the first unit is shown; the same side with
// no units falls back to the head, which also keeps army[0] from being read on an empty span.
void BattleLogSide::ShowLeader(uint64_t account, uint32_t head, std::span<const CombatLogArmyUnit> army,
                               const std::string& who) {
    head_icon->SetSprite(account != 0 || head > ZelCmn::kPortraitCount || army.empty()
                             ? ZelCmn::GetCharIconName(head)
                             : ZelCmn::GetIconFromSoldierID(army[0].nExcelID3, army[0].nLevel4));
    who_label->SetText(who);
}

// The combat type is needed for the wording alone, as an alliance war battle uses another text.
// The row's parts are found by name, so the names here must match those in the template.
void BattleLogSide::ShowLosses(std::span<const CombatLogArmyUnit> army, COMBAT_TYPE type) {
    const std::vector<LossData> losses = LossesOf(army);
    no_losses->Show(losses.empty());
    FillRows<Object>(*loss_list, *loss_item, losses, [type](Object& row, const LossData& loss) {
        const auto& troop =
            ZelCmn::GetSoldierDescFromMb(static_cast<int32_t>(loss.type), static_cast<int32_t>(loss.level));
        row.FindInside("Icon")->Get<Sprite>()->SetSprite(ZelCmn::GetIconFromSoldierID(loss.type, loss.level));
        row.FindInside("Name")->Get<Label>()->SetText(troop.Name);
        row.FindInside("loss_desc")->Get<Label>()->SetText(GetLossStr(loss, type));
    });
}

// Nothing is stored until the log has been decoded, so a mail that fails leaves the former members
// as they were. The flag is_chat has to be set before ShowOutcome and FollowSiege, which read it.
void BattleLogWin::InitialByMail(const MailUnit& mail_unit, bool chat_log) {
    auto combat = BattleManager::CombatDataConvert(mail_unit.szExtData16);
    if (!combat) return DismissPanel();
    now_combat_data = std::move(*combat);
    now_mail_unit = mail_unit;
    is_chat = chat_log;

    if (is_chat) {
        // A chat report builds its title from the combat data, while the player's own mail brings
        // a title that is shown literally.
        battle_title->SetText(ChatReportTitle(now_combat_data));
    } else {
        battle_title->SetLiteral(mail_unit.szTitle12);
    }
    // A chat reader need not have taken part, so victory there means that the attacker won.
    ShowOutcome(is_chat ? now_combat_data.AttackerWon() : BattleManager::CheckBattleRst(now_combat_data));
    forward_btn->SetEnabled(!is_chat);
    // A defender with account 0 is no lord and cannot be written to.
    mail_btn->SetEnabled(!is_chat && now_combat_data.DefenderAccountID != 0);
    FollowSiege();
    // A crystal cave is not on the map.
    locate_btn->SetEnabled(now_combat_data.nCombatType != COMBAT_TYPE::combat_type_global_mine_pvp);
}

// Called once while the report is filled and again when a siege changes. The button is enabled
// when AnsweringMarch holds a value.
void BattleLogWin::FollowSiege() { attack_btn->SetEnabled(!is_chat && AnsweringMarch()); }

// There is no mail behind this battle, so the title and the four buttons are hidden, and
// now_mail_unit is not filled.
void BattleLogWin::InitialCombatData(const CombatData& combat_data) {
    now_combat_data = combat_data;
    ShowOutcome(now_combat_data.AttackerWon());
    battle_title->Hide();
    for (Button* button : {locate_btn.get(), mail_btn.get(), forward_btn.get(), attack_btn.get()}) button->Hide();
}

// Reads now_combat_data and is_chat through the two calls at the end, so both must be set by then.
void BattleLogWin::ShowOutcome(bool win) {
    result_icon->SetSprite(win ? "win_icon" : "loss_icon");
    result_label->SetText(win ? "Victory" : "Defeat");
    result_label->SetColor(win ? Ink::kAccent : Ink::kBad);
    ShowReward(win);
    ShowLossDetail();
}

// The outcome matters twice: it filters the loot, since experience is dropped after a defeat, and
// it picks the sign of the amounts.
void BattleLogWin::ShowReward(bool win) {
    const std::vector<LootUnit> loot = ShownLoot(now_combat_data, win, is_chat);
    award_obj->Show(!loot.empty());
    FillRows<Object>(*award_obj, *award_item, loot, [win](Object& cell, const LootUnit& unit) {
        cell.FindInside("Icon")->Get<Sprite>()->SetSprite(ZelCmn::GetIconNameFromLootUnit(unit));
        cell.FindInside("Num")->Get<Label>()->SetText(LootAmountText(unit, win));
    });
}

void BattleLogWin::ShowLossDetail() {
    const CombatData& combat = now_combat_data;
    attacker->ShowAttacker(combat, is_chat);
    defender->ShowDefender(combat, is_chat);
}

bool BattleLogWin::PlayerAttacked() const { return BattleManager::CheckMeAttack(now_combat_data); }

// Gives the place of the other side. A player who did not attack gets the attacker's place, even
// if he was a helper and not the defender himself.
BattleLogWin::Target BattleLogWin::Opponent() const {
    if (PlayerAttacked()) return {now_combat_data.nDefenderPosX, now_combat_data.nDefenderPosY};
    return {now_combat_data.nAttackerPosX, now_combat_data.nAttackerPosY};
}

// A counter-siege goes for whoever besieges the city now, so it answers a report only while somebody does.
std::optional<COMBAT_TYPE> BattleLogWin::AnsweringMarch() const {
    // MarchAgainst knows the report alone. An attacker's counter-siege report therefore yields
    // combat_type_counter, which becomes no march at all once EnemyID is 0.
    const auto march = MarchAgainst(now_combat_data.nCombatType, PlayerAttacked());
    if (march == COMBAT_TYPE::combat_type_counter && MarchManager::instance().Besieged_Info.EnemyID == 0) return {};
    return march;
}

void BattleLogWin::WatchBattle() {
    if (is_chat) return BattleManager::instance().LaunchChatlBattleWin(now_combat_data);
    BattleManager::instance().LaunchNormalBattleWin(now_combat_data);
}

// A collect event at the target means that the player's own troops are there, so the march is
// refused with a warning.
void BattleLogWin::AttackTarget() {
    const auto [x, y] = Opponent();
    if (MarchManager::instance().GetCollectEvent(x, y) != 0) return Warn(MB_TEXT::RES_OCCUPY_YOURSELF);
    // Asked anew at the click, because the siege may have ended since the button was enabled.
    // Without a march the deploy window is not even opened.
    const auto march = AnsweringMarch();
    if (auto* window = march ? SoldierDeployWin::OpenWindow() : nullptr) {
        window->InitialMarchData(x, y, *march);
        // The report stays open while troops are chosen and closes when the march starts.
        SoldierDeployWin::CallAtStart(this, [this] { DismissPanel(); });
    }
}

// The target is copied before the panel is dismissed, so the map call no longer needs this
// window's data. The message window is closed as well, to leave the map in view.
void BattleLogWin::LocateTarget() {
    const auto [x, y] = Opponent();
    DismissPanel();
    ZelCmn::SendMessage(PrefabName::MessageWin, "DismissPanel");
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// Writes to the other side by name, by the same test that Opponent uses.
void BattleLogWin::WriteMail() {
    ZelCmn::WritePrivateMail(PlayerAttacked() ? now_combat_data.DefenderName : now_combat_data.AttackerName);
}

void BattleLogWin::PopForwardMenu() { popup_obj->Show(!popup_obj->active()); }

// Sends a readable line together with the whole mail as bytes. InitialByChatData takes such a
// MailUnit, so the full report can be shown from it.
void BattleLogWin::ForwardToWolrd() {
    popup_obj->Hide();
    ChatManager::instance().SendWorldData(ForwardLine(false), DataConvert::StructToByte(now_mail_unit));
}

void BattleLogWin::ForwardToAlliance() {
    popup_obj->Hide();
    ChatManager::instance().SendAlliancedData(ForwardLine(true), DataConvert::StructToByte(now_mail_unit));
}

// The time is that of the mail, not of the forwarding.
std::string BattleLogWin::ForwardLine(bool to_alliance) const {
    return ForwardText(now_combat_data, to_alliance) + "      " + DataConvert::TimeIntToSMPStr(now_mail_unit.nTime6);
}

}  // namespace ostrevan
