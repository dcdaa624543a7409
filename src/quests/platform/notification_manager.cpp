/*
 * Passes reminders to the notification service, opening the channel on first use.
 */
#include "quests/platform/notification_manager.h"

#include "engine/services/services.h"
#include "tables/server_tables.h"

namespace ostrevan {

void NotificationManager::Init() {
    const auto app_id = CommonMB::Config_Map.find("APPID");
    // Without a filled APPID the channel stays unset, so schedules return -1 and cancels do
    // nothing. Each later call tries again, so a table filled afterwards still takes effect.
    if (app_id != CommonMB::Config_Map.end() && !app_id->second.empty()) notificationChannel = kChannelId;
}

bool NotificationManager::CheckAndInit() {
    if (!IsInited()) Init();
    return IsInited();
}

int NotificationManager::ScheduleNotification(const std::string& title, const std::string& body, int64_t sec) {
    return CheckAndInit() ? Services().notifications.Schedule(title, body, std::chrono::seconds(sec)) : -1;
}

void NotificationManager::CancelNotification(int notificationId) {
    if (CheckAndInit()) Services().notifications.Cancel(notificationId);
}

void NotificationManager::CancelAllNotifications() {
    if (CheckAndInit()) Services().notifications.CancelAll();
}

}  // namespace ostrevan
