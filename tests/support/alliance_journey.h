#pragma once

#include "foundation/prefab_name.h"
#include "realm/core/realm.h"
#include "records/guild_records.h"
#include "tests/support/journey.h"

namespace ostrevan::test {

// A journey whose player can skip applying to an alliance.
class AllianceJourney : public Journey {
protected:
    // Puts the logged-in player into a seeded alliance. A chief whom he replaces becomes a member.
    realm::Alliance& JoinAlliance(std::string_view name = "DawnWardens", realm::Post post = realm::Post::kMember) {
        realm::Alliance* alliance = server().World().FindAlliance(name);
        if (!alliance) Stop(Where::current(), "no alliance is called " + std::string(name));
        if (post == realm::Post::kChief) alliance->Chief()->post = realm::Post::kMember;
        alliance->Admit(server().Player(), post);
        server().Push(GAME_MSG::GAMECMD_IN_GUILD, STC_GAMECMD_IN_GUILD_T{alliance->id});
        server().Player().PushRecord();
        Settle();
        // He is told which alliance took him; the journey goes on once that notice has gone.
        WaitUntil([this] { return !IsOpen(PrefabName::PromptWin); }, 10s);
        return *alliance;
    }
};

}  // namespace ostrevan::test
