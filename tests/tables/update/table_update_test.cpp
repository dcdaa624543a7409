/*
 * Drives the update step by step against a scripted service in memory and a table cache in a
 * temporary folder. SetUp packages three old tables, moves them into the cache and publishes the
 * same ones, so a test only has to change what the service offers. Each Update() is one start of
 * the game: it asks the router, then compares the server list, the index and the tables by
 * checksum and fetches what differs. The cache is what carries over from one start to the next,
 * and the request log shows what was asked for.
 */
#include "tables/update/table_update.h"

#include <gmock/gmock.h>

#include "connection/wire/digest.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "tables/table_cipher.h"
#include "tables/table_reader.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The service scrambles with the same key that the cache is given; otherwise neither checksums nor
// contents would agree.
constexpr const char* kKey = "00112233445566778899aabbccddeeff";

// The tables of these tests are read by the client, as its own are.
const bool kTablesRead = [] {
    // Registration happens while the program's globals are initialised, before a test runs. The
    // readers do nothing because these tests compare only table text.
    for (const char* name : {"a", "b", "c"})
        RegisterTable(
            name, [](TableReader&) {}, TableLoad::OnDemand);
    return true;
}();
// Nine columns, the first without a title, which is why index rows begin with a tab.
constexpr const char* kIndexTitles = "\tid\tpath\t\t\tuse\t\t\tchecksum\n";

// An update service whose files a test can change, damage and take away.
class ScriptedService : public Http {
public:
    // Answers at once with a finished request. Each name is logged before it is looked up, so
    // requests that fail are seen by the tests too.
    std::shared_ptr<const WebRequest> Get(const std::string& url, std::size_t longest) override {
        const std::string_view prefix = "http://service/";
        EXPECT_TRUE(url.starts_with(prefix) && url.ends_with("&t=7")) << url;
        const std::string name = url.substr(prefix.size(), url.rfind('&') - prefix.size());
        requests.push_back(name);
        if (!files.contains(name)) return std::make_shared<WebRequest>(WebRequest{true, "404", "Not found"});
        // A file over the caller's limit is reported with an empty body, so its contents never
        // reach the updater.
        if (files[name].size() > longest) return std::make_shared<WebRequest>(WebRequest{true, "too long", "", true});
        return std::make_shared<WebRequest>(WebRequest{true, "", files[name]});
    }

    // The checksum covers the scrambled bytes, as they are sent. A test that later changes the
    // file alone therefore creates a mismatch.
    void PublishList(const std::string& name, const std::string& text) {
        files[name + ".txt"] = ScrambleTable(text, kKey);
        files[name + "_checksum.txt"] = MD5::CalcMD5String(files[name + ".txt"]);
    }

    void PublishTables(const std::map<std::string, std::string>& tables) {
        // The extra row has use 1 and no file behind it. An updater that asked for it would get a
        // 404 and the update would fail.
        std::string index = std::string(kIndexTitles) + "\tserver_only\tsecret\t\t\t1\n";
        for (const auto& [name, text] : tables) {
            const std::string& file = files["data/" + name + ".txt"] = ScrambleTable(text, kKey);
            index += fmt::format("\t{0}\tdata/{0}\t\t\t2\t\t\t{1}\n", name, MD5::CalcMD5String(file));
        }
        PublishList("index_list", index);
    }

    std::map<std::string, std::string> files{{"router", "service/"}};
    std::vector<std::string> requests;
};

class TableUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        // The packaged tables are plain text, and their index gives neither use nor checksum.
        Files package(folder_.path() + "/assets/MB/Update");
        package.MakeDirectory();
        package.Write("index_list.txt", std::string(kIndexTitles) + "\ta\ta\n\tb\tb\n\tc\tc\n");
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) package.Write(name, "old");
        // Has to follow the writes above, since it takes over what the package holds at that
        // moment.
        cache_.MoveFileToCache();
        service_.PublishList("server_list", "servers");
        service_.PublishTables({{"a", "old"}, {"b", "old"}, {"c", "old"}});
    }

    // One start of the game.
    UpdateStatus Update() {
        service_.requests.clear();
        // A new updater over the same cache: progress from an earlier start can only come from the
        // stored files.
        TableUpdate update(service_, cache_, "&t=7");
        update.StartAtRouter("service/router");
        // The service answers immediately, so 100 polls are ample, and the bound keeps a stuck
        // update from hanging the test.
        for (int frame = 0; frame < 100; ++frame) update.Poll();
        return update.Status();
    }

    std::vector<std::string> TableRequests() const {
        std::vector<std::string> tables = service_.requests;
        std::erase_if(tables, [](const std::string& name) { return !name.starts_with("data/"); });
        return tables;
    }

    // Goes through the cache's table source, which returns readable text; cache_.Read returns the
    // bytes as stored.
    std::optional<std::string> Cached(std::string_view table) const { return cache_.Tables()(table); }

    // The order matters: assets, files and cache are each built from members declared above them.
    TempDirectory folder_;
    Assets assets_{folder_.path()};
    Files files_{folder_.path() + "/data"};
    TableCache cache_{assets_, files_, kKey};
    ScriptedService service_;
};

TEST_F(TableUpdateTest, AFirstLaunchDownloadsNoTableAndASecondOnlyChecksums) {
    EXPECT_EQ(Update().state, UpdateState::Current);
    EXPECT_THAT(TableRequests(), IsEmpty());
    EXPECT_EQ(Cached("a"), "old");
    EXPECT_EQ(Cached("server_list"), "servers");
    // The stored bytes are scrambled although the package was plain. That is also why their
    // checksums match the published ones and nothing is downloaded.
    EXPECT_NE(cache_.Read("a.txt"), "old");

    EXPECT_EQ(Update().state, UpdateState::Current);
    // Once the lists are stored, matching checksums spare even the lists themselves.
    EXPECT_THAT(service_.requests, ElementsAre("router", "server_list_checksum.txt", "index_list_checksum.txt"));
}

TEST_F(TableUpdateTest, DownloadsOnlyWhatChanged) {
    service_.PublishTables({{"a", "old"}, {"b", "new"}, {"c", "old"}});
    EXPECT_EQ(Update().updatedFiles, 1);
    EXPECT_THAT(TableRequests(), ElementsAre("data/b.txt"));
    EXPECT_EQ(Cached("b"), "new");
}

TEST_F(TableUpdateTest, AWrongDigestIsNeverInstalledAndTheNextStartResumes) {
    service_.PublishTables({{"a", "new"}, {"b", "new"}, {"c", "new"}});
    // Only the bytes change while the index keeps the checksum of the intact file.
    const std::string intact = std::exchange(service_.files["data/b.txt"], "damaged");
    const UpdateStatus failed = Update();
    EXPECT_EQ(failed.state, UpdateState::Failed);
    EXPECT_EQ(std::pair(failed.updatedFiles, failed.needUpdateFiles), std::pair(1, 3));
    // A table with a wrong checksum is asked for three times, then the update stops before c.
    // Table a stays installed, hence 1 of 3, and the next start begins at b.
    EXPECT_THAT(TableRequests(), ElementsAre("data/a.txt", "data/b.txt", "data/b.txt", "data/b.txt"));
    EXPECT_EQ(Cached("b"), "old");

    service_.files["data/b.txt"] = intact;
    EXPECT_EQ(Update().state, UpdateState::Current);
    EXPECT_THAT(TableRequests(), ElementsAre("data/b.txt", "data/c.txt"));
}

TEST_F(TableUpdateTest, ADamagedIndexDoesNotBlockTheNextStart) {
    std::string& index = service_.files["index_list.txt"];
    // Cutting five bytes breaks the checksum. The index must not be stored, or the next start
    // would build on the damaged one.
    const std::string intact = std::exchange(index, index.substr(0, index.size() - 5));
    EXPECT_EQ(Update().state, UpdateState::Failed);
    EXPECT_FALSE(cache_.Read(kIndexFile));
    index = intact;
    EXPECT_EQ(Update().state, UpdateState::Current);
}

TEST_F(TableUpdateTest, ADamagedCacheIsFetchedAgain) {
    Update();
    // Removes the file behind the cache's back, so the loss has to be noticed from the folder
    // itself.
    std::filesystem::remove(files_.Directory() + "tables/c.txt");
    cache_.Write("b.txt", "damaged");
    cache_.Write(kIndexFile, "damaged");
    cache_.Write(kServerListFile, "damaged");
    // Leftover download notes that make no sense must not stop the start either.
    cache_.Write(kDownloadListFile, "a\nb\tc\td");
    EXPECT_EQ(Update().state, UpdateState::Current);
    EXPECT_THAT(service_.requests, IsSupersetOf({"server_list.txt", "index_list.txt", "data/b.txt", "data/c.txt"}));
    EXPECT_EQ(Cached("b"), "old");
}

// A service may list any number of tables. Those that the client does not read are neither fetched nor stored.
TEST_F(TableUpdateTest, FetchesOnlyTheTablesThatTheClientReads) {
    std::map<std::string, std::string> tables{{"a", "new"}, {"b", "old"}, {"c", "old"}};
    // None of these names was registered above, so although they are listed with use 2 and a
    // checksum, only a is fetched.
    for (int extra = 0; extra < 60; ++extra) tables[fmt::format("extra{}", extra)] = std::string(1000, 'x');
    service_.PublishTables(tables);
    EXPECT_EQ(Update().state, UpdateState::Current);
    EXPECT_THAT(TableRequests(), ElementsAre("data/a.txt"));
    EXPECT_FALSE(cache_.Read("extra0.txt"));
    EXPECT_EQ(Cached("a"), "new");
}

// The largest table that the game reads takes 24 KB.
TEST_F(TableUpdateTest, ATableLargerThanAnyTableCanBeIsNeitherReadWhollyNorStored) {
    // 5 << 20 is 5,242,880 characters. Unlike a wrong checksum, which is tried three times, an
    // oversized answer ends the update at once, after a was installed and before c is asked for.
    service_.PublishTables({{"a", "new"}, {"b", std::string(5 << 20, 'x')}, {"c", "new"}});
    const UpdateStatus failed = Update();
    EXPECT_EQ(failed.state, UpdateState::Failed);
    EXPECT_EQ(failed.message, "The game data arrived damaged.");
    EXPECT_THAT(TableRequests(), ElementsAre("data/a.txt", "data/b.txt")) << "the same table is not fetched again";
    EXPECT_TRUE(Cached("b") == "old") << "not stored";
    EXPECT_EQ(Cached("a"), "new");
}

TEST_F(TableUpdateTest, RefusesAnIndexThatIsMalformedOrNamesAForeignFile) {
    // The rows cover paths to the updater's own files, a step upwards, an empty and a hidden name,
    // a repeated id, an empty id and a use that is no number.
    for (const char* rows : {"\ta\tdownload_old", "\ta\tdata/index_list", "\ta\t..\\up", "\ta\tdata/", "\ta\t.hidden",
                             "\ta\ta\n\ta\tb", "\t\ta", "\ta\ta\t\t\tall"}) {
        // PublishList also renews the checksum, so the refusal comes from the rows and not from a
        // mismatch. The index being the last request proves that no table was asked for.
        service_.PublishList("index_list", std::string(kIndexTitles) + rows);
        EXPECT_EQ(Update().state, UpdateState::Failed) << rows;
        EXPECT_EQ(service_.requests.back(), kIndexFile) << rows;
    }
}

TEST_F(TableUpdateTest, EveryLostRequestEndsWithAMessageButAnOldServerListWillDo) {
    const auto intact = service_.files;
    // The order counts: the server list is withheld while none is stored yet. The two index rounds
    // after it store "servers", which the last part of the test falls back on.
    for (const char* lost :
         {"router", "server_list_checksum.txt", "server_list.txt", "index_list_checksum.txt", "index_list.txt"}) {
        service_.files.erase(lost);
        EXPECT_EQ(Update().message, "Net error,please check internet") << lost;
        service_.files = intact;
    }

    // The checksum now announces a list that cannot be fetched, and the stored one is kept without
    // failing the update.
    service_.PublishList("server_list", "moved");
    service_.files.erase("server_list.txt");
    EXPECT_EQ(Update().state, UpdateState::Current);
    EXPECT_EQ(Cached("server_list"), "servers");
}

TEST_F(TableUpdateTest, TheRouterMayAnswerWithACommand) {
    // Only the first comma separates the command from its text, so the later commas stay in the
    // message.
    service_.files["router"] = "msg,Closed, sorry, until noon";
    const UpdateStatus refused = Update();
    EXPECT_EQ(refused.state, UpdateState::Refused);
    EXPECT_EQ(refused.message, "Closed, sorry, until noon");

    // An unknown command is not taken for an address, even with a usable one behind the comma, so
    // nothing is requested after the router.
    service_.files["router"] = "other,service/";
    EXPECT_EQ(Update().state, UpdateState::Failed);
    EXPECT_THAT(service_.requests, ElementsAre("router"));
}

}  // namespace
}  // namespace ostrevan::test
