/*
 * Fills the form for one favourite place and turns what the player enters into a PositionMark for
 * FavoriteManager. One of the two initialisers has to run after opening, because CollectPos takes
 * the position and the mode from what they stored.
 */
#include "world/favorites/collect_pos_win.h"

#include <fmt/format.h>

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "world/favorites/favorite_manager.h"

namespace ostrevan {

COMPONENT(CollectPosWin);

void CollectPosWin::InitialData(uint32_t PosX, uint32_t PosY, const std::string& name) {
    now_collect_type = CollectType::SAVE;
    pos_x = PosX;
    pos_y = PosY;
    pos_label->SetLiteral(CoordinatesText(PosX, PosY));
    name_input->SetText(name);
}

void CollectPosWin::InitialModifyData(const PositionMark& mark) {
    InitialData(mark.nPosX1, mark.nPosY2, mark.szName5);
    // InitialData sets the mode to SAVE, so MODIFY has to be set after it.
    now_collect_type = CollectType::MODIFY;
    if (mark.nType3 >= mark_type::res && mark.nType3 <= mark_type::enemy) {
        // Kind 2 sits at tab 1, and CollectPos adds the 1 back. A kind out of range leaves the
        // selected tab as it is.
        kinds->SelectQuietly(static_cast<int>(mark.nType3) - 1);
    }
}

void CollectPosWin::CollectPos() {
    FavoriteManager& favorites = FavoriteManager::instance();
    if (name_input->text().empty()) return Warn(MB_TEXT::NAME_IS_NULL);
    // Only a new mark is refused for a taken position; a modified one is expected to be in the
    // list already.
    if (now_collect_type == CollectType::SAVE && favorites.CheckCollectPos(pos_x, pos_y)) {
        return Warn(MB_TEXT::FAVORITE_CONTAIN_POS);
    }
    favorites.CollectPos({pos_x, pos_y, static_cast<mark_type>(kinds->selected() + 1), name_input->text()});
}

}  // namespace ostrevan
