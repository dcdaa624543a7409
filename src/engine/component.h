#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/for_each_macro.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/operation.h"
#include "engine/routine.h"

namespace ostrevan {

class Painter;
enum class Key : uint8_t;

// A finger on the screen, in the design space of the screen.
struct Touch {
    Vec2 position;
    Vec2 start;  // where it came down
    Vec2 delta;  // since the last event; at the start of a drag, since it came down
};

// A look or a behaviour of an object.
class Component : public Tracked {
public:
    // A WIDGET member, waiting for the layout's element of its id.
    struct Binding {
        std::string_view id;
        HandleBase* slot;
        // Null when the element is of another kind.
        Tracked* (*find)(Object& element);
    };

    Component();
    ~Component() override;

    Object& object() const { return *object_; }
    void Show(bool active = true) { object_->Show(active); }
    void Hide() { object_->Hide(); }

    // Runs the routine now, up to its first wait. It ends with this component, and replaces one of the same name.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // The two commonest routines. Every calls its action now and then after each period.
    void After(float seconds, std::function<void()> action, std::string_view name = {});
    void Every(float seconds, std::function<void()> action, std::string_view name = {});

    bool HasOperation(std::string_view name) const;
    void Call(std::string_view operation, const Argument& argument = {});

    // For whoever attaches a component in two steps, as the layout loader does.
    const std::vector<Binding>& bindings() const { return bindings_; }
    void Create();

protected:
    struct Declared {};
    // Said in OnFrame or OnLateFrame when this frame's step left the picture as it was, so that a scene at rest is not
    // drawn again. A step that does not say so is taken to have changed something.
    void ChangedNothing();
    // Said when the step changed only how things look: the frame of a clip, a pulse or a bob that swings about its
    // place and keeps coming back to it, a cloud drifting by. Nothing that takes taps or bears a name was shown,
    // hidden, moved, sized or given a text. Naming the objects whose look changed lets the picture be made again from
    // their subtrees alone; without them, the whole scene is painted again.
    void ChangedOnlyTheLook(std::initializer_list<Object*> changed = {});
    Declared DeclareOperations(std::initializer_list<Operation> operations);

private:
    friend class Object;
    friend class Painter;
    friend class PointerRouter;
    friend class Stage;
    template <class>
    friend class Bound;

    // The layout is loaded and the widgets are bound.
    virtual void OnCreated() {}
    // Once, in order of creation, at the start of the first frame in which the object is active.
    virtual void OnStart() {}
    // Each frame while active: every OnFrame, then the routines, then every OnLateFrame.
    virtual void OnFrame() { wants_frames_ = false; }
    virtual void OnLateFrame() { wants_late_frames_ = false; }
    // At the end of the frame in which the object was destroyed.
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // A child was added, removed, shown or hidden.
    virtual void OnChildrenChanged() {}

    virtual void Paint(Painter&) {}

    // The front-most component that takes a touch gets the press and, unless it becomes a drag, the tap.
    virtual bool TakesTouch(Vec2 /*local*/) const { return false; }
    virtual void OnPress(const Touch&) {}
    virtual void OnRelease() {}
    virtual void OnTap(const Touch&) {}
    // Drags, the wheel and pinches are offered from the touched object upward, until someone answers true.
    virtual bool OnDragStart(const Touch&) { return false; }
    virtual void OnDrag(const Touch&) {}
    virtual void OnDragEnd(const Touch&) {}
    virtual bool OnWheel(Vec2 /*position*/, float /*notches*/) { return false; }
    virtual bool OnPinch(Vec2 /*centre*/, float /*factor*/) { return false; }
    // For the component that has the focus.
    virtual void OnText(std::string_view) {}
    virtual void OnKey(Key) {}
    virtual void OnFocusLost() {}

    Object* object_ = nullptr;
    std::vector<Operation> operations_;
    std::vector<Binding> bindings_;
    bool wants_frames_ = true;
    bool wants_late_frames_ = true;
};

// What WIDGET declares: a handle that the layout loader points at an element, or at that element's T.
template <class T>
class Bound : public Handle<T> {
public:
    Bound(Component* owner, std::string_view id) { owner->bindings_.push_back({id, this, &Find}); }
    Bound(const Bound&) = delete;

private:
    static Tracked* Find(Object& element) {
        if constexpr (std::is_same_v<T, Object>) {
            return &element;
        } else {
            return element.Get<T>();
        }
    }
};

// The class's name without its namespace.
std::string ClassName(const std::type_info& type);

bool RegisterComponent(std::string_view class_name, Component* (*make)());
// A new, unattached component of a registered class; null for an unknown name.
Component* MakeComponent(std::string_view class_name);

}  // namespace ostrevan

// In a class: the member functions that layouts and calls by name may reach. A base class's stay reachable.
#define OPERATIONS(...) Declared declared_ = DeclareOperations({OSTREVAN_FOR_EACH(OSTREVAN_OPERATION, __VA_ARGS__)})
#define OSTREVAN_OPERATION(name) \
    ::ostrevan::Operation{#name, &::ostrevan::Operation::Call<&std::remove_pointer_t<decltype(this)>::name>},

// In a class: a member bound to the layout's element of the same id. The type is a component's, or Object.
#define WIDGET(Type, id) \
    ::ostrevan::Bound<Type> id { this, #id }

// In a class's source file: lets layouts name the class.
#define COMPONENT(Class)                                    \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::ostrevan::RegisterComponent(#Class, []() -> ::ostrevan::Component* { return new Class; })
