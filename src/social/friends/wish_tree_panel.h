#pragma once

#include "engine/ui/widgets.h"
#include "foundation/mb_text.h"
#include "foundation/widgets/countdown_label.h"
#include "records/friend_records.h"

namespace ostrevan {

// One wish tree, to be watered or harvested.
class WishTreePanel : public Component {
public:
    // Leaves the bare tree, until a reply says how it stands.
    void Clear();
    void ShowOwn(const STC_GAMECMD_GET_WISH_TREE_T& tree);
    void ShowVisited(const STC_GAMECMD_GET_OTHER_WISH_TREE_T& tree);

private:
    OPERATIONS(WaterTree, CupAnimFinish, WaterAnimFinish, GatherReward, DiamondAnimFinish, BackToMyTree);
    WIDGET(Object, holes);
    WIDGET(Widget, diamonds);
    WIDGET(Object, diamond_anim);
    WIDGET(Tween, diamond_flight);
    WIDGET(Button, cup);
    WIDGET(Tween, cup_tilt);
    WIDGET(Object, watering_can);
    WIDGET(Tween, can_flight);
    WIDGET(CountdownLabel, time_label);
    WIDGET(Label, owner_name);
    WIDGET(Button, home_btn);

    void ShowHoles(uint32_t watered);
    void ShowCup(bool ready);
    void ShowDiamonds(bool ripe);
    void ShowCountdown(MB_TEXT caption, uint32_t seconds);

    void WaterTree();
    void CupAnimFinish();
    void WaterAnimFinish();
    void GatherReward();
    void DiamondAnimFinish();
    void BackToMyTree();

    uint64_t owner_ = 0;
    bool for_my_tree = true;
    // Whose tree the water is on its way to; drawing another tree calls it off.
    uint64_t being_watered_ = 0;
};

}  // namespace ostrevan
