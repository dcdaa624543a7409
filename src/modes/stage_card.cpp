/*
 * Draws a stage as cleared, open or locked by comparing its id with the highest stage won.
 */
#include "modes/stage_card.h"

#include <utility>

#include "foundation/formats.h"
#include "foundation/texts.h"

namespace ostrevan {

COMPONENT(StageCard);

void StageCard::InitialData(const Stage& stage, uint32_t highest_won, std::function<void(uint32_t stage)> on_tap) {
    constexpr float kLockedAlpha = 0.45f;
    // The sum is made in 64 bits, so the highest 32-bit id does not wrap to 0. With 4 won, next is
    // 5: stage 4 is cleared, 5 highlighted and 6 locked.
    const uint64_t next = uint64_t{highest_won} + 1;
    stage_icon->SetSprite(stage.icon);
    stage_name->SetText(stage.name);
    force_label->SetText(Text(MB_TEXT::FORCE_TITLE, ZelCmn::GetNumStr(stage.force)));
    won_icon->Show(stage.id < next);
    lock_icon->Show(stage.id > next);
    if (stage.id > next) stage_icon->object().alpha = kLockedAlpha;

    Widget& card = *object().Get<Widget>();
    if (stage.id == next) card.SetBackground("row_highlight");
    // The id is copied, since the tap comes after the stage reference may be gone.
    card.on_tap = [id = stage.id, open = std::move(on_tap)] { open(id); };
}

}  // namespace ostrevan
