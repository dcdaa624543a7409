#pragma once

#include <chrono>
#include <string>

namespace ostrevan {

// Reminders that the desktop shows later, provided the game is still running then (minimised, usually).
class Notifications {
public:
    virtual ~Notifications() = default;

    // Returns the id that cancels it.
    virtual int Schedule(std::string title, std::string body, std::chrono::seconds delay) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace ostrevan
