#include "connection/loading_manager.h"

#include "connection/game_logic_msg.h"
#include "connection/routes.h"
#include "records/game_command.h"
#include "tables/lord_tables.h"
#include "tests/support/scripted_player.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

std::vector<std::string> events;

// Notes when the gate tells the scene switcher that the login is over. The real switcher only takes note then and runs
// what follows at the end of the frame, after the handler of the gate's last reply: the main scene's journeys show it.
struct Told : Component {
    void LoginOver() { events.push_back("told LoginOver"); }
    OPERATIONS(LoginOver);
};

class LoginGate : public ScriptedPlayer {
protected:
    void SetUp() override {
        Launch();
        events.clear();
        Object::Create("SceneManager").Add<Told>();
        Routes routes;
        routes.Add(GAMECMD_GET_MAIL, [] { events.push_back("mail"); });
        routes.Add(GAMECMD_GET_ARMY, [] { events.push_back("army"); });
        GameLogicMsg::SetRoutes(routes);
        LoadingManager::instance().LoginAddInitialData();
        // All that the gate awaits but the mail, the army and the count of finished quests.
        for (const uint32_t number : {2003u, 2004u, 8003u, 5001u, 6003u, 12001u, 12002u, 12003u, 1006u, 6004u, 15001u,
                                      16001u, 3004u, 2006u, 9001u, 9002u, 14001u, 5005u, 8102u}) {
            Receive({static_cast<GAME_MSG>(number)});
        }
    }

    static void Receive(std::initializer_list<GAME_MSG> numbers) {
        for (const GAME_MSG number : numbers) {
            GameLogicMsg::DealCmdIn(DataConvert::StructToByte(QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T{.nGameCmd2 = number}));
        }
    }
};

TEST_F(LoginGate, OpensOnceJustBeforeTheHandlerOfItsLastReply) {
    Receive({GAMECMD_GET_FINISHED_QUEST_NUM, GAMECMD_GET_MAIL, GAMECMD_GET_MAIL});
    EXPECT_TRUE(LoadingManager::instance().IsShown());
    Receive({GAMECMD_GET_ARMY});
    EXPECT_FALSE(LoadingManager::instance().IsShown());
    LoadingManager::instance().AddLoadingCmd(GAMECMD_GET_MAIL);
    Receive({GAMECMD_GET_MAIL});
    EXPECT_EQ(events, (std::vector<std::string>{"mail", "mail", "told LoginOver", "army", "mail"}));
    EXPECT_EQ(LoadingManager::instance().LastGateOpener(), LoadingManager::GateOpener::kReplies);
}

TEST_F(LoginGate, OpensAtItsTimeOutWhenAReplyNeverComes) {
    Receive({GAMECMD_GET_MAIL, GAMECMD_GET_ARMY});
    CommonMB::Warn_Err_Tips_Map[static_cast<int32_t>(MB_TEXT::NET_REQ_TIMEOUT)] = "Too slow";
    PassTime(31s);
    EXPECT_EQ(events, (std::vector<std::string>{"mail", "army", "told LoginOver"}));
    EXPECT_EQ(LoadingManager::instance().LastGateOpener(), LoadingManager::GateOpener::kTimeOut);
    EXPECT_TRUE(Sees("Too slow"));
}

}  // namespace
}  // namespace ostrevan::test
