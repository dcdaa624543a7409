#pragma once

#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/services/screen.h"

namespace ostrevan {

// Turns fingers, the wheel and keys into presses, taps, drags and pinches of the components they are meant for.
class PointerRouter {
public:
    // The component that a finger at this point of the design space would press.
    static Component* HitTest(Vec2 point);

    void Route(const InputEvent& event);
    void SetFocus(Component* component);
    Component* focus() const;

private:
    struct Finger {
        int64_t id = 0;
        Touch touch;
    };
    struct Hit {
        Component* component = nullptr;
        double z = 0;
    };

    static Hit HitAmong(const std::vector<Object*>& objects, const Transform& parent, Vec2 point);
    static Hit HitIn(const Object& object, const Transform& transform, Vec2 point);

    void Down(int64_t id, Vec2 point);
    void Move(int64_t id, Vec2 point);
    void Pinch(Finger& moved, Vec2 point);
    void Up(int64_t id, Vec2 point);
    void EndPress();
    void EndDrag();

    std::optional<Finger> first_;
    std::optional<Finger> second_;  // makes it a pinch
    bool dragging_ = false;
    Handle<Component> touched_;  // for the whole gesture
    Handle<Component> pressed_;  // while it can still become a tap
    Handle<Component> dragged_;
    Handle<Component> focus_;
};

}  // namespace ostrevan
