#include "quests/events/event_intro_win.h"

namespace ostrevan {

COMPONENT(EventIntroWin);

EventIntroWin* EventIntroWin::OpenWindow() {
    EventIntroWin* window = Window::OpenWindow();
    if (window) window->tween_scale->PlayForward();
    return window;
}

// By the direction, not by counting finishes: a tween that is turned round midway finishes only once.
void EventIntroWin::DestroyWin() {
    if (!tween_scale->forward()) Window::DismissPanel();
}

}  // namespace ostrevan
