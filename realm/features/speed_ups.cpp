// Finishing any task at once, for diamonds.

#include "realm/features/speed_ups.h"

#include "realm/core/feature.h"
#include "realm/features/arena.h"
#include "tables/city_tables.h"

namespace ostrevan::realm {
namespace {

STC_GAMECMD_ACCELERATE_T FinishNow(Lord& lord, const CTS_GAMECMD_ACCELERATE_T& request) {
    using enum STC_GAMECMD_ACCELERATE_T::enum_rst;
    // 0 stands for a task that has ended or is not his, and then nothing is charged.
    const TimerId task = TaskOf(lord, request.nType4, request.nEventID3);
    if (task == 0) return Refuse(NO_NEED_ACCE);
    const Seconds left = lord.realm.Left(task);
    const int32_t price = ZelCmn::GetInstantFinishPrice(left);
    // Payment comes before the shortening, so a lord who cannot pay keeps his task as it was.
    if (!lord.Pay(Goods{.diamonds = price})) return Refuse(DIAMOND_NOT_ENOUGH);
    // Taking off all the time that is left brings the task to its end through its own timer.
    lord.realm.Shorten(task, left);
    return {RST_OK, request.nEventID3, request.nType4, static_cast<uint32_t>(price)};
}

const Feature kSpeedUps("speed-ups", {FinishNow});

}  // namespace

TimerId TaskOf(Lord& lord, TIME_EVENT kind, uint64_t event_id) {
    // The arena's cool-down goes by the lord's own id.
    const TimerId task = kind == TIME_EVENT::te_type_arena ? lord.State<Gladiator>().cool_down : event_id;
    // The id may come straight from a request, so it counts only if this lord has such a task.
    return lord.HasTask(task) ? task : 0;
}

}  // namespace ostrevan::realm
