/*
 * Checks how Options::Parse merges flags, a settings file and defaults, and what it says when
 * something is wrong. Both tests write real files in a temporary folder, and the second reads the
 * message out of the exception that Parse throws.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {
namespace {

using Arguments = std::vector<std::string_view>;

class CommandLine : public testing::Test {
protected:
    std::string Complaint(const Arguments& arguments) {
        try {
            Options::Parse(arguments, Assets());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Empty when nothing was thrown, which no HasSubstr below accepts.
        return "";
    }

    // The order matters: file_ and files_ are built from folder_, so it is declared first.
    TempDirectory folder_;
    const std::string file_ = folder_.path() + "/mine.conf";
    Files files_{folder_.path()};
};

TEST_F(CommandLine, FlagsOverrideTheSettingsFileWhichOverridesTheDefaults) {
    files_.Write(file_, "# mine\r\nstore_kind = AMAZON_STORE\r\nsecond_update_endpoint = https://file.example\r\n");
    const Arguments arguments{"--update-url", "http://127.0.0.1:80/", "--settings", file_, "--size=960x640"};
    const Options options = Options::Parse(arguments, Assets());
    EXPECT_EQ(options.size.height, 640);
    EXPECT_EQ(options.settings.store_kind, VERSION_TYPE::AMAZON_STORE);
    // The flag wins over the address in the file and loses its closing slash.
    EXPECT_EQ(options.settings.second_update_endpoint, "http://127.0.0.1:80");
    EXPECT_EQ(options.settings.table_key.size(), 32);
}

TEST_F(CommandLine, EachMistakeIsNamed) {
    using testing::HasSubstr;
    EXPECT_THAT(Complaint({"--sise", "1x1"}), HasSubstr("unknown flag --sise"));
    EXPECT_THAT(Complaint({"--data-dir"}), HasSubstr("--data-dir needs a value"));
    EXPECT_THAT(Complaint({"--update-url", "ftp://x"}), HasSubstr("not an http or https address"));
    // Nothing has written the file yet, so this must stay ahead of the loop that does.
    EXPECT_THAT(Complaint({"--settings", file_}), HasSubstr("cannot read"));
    for (const char* size : {"1280", "720x1280", "100x50", "1280x720x", "99999999999x720"}) {
        EXPECT_THAT(Complaint({"--size", size}), HasSubstr("--size takes")) << size;
    }
    for (const char* line : {"edition = NONE", "table_key = abc", "colour = red", "store_kind"}) {
        files_.Write(file_, std::string("\n") + line);
        EXPECT_THAT(Complaint({"--settings", file_}), HasSubstr("mine.conf:2: ")) << line;
    }
}

}  // namespace
}  // namespace ostrevan::test
