#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/temp_directory.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class Platform : public testing::Test {
protected:
    TestServices Start() { return TestServices(folder_.path() + "/data"); }

    TempDirectory folder_;
};

TEST_F(Platform, ValuesSecretsAndTheDeviceIdOutliveTheProcess) {
    const std::string awkward = "a \"quoted\"\nline\\";
    std::string id;
    {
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
    EXPECT_EQ(second.store.GetInt(awkward, 7), 7);
    EXPECT_FALSE(second.store.HasKey("gone"));
    EXPECT_EQ(second.device.UniqueId(), id);
    EXPECT_NE(TestServices(folder_.path() + "/other").device.UniqueId(), id);

    EXPECT_EQ(second.credentials.Get("AccountPass"), "digest");
    EXPECT_FALSE(second.store.HasKey("AccountPass"));
    EXPECT_EQ(fs::status(second.files.Directory() + "credentials").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Platform, ADamagedStoreIsSetAside) {
    for (const char* damaged : {"\"a\" \"1\"\n\"b\" \"cut sho", "\"a\" \"1\"\nnoise here\n"}) {
        Start().files.Write("preferences", damaged);
        TestServices services = Start();
        EXPECT_FALSE(services.store.HasKey("a"));
        EXPECT_EQ(services.files.Read("preferences.damaged"), damaged);
    }
}

TEST_F(Platform, NamesFromOutsideCannotReachOtherFilesOrPrograms) {
    TestServices services = Start();
    for (const std::string& path : {std::string("../escaped"), std::string("a/../../escaped"),
                                    services.files.Directory() + "../escaped", folder_.path() + "/escaped"}) {
        EXPECT_FALSE(services.files.Write(path, "x")) << path;
    }
    EXPECT_FALSE(services.assets.Read("../assets/settings.conf"));

    for (const char* url : {"file:///bin/sh", "--help", "https://ostrevan.example/"}) services.device.OpenUrl(url);
    EXPECT_THAT(services.device.opened_urls, testing::ElementsAre("https://ostrevan.example/"));

    services.files.Write("secret", "x");
    const auto request = services.http.Get("file://" + services.files.Directory() + "secret");
    while (!request->done) services.http.Poll(100ms);
    EXPECT_NE(request->error, "");
    EXPECT_EQ(request->body, "");
}

}  // namespace
}  // namespace ostrevan::test
