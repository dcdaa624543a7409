/*
 * Plays two raw clients against one realm server: they exchange world chat, a private message and
 * a mail, then the server restarts and the mail's receiver logs in again to read it. Only the
 * account string and the server outlive the inner block, so the last part rests on what the server
 * kept.
 */
#include "records/chat_records.h"
#include "records/mail_records.h"
#include "tests/realm/raw_client.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;
using RealmSocial = RealmTest;

TEST_F(RealmSocial, TwoLinksTalkAndWriteToEachOtherAndTheMailSurvivesARestart) {
    std::string account;
    {
        RawClient anna(server), bert(server);
        anna.Enrol("Anna");
        account = bert.Enrol("Bert");

        anna.Send(CTS_GAMECMD_CHAT_WORLD_T{.szText4 = "Hello"});
        for (RawClient* listener : {&anna, &bert}) {
            EXPECT_EQ(listener->Next<STC_GAMECMD_CHAT_WORLD_T>(GAMECMD_CHAT_WORLD).szText10, "Hello");
        }
        bert.Send(CTS_GAMECMD_CHAT_PRIVATE_T{.nPeerAccountID3 = server.LordNamed("Anna").id, .szText7 = "Psst"});
        // The sender gets a copy too, and both copies name the addressee.
        for (RawClient* listener : {&bert, &anna}) {
            EXPECT_EQ(listener->Next<STC_GAMECMD_CHAT_PRIVATE_T>(GAMECMD_CHAT_PRIVATE).szTo8, "Anna");
        }
        anna.Send(CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = "Bert", .szText8 = "Peace?"});
        EXPECT_EQ(bert.Next<MailUnit>(GAMECMD_NEW_MAIL).szSender8, "Anna");
    }
    server.Restart();
    RawClient bert(server);
    bert.LogIn(account);
    const auto page = bert.Ask<MailPage>(CTS_GAMECMD_GET_MAIL_T{.nToNum4 = UINT32_MAX, .nMailType5 = kPersonalBox});
    // Stops here on any other count, because the next line indexes the first mail.
    ASSERT_EQ(page.units.size(), 1u);
    EXPECT_EQ(page.units[0].szText14, "Peace?");
}

}  // namespace
}  // namespace ostrevan::test
