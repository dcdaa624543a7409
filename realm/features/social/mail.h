#pragma once

// How other features reach a lord who may be offline:
//
//     SendSystemMail(lord, "Championship prize", "You finished in 3rd place.", ParseRewardsByTypeID(row.RewardStr));

#include <span>
#include <string>

#include "realm/core/realm.h"

namespace ostrevan::realm {

// What is attached is granted when he claims it.
void SendSystemMail(Lord& lord, std::string title, std::string text, std::span<const LootUnit> attached = {},
                    const Stock<Troop>& attached_troops = {});
// Only shows loot that he has been granted already.
void SendLootMail(Lord& lord, std::string title, std::string text, std::span<const LootUnit> loot);
// Pops up once for every player, and stays in the list of announcements.
void PostAnnouncement(Realm& realm, std::string title, std::string text);

}  // namespace ostrevan::realm
