/*
 * Sends raw records through GameLogicMsg and checks what reaches the handlers. The fixture
 * installs routes of several kinds, the handlers append to one shared list, and the tests compare
 * that list, in order, with what they expect.
 */
#include "connection/routes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "connection/game_logic_msg.h"
#include "engine/log.h"
#include "engine/singleton.h"
#include "engine/window.h"
#include "records/game_command.h"
#include "tests/support/bare_stage.h"
#include "tests/support/hex.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;
using enum GAME_MSG;

// Shared by the tests, so Dispatch empties it before each one.
std::vector<std::string> heard;

struct Manager : Singleton<Manager> {
    void Record(const BareReply& reply) { heard.push_back(fmt::format("result {}", reply.nRst1)); }
    void Notice() { heard.push_back("notice"); }
};

struct Panel : Window<Panel> {
    static constexpr auto kPath = "Panel";
    void Raw(ByteView payload) { heard.push_back(fmt::format("{} bytes", payload.size())); }
    OPERATIONS(Raw);
};

class Dispatch : public BareStage {
protected:
    Dispatch() {
        Routes routes;
        routes.Add(GAMECMD_NEW_NOTIFICATION, &Manager::Record);
        routes.Add(GAMECMD_RECHARGE_DIAMOND, &Manager::Notice);
        routes.Add(GAMECMD_CHAR_IS_ONLINE, [] { heard.push_back("flag"); });
        routes.Add(GAMECMD_FIRST_RECHARGE_AWARD, &Panel::Raw);
        // No window is made at the first path, so a single entry shows that the second still gets
        // its payload.
        routes.AddByPath(GAMECMD_TOTAL_RECHARGE_AWARD, {{"Closed", "Raw"}, {Panel::kPath, "Raw"}});
        GameLogicMsg::SetRoutes(routes);
        heard.clear();
    }

    static void Receive(std::initializer_list<const char*> records) {
        for (const char* record : records) GameLogicMsg::DealCmdIn(Hex(record));
    }
};

TEST_F(Dispatch, EachKindOfRouteGetsItsShareOfThePayload) {
    Object::Create(Panel::kPath).Add<Panel>();
    // After 06 comes the command number, low byte first, then the payload: fcffffff is -4. The
    // extra aa in the second record does not keep Notice from running.
    Receive({"06 01000000 fcffffff", "06 02000000 aa", "06 03000000", "06 04000000", "06 05000000 aabb"});
    EXPECT_THAT(heard, ElementsAre("result -4", "notice", "flag", "0 bytes", "2 bytes"));
}

TEST_F(Dispatch, DropsWhatIsShortUnknownOrForAClosedWindow) {
    // In order: a number cut short, a result one byte short, number 1000 without a route, a number
    // with its top bit set, and two records for a Panel that this test does not create.
    Receive({"06 020000", "06 01000000 fcffff", "06 e8030000", "06 01000080 00000000", "06 04000000", "06 05000000"});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Dispatch, ANumberAddedTwiceIsAnError) {
    Routes routes;
    routes.Add(GAMECMD_GET_MAIL, [] {});
    routes.Add(GAMECMD_GET_MAIL, [] {});
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("Command 4003 has two routes"));
}

}  // namespace
}  // namespace ostrevan::test
