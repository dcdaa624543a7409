/*
 * Declares the window that lists guild comments page by page, with a notice for when there are
 * none.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"

namespace ostrevan {

// The message board.
class GuildCommentWin : public Window<GuildCommentWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCommentWin;

    void InitialData();
    void GetCommentData();

private:
    OPERATIONS(InitialData, RefreshData, GetCommentData, TurnPage, OpenWriteCommentWin);
    WIDGET(ScrollView, comment_panel);
    WIDGET(Template, comment_item);
    WIDGET(Pager, pager);
    WIDGET(Object, no_comments);

    // Draws from data already held, but asks for another page if the current one is gone.
    void RefreshData();
    void TurnPage();
    void OpenWriteCommentWin();
};

}  // namespace ostrevan
