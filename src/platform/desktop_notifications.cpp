/*
 * Holds reminders by id until ShowDue finds them due, hands them to libnotify and drops them. No
 * timer runs here, so one appears only when ShowDue is next called.
 */
#include "platform/desktop_notifications.h"

#include <libnotify/notify.h>

#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "platform/sdl.h"

namespace ostrevan::platform {
namespace {

void Show(const DesktopNotifications::Reminder& reminder) {
    // Connects at the first reminder shown, and tries again at later ones if that failed.
    if (!notify_is_initted() && !notify_init("Ostrevan")) return;
    const Owned<NotifyNotification, g_object_unref> notification(
        notify_notification_new(reminder.title.c_str(), reminder.body.c_str(), nullptr));
    if (!notify_notification_show(notification.get(), nullptr)) Log("nothing shows reminders: {}", reminder.title);
}

}  // namespace

int DesktopNotifications::Schedule(std::string title, std::string body, std::chrono::seconds delay) {
    // Ids count up from 1 and are not reused after a cancel.
    waiting_[++last_id_] = {std::move(title), std::move(body), Clock::Now() + delay.count()};
    return last_id_;
}

void DesktopNotifications::ShowDue() {
    std::erase_if(waiting_, [](const auto& entry) {
        const bool due = entry.second.due <= Clock::Now();
        if (due) Show(entry.second);
        return due;
    });
}

}  // namespace ostrevan::platform
