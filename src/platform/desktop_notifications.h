#pragma once

#include <map>

#include "engine/services/notifications.h"

namespace ostrevan::platform {

// Keeps reminders until they are due, then hands them to the desktop's notification service, if there is one.
class DesktopNotifications final : public Notifications {
public:
    struct Reminder {
        std::string title;
        std::string body;
        int64_t due = 0;  // calendar time
    };

    int Schedule(std::string title, std::string body, std::chrono::seconds delay) override;
    void Cancel(int id) override { waiting_.erase(id); }
    void CancelAll() override { waiting_.clear(); }

    void ShowDue();
    const std::map<int, Reminder>& waiting() const { return waiting_; }

private:
    std::map<int, Reminder> waiting_;
    int last_id_ = 0;
};

}  // namespace ostrevan::platform
