/*
 * Shows one stage as a set of level slots made from a template. A slot starts locked; the window
 * later gives it its stars and a tap action through Unlock. The window holds its own copy of the
 * star records and handles to the slots, so it can refresh without a new reply, once InitialData
 * has filled both.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "modes/victor_path/vp_stars.h"
#include "records/victor_path_records.h"

namespace ostrevan {

// One level on a stage's map.
class VPLevelTemplate : public Component {
public:
    // Locked.
    void InitialData(uint32_t stage, uint32_t level);
    void Unlock(uint32_t stars, std::function<void()> on_tap);

private:
    WIDGET(Sprite, level_icon);
    WIDGET(Label, level_label);
    WIDGET(Object, lock_icon);
    WIDGET(VPStars, star_obj);
};

// The levels of one stage, "Level1" to "Level18", with the stars won on each.
class VPStageWin : public Window<VPStageWin> {
public:
    static constexpr auto kPath = PrefabName::VPStageWin;

    static VPStageWin* OpenWindow();
    void InitialData(uint32_t stage, std::span<const VictorPathLevelStar> stars);
    void DismissPanel() override;

private:
    // VPManager runs RefreshStarData by its name as a string, so a rename must be made there too.
    OPERATIONS(RefreshStarData, ResetTryNum);
    WIDGET(Label, stage_name_label);
    WIDGET(Label, stage_desc_label);
    WIDGET(Label, total_star_label);
    WIDGET(Label, try_num_label);
    WIDGET(Widget, level_obj);
    WIDGET(Template, level_template);

    void CreateVPLevel();
    void RefreshStarData();
    void Unlock(uint32_t level, uint32_t stars);
    void OpenVPDeployWin(uint32_t level);
    void ResetTryNum();

    uint32_t now_stage = 1;
    std::vector<VictorPathLevelStar> vp_star_array;
    // Indexed by level - 1, and refilled whenever CreateVPLevel rebuilds the slots.
    std::array<Handle<VPLevelTemplate>, kVictorPathLevels> level_slots;
};

}  // namespace ostrevan
