#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/mb_text.h"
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
    // With `kill_when`, the process is killed as soon as that holds, during the visit or after it; the calendar then
    // stands kCalendarAfterAKill after the point where the visit began.
    void EarlierVisit(const std::function<void()>& visit, const std::function<bool()>& kill_when = {});
    static constexpr Seconds kCalendarAfterAKill = 60s;

    // Each launches the game and taps its way to the main scene. The first two create a lord named kLordName; the
    // third needs an EarlierVisit. The last two close the windows that greet the player.
    static constexpr std::string_view kLordName = "Aldric";
    void LogInAsNewLord();
    void LogInAsVeteran();
    // The first without the wait: the main scene may still be loading, its data gate armed.
    void CreateLord();
    void LogInAgain();
    // The login data gate must be ended by replies, well before its time-out.
    void AwaitMainScene();
    void CloseWindows();
    // In the open deployment window.
    void DeployMaxForceAndStart();
    // From the city, taps the row of that title in the events window, which stays open behind.
    void OpenEvent(std::string_view title);

    // From here the realm keeps back the record of the wallet, level and experience that it pushes after each change,
    // so that what the client shows of them is what it made of the replies by itself: a payment that the client
    // forgets to take stays in its books. KeepOwnBooks(false) lets the realm's last record through and settles.
    // Only a feature in which the client takes a payment by itself is checked this way: for the rest, the client
    // waits for the realm's record, which is then part of what the journey plays.
    void KeepOwnBooks(bool keep = true);
    // The client's food, wood, ore, gold and diamonds are the realm's.
    void ExpectWalletAsInRealm(Where where = Where::current());

    // Closes the link to the logic server and has the client see it fall, before a frame can begin the reconnect.
    void CutLink();

    // Expects the warning window to show that message, and taps it away.
    void Acknowledge(MB_TEXT message, Where where = Where::current());
    // Every showing of a notice from here on, in the order shown, is kept in `notices`: one that goes and comes again
    // is kept twice, one that stays on screen, or is still growing, once.
    void KeepNotices();
    std::vector<std::string> notices;

    // Both switch to the world map and centre it on the tile; the second then taps it.
    void ShowTile(realm::Tile tile);
    void TapTile(realm::Tile tile);

private:
    void BeforeLaunch() override;
    void LoadFirstScene() override;
    bool Exchange() override;

    std::unique_ptr<TestRealm> server_;
};

}  // namespace ostrevan::test
