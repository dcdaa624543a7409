/*
 * Kills a realm process again and again and checks that it comes back with each request it had
 * answered. The child runs the server on a temporary directory and takes its time from shared
 * memory, while the test sends random requests over a real connection and lists the answered ones
 * in journal_. After each kill the realm's journal on disk is compared with that list, the realm
 * is started again on the same directory, and the lord's state is compared with what was seen
 * before.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "engine/services/assets.h"
#include "realm/server/journal.h"
#include "realm/server/server.h"
#include "records/building_records.h"
#include "records/item_records.h"
#include "records/player_records.h"
#include "records/research_records.h"
#include "records/troop_records.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "tables/table_store.h"
#include "tests/realm/raw_client.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
using enum GAME_MSG;

// What the test and the realm's process share.
struct Line {
    // Moved forward only by the test and read by the child, so no time passes in the realm unless
    // PassTime says so.
    std::atomic<realm::UnixTime> clock{1'800'000'000};
    std::atomic<realm::UnixTime> answered_at{0};  // the realm has run its timers up to then, and sent what they said
    // Zero until the server has started; StartRealm clears it first, so that the port of a killed
    // realm is not taken for the new one.
    std::atomic<uint16_t> access_port{0};
};

// What the player can see of his lord.
using Sight = std::vector<Bytes>;

// The practice realm in a process of its own, killed at random moments while it answers a veteran's requests for
// buildings, troops, research and items; in between, time passes and their timers fall due.
class KilledRealm : public testing::Test {
protected:
    void SetUp() override {
        const Assets assets;
        const auto packaged =
            PackagedTables(std::filesystem::path(assets.Locate("settings.conf").value()).parent_path());
        // The test process needs the tables too, because AnyDeed draws its ids from them.
        ASSERT_EQ(CommonMB::InitialMB(packaged), std::nullopt);
        StartRealm();
        account_ = client_->Enrol("Survivor");
    }

    // Gives 0 to limit - 1; the limit must not be zero.
    size_t Below(size_t limit) { return dice_() % limit; }

    // The map must not be empty, since its size becomes the limit of Below.
    template <class Map>
    auto AnyKeyOf(const Map& map) {
        return std::next(map.begin(), static_cast<ptrdiff_t>(Below(map.size())))->first;
    }

    void StartRealm() {
        client_.reset();
        line_->access_port = 0;
        // Replaces the former process, if there was one. The directory stays the same, so the new
        // server starts from whatever the killed one left there.
        realm_.emplace([this] {
            realm::Server server({directory_.path(), 0, 0, true, [this] { return line_->clock.load(); }});
            if (const auto error = server.Start()) throw std::runtime_error(*error);
            line_->access_port = server.Options().access_port;
            for (;;) {
                // Read before the poll, so that answered_at never names a time the poll may have
                // missed. If the test moves the clock during the poll, the old value is published
                // and PassTime goes on waiting for the next round.
                const realm::UnixTime now = line_->clock;
                server.Poll(1ms);
                line_->answered_at = now;
            }
            return 0;
        });
        const auto started = std::chrono::steady_clock::now();
        while (line_->access_port == 0) {
            if (std::chrono::steady_clock::now() - started > 30s) throw std::runtime_error("the realm did not start");
            usleep(1000);
        }
        client_.emplace(line_->access_port, 3s);
    }

    // And waits until the realm has caught up with it.
    void PassTime(realm::UnixTime seconds) {
        line_->clock += seconds;
        while (line_->answered_at != line_->clock) usleep(100);
    }

    // The reply's payload, or nothing if the link broke first.
    std::optional<Bytes> NextReply(GAME_MSG command) {
        // Passes over notices and replies to other commands; an empty record ends the search.
        for (Bytes record = client_->NextRecord(); !record.empty(); record = client_->NextRecord()) {
            WireReader reader(record);
            const auto head = reader.Read<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>();
            if (head && head->nCmd1 == kGameCommand && head->nGameCmd2 == command) {
                return Bytes(reader.Rest().begin(), reader.Rest().end());
            }
        }
        return std::nullopt;
    }

    // Works for any request, because they all begin with the same command head.
    static GAME_MSG CommandOf(const Bytes& request) {
        return DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(request).value().nGameCmd2;
    }

    Bytes Ask(const Bytes& request) {
        client_->Skip();  // so that no earlier notice passes for the reply
        client_->Send(request);
        const auto reply = NextReply(CommandOf(request));
        if (!reply) ADD_FAILURE() << "no reply to " << static_cast<int>(CommandOf(request));
        // Queries are listed as well as deeds, since the realm's journal holds both and the two
        // lists are compared whole.
        journal_.push_back(request);
        return reply.value_or(Bytes{});
    }

    Sight Look() {
        Sight sight;
        for (const Bytes& query : Queries()) sight.push_back(Ask(query));
        // A new login is no loss.
        if (auto record = DataConvert::ByteToStruct<STC_GAMECMD_GET_CHAR_ATB_T>(sight.front())) {
            // Logging in again after a restart changes these times, so they are blanked in each
            // sight before it is compared.
            record->nLastLoginTime5 = record->nLastLogoutTime6 = 0;
            const Bytes without_times = realm::Encode(*record);
            // Overwrites only the bytes of the fixed record; anything that follows it in the reply
            // is kept for the comparison.
            std::ranges::copy(without_times, sight.front().begin());
        }
        return sight;
    }

    // The commands whose answers differ.
    static std::vector<int> Differences(const Sight& seen, const Sight& expected) {
        std::vector<int> commands;
        // Answers are matched by position, which holds because both sights were taken in the order
        // of Queries.
        for (size_t query = 0; query < seen.size(); ++query) {
            if (seen[query] != expected[query]) commands.push_back(static_cast<int>(CommandOf(Queries()[query])));
        }
        return commands;
    }

    // The lord's attributes must stay first: Look takes the front answer for the record whose
    // times it blanks.
    static std::vector<Bytes> Queries() {
        std::vector<Bytes> queries;
        for (const GAME_MSG command :
             {GAMECMD_GET_CHAR_ATB, GAMECMD_GET_BUILDING_LIST, GAMECMD_GET_BUILDING_TE_LIST, GAMECMD_GET_ARMY,
              GAMECMD_GET_TRAIN_ARMY_TE, GAMECMD_GET_TECHNOLOGY, GAMECMD_GET_RESEARCH_TE, GAMECMD_GET_ITEM}) {
            queries.push_back(realm::Encode(QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T{.nGameCmd2 = command}));
        }
        return queries;
    }

    // A request that changes something, if the realm agrees.
    Bytes AnyDeed() {
        // Gives 1 to most, both included.
        const auto one_to = [&](uint32_t most) { return static_cast<uint32_t>(1 + Below(most)); };
        switch (Below(6)) {
            case 0: {
                const auto type = AnyKeyOf(CommonMB::BuildingInfo_Map);
                // Picks one of the first three places of the type: a draw of 1 gives the first
                // place itself, and a draw of 3 the one two further on.
                const uint32_t first = ZelCmn::GetBuildingInfoFromMb(type, 1).BeginID;
                return realm::Encode(CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = static_cast<uint32_t>(type),
                                                                  .nAutoID4 = first + one_to(3) - 1});
            }
            case 1:
                return realm::Encode(CTS_GAMECMD_BUY_ITEM_T{.nExcelID3 = AnyKeyOf(CommonMB::ShopInfo_Map), .nNum4 = 1});
            case 2: return realm::Encode(CTS_GAMECMD_RESEARCH_T{.nExcelID3 = AnyKeyOf(CommonMB::TechInfo_Map)});
            case 3:
                return realm::Encode(
                    CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = one_to(4), .nLevel4 = one_to(6), .nNum5 = one_to(50)});
            case 4:
                return realm::Encode(
                    CTS_GAMECMD_USE_ITEM_BOX_RAND_T{.nExcelID3 = AnyKeyOf(CommonMB::ItemInfo_Map), .nNum4 = 1});
            default:
                return realm::Encode(
                    CTS_GAMECMD_USE_ITEM_RESOURCE_T{.nExcelID3 = AnyKeyOf(CommonMB::ItemInfo_Map), .nNum4 = 1});
        }
    }

    // The requests in the realm's journal.
    std::vector<Bytes> Journalled() {
        // Reads the directory from the test's own process, which is why the realm is killed before
        // this is called.
        Files files(directory_.path());
        std::vector<Bytes> requests;
        const auto entries = realm::Journal(files).Load();
        for (const realm::JournalEntry& entry : entries.value()) {
            if (entry.kind2 == realm::JournalEntry::Kind::kRequest) requests.push_back(entry.record5);
        }
        return requests;
    }

    // Declared before the process that uses them, the directory and the shared line are destroyed
    // after it.
    TempDirectory directory_;
    Shared<Line> line_;
    std::optional<ChildProcess> realm_;
    std::optional<RawClient> client_;
    std::string account_;
    // The fixed seed makes the choices repeatable, though the exact point at which a kill strikes
    // still depends on timing.
    std::mt19937_64 dice_{1};
    std::vector<Bytes> journal_;  // every request that has been answered
};

// Each round sends up to nine deeds, takes a look, sends a last batch without waiting and kills
// the realm in the midst of it. The journal then tells how much of that batch was kept, and the
// restarted realm has to agree.
TEST_F(KilledRealm, KeepsAllThatItAnswered) {
    constexpr int kKills = 12;
    int granted = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        for (size_t deeds = Below(10); deeds > 0; --deeds) {
            if (Below(3) == 0) PassTime(static_cast<realm::UnixTime>(Below(900)));
            const Bytes reply = Ask(AnyDeed());
            // Replies begin with a 32-bit result, and zero means that the realm agreed.
            granted += reply.size() >= 4 && DataConvert::ByteToStruct<int32_t>(reply) == 0;
        }
        const Sight before = Look();

        // Asked all at once and cut off anywhere: in mid-request, between two, or after the last answer.
        const bool looking = Below(2) == 0;
        // Either the eight queries, which change nothing, or a single deed.
        const std::vector<Bytes> last = looking ? Queries() : std::vector<Bytes>{AnyDeed()};
        // Drops what arrived earlier, so that only replies to the last batch are counted as
        // answers.
        client_->Skip();
        for (const Bytes& request : last) client_->Send(request);
        usleep(static_cast<useconds_t>(Below(looking ? 3000 : 600)));
        realm_->Kill();
        // What the realm sent before it died can still be read, and the replies come in the order
        // of the requests.
        size_t answered = 0;
        while (answered < last.size() && NextReply(CommandOf(last[answered]))) ++answered;

        const std::vector<Bytes> journalled = Journalled();
        // The journal may hold more than was answered, as a request can be written down before its
        // reply gets out. With 20 requests listed, eight sent and three answered, anything from 23
        // to 28 is right.
        ASSERT_GE(journalled.size(), journal_.size() + answered) << "an answered request was lost";
        ASSERT_LE(journalled.size(), journal_.size() + last.size());
        const size_t kept = journalled.size() - journal_.size();
        // If 25 of those are found, kept is 5 and the first five of the batch join the list; the
        // comparison below then checks their content and order.
        journal_.insert(journal_.end(), last.begin(), last.begin() + static_cast<ptrdiff_t>(kept));
        ASSERT_EQ(journalled, journal_);

        StartRealm();
        ASSERT_EQ(client_->LogIn(account_), RawClient::LoginResult::QRN_LOGIN_RST_SUCCEED);
        // A deed that the journal kept has changed what there is to see.
        if (looking || kept == 0) {
            // The clock has not moved since the first look, so any difference comes from the kill
            // and the restart.
            EXPECT_THAT(Differences(Look(), before), testing::IsEmpty()) << "kill " << kill;
        }
    }
    // Random deeds are often refused, and a run in which hardly any succeeded would prove little
    // about keeping changes.
    EXPECT_GE(granted, kKills) << "too few requests changed anything";
}

}  // namespace
}  // namespace ostrevan::test
