#pragma once

#include <optional>

#include "engine/singleton.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {

// Reads combat logs, starts their replays, and shows what each mode shows afterwards.
class BattleManager : public Singleton<BattleManager> {
public:
    // Warns the player, and gives none, when the log cannot be read. ReadCombatLog does the same in silence.
    static std::optional<CombatData> CombatDataConvert(ByteView buff);
    // Whether the player won.
    static bool CheckBattleRst(const CombatData& combat);
    static bool CheckMeAttack(const CombatData& combat);
    static bool CheckAttakerBattleRst(const CombatData& combat) { return combat.AttackerWon(); }
    static bool CheckBTBattleRst(const CombatData& combat) { return combat.AttackerWon(); }

    void LaunchVPBattleWin(const CombatData& combat, uint32_t star);
    void LaunchWCBattleWin(const CombatData& combat);
    void LaunchGIBattleWin(const CombatData& combat, uint32_t stage);
    void LaunchArenaBattleWin(const CombatData& combat);
    void LaunchBTBattleWin(const CombatData& combat);
    void LaunchAllianceCrystalBattleWin(const CombatData& combat);
    void LaunchCounterSiegeBattleWin(const CombatData& combat);
    // For watching a report or a stored log again.
    void LaunchNormalBattleWin(const CombatData& combat);
    // For a report forwarded in chat: nothing follows the replay.
    void LaunchChatlBattleWin(const CombatData& combat);
    void LaunchNewBieBattle();
};

}  // namespace ostrevan
