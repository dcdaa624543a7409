#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "app/desktop.h"
#include "app/options.h"
#include "app/start.h"

namespace ostrevan {
namespace {

void Play(const Options& options, const Assets& assets) {
    // A peer that has gone away is an error to be handled, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    SetAppSettings(options.settings);
    const auto window = platform::WindowScreen::Create(assets, "Ostrevan", options.size.width, options.size.height);
    Desktop desktop(assets, options.data_directory);
    // Drawing these two is most of the wait for the first screen.
    for (const char* sprite : {"title_backdrop", "title_logo"}) {
        window->KeepOnDisk(sprite, options.data_directory + "/pictures");
    }
    Stage stage(*window);
    StartGame();
    desktop.Run(stage, *window);
}

}  // namespace
}  // namespace ostrevan

int main(int argc, char** argv) {
    using namespace ostrevan;
    try {
        const Assets assets;
        const Options options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc), assets);
        if (options.help) {
            fmt::print("{}", Options::kUsage);
        } else if (options.version) {
            fmt::print("Ostrevan {}\n", OSTREVAN_VERSION);
        } else {
            Play(options, assets);
        }
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "ostrevan: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
