#include "alliance/guild_manager.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/deeds.h"
#include "records/guild_records.h"
#include "records/purchase_records.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;
using enum GAME_MSG;

// Taps whose answer the realm refuses, or whose window used to close before the answer came: each says why, and what
// was on the screen stays to be tried again.
class RefusalsCensus : public AllianceJourney {
public:
    struct Case {
        const char* name;
        void (RefusalsCensus::*play)();
        friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
    };

    // The list still showed an alliance that has since been disbanded.
    void ACardOfADisbandedAlliance() {
        LogInAsVeteran();
        Tap("CityMenu", "alliance_btn");
        ASSERT_TRUE(Sees("MerryMillers"));
        realm::Alliance& millers = *server().World().FindAlliance(std::string_view("MerryMillers"));
        server().Act(*millers.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{});
        TapBeside(GuildCreateWin, "MerryMillers", "detail_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALLIANCE_NO_LONGER_EXISTS)));
        PassTime(6s);
        EXPECT_FALSE(Sees("MerryMillers"));
    }

    // The gift was opened on another device while this one showed it.
    void AGiftOpenedElsewhere() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "gift_btn");
        ASSERT_EQ(Count(GuildGiftWin, "open_btn"), 1u);
        const uint64_t gift = GuildManager::instance().gift_list.front().nEventID1;
        server().Act(server().Player(), CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T{.nEventID3 = gift});
        Tap(GuildGiftWin, "open_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        PassTime(6s);
        EXPECT_EQ(Count(GuildGiftWin, "open_btn"), 0u);
    }

    // Expelled, with the notice still on its way, as he writes on the board.
    void WritingOnTheBoardAfterAnExpulsion() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens");
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "comment_btn");
        Tap(GuildCommentWin, "write_btn");
        Type(GuildWriteCommentWin, "content_input", "Hail!");
        server().RefuseNext(GAMECMD_ADD_GUILD_COMMENT, kNotInGuild);
        Tap(GuildWriteCommentWin, "send_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::YOU_NOT_IN_GUILD)));
        for (const char* window : {GuildInfoWin, GuildCommentWin, GuildWriteCommentWin}) {
            EXPECT_FALSE(IsOpen(window)) << window;
        }
    }

    // The rating was paid for on another device.
    void ARatingPaidElsewhere() {
        LogInAsVeteran();
        Tap("CityMenu", "FreeGemBtn");
        ASSERT_EQ(Count(FreeGemWin, "get_btn"), 3u);
        server().Act(server().Player(), CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate});
        Tap(FreeGemWin, "item00/get_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        PassTime(5s);
        EXPECT_EQ(Count(FreeGemWin, "get_btn"), 2u);
    }
};

class RefusalsCensusInPlay : public RefusalsCensus, public testing::WithParamInterface<RefusalsCensus::Case> {};

TEST_P(RefusalsCensusInPlay, TheScreenSaysWhyAndKeepsWhatCanBeTriedAgain) { (this->*GetParam().play)(); }

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalsCensusInPlay,
    testing::Values(RefusalsCensus::Case{"ACardOfADisbandedAlliance", &RefusalsCensus::ACardOfADisbandedAlliance},
                    RefusalsCensus::Case{"AGiftOpenedElsewhere", &RefusalsCensus::AGiftOpenedElsewhere},
                    RefusalsCensus::Case{"WritingOnTheBoardAfterAnExpulsion",
                                         &RefusalsCensus::WritingOnTheBoardAfterAnExpulsion},
                    RefusalsCensus::Case{"ARatingPaidElsewhere", &RefusalsCensus::ARatingPaidElsewhere}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrevan::test
