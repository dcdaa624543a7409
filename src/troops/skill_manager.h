#pragma once

#include <cstdint>
#include <map>

#include "engine/singleton.h"
#include "records/skill_records.h"

namespace ostrevan {

// The skills that the lord has learned.
class SkillManager : public Singleton<SkillManager> {
public:
    void Start() { ReqSkill(); }
    void ReqSkill();
    void ReqSkillRst(const SkillList& reply);
    void UpgradeSkill(uint32_t excel_id, bool use_diamond);
    void UpgradeSkillRst(const SkillUpgradeReply& reply);
    void ResetTech();
    void ResetTechRst(const SkillResetReply& reply);

    // Whether a reset would forget anything: every skill but command.
    bool HasSkillToForget() const;
    // All zero for a skill that is not learned.
    SkillUnit GetSkillInfo(uint32_t excel_id) const;
    // Forgets everything but command.
    void ClearSkill();

    void OpenAddComWin();
    // `buy_use` buys the items with diamonds.
    void AddComWithItem(bool buy_use);

    std::map<uint32_t, SkillUnit> MySkillMap;

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
};

}  // namespace ostrevan
