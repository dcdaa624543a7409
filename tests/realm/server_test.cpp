/*
 * Runs whole realms and checks them from outside, mostly through RawClient, and from inside
 * through the lords and the files on disk. Much of it concerns the journal: what is written to it,
 * when a request may be confirmed, and whether a replay leads to the same state. Such tests act,
 * then kill, restart or copy the realm and compare wallets or replies with those from before. Time
 * moves by PassTime, so timers fire when a test wants them to, and a request of the tests' own
 * gives a replay something that is easy to get wrong.
 */
#include "realm/server/server.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "connection/wire/digest.h"
#include "records/account_records.h"
#include "records/arena_records.h"
#include "records/chat_records.h"
#include "records/equip_records.h"
#include "records/guild_records.h"
#include "records/mail_records.h"
#include "records/map_records.h"
#include "records/march_records.h"
#include "records/player_records.h"
#include "records/treasure_records.h"
#include "records/wall_records.h"
#include "tests/realm/raw_client.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
using namespace realm;
using enum GAME_MSG;
using enum RawClient::LoginResult;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// A feature of the tests' own, with everything that a replay must get right: a price, chance and a timer.

constexpr GAME_MSG kSow{990};
// One command for two pushes: an empty one at the sowing and one with the time at the harvest.
constexpr GAME_MSG kHarvest{991};
constexpr Seconds kGrowingTime = 60;
constexpr int32_t kTooPoor = -7;

// A refusal returns before the push and the timer, so it leaves nothing behind. The dice are
// rolled when the timer fires, not at the sowing, so a replay gets the same food only if it fires
// its timers at the same point among the other rolls. The timer holds the lord by reference, so he
// has to outlive it.
BareReply Sow(Lord& lord, const BareRequest<kSow>&) {
    if (!lord.Pay({.diamonds = 200})) return Refuse(kTooPoor);
    lord.Push(kHarvest, BareReply{});
    lord.realm.After(kGrowingTime, [&lord] {
        lord.Grant(Goods{.food = lord.realm.dice.Between(1, 1'000'000)});
        lord.Push(kHarvest, lord.realm.Now());
    });
    return {};
}

const Feature kSowing("test sowing", {Sow});

class RealmServer : public RealmTest {
protected:
    // The realm answers this request with two records. The second has to be read here too, or the
    // caller's next read would get it instead of its own answer.
    static STC_GAMECMD_GET_CHAR_ATB_T RecordOf(RawClient& client) {
        const auto record = client.Ask<STC_GAMECMD_GET_CHAR_ATB_T>(CTS_GAMECMD_GET_CHAR_ATB_T{});
        client.Next<BareReply>(GAMECMD_GET_FINISHED_QUEST_NUM);
        return record;
    }

    // The new password is hashed here but old_digest is sent as it is, so a caller hashes the old
    // password itself.
    static auto Register(RawClient& client, std::string name, std::string_view password, std::string old_digest = "") {
        const CTS_GAMECMD_REGISTER_ACCOUNT_T request{
            .szAccount4 = name, .szPass6 = MD5::CalcMD5String(password), .szOldPass8 = old_digest};
        return client.Ask<STC_GAMECMD_REGISTER_ACCOUNT_T>(request).nRst1;
    }

    // Gives the reason why the realm could not start, or nothing if it did. The Server is a
    // temporary and is gone when this returns.
    std::optional<std::string> StartAnother(std::string data_dir, uint16_t update_port = 0, uint16_t access_port = 0) {
        return Server({data_dir, update_port, access_port, false, [this] { return now; }}).Start();
    }

    // Looks at the running realm's own directory, so the tests read what has really reached the
    // disk.
    Files files{directory.path()};
};

TEST_F(RealmServer, ANewPlayerGetsALordAndReturnsToHim) {
    std::string account;
    {
        RawClient client(server);
        account = client.Enrol("Ælfric");
        const auto record = RecordOf(client);
        EXPECT_EQ(record.szName4, "Ælfric");
        EXPECT_EQ(record.nHeadID15, 4u);
        EXPECT_EQ(record.nLevel13, 1u);
        EXPECT_EQ(record.nGuideStep23, 0u);
        EXPECT_EQ(record.nTotalBuildNum30, 1u);
        // The second client logs in while the first is still connected, and lives only until the
        // end of this statement.
        EXPECT_EQ(RawClient(server).LogIn(account), QRN_LOGIN_RST_SUCCEED) << "a new login takes the lord over";
    }
    RawClient client(server);
    EXPECT_EQ(client.LogIn("nobody"), QRN_LOGIN_RST_BADACCOUNT);
    EXPECT_EQ(client.LogIn(account, "guess"), QRN_LOGIN_RST_BADPASS);
    // After a refused login the link stays open but has no lord, so a game request gets no answer
    // and a later login on the same link still works.
    client.Send(CTS_GAMECMD_GET_CHAR_ATB_T{});
    EXPECT_EQ(client.NextRecord(), Bytes{});
    EXPECT_EQ(client.LogIn(account), QRN_LOGIN_RST_SUCCEED);
    EXPECT_EQ(RecordOf(client).szName4, "Ælfric");
}

TEST_F(RealmServer, RefusesTakenAndInvalidNames) {
    RawClient client(server);
    const auto create_account = [&](const char* name) {
        client.Send(QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T{.szAccountName3 = name, .szPass5 = MD5::CalcMD5String("pw")});
        return static_cast<int>(client.Next<QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T>().nRst2);
    };
    EXPECT_EQ(create_account("no-mail"), 6);
    EXPECT_EQ(create_account("a@b.example"), 0);
    EXPECT_EQ(create_account("a@b.example"), 5);
    // The account exists and the password is right, but no character has been made for it yet.
    EXPECT_EQ(client.LogIn("a@b.example", "pw"), QRN_LOGIN_RST_NOCHAR);

    // The realm has a Rowena before this test adds anybody, so her name is taken; the empty name
    // and the one with a space are invalid.
    for (const auto& [name, result] : {std::pair{"Rowena", 1}, {"", 8}, {"Two Words", 8}}) {
        client.Send(QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T{.szName3 = name, .nHeadID4 = 1});
        EXPECT_EQ(static_cast<int>(client.Next<QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T>().nRst2), result) << name;
    }
}

TEST_F(RealmServer, BindsAMailAddressAndChangesThePasswordWithoutStoringIt) {
    using enum STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst;
    RawClient other(server);
    other.Enrol("Other");
    ASSERT_EQ(Register(other, "taken@b.example", "secret"), RST_OK);

    RawClient client(server);
    client.Enrol("Binder");
    // The first binding asks for no old password. Once an address is bound, a change without the
    // old digest is refused, although the lord's own address does not count as taken.
    EXPECT_EQ(Register(client, "no-mail", "first1"), RST_INVALID_NAME);
    EXPECT_EQ(Register(client, "taken@b.example", "first1"), RST_NAME_DUP);
    EXPECT_EQ(Register(client, "a@b.example", "first1"), RST_OK);
    EXPECT_EQ(Register(client, "a@b.example", "second2"), RST_OLD_PASS_ERR);
    EXPECT_EQ(Register(client, "a@b.example", "second2", MD5::CalcMD5String("first1")), RST_OK);

    // From here on the answers rest on what was read back from disk.
    server.Restart();
    RawClient again(server);
    EXPECT_EQ(again.LogIn("a@b.example", "first1"), QRN_LOGIN_RST_BADPASS);
    ASSERT_EQ(again.LogIn("a@b.example", "second2"), QRN_LOGIN_RST_SUCCEED);
    EXPECT_EQ(RecordOf(again).bBinded21, 1);

    // A client logs in by sending the MD5 digest, so a stored digest would be worth as much as the
    // password itself. The first of the three is the one that Enrol uses.
    const std::string stored = files.Read("accounts").value() + files.Read("journal").value();
    for (const char* password : {"", "first1", "second2"}) {
        EXPECT_THAT(stored, Not(HasSubstr(MD5::CalcMD5String(password))));
    }
    EXPECT_THAT(stored, Not(HasSubstr(RawClient::kDevice)));
}

TEST_F(RealmServer, SendsTheReplyThenPushesThenTheWallet) {
    RawClient client(server);
    client.Enrol("Sower");
    const auto before = RecordOf(client);

    EXPECT_EQ(client.Ask<BareReply>(BareRequest<kSow>{}).nRst1, 0);
    client.Next<BareReply>(kHarvest);
    EXPECT_EQ(client.Next<STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T>(GAMECMD_GET_SIMPLE_CHAR_ATB).nDiamond7,
              before.nDiamond11 - 200);

    // The timer is due 60 seconds after the sowing, so nothing comes after 59. The next step
    // overshoots it by almost an hour, yet the push must carry the due time, because a timer runs
    // at its own time and not at the time of the poll that finds it.
    const UnixTime due = now + kGrowingTime;
    PassTime(59s);
    EXPECT_EQ(client.NextRecord(), Bytes{});
    PassTime(1h);
    EXPECT_EQ(client.Next<UnixTime>(kHarvest), due);
    EXPECT_GT(client.Next<STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T>(GAMECMD_GET_SIMPLE_CHAR_ATB).nFood3, before.nFood7);

    // One diamond short of the price of 200. The read after it takes any record that this change
    // causes, so that the next one is the reply to the sowing.
    server.Player().wallet.diamonds = 199;
    client.NextRecord();
    EXPECT_EQ(client.Ask<BareReply>(BareRequest<kSow>{}).nRst1, kTooPoor);
    EXPECT_EQ(client.NextRecord(), Bytes{});
}

TEST_F(RealmServer, KeepsAnIdleLinkAlive) {
    RawClient client(server);
    for (int period = 0; period < 3; ++period) {
        PassTime(4s);
        // Reads a frame and not a record, because NextRecord would pass over the keep-alive.
        EXPECT_EQ(client.NextFrame().value().command, MSG_HEAD::MSG_KA);
    }
}

TEST_F(RealmServer, GarbageClosesOnlyItsOwnLink) {
    RawClient bystander(server);
    bystander.Enrol("Bystander");

    const std::function<void(RawClient&)> offences[] = {
        [](RawClient& client) { client.SendBytes(AsBytes("GET / HTTP/1.1\r\n\r\n")); },
        [](RawClient& client) {
            client.SendBytes(Bytes{0, 0, 0, 0, 0, 0, 0, 0});
        },
        [](RawClient& client) {
            client.SendBytes(Bytes{1, 0, 0, 0, 0, 0, 0, 0, 4});
        },
        [](RawClient& client) {
            client.Send(Bytes{3, 'x'});
        },
        [](RawClient& client) { client.Send(QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T{.szName3 = "NoAccount"}); },
        [](RawClient& client) {
            // Enrolling first makes the link a valid one with a lord, so only the request that
            // ends after its command can be what closes it.
            client.Enrol("Truncator");
            client.Send(BareRequest<GAMECMD_GET_PLAYER_CARD>{});
        },
    };
    // Each offence gets a link of its own, and a failure prints its index in the array.
    for (const auto& offend : offences) {
        RawClient client(server);
        offend(client);
        EXPECT_TRUE(client.IsClosed()) << &offend - offences;
    }
    // The constructor sends the wrong pass as its last step and waits for no answer, so the
    // refusal is first seen here.
    EXPECT_TRUE(RawClient(server, 1).IsClosed()) << "a wrong pass number";

    // A command that no feature handles is not garbage: the link stays open, and the realm only
    // notes it as unanswered.
    bystander.Send(BareRequest<GAME_MSG{999}>{});
    EXPECT_EQ(RecordOf(bystander).szName4, "Bystander");
    EXPECT_THAT(server.Unanswered(), testing::ElementsAre(GAME_MSG{999}));
}

TEST_F(RealmServer, AKillLosesNothing) {
    RawClient client(server);
    const std::string account = client.Enrol("Sower");
    client.Send(BareRequest<kSow>{});
    // Lets the realm read the sowing before time moves on. The first sowing is harvested within
    // the 100 seconds; the second is 10 seconds old when the files are copied and has 50 still to
    // go.
    PassTime(0s);
    PassTime(100s);
    client.Send(BareRequest<kSow>{});
    PassTime(0s);
    PassTime(10s);

    // The files as they are in mid-game, and half an entry more.
    const TempDirectory copy;
    std::filesystem::copy(directory.path(), copy.path());
    Files(copy.path()).Append("journal", files.Read("journal")->substr(0, 20));
    TestRealm revived(copy.path(), [this] { return now; });
    EXPECT_FALSE(revived.LordNamed("Sower").IsOnline());
    EXPECT_EQ(revived.LordNamed("Sower").wallet, server.Player().wallet);
    EXPECT_EQ(revived.LordNamed("Sower").position, server.Player().position);

    const Wallet before_harvest = server.Player().wallet;
    // This login is journalled after the cut entry was dealt with, so the restart below also shows
    // that the journal could be continued there.
    EXPECT_EQ(RawClient(revived).LogIn(account), QRN_LOGIN_RST_SUCCEED);
    revived.Kill();
    // Both realms share this time. The first harvests as it passes, while the revived one is dead
    // and has to catch up at its restart, with the same roll of the dice.
    PassTime(1min);
    revived.Restart();
    EXPECT_NE(server.Player().wallet, before_harvest);
    EXPECT_EQ(revived.LordNamed("Sower").wallet, server.Player().wallet);
}

TEST_F(RealmServer, JournalsARequestWithoutTheBytesAfterItsRecord) {
    RawClient client(server);
    client.Enrol("Padder");
    const size_t before = files.Read("journal")->size();
    // The sowing followed by 512 KB that belong to no field. It is answered like any other, but
    // the journal may grow by less than 64 bytes.
    client.Send(Encode(BareRequest<kSow>{}, Bytes(512 << 10)));
    EXPECT_EQ(client.Next<BareReply>(kSow).nRst1, 0);
    client.Skip();
    EXPECT_LT(files.Read("journal")->size() - before, 64u);
    const Wallet paid = server.Player().wallet;

    // What an older realm wrote, padding and all, still replays.
    server.Kill();
    auto entries = Journal(files).Load().value();
    // Searching from the end finds the latest request, which is the sowing.
    const auto sowing = std::find_if(entries.rbegin(), entries.rend(), [](const JournalEntry& entry) {
        return entry.kind2 == JournalEntry::Kind::kRequest;
    });
    ASSERT_NE(sowing, entries.rend());
    sowing->record5.resize(sowing->record5.size() + 4096);
    const TempDirectory old;
    Files old_files(old.path());
    // Only the journal goes into the new directory, so the lord and his wallet have to come from
    // the replay alone.
    for (const JournalEntry& entry : entries) ASSERT_TRUE(Journal(old_files).Append(entry));
    EXPECT_EQ(TestRealm(old.path(), [this] { return now; }).LordNamed("Padder").wallet, paid);
}

// A disk that can fill up, as the journal meets it. Cutting a file needs no room.
class FillingDisk : public Files {
public:
    using Files::Files;
    bool Write(std::string_view path, std::string_view content) override {
        return Takes(content) && Files::Write(path, content);
    }
    bool Append(std::string_view path, std::string_view content) override {
        // At 0 every append fails, and a positive count goes down by one each time. The -1 passes
        // both checks, so it never runs out.
        if (appends_left == 0) return false;
        if (appends_left > 0) --appends_left;
        return Takes(content) && Files::Append(path, content);
    }

    bool full = false;
    int appends_left = -1;  // before the disk fills up; -1 for ever
    size_t room = SIZE_MAX;

private:
    // Takes the content's size off the room, unless the room is SIZE_MAX, which stands for no
    // limit. With room for 100 bytes, a write of 60 leaves 40; a second one of 60 is refused and
    // the 40 remain.
    bool Takes(std::string_view content) {
        if (full || content.size() > room) return false;
        if (room != SIZE_MAX) room -= content.size();
        return true;
    }
};

TEST_F(RealmServer, ConfirmsNothingThatItCannotWriteAndWritesAgainWhenItCan) {
    const TempDirectory data;
    FillingDisk disk(data.path());
    TestRealm realm(
        data.path(), [this] { return now; }, &disk);
    // Reads the realm's own state, which can be ahead of what a client has been told.
    const auto diamonds = [&] { return realm.LordNamed("Saver").wallet.diamonds; };
    RawClient client(realm);
    const std::string account = client.Enrol("Saver");
    const uint64_t at_first = diamonds();
    EXPECT_EQ(client.Ask<BareReply>(BareRequest<kSow>{}).nRst1, 0);
    client.Skip();

    // Done, but not written: nobody hears of it, and nobody gets in while nothing can be written.
    disk.full = true;
    client.Send(BareRequest<kSow>{});
    while (true) {
        const Bytes record = client.NextRecord();
        if (record.empty()) break;
        ADD_FAILURE() << "the realm sent a record that it could not save";
    }
    EXPECT_TRUE(client.IsClosed());
    EXPECT_EQ(RawClient(realm).LogIn(account), QRN_LOGIN_RST_DBERR);
    // The sowing sent before was carried out in memory, which makes 400 diamonds spent in all.
    // This further one must not be, so the sum stays at 400.
    EXPECT_TRUE(realm.Act(realm.LordNamed("Saver"), BareRequest<kSow>{}).empty());
    EXPECT_EQ(diamonds(), at_first - 400) << "a request was carried out while nothing could be written";

    // With room again, what waited is written before anything more is confirmed, and all of it is kept.
    disk.full = false;
    RawClient again(realm);
    EXPECT_EQ(again.LogIn(account), QRN_LOGIN_RST_SUCCEED);
    again.Skip();
    // Two sowings were paid for, and what is left is less than the price of a third. If the
    // unsaved one had been undone, this one would succeed.
    EXPECT_EQ(again.Ask<BareReply>(BareRequest<kSow>{}).nRst1, kTooPoor);
    again.Skip();
    realm.Restart();
    EXPECT_EQ(diamonds(), at_first - 400);

    // The disk fills up as a lord logs in: he is not let in, for his login was not written.
    disk.appends_left = 0;
    RawClient unsaved(realm);
    // Sent by hand, because LogIn expects a reply and would throw when none comes.
    unsaved.Send(QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = account, .szPass9 = MD5::CalcMD5String("")});
    EXPECT_TRUE(unsaved.NextRecord().empty()) << "a login that was not written was confirmed";
    EXPECT_TRUE(unsaved.IsClosed());
    disk.appends_left = -1;

    // A start removes a last entry cut short by a kill where it lies, which takes no room; on a full disk it then says
    // that it cannot write, and nothing more.
    realm.Kill();
    // The journal when whole. Finding exactly this after the failed start shows that the piece was
    // cut off although the disk was full.
    const std::string journal = disk.Read("journal").value();
    disk.Append("journal", journal.substr(0, 20));
    disk.full = true;
    const auto refusal = Server({data.path(), 0, 0, false, [this] { return now; }, {}, &disk}).Start();
    EXPECT_THAT(refusal,
                Optional(AllOf(HasSubstr("cannot write"), Not(HasSubstr("cut short")), Not(HasSubstr("damaged")))));
    EXPECT_EQ(disk.Read("journal"), journal);
    disk.full = false;

    // It needs no room for a copy of the journal either.
    disk.Append("journal", journal.substr(0, 20));
    // Half the journal's size is too little for a start that writes the whole journal anew, but
    // enough for one that cuts it in place and adds a little.
    disk.room = journal.size() / 2;
    realm.Restart();
    realm.Restart();  // which fails if the piece cut short was left inside the journal
    EXPECT_EQ(diamonds(), at_first - 400);
    EXPECT_GT(disk.room, 0u);
}

TEST_F(RealmServer, JournalsWhatItKeepsAndNoMoreThanALordMayAdd) {
    RawClient client(server);
    client.Enrol("Chatter");
    const auto journal_size = [&] { return files.Read("journal")->size(); };
    const Wallet wallet = server.Player().wallet;

    // A line keeps its first 200 characters and a report of 16 KB at most; a mail that is too long is refused.
    const std::string huge(400 << 10, 'a');
    size_t before = journal_size();
    client.Send(CTS_GAMECMD_CHAT_WORLD_T{.szText4 = huge, .szExtData6 = Bytes(300 << 10)});
    client.Send(CTS_GAMECMD_CHAT_PRIVATE_T{.nPeerAccountID3 = server.LordNamed("Pip").id, .szText7 = huge});
    client.Send(CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = "Pip", .szTitle6 = "Hail", .szText8 = huge});
    client.Send(CTS_GAMECMD_CHAT_GUILD_T{.szText4 = huge, .szExtData6 = Bytes(300 << 10)});
    client.Send(CTS_GAMECMD_ADD_GUILD_MAIL_T{.szTitle4 = huge, .szText6 = huge});
    client.Send(CTS_GAMECMD_ADD_GM_MAIL_T{.szText4 = huge});
    client.Skip();
    // Over 3 MB were sent. The limit is below 16 KB, so a report of 300 KB has to be dropped
    // whole; keeping its first 16 KB would already be too much.
    EXPECT_LT(journal_size() - before, 14u << 10);

    // Lines that keep all they bring fill the allowance, and then the link is closed.
    before = journal_size();
    // At 16 KB a line, about 64 lines use up a megabyte, so 200 are more than enough. Skip gives
    // the realm its turn after each line.
    for (int line = 0; line < 200 && !client.IsClosed(); ++line) {
        client.Send(CTS_GAMECMD_CHAT_WORLD_T{.szText4 = "look", .szExtData6 = Bytes(16 << 10)});
        client.Skip();
    }
    EXPECT_TRUE(client.IsClosed());
    EXPECT_LT(journal_size() - before, size_t{(1 << 20) + (20 << 10)});  // a megabyte, and one line

    // What was kept replays.
    server.Restart();
    EXPECT_EQ(server.LordNamed("Chatter").wallet, wallet);
}

// Thirty new lords share what the realm grants newcomers, and a restart grants nothing that was spent.
TEST_F(RealmServer, NeitherNewLordsNorARestartAddToWhatTheJournalMayTake) {
    const auto journal_size = [&] { return files.Read("journal")->size(); };
    std::vector<std::string> names;
    // Thirty characters from 'a' run past 'z' as far as '~', which still gives thirty different
    // names.
    for (char each = 'a'; each < 'a' + 30; ++each) names.push_back(std::string("Flooder") + each);
    // Each lord tries to add 100 lines of 1 KB, about 3 MB for all thirty, so it is the allowance
    // and not the input that sets the limit.
    const auto flood = [&] {
        for (const std::string& name : names) {
            for (int line = 0; line < 100; ++line) {
                server.Act(server.LordNamed(name),
                           CTS_GAMECMD_CHAT_WORLD_T{.szText4 = "look", .szExtData6 = Bytes(1 << 10)});
            }
        }
    };
    const size_t at_first = journal_size();
    for (const std::string& name : names) server.AddLord(name, Origin::kNew);
    flood();
    const size_t flooded = journal_size();
    // What the newcomers share, the least that each starts with, and one line more.
    EXPECT_LT(flooded - at_first, SavedRealm::kNewcomersBurst + names.size() * (SavedRealm::kNewLordLeast + (2 << 10)));

    server.Restart();
    // Measured after the restart, so that whatever the start itself writes is not counted as part
    // of the flood.
    const size_t restarted = journal_size();
    flood();
    EXPECT_LT(journal_size() - restarted, size_t{64 << 10});

    // Time earns it again, at the rate of each lord.
    PassTime(10s);
    const size_t rested = journal_size();
    flood();
    // Thirty lords at 5 KB are 153,600 bytes in 10 seconds, or at least half a kilobyte a second
    // for each on average.
    EXPECT_GT(journal_size() - rested, names.size() * (5 << 10));
}

// What it keeps of a request that it refuses is refused the same way; what it keeps of one that it does replays so.
TEST_F(RealmServer, JournalsOfAHugeRequestWhatDecidesItAndNoMore) {
    Lord& lord = server.AddLord("Hoarder");
    // The lord needs a guild for the introduction and the comment further down.
    ASSERT_EQ(server.Ask<BareReply>(lord, CTS_GAMECMD_CREATE_GUILD_T{.szGuildName4 = "Hoard"}).nRst1, 0);
    // Reads the journal from disk each time, and relies on the request just made being its last
    // entry, even if it was refused.
    const auto last_kept = [&] { return Journal(files).Load().value().back().record5; };

    std::string intro(1024, 'a');  // the longest there may be, then characters that count two
    for (int each = 0; each < 100'000; ++each) intro += "\U0001F600";
    // The 3 bytes more leave an incomplete deployment at the end. The arena refuses the two armies
    // for different reasons, so a shortened record must still show whether its length came out
    // even.
    const Bytes army(100'000 * WireSize<ArmyDeploy>() + 3);
    const Bytes whole_army(100'000 * WireSize<ArmyDeploy>());
    // Each is refused as it would be whole, and what the journal keeps of it is refused the same way.
    const auto refused_alike = [&](const auto& request, auto result) {
        const int command = static_cast<int>(request.nGameCmd2);
        const Bytes reply = server.Act(lord, request);
        EXPECT_EQ(DataConvert::ByteToStruct<BareReply>(reply).value().nRst1, static_cast<int32_t>(result)) << command;
        // Has to be read before the second Act, which puts an entry of its own at the end of the
        // journal.
        const Bytes kept = last_kept();
        EXPECT_LT(kept.size(), 2u << 10) << command;
        const auto again = DataConvert::ByteToStruct<std::decay_t<decltype(request)>>(kept).value();
        EXPECT_EQ(server.Act(lord, again), reply) << command;
    };
    refused_alike(CTS_GAMECMD_SET_GUILD_INTRO_T{.szIntroduction4 = intro},
                  STC_GAMECMD_SET_GUILD_INTRO_T::enum_rst::RST_TOO_LONG);
    refused_alike(CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T{.nPosX3 = 3, .nPosY4 = 4, .szName7 = intro},
                  STC_GAMECMD_POSITION_MARK_ADD_RECORD_T::enum_rst::RST_PROMPT_TOO_LONG);
    using Arena = STC_GAMECMD_UPLOAD_ARENA_T::enum_rst;
    refused_alike(CTS_GAMECMD_UPLOAD_ARENA_T{.nArmyData4 = army}, Arena::RST_ERR_POSITION);
    refused_alike(CTS_GAMECMD_UPLOAD_ARENA_T{.nArmyData4 = whole_army}, Arena::RST_ARMY_NOT_ENOUGH);
    refused_alike(CTS_GAMECMD_CONFIG_WALL_T{.nArmyData5 = army},
                  STC_GAMECMD_CONFIG_WALL_T::enum_rst::RST_ARMY_POS_TOO_MANY);
    refused_alike(CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = army},
                  STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T::enum_rst::RST_NOT_IN_INSTANCE);
    refused_alike(CTS_GAMECMD_START_COMBAT_PVP_T{.ArmyData7 = army}, START_MARCH_RST::RST_OBJ_NOT_EXIST);
    refused_alike(CTS_GAMECMD_FUSE_EQUIPMENT_T{.EquipArray5 = std::vector<uint64_t>(100'000, 7)},
                  STC_GAMECMD_FUSE_EQUIPMENT_T::enum_rst::EQUIP_NOT_EXISTS);

    // A comment keeps its first 1,024 characters, and so does the journal.
    EXPECT_EQ(server.Ask<BareReply>(lord, CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = intro}).nRst1, 0);
    EXPECT_LT(last_kept().size(), 2u << 10);
    // Collects the replies that show what the requests above could have changed. The lord is
    // looked up by name each time, because the reference from the start of the test belongs to the
    // realm before the restart.
    const auto hall = [&] {
        Lord& hoarder = server.LordNamed("Hoarder");
        return Encode(server.Act(hoarder, CTS_GAMECMD_GET_GUILD_INFO_T{}),
                      server.Act(hoarder, CTS_GAMECMD_GET_GUILD_COMMENT_T{.nPageSize4 = 10}),
                      server.Act(hoarder, CTS_GAMECMD_POSITION_MARK_GET_RECORD_T{}),
                      server.Act(hoarder, CTS_GAMECMD_GET_WALL_T{}));
    };
    const Bytes before = hall();
    server.Restart();
    EXPECT_EQ(hall(), before);
}

TEST_F(RealmServer, ADamagedJournalIsReportedAndLeftAlone) {
    server.AddLord("Victim");
    // Frees the directory; otherwise the second realm would be refused because the data is in use,
    // before the damage mattered.
    server.Kill();
    const std::string sound = files.Read("journal").value();
    // One flipped bit in either place must stop the start. Unlike an entry cut short at the end,
    // which a start removes, this damage is left in the file byte for byte.
    for (const size_t position : {2, 14}) {  // a size, and an entry
        std::string damaged = sound;
        damaged[position] ^= 1;
        files.Write("journal", damaged);
        EXPECT_THAT(StartAnother(directory.path()), Optional(HasSubstr("journal is damaged")));
        EXPECT_EQ(files.Read("journal"), damaged);
    }
}

TEST_F(RealmServer, SharesNeitherPortsNorData) {
    const TempDirectory other;
    const std::string url = server.UpdateUrl();
    // The port is what follows the last colon of the URL.
    const std::string update_port = url.substr(url.rfind(':') + 1);
    // The first two attempts use a directory of their own, so only the port can clash; the third
    // names no port, so only the data can.
    EXPECT_THAT(StartAnother(other.path(), std::stoi(update_port)), Optional(HasSubstr(update_port + " is in use")));
    EXPECT_THAT(StartAnother(other.path(), 0, server.AccessPort()), Optional(HasSubstr("is in use")));
    EXPECT_THAT(StartAnother(directory.path()), Optional(HasSubstr("another realm is using")));
}

TEST_F(RealmServer, MisbehavesOnceWhenATestSaysSo) {
    RawClient client(server);
    client.Enrol("Redeemer");
    const CTS_GAMECMD_USE_CARD_T request{.szCard4 = "WELCOME"};
    const auto redeem = [&] { return client.Ask<BareReply>(request).nRst1; };

    // The two orders are used up in turn: the first request is refused with -21 and the second
    // gets no answer. The third is carried out, which shows that neither of them used up the card,
    // and the fourth finds it spent.
    server.RefuseNext(GAMECMD_USE_CARD, -21);
    server.IgnoreNext(GAMECMD_USE_CARD);
    EXPECT_EQ(redeem(), -21);
    // Sent without Ask, which would throw when no reply comes.
    client.Send(request);
    EXPECT_EQ(client.NextRecord(), Bytes{});
    EXPECT_EQ(redeem(), 0);
    EXPECT_EQ(redeem(), -10);
    // The refused and the ignored request are counted as well.
    EXPECT_EQ(server.Requests<CTS_GAMECMD_USE_CARD_T>().size(), 4u);
}

}  // namespace
}  // namespace ostrevan::test
