#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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

    // Looks again at what lies where the finger last was, after a frame that may have moved, shown or hidden
    // something.
    void Look();
    // Whether a press at this point now would be ignored, as what lies there has only just come where the finger was:
    // the player cannot have seen it before his finger went down.
    bool JustCame(Vec2 point) const;

private:
    struct Finger {
        int64_t id = 0;
        Touch touch;
    };
    struct Hit {
        Component* component = nullptr;
        double z = 0;
    };
    // A control under the finger's last place, known by its window, its path of names in it, its middle and its size,
    // not by which object it is: a list that rebuilds its rows in place leaves the same controls there, where a window
    // opened anew, such as the next warning, brings others.
    struct Underneath {
        Handle<Object> window;
        std::string path;
        Vec2 middle;
        Vec2 size;
        double since = -std::numeric_limits<double>::infinity();

        static Underneath Of(Component* component);
        bool IsTheSame(const Underneath& other) const;
    };

    static Hit HitAmong(const std::vector<Object*>& objects, const Transform& parent, Vec2 point);
    static Hit HitIn(const Object& object, const Transform& transform, Vec2 point);

    void Down(int64_t id, Vec2 point);
    void Move(int64_t id, Vec2 point);
    void Pinch(Finger& moved, Vec2 point);
    void Up(int64_t id, Vec2 point);
    void EndPress();
    void EndDrag();
    bool Remembers(const Underneath& one) const;
    static bool Seen(const Underneath& one);
    // What lies at the finger's place now, and since when it has been there.
    Underneath Judge(Vec2 point, Component* hit, bool finger_moved) const;
    // Notes what lies at the finger's place now: what the finger found there was seen, what came under a finger that
    // stayed put has only just come.
    void See(Vec2 point, Component* hit, bool finger_moved);

    std::optional<Finger> first_;
    std::optional<Finger> second_;  // makes it a pinch
    bool dragging_ = false;
    Handle<Component> touched_;  // for the whole gesture
    Handle<Component> pressed_;  // while it can still become a tap
    Handle<Component> dragged_;
    Handle<Component> focus_;
    std::optional<Vec2> pointer_;  // where the finger last was
    bool pointer_moved_ = false;   // by the finger since it was last seen: what is there now was not brought there
    Underneath under_;
    std::vector<Underneath> seen_;  // at the finger's place since it came there, such as what the busy overlay covers
    // The focus that a press elsewhere takes away once its gesture ends.
    Handle<Component> left_;
};

}  // namespace ostrevan
