/*
 * Shows one page of guild comments, drawn from the list and total that GuildManager holds.
 * GetCommentData asks the manager for the page that the pager is on, and RefreshData fills the
 * rows from what the manager has; turning a page only asks.
 */
#include "alliance/board/guild_comment_win.h"

#include "alliance/board/guild_write_comment_win.h"
#include "alliance/guild_manager.h"
#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "tables/alliance_tables.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

class GuildCommentItem : public Component {
public:
    void InitialData(const GuildComment& comment) {
        now_comment = comment;
        charname->SetLiteral(comment.szName3);
        time->SetText(DataConvert::TimeIntToStr(comment.nTime5));
        content->SetLiteral(comment.szText7);
        // Authors can delete their own comments, and members with the ModifyComment right can
        // delete anyone's.
        del_icon->Show(comment.nCharID1 == CommonData::player_online_info.AccountID ||
                       Guild().MyRights().ModifyComment == 1);
    }

private:
    OPERATIONS(WriteMail, DeleteComment);
    WIDGET(Label, charname);
    WIDGET(Label, time);
    WIDGET(Label, content);
    WIDGET(Object, del_icon);

    void WriteMail() { ZelCmn::WritePrivateMail(now_comment.szName3); }

    void DeleteComment() {
        // The ID is read from the row when the player confirms, not when the question appears.
        Confirm(this, Text(MB_TEXT::SURE_DELETE_COMMENT), [this] { Guild().DeleteComment(now_comment.nID4); });
    }

    GuildComment now_comment;
};

COMPONENT(GuildCommentItem);
COMPONENT(GuildCommentWin);

void GuildCommentWin::InitialData() {
    RefreshData();
    comment_panel->ScrollToStart();
}

void GuildCommentWin::RefreshData() {
    constexpr uint32_t kRows = GuildManager::comment_paze_size;
    // Remembered because SetTotal may move the pager when the total shrinks. The list held then
    // belongs to another page, so the new one is requested and no rows are drawn.
    const int32_t asked = pager->page();
    // Caps the pager at max_comment_page full pages, however many comments the guild has.
    pager->SetTotal(std::min(Guild().total_comment_num, kRows * GuildManager::max_comment_page), kRows);
    if (pager->page() != asked) return GetCommentData();  // that page is gone
    FillRows<GuildCommentItem>(*comment_panel, *comment_item, AtMost(Guild().guild_comment_list, kRows));
    no_comments->Show(Guild().guild_comment_list.empty());
}

void GuildCommentWin::GetCommentData() { Guild().GetComment(pager->index(), GuildManager::comment_paze_size); }

void GuildCommentWin::TurnPage() { GetCommentData(); }

void GuildCommentWin::OpenWriteCommentWin() { GuildWriteCommentWin::OpenWindow(); }

}  // namespace ostrevan
