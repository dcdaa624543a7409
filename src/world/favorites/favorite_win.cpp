/*
 * Draws the favourites as rows, filtered by the selected tab, and lets the player locate, edit or
 * delete each one. FavoriteWin::InitialData rebuilds the rows from FavoriteManager's list, and
 * each row keeps its own PositionMark for its buttons to work on. Edits and deletions end up in
 * the manager, whose accepted replies call InitialData again.
 */
#include "world/favorites/favorite_win.h"

#include <fmt/format.h>

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "world/favorites/collect_pos_win.h"
#include "world/favorites/favorite_manager.h"

namespace ostrevan {
namespace {

class FavoriteItem : public Component {
public:
    void InitialData(const PositionMark& data) {
        now_data = data;
        // A mark of none of the three kinds leaves the icon with the sprite it already had.
        if (data.nType3 == mark_type::res) marck_icon->SetSprite("res_active");
        if (data.nType3 == mark_type::friend_) marck_icon->SetSprite("friend_active");
        if (data.nType3 == mark_type::enemy) marck_icon->SetSprite("enemy_active");
        name_label->SetLiteral(data.szName5);
        pos_label->SetLiteral(CoordinatesText(data.nPosX1, data.nPosY2));
    }

private:
    OPERATIONS(Locate, ShowInfo, DeletePos);
    WIDGET(Sprite, marck_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, pos_label);

    void Locate() {
        SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(now_data.nPosX1),
                                                       static_cast<int32_t>(now_data.nPosY2));
        FavoriteWin::Find()->DismissPanel();
    }

    void ShowInfo() {
        if (auto* window = CollectPosWin::OpenWindow()) window->InitialModifyData(now_data);
    }

    void DeletePos() {
        // The row is not removed here: it goes when DeletePosDataRst accepts and has the window
        // redrawn.
        Confirm(this, Text(MB_TEXT::SURE_DELETE_POS), [this] { FavoriteManager::instance().DeletePosData(now_data); });
    }

    PositionMark now_data;
};

}  // namespace

COMPONENT(FavoriteItem);
COMPONENT(FavoriteWin);

void FavoriteWin::InitialData() {
    // Tab 0 is mark_type::none and lets every kind through, so the tab number is the kind itself,
    // without the offset of 1 that CollectPosWin needs.
    const auto kind = static_cast<mark_type>(kinds->selected());
    const std::vector<PositionMark>& marks = FavoriteManager::instance().FavoriteDataList;
    favorite_grid->Clear();
    for (size_t index = 0; index < marks.size(); ++index) {
        if (kind != mark_type::none && marks[index].nType3 != kind) continue;
        auto& row = favorite_item->Add<FavoriteItem>(*favorite_grid);
        // The number is the index in the whole list, not among the rows shown: if only the second
        // and fourth marks match, the rows are item01 and item03.
        row.object().SetName(fmt::format("item{:02}", index));
        row.InitialData(marks[index]);
    }
    // Counts the rows drawn, not the marks, so a tab without matches shows the note even when
    // other kinds are saved.
    empty_note->Show(favorite_grid->object().children().empty());
}

void FavoriteWin::ChangeTab() {
    InitialData();
    // Done only on a change of tab, so that a redraw after a reply does not ask for a jump to the
    // top.
    favorite_grid->ScrollToStart();
}

}  // namespace ostrevan
