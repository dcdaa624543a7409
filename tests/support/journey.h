#pragma once

#include <functional>
#include <memory>

#include "tests/support/scripted_player.h"
#include "tests/support/test_realm.h"

namespace ostrevan::test {

// The whole game, from its first scene, played against the practice realm over loopback.
class Journey : public ScriptedPlayer {
protected:
    // Started on first use. It shares the client's calendar.
    TestRealm& server();

    // Plays `visit` in a process of its own, which then ends. The client's data directory, the realm's journal and the
    // calendar stay, so what follows is the game started again. It must come before anything else is started.
    void EarlierVisit(const std::function<void()>& visit);

private:
    void BeforeLaunch() override;
    void LoadFirstScene() override;
    bool Exchange() override;

    std::unique_ptr<TestRealm> server_;
};

}  // namespace ostrevan::test
