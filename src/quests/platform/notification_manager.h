#pragma once

#include <cstdint>
#include <string>

namespace ostrevan {

// The game's one channel of local reminders. The desktop needs no permission for it and has no settings for it.
class NotificationManager {
public:
    static constexpr auto kChannelId = "brindle.notification.channel";

    static bool IsInited() { return notificationChannel == kChannelId; }
    static void Init();
    static bool CheckAndInit();
    // The id that cancels it; -1 without a channel.
    static int ScheduleNotification(const std::string& title, const std::string& body, int64_t sec);
    static void CancelNotification(int notificationId);
    static void CancelAllNotifications();

private:
    static inline std::string notificationChannel;
};

}  // namespace ostrevan
