/*
 * Reads the options, starts the server, prints its update address and polls until a signal asks it
 * to stop. A bad option or a failed start ends the program with a message on stderr and a failure
 * status.
 */
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "realm/server/realm_clock.h"
#include "realm/server/server.h"

namespace {

using namespace ostrevan::realm;

constexpr uint16_t kDefaultPort = 7299;
constexpr std::chrono::milliseconds kPollPeriod{100};

constexpr const char* kUsage = R"(Usage: ostrevan-realm [options]
The practice realm: the game's servers and its update service, on this machine only.
Its first line of output is the address to give to the client's --update-url.

  --data-dir DIR  where progress is kept (default: ostrevan-realm in the XDG data directory)
  --port N        the update service's port; the access server takes the next (default: 7299; 0: any free ones)
  --veteran       new characters start developed and past the guide
  --connections N the most connections that it holds at once (default: 128)
  --help          this text
)";

// Written by the signal handler and read by the loop in Run; this type is one that a handler may
// set.
volatile std::sig_atomic_t stop_requested = 0;

int Fail(std::string_view reason) {
    fmt::print(stderr, "ostrevan-realm: {}\n", reason);
    return EXIT_FAILURE;
}

// An empty XDG_DATA_HOME counts as unset. Without HOME the path starts at the current directory.
std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/ostrevan-realm", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/ostrevan-realm", home ? home : ".");
}

// The whole text must be the number: "80x" fails for what is left over, an empty text for having
// no digits, and 70000 does not fit a 16-bit port.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

// 65535 is refused because main gives the next port to the access server, and there is none after
// it.
bool ParsePort(std::string_view text, uint16_t& port) {
    return ParseNumber(text, port) && port < std::numeric_limits<uint16_t>::max();
}

int Run(ServerOptions options) {
    Server server(std::move(options));
    if (const auto error = server.Start()) return Fail(*error);

    // Otherwise writing to a connection that the other end has closed could end the process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stop_requested = 1; });
    fmt::print("{}\n", server.UpdateUrl());
    // Output to a pipe is buffered, so without this a program waiting for the address might not
    // get it while the server runs.
    std::fflush(stdout);

    while (!stop_requested) server.Poll(kPollPeriod);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options{.data_dir = DefaultDataDir(), .update_port = kDefaultPort, .clock = RealmClock::System()};
    for (int index = 1; index < argc; ++index) {
        const std::string_view flag = argv[index];
        // Steps past the argument so that the loop does not take it for a flag. A missing one
        // becomes an empty text, which each caller refuses.
        const auto value = [&]() -> std::string_view { return ++index < argc ? argv[index] : ""; };
        if (flag == "--help") {
            fmt::print("{}", kUsage);
            return EXIT_SUCCESS;
        }
        if (flag == "--veteran") {
            options.veteran = true;
        } else if (flag == "--data-dir") {
            options.data_dir = value();
            if (options.data_dir.empty()) return Fail("--data-dir needs a directory");
        } else if (flag == "--port") {
            if (!ParsePort(value(), options.update_port)) return Fail("--port needs a number from 0 to 65534");
        } else if (flag == "--connections") {
            size_t& most = options.limits.connections;
            if (!ParseNumber(value(), most) || most == 0) return Fail("--connections needs a number from 1");
        } else {
            return Fail(fmt::format("unknown option {}; try --help", flag));
        }
    }
    // Done after all flags are read, as --port may change the number: 7299 gives 7300. With 0 the
    // access port keeps its default.
    if (options.update_port != 0) options.access_port = options.update_port + 1;
    return Run(std::move(options));
}
