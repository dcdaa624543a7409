/*
 * Holds what the war's windows share: the words and sprites for main and sub castles, the way back
 * to the world map, and the countdown that asks again a limited number of times.
 */
#include "alliance_events/war/war_display.h"

#include "alliance_events/war/alliance_war_battlefield.h"
#include "foundation/common_data.h"
#include "foundation/scene_manager.h"
#include "foundation/texts.h"
#include "tables/alliance_event_tables.h"

namespace ostrevan {
namespace {

constexpr int32_t kMostRenewals = 3;

}  // namespace

bool IsOwnAlliance(uint64_t alliance) { return alliance != 0 && alliance == CommonData::player_online_info.AllianceID; }

std::string CastleKindText(bool is_main) { return Text(is_main ? MB_TEXT::MAIN_CASTLE : MB_TEXT::SUB_CASTLE); }

const char* CastleSprite(bool is_main) { return is_main ? "guildwarcity1" : "guildwarcity2"; }

std::string ProductionText(uint32_t area_class, bool is_main) {
    const AllianceWarMapClassInfo& info = ZelCmn::GetAllianceWarMapClassInfo(area_class);
    return Text(MB_TEXT::PRODUCT_MINUTE, is_main ? info.MainCastleProduce : info.SubCastleProduce);
}

void LocateFromWar(uint32_t x, uint32_t y) {
    AllianceWarBattlefield::CloseAll();
    ZelCmn::SendMessage(PrefabName::EventWin, "DismissPanel");
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

Countdown Renewal::Until(int64_t end, std::function<void()> ask) {
    // Only an end that lies ahead clears the count; one already past leaves it to run on.
    if (SecondsUntil(end) > 0) asked_ = 0;
    return {.end = end,
            .text = [](int32_t left) { return left > 0 ? ZelCmn::GetTimeStrFromSec(left) : "0s"; },
            .on_end =
                [this, ask] {
                    // With a limit of 3, the asks go out at counts 0, 1 and 2; a fourth end
                    // without a future time between them asks nothing.
                    if (asked_++ < kMostRenewals) ask();
                }};
}

}  // namespace ostrevan
