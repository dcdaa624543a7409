#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/mb_text.h"
#include "foundation/texts.h"
#include "records/game_msg.h"
#include "tests/support/journey.h"

namespace ostrevan::test {

// One row of a table of refusals, played by `Game` (a fixture derived from RefusalRows): what is set up, the request
// that the realm refuses next, the tap that reaches the refusal, and what the player must then see.
template <class Game>
struct RefusalRow {
    // "a refused chest", or "ARefusedChest": the test is named ARefusedChest.
    std::string name;
    // Up to the last tap; the player has logged in.
    std::function<void(Game&)> set_up{};
    std::optional<GAME_MSG> refused{};
    int32_t code = 0;
    // The last tap; or the whole row, which then checks what it sees itself.
    std::function<void(Game&)> act{};
    // The message on screen after the act.
    std::optional<MB_TEXT> sees{};
    // What the window shows, asked for again after the refusal.
    std::optional<GAME_MSG> asked_again{};

    friend void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }
};

// A row that plays one of the fixture's own journeys, named as the journey is.
#define JOURNEY_ROW(Game, journey) \
    ::ostrevan::test::RefusalRow<Game> { .name = #journey, .act = &Game::journey }

// The test's name of a row: its name's words joined, each begun with a capital.
struct RowName {
    template <class Game>
    std::string operator()(const testing::TestParamInfo<RefusalRow<Game>>& info) const {
        std::string joined;
        bool capital = true;
        for (const char letter : info.param.name) {
            if (letter == ' ') {
                capital = true;
            } else {
                joined += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
                capital = false;
            }
        }
        return joined;
    }
};

// A journey that plays refusal rows.
template <class Base = Journey>
class RefusalRows : public Base {
protected:
    template <class Game>
    void PlayRow(const RefusalRow<Game>& row) {
        SCOPED_TRACE(row.refused ? row.name + " (" + std::to_string(static_cast<int32_t>(*row.refused)) + " " +
                                       std::to_string(row.code) + ")"
                                 : row.name);
        Game& game = static_cast<Game&>(*this);
        if (row.set_up) row.set_up(game);
        const size_t asked = row.asked_again ? this->server().RawRequests(*row.asked_again).size() : 0;
        if (row.refused) this->server().RefuseNext(*row.refused, row.code);
        row.act(game);
        this->Settle();
        if (row.sees) {
            EXPECT_TRUE(this->Sees(ostrevan::Text(*row.sees)));
        }
        if (row.asked_again) {
            EXPECT_GT(this->server().RawRequests(*row.asked_again).size(), asked) << "asked again";
        }
    }

    // What the player typed into a window is sent, and the realm refuses it: he is told why, and the window stays
    // with what he typed, to send again.
    template <class Code>
    void RefusedKeepsWhatWasTyped(const Name& window, std::string_view field, std::string_view typed, GAME_MSG refused,
                                  Code code, std::string_view send, MB_TEXT sees) {
        this->Type(window, field, typed);
        this->server().RefuseNext(refused, code);
        this->Tap(window, send);
        this->Acknowledge(sees);
        EXPECT_TRUE(this->IsOpen(window.text));
        EXPECT_EQ(this->Text(window, field), typed);
    }

    // Plays the rows one after another, in one login, giving each notice time to close before the next row.
    template <class Game>
    void PlayInTurn(const std::vector<RefusalRow<Game>>& rows) {
        for (const RefusalRow<Game>& row : rows) {
            PlayRow(row);
            this->PassTime(10s);
        }
    }
};

}  // namespace ostrevan::test
