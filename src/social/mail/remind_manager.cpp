#include "engine/component.h"
#include "social/message_manager.h"

namespace ostrevan {
namespace {

// Keeps looking for announcements that have not been shown.
class RemindManager : public Component {
    static constexpr float kPeriod = 2;

    void OnStart() override {
        Every(
            kPeriod,
            [] {
                if (MessageManager::CheckUnreadAnnounce() == 0) Routine::ChangedNothing();
            },
            "CheckRemind");
    }
};

}  // namespace

COMPONENT(RemindManager);

}  // namespace ostrevan
