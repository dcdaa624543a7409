/*
 * Plays alliance features through a test server: lords send client commands, and the tests check
 * the replies and the state of the world. They cover donations, requests for resources, gift
 * boxes, the message board, the event log and rights. Where a test needs other table values, it
 * alters the shared tables in place and has them restored when it ends, because later tests read
 * the same ones.
 */
#include "realm/core/alliance.h"
#include "connection/wire/frames.h"
#include "engine/text_direction.h"
#include "realm/features/rank_events.h"
#include "records/guild_records.h"
#include "records/market_records.h"
#include "records/purchase_records.h"
#include "records/raid_records.h"
#include "tables/alliance_event_tables.h"
#include "tables/alliance_tables.h"
#include "tables/purchase_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

// A table as the update service might have sent it, for as long as the test runs.
template <class Table>
class AlteredTable {
public:
    // The copy is taken here, so the guard must be made before the first change to the table. The
    // destructor puts the whole table back, including rows added meanwhile, even if an ASSERT
    // leaves the test early.
    explicit AlteredTable(Table& table) : table_(table), saved_(table) {}
    AlteredTable(const AlteredTable&) = delete;
    AlteredTable& operator=(const AlteredTable&) = delete;
    ~AlteredTable() { table_ = saved_; }

private:
    Table& table_;
    const Table saved_;
};

class RealmAlliance : public RealmTest {
protected:
    // Adds a lord to the world and admits him to the DawnWardens at once, with no application.
    // That alliance must already exist in the test world.
    Lord& Member(std::string name, Post post = Post::kMember) {
        Lord& lord = server.AddLord(std::move(name));
        server.World().FindAlliance("DawnWardens")->Admit(lord, post);
        return lord;
    }
};

TEST_F(RealmAlliance, ADonationToTheEggIsCutToWholeMedals) {
    using Result = STC_GAMECMD_CALL_BOSS_DONATE_T::enum_rst;
    ASSERT_TRUE(IsRunning(server.World(), EventId::DragonSummon));
    const uint32_t rate = CommonMB::DragonMedalResRate;
    // With a rate of 1 every amount would be whole medals, and there would be nothing to cut.
    ASSERT_GT(rate, 1u);
    Lord& lord = Member("Baldwyn");
    const auto donate = [&](uint32_t amount) {
        return server.Ask<STC_GAMECMD_CALL_BOSS_DONATE_T>(
            lord, CTS_GAMECMD_CALL_BOSS_DONATE_T{.nResType3 = RESOURCE_TYPE::GOLD, .nResNum4 = amount});
    };
    const uint32_t gold = lord.wallet.gold;
    // At a rate of 100, for example, 299 gold is offered: it buys 2 medals, takes 200 gold and
    // leaves 99 in the wallet.
    const auto reply = donate(3 * rate - 1);
    EXPECT_EQ(reply.nRst1, Result::RST_OK);
    EXPECT_EQ(reply.nScore3, 2u);
    EXPECT_EQ(reply.nCurResNum4, 2 * rate);
    EXPECT_EQ(lord.wallet.gold, gold - 2 * rate);

    // Less than one medal's worth buys nothing.
    EXPECT_NE(donate(rate - 1).nRst1, Result::RST_OK);
    EXPECT_EQ(lord.wallet.gold, gold - 2 * rate);
    // The reply carries the running total of what was given: two medals' worth from before and one
    // now. The refused donation added nothing.
    EXPECT_EQ(donate(rate).nCurResNum4, 3 * rate);
}

TEST_F(RealmAlliance, OnlyAnAllyCanAskTheAllianceForResources) {
    using Result = STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst;
    const CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T ask{.nRequireResType3 = RESOURCE_TYPE::FOOD,
                                                           .nRequireResNum4 = 1000};
    const CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T own{.nPageSize5 = 10, .bSelf6 = 1};
    Lord& loner = server.AddLord("Baldwyn");
    EXPECT_NE(server.Ask<STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T>(loner, ask).nRst1, Result::RST_OK);
    // Besides the refusal, the list must show that no request was entered.
    EXPECT_EQ(server.Ask<AllianceRequestPage>(loner, own).head.nTotalNum5, 0u);

    Lord& ally = Member("Cuthbert");
    EXPECT_EQ(server.Ask<STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T>(ally, ask).nRst1, Result::RST_OK);
    EXPECT_EQ(server.Ask<AllianceRequestPage>(ally, own).head.nTotalNum5, 1u);
}

TEST_F(RealmAlliance, OnlyAGiftPackageSendsEveryMemberABox) {
    AlteredTable packages(CommonMB::RechargeDiamond_Map);
    // Both pointers lead into the live map, so they see the change made below. They stay usable
    // because the table is restored only when the test ends.
    const RechargeDiamond* gift = nullptr;
    RechargeDiamond* plain = nullptr;
    // The first gift package is kept, while plain is overwritten on each turn and ends as the last
    // entry.
    for (auto& [price, package] : CommonMB::RechargeDiamond_Map) {
        if (package.AllianceGift == 1 && !gift) gift = &package;
        plain = &package;
    }
    ASSERT_TRUE(gift && plain != gift);
    // The largest package is no gift package, and holds more diamonds than one that is.
    plain->AllianceGift = 0;

    Lord& buyer = Member("Baldwyn");
    Lord& fellow = Member("Cuthbert");
    const auto buy = [&](const RechargeDiamond& package) {
        // The receipt is put together from an order number, the product and a token, parted by
        // spaces. A new id for each purchase keeps two receipts from being the same.
        const std::string receipt = "order-" + std::to_string(server.World().NewId()) + " " +
                                    std::string(kDiamondProductPrefix) + std::to_string(package.DiamondNum) +
                                    " diamonds token";
        server.Act(buyer, CTS_GAMECMD_STORE_BILL_T{.szBill5 = receipt});
    };
    const auto boxes = [&](Lord& lord) {
        return server.Ask<GuildGiftList>(lord, CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T{}).units.size();
    };
    // The plain package is bought first, while a count of zero can still show that it sent no
    // boxes.
    buy(*plain);
    EXPECT_EQ(buyer.diamonds_bought, plain->DiamondNum + plain->GiftDiamondNum);
    EXPECT_EQ(boxes(buyer), 0u);
    EXPECT_EQ(boxes(fellow), 0u);
    buy(*gift);
    EXPECT_EQ(boxes(buyer), 1u);
    EXPECT_EQ(boxes(fellow), 1u);
}

// Whatever the table of rights allows to no post at all.
TEST_F(RealmAlliance, APageOfTheBoardFitsOneFrameHoweverLargeAPageIsAskedFor) {
    // Each of these characters takes 3 bytes in UTF-8, so one message is 3072 bytes long, and a
    // hundred from each of four members come to over a million bytes of text.
    std::string longest;
    for (int i = 0; i < 1024; ++i) longest += "あ";
    // Four members, since one may not add so much to the journal at once, each with the time to earn it.
    for (const char* name : {"Baldwyn", "Osric", "Wynflaed", "Eadric"}) {
        Lord& member = Member(name);
        PassTime(std::chrono::minutes(20));
        for (int i = 0; i < 100; ++i) server.Act(member, CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = longest});
    }
    Lord& lord = server.LordNamed("Baldwyn");
    const auto page = [&](uint32_t number, uint32_t size) {
        return server.Ask<GuildCommentPage>(lord,
                                            CTS_GAMECMD_GET_GUILD_COMMENT_T{.nPage3 = number, .nPageSize4 = size});
    };

    EXPECT_EQ(page(0, 10).units.size(), 10u) << "what the client asks";
    // The page asked for is far larger than the 400 entries. The reply must still state the full
    // total while carrying only as many entries as fit.
    const GuildCommentPage first = page(0, 100'000);
    EXPECT_EQ(first.head.nTotalNum2, 400u);
    EXPECT_LT(Encode(first).size(), static_cast<size_t>(FrameSplitter::socketbuffsize) - 64)
        << "the reply and its frame's head";
    ASSERT_FALSE(first.units.empty());
    // The next page goes on after the cut one, newest first.
    const GuildCommentPage second = page(1, 100'000);
    ASSERT_FALSE(second.units.empty());
    // Ids fall from newest to oldest, so the second page must begin below the last id of the
    // first, with no entry repeated.
    EXPECT_LT(second.units.front().nID4, first.units.back().nID4);
}

TEST_F(RealmAlliance, TheLogSaysWhatAMemberDidInItsOwnWordsWhateverScriptHisNameIsIn) {
    // The name mixes Arabic letters, a digit with emoji marks and Latin letters. Its right-to-left
    // start could turn the direction of the whole entry if the line took its direction from the
    // name.
    Lord& lord = Member("مراد7️⃣Lord");
    const auto page = server.Ask<GuildEventPage>(
        lord, CTS_GAMECMD_GET_GUILD_EVENT_T{
                  .nEventType3 = CTS_GAMECMD_GET_GUILD_EVENT_T::guild_event_all, .nPage4 = 0, .nPageSize5 = 10});
    ASSERT_FALSE(page.units.empty());
    const std::string& entry = page.units.front().Content5;
    EXPECT_TRUE(entry.ends_with(" joined the alliance.")) << entry;
    EXPECT_FALSE(ReadsRightToLeft(entry)) << entry;
}

TEST_F(RealmAlliance, ALordWithNoAllianceHasNoRightInOne) {
    AlteredTable rights(CommonMB::GuildRight_Map);
    // Row 0 now has all its flags set. If a lord without an alliance were judged by this row
    // alone, every command below would succeed.
    CommonMB::GuildRight_Map[0] = {0, 1, 1, 1, 1, 1, 1, 1};
    Lord& loner = server.AddLord("Baldwyn");
    Lord& applicant = server.AddLord("Cuthbert");
    // The pending application gives the accept and refuse commands a real applicant, so they can't
    // fail just for want of one.
    server.Act(applicant, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server.World().FindAlliance("DawnWardens")->id});

    EXPECT_EQ(
        server.Ask<STC_GAMECMD_SET_GUILD_INTRO_T>(loner, CTS_GAMECMD_SET_GUILD_INTRO_T{.szIntroduction4 = "Hi"}).nRst1,
        STC_GAMECMD_SET_GUILD_INTRO_T::enum_rst::RST_NO_RIGHT);
    EXPECT_NE(server
                  .Ask<STC_GAMECMD_ACCEPT_GUILD_MEMBER_T>(loner,
                                                          CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = applicant.id})
                  .nRst1,
              STC_GAMECMD_ACCEPT_GUILD_MEMBER_T::enum_rst::RST_OK);
    EXPECT_NE(
        server.Ask<STC_GAMECMD_REFUSE_JOIN_GUILD_T>(loner, CTS_GAMECMD_REFUSE_JOIN_GUILD_T{.nAccountID3 = applicant.id})
            .nRst1,
        STC_GAMECMD_REFUSE_JOIN_GUILD_T::enum_rst::RST_OK);
    EXPECT_NE(server.Ask<STC_GAMECMD_DISMISS_GUILD_T>(loner, CTS_GAMECMD_DISMISS_GUILD_T{}).nRst1,
              STC_GAMECMD_DISMISS_GUILD_T::enum_rst::RST_OK);
    // A refusal in the reply is not enough; the applicant must also not have been admitted.
    EXPECT_EQ(applicant.alliance, nullptr);
}

}  // namespace
}  // namespace ostrevan::test
