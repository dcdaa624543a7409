#pragma once

#include <optional>
#include <span>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/mail_records.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {

// One side of a battle report.
class BattleLogSide : public Component {
public:
    void ShowAttacker(const CombatData& combat, bool is_chat);
    void ShowDefender(const CombatData& combat, bool is_chat);

private:
    // A side without a lord shows its own face, or its first troop where an older report gave it a lord's.
    void ShowLeader(uint64_t account, uint32_t head, std::span<const CombatLogArmyUnit> army, const std::string& who);
    void ShowLosses(std::span<const CombatLogArmyUnit> army, COMBAT_TYPE type);

    WIDGET(Sprite, head_icon);
    WIDGET(Label, who_label);
    WIDGET(Widget, loss_list);
    WIDGET(Template, loss_item);
    WIDGET(Object, no_losses);
};

// The report of a battle: who fought, who won, the loot and the losses.
class BattleLogWin : public Window<BattleLogWin> {
public:
    static constexpr auto kPath = PrefabName::BattleLogWin;

    // A mail whose log cannot be read closes the window, with a warning.
    void InitialByMail(const MailUnit& mail_unit, bool chat_log = false);
    void InitialByChatData(const MailUnit& mail_unit) { InitialByMail(mail_unit, true); }
    // For a battle that has just been played.
    void InitialCombatData(const CombatData& combat_data);
    // A counter-siege is open while somebody besieges the city: the manager calls this when that changes.
    void FollowSiege();

private:
    OPERATIONS(FollowSiege, WatchBattle, AttackTarget, LocateTarget, WriteMail, PopForwardMenu, ForwardToWolrd,
               ForwardToAlliance);
    WIDGET(Sprite, result_icon);
    WIDGET(Label, result_label);
    WIDGET(Label, battle_title);
    WIDGET(Widget, award_obj);
    WIDGET(Template, award_item);
    WIDGET(BattleLogSide, attacker);
    WIDGET(BattleLogSide, defender);
    WIDGET(Button, locate_btn);
    WIDGET(Button, mail_btn);
    WIDGET(Button, attack_btn);
    WIDGET(Button, forward_btn);
    WIDGET(Object, popup_obj);

    struct Target {
        uint32_t x;
        uint32_t y;
    };

    void ShowOutcome(bool win);
    void ShowReward(bool win);
    void ShowLossDetail();
    bool PlayerAttacked() const;
    Target Opponent() const;
    std::optional<COMBAT_TYPE> AnsweringMarch() const;

    void WatchBattle();
    void AttackTarget();
    void LocateTarget();
    void WriteMail();
    void PopForwardMenu();
    void ForwardToWolrd();
    void ForwardToAlliance();
    std::string ForwardLine(bool to_alliance) const;

    CombatData now_combat_data;
    MailUnit now_mail_unit;
    bool is_chat = false;
};

}  // namespace ostrevan
