#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/window.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/windows/pop_confirm_win.h"
#include "records/guild_records.h"
#include "records/map_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/favorites/favorite_manager.h"

// A question waits while what asked it stays, and goes unanswered as soon as that has gone, since its Yes could then
// do nothing. Each row asks, lets something change behind the question, and looks.
namespace ostrevan::test {
namespace {

using namespace PrefabName;

constexpr auto kQuestion = PrefabName::PopConfirmWin;

class QuestionAsker : public RefusalRows<AllianceJourney>,
                      public testing::WithParamInterface<RefusalRow<QuestionAsker>> {
public:
    void Agree() { TapText(kQuestion, "OK"); }
    void ExpectWithdrawn() { EXPECT_FALSE(IsOpen(kQuestion)) << "a question whose Yes could do nothing"; }
    // Elsewhere, a notice that closes by itself.
    void ANoticeCloses() {
        Prompt(MB_TEXT::COLLECT_OK);
        PassTime(10s);
    }

    // The link falls and comes back under a saved place's delete: the places arrive again and their rows are made
    // anew, without the one that asked.
    void DeleteFavouriteAcrossAReconnect() {
        LogInAsVeteran();
        Tap("MainHud", "switch_scene_btn");
        Tap("MainHud", "switch_scene_btn");
        const realm::Tile pip = server().LordNamed("Pip").position;
        server().Act(server().Player(),
                     CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T{
                         .nPosX3 = pip.x, .nPosY4 = pip.y, .nType5 = mark_type::friend_, .szName7 = "Pip"});
        FavoriteManager::instance().GetFavoriteData();
        Settle();
        Tap("MainHud", "favorite_btn");
        Tap(FavoriteWin, "item00/delete_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        server().DropLinks();
        Settle();
        PassTime(1s);
        ExpectWithdrawn();
        ANoticeCloses();
        EXPECT_TRUE(IsShown(FavoriteWin, "item00/delete_btn")) << "to be asked again";
        EXPECT_EQ(
            server().Ask<PositionMarkList>(server().Player(), CTS_GAMECMD_POSITION_MARK_GET_RECORD_T{}).units.size(),
            1u);
    }

    // The board's page comes again under a comment's delete, as it does after a post.
    void DeleteCommentAsTheBoardComesAgain() {
        LogInAsVeteran();
        JoinAlliance();
        server().Act(server().Player(), CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = "Ha"});
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "comment_btn");
        Tap(GuildCommentWin, "del_icon");
        ASSERT_TRUE(IsOpen(kQuestion));
        ZelCmn::SendMessage(GuildCommentWin, "GetCommentData");
        Settle();
        ExpectWithdrawn();
        EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "Ha");
    }

    // The market's page comes again under the withdrawal of the player's own offer.
    void WithdrawOfferAsTheMarketComesAgain() {
        LogInAsVeteran();
        Tap("CityMap", "market");
        Tap(MarketWin, "trade_tab");
        Tap(MarketWin, "offer_btn");
        Type(MarketOfferWin, "offering/num_input", "20000");
        Type(MarketOfferWin, "lookingfor/num_input", "30000");
        Tap(MarketOfferWin, "offer_btn");
        Tap(MarketWin, "item00/cancel_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        ZelCmn::SendMessage(MarketWin, "GetResourceDealData");
        Settle();
        ExpectWithdrawn();
        EXPECT_TRUE(IsShown(MarketWin, "item00/cancel_btn")) << "the offer stays, to be withdrawn";
    }

    // Asked from nothing: it waits for its answer, whatever closes meanwhile.
    void AskedFromNothing() {
        LogInAsVeteran();
        bool agreed = false;
        ostrevan::PopConfirmWin::instance()->ShowConfirmWin(ostrevan::Text(MB_TEXT::SURE_CLEAR_MAIL),
                                                            [&] { agreed = true; });
        ANoticeCloses();
        Agree();
        EXPECT_TRUE(agreed);
    }

    // The player is asked whether he leaves, and the alliance lets him go first: the question goes with its windows.
    void LeaveAskedAs(const std::function<void(realm::Alliance&)>& first) {
        LogInAsVeteran();
        realm::Alliance& alliance = JoinAlliance();
        PassTime(25h);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "event_tab");
        Tap(GuildInfoWin, "quit_guild_btn");
        ASSERT_TRUE(IsOpen(kQuestion));
        first(alliance);
        Settle();
        Picture("Questions/LeaveAskedAfterLeaving");
        ExpectWithdrawn();
        EXPECT_TRUE(server().Requests<CTS_GAMECMD_EXIT_GUILD_T>().empty());
    }
    void LeaveAskedAsExpelled() {
        LeaveAskedAs([this](realm::Alliance& alliance) {
            server().Act(*alliance.Chief(), CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        });
    }
    void LeaveAskedAsDisbanded() {
        LeaveAskedAs(
            [this](realm::Alliance& alliance) { server().Act(*alliance.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{}); });
    }
};

TEST_P(QuestionAsker, WaitsWhileItsAskerStays) { PlayRow(GetParam()); }

const std::vector<RefusalRow<QuestionAsker>> kQuestions = {
    // A row of a list that is filled anew.
    JOURNEY_ROW(QuestionAsker, DeleteFavouriteAcrossAReconnect),
    JOURNEY_ROW(QuestionAsker, DeleteCommentAsTheBoardComesAgain),
    JOURNEY_ROW(QuestionAsker, WithdrawOfferAsTheMarketComesAgain),
    // Nothing that can go asked it.
    JOURNEY_ROW(QuestionAsker, AskedFromNothing),
    // A window that closes.
    JOURNEY_ROW(QuestionAsker, LeaveAskedAsExpelled),
    JOURNEY_ROW(QuestionAsker, LeaveAskedAsDisbanded),
};

INSTANTIATE_TEST_SUITE_P(Asked, QuestionAsker, testing::ValuesIn(kQuestions), RowName{});

}  // namespace
}  // namespace ostrevan::test
