#pragma once

#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/signal.h"

namespace ostrevan {

// A window's path names both its layout under assets/Prefab and its object while it is open.
namespace ZelCmn {

// The open window of that path, else a new one. Null when there is no such layout.
Object* GetObjFromPrefab(std::string_view objname);
// Calls an operation of an open window; a closed one ignores it.
void SendMessage(std::string_view obj_name, std::string_view method_name, const Argument& data = {});
// Squeezes an object's inner z, so that its children stay within its own step of the depth stack.
void ScaleScreen(Object& object);

}  // namespace ZelCmn

// Told of every window that is loaded or brought to the front.
Signal<Object&>& WindowOpened();
// Told of every window that closes by its DismissPanel, once it is on its way out.
Signal<Object&>& WindowClosed();

// What every window has: a place in the depth stack and a way to close.
class WindowBase : public Component {
public:
    ~WindowBase() override;

    // Gives the depth back and destroys the window.
    virtual void DismissPanel();
    // Takes the next depth, in place of any that it held.
    void BringToFront();
    bool IsFrontMost() const;
    // A short notice that comes unasked, in front of the others: it leaves whatever the player was doing as it stood.
    virtual bool IsNotice() const { return false; }

private:
    OPERATIONS(DismissPanel);

    void GiveDepthBack();

    std::optional<float> depth_;
};

// The base of window T, which names its layout as `kPath`. Windows that share code pass their own Base.
template <class T, class Base = WindowBase>
class Window : public Base {
public:
    // Opens it in front of the others. Null only when its layout is broken, which has been logged.
    static T* OpenWindow() {
        T* window = FindOrLoad();
        if (window) window->BringToFront();
        return window;
    }

    // For pop-ups that keep the z of their layout and take no depth.
    static T* FindOrLoad() { return Of(ZelCmn::GetObjFromPrefab(T::kPath)); }

    // Null while it is closed.
    static T* Find() { return Of(Object::Find(T::kPath)); }

private:
    static T* Of(Object* object) { return object ? object->Get<T>() : nullptr; }
};

}  // namespace ostrevan
