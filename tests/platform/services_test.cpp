/*
 * Runs the platform services against real files in a temporary folder and checks what survives a
 * restart, a damaged file or a kill. A restart is played by destroying one set of services and
 * building another over the same folder. The kill test uses a real child process, which writes
 * while the parent watches the folder and picks the moment to end it. The last test feeds in
 * hostile paths and addresses and expects them to be refused.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

#include "platform/desktop_credentials.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class Platform : public testing::Test {
protected:
    // Each call builds the services afresh over the same data folder, so a later set has to find
    // what an earlier one stored.
    TestServices Start() { return TestServices(folder_.path() + "/data"); }

    TempDirectory folder_;
};

TEST_F(Platform, ValuesSecretsAndTheDeviceIdOutliveTheProcess) {
    // Quotes, a line break and a backslash would all break a quoted text format without escaping.
    // The string serves as both key and value, so both sides are tested.
    const std::string awkward = "a \"quoted\"\nline\\";
    std::string id;
    {
        // The block ends the first set of services before the second starts, as the end of a
        // process would.
        TestServices first = Start();
        first.store.SetInt("launches", -3);
        first.store.SetFloat("volume", 0.1f);
        first.store.SetString(awkward, awkward);
        first.store.SetString("gone", "soon");
        first.store.DeleteKey("gone");
        first.credentials.Set("AccountPass", "digest");
        id = first.device.UniqueId();
    }
    TestServices second = Start();
    EXPECT_EQ(second.store.GetInt("launches"), -3);
    EXPECT_EQ(second.store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(second.store.GetString(awkward), awkward);
    // The key exists but holds text that is no number, so the caller's default comes back.
    EXPECT_EQ(second.store.GetInt(awkward, 7), 7);
    EXPECT_FALSE(second.store.HasKey("gone"));
    EXPECT_EQ(second.device.UniqueId(), id);
    EXPECT_NE(TestServices(folder_.path() + "/other").device.UniqueId(), id);

    EXPECT_EQ(second.credentials.Get("AccountPass"), "digest");
    // The secret must not turn up among the ordinary preferences.
    EXPECT_FALSE(second.store.HasKey("AccountPass"));
}

// Reading the file would be enough to log in, so no secret is kept where no keyring answers. One that an earlier
// version kept in its file is read once, and the file forgets it.
TEST_F(Platform, WithoutAKeyringNoSecretIsKept) {
    TestServices services = Start();
    services.files.Write("credentials", "\"AccountPass\" \"old digest\"\n");
    {
        // The first read hands over the old secret and removes it, so the second finds nothing.
        // Set then reports failure and must not keep the new value even in memory.
        platform::DesktopCredentials credentials(services.files, /*try_keyring=*/false);
        EXPECT_EQ(credentials.Get("AccountPass"), "old digest");
        EXPECT_EQ(credentials.Get("AccountPass"), "");
        EXPECT_FALSE(credentials.Set("AccountPass", "new digest"));
        EXPECT_EQ(credentials.Get("AccountPass"), "");
    }
    EXPECT_EQ(platform::DesktopCredentials(services.files, false).Get("AccountPass"), "");
    // Both the old and the new secret contain "digest", so one search of each file finds either.
    for (const auto& file : fs::directory_iterator(services.files.Directory())) {
        EXPECT_THAT(ReadWholeFile(file.path()).value_or(""), testing::Not(testing::HasSubstr("digest"))) << file.path();
    }
}

TEST_F(Platform, ADamagedStoreIsSetAside) {
    // One text breaks off inside a quoted value, the other has a line that is no pair. Both begin
    // with a sound line for "a", which must not be taken over alone.
    for (const char* damaged : {"\"a\" \"1\"\n\"b\" \"cut sho", "\"a\" \"1\"\nnoise here\n"}) {
        Start().files.Write("preferences", damaged);
        TestServices services = Start();
        EXPECT_FALSE(services.store.HasKey("a"));
        EXPECT_EQ(services.files.Read("preferences.damaged"), damaged);
    }
}

// The store behind the settings and the saved login, killed again and again just as it writes.
TEST_F(Platform, AKillInMidWriteLosesNoStoredValue) {
    Files files(folder_.path());
    const std::string padding(300'000, 'p');  // so that a write takes a while
    {
        KeyValueStore store(files, "preferences");
        for (int key = 0; key < 20; ++key) store.SetString(fmt::format("choice {}", key), fmt::format("value {}", key));
        store.SetString("padding", padding);
    }
    // Without IN_NONBLOCK the loop that drains the events would hang once none were left.
    const int changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(changes, folder_.path().c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO), 0);
    // Whether the folder changed, waiting a moment for it.
    const auto changed = [&] {
        pollfd watch{.fd = changes, .events = POLLIN};
        char events[4096];
        bool any = false;
        if (poll(&watch, 1, 1) > 0) {
            while (read(changes, events, sizeof(events)) > 0) any = true;
        }
        return any;
    };
    // The child process sets this count and the parent reads it after the kill, so it can't be an
    // ordinary local variable.
    Shared<std::atomic<int32_t>> written;  // the last count that is known to be stored
    // The fixed seed gives the same series of delays on every run.
    std::mt19937 dice(1);
    for (int kill = 0; kill < 10; ++kill) {
        *written = KeyValueStore(files, "preferences").GetInt("count");
        // Uses up events left from the setup or the previous round, so that they don't trigger the
        // next kill before the new writer has begun.
        changed();
        const auto delay = std::chrono::microseconds(dice() % 300);
        ChildProcess writer([&] {
            KeyValueStore store(files, "preferences");
            // The loop has no end of its own; the writer stops only when it is killed.
            for (int32_t count = store.GetInt("count");;) {
                store.SetInt("count", ++count);
                *written = count;
            }
            return 0;
        });
        ASSERT_TRUE(writer.KillWhen(
            [&] {
                if (!changed()) return false;
                // Spins rather than sleeps, since the delay is at most 299 microseconds and a
                // sleep could overshoot it. Varying it lets the kill land at different points of a
                // write.
                for (const auto due = std::chrono::steady_clock::now() + delay;
                     std::chrono::steady_clock::now() < due;) {
                }
                return true;
            },
            10s));

        const KeyValueStore store(files, "preferences");
        ASSERT_FALSE(files.Exists("preferences.damaged")) << "after kill " << kill;
        const int32_t last = *written;
        // The kill may fall between storing a count and noting it. With 41 noted, 42 may already
        // be on disk, so both are right.
        EXPECT_THAT(store.GetInt("count"), testing::AnyOf(last, last + 1));
        for (int key = 0; key < 20; ++key) {
            EXPECT_EQ(store.GetString(fmt::format("choice {}", key)), fmt::format("value {}", key));
        }
        EXPECT_EQ(store.GetString("padding"), padding);
    }
    close(changes);
}

TEST_F(Platform, NamesFromOutsideCannotReachOtherFilesOrPrograms) {
    TestServices services = Start();
    // The paths climb out directly, climb out by way of a subfolder, and do so from an absolute
    // start; the last is simply absolute.
    for (const std::string& path : {std::string("../escaped"), std::string("a/../../escaped"),
                                    services.files.Directory() + "../escaped", folder_.path() + "/escaped"}) {
        EXPECT_FALSE(services.files.Write(path, "x")) << path;
    }
    EXPECT_FALSE(services.assets.Read("../assets/settings.conf"));

    for (const char* url : {"file:///bin/sh", "--help", "https://ostrevan.example/"}) services.device.OpenUrl(url);
    EXPECT_THAT(services.device.opened_urls, testing::ElementsAre("https://ostrevan.example/"));

    // The file really exists, so the request can't fail merely because there is nothing to read.
    services.files.Write("secret", "x");
    const auto request = services.http.Get("file://" + services.files.Directory() + "secret", kLongestDownload);
    while (!request->done) services.http.Poll(100ms);
    EXPECT_NE(request->error, "");
    EXPECT_EQ(request->body, "");
}

}  // namespace
}  // namespace ostrevan::test
