#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/operation.h"

namespace ostrevan {

class Component;

// Where an object's own space lies in the design space of the screen.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    float rotation = 0;
    double z = 0;
    double z_scale = 1;

    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    // The upright box about a local rectangle's centre; rotation is left to whoever draws it.
    Rect ToWorld(const Rect& local) const;
    Transform Then(const class Object& child) const;
};

// A node of the scene: a place, children, and the components that give it a look and a behaviour.
class Object final : public Tracked {
public:
    // A new object; without a parent it is a root of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    // The oldest active object of that name, wherever it is.
    static Object* Find(std::string_view name);
    ~Object() override;

    // It and its subtree are gone from lookups, frames and the picture at once, and freed when the frame ends.
    void Destroy();
    void DestroyChildren();
    // A scene change spares this root.
    void KeepAcrossScenes() { survivor_ = true; }
    bool survivor() const { return survivor_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name);

    bool active() const { return active_; }
    bool ActiveInScene() const;
    // Counts the times any object was shown, hidden or moved to another parent: while it stands, no object has come
    // into the scene or left it.
    static uint64_t Rearrangements();
    void Show(bool active = true);
    void Hide() { Show(false); }

    Object* parent() const { return parent_; }
    // Moves it to the end of another object's children, or among the roots, keeping its local place.
    void SetParent(Object* parent);
    // Living children only. Don't add or destroy any while walking the list.
    const std::vector<Object*>& children() const { return children_; }
    // The first of that name in the subtree, depth first, this object and inactive ones included.
    Object* FindInside(std::string_view name);

    void MoveTo(Vec2 place) { position = {place.x, place.y, position.z}; }
    void SetScale(float factor) { scale = {factor, factor, scale.z}; }
    Rect LocalRect() const { return Rect::Around({}, size); }
    Transform WorldTransform() const;
    Rect WorldRect() const { return WorldTransform().ToWorld(LocalRect()); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component).Create();
        return *component;
    }
    // Takes ownership. The caller finishes the component's set-up and then calls its Create.
    template <class T>
    T& Attach(T* component) {
        Adopt(component);
        return *component;
    }
    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent([](Component* each) -> void* { return dynamic_cast<T*>(each); }));
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetAbove<T>();
    }

    // Calls the operation on each component that has it. None having it is an error.
    void Call(std::string_view operation, const Argument& argument = {});

    // All relative to the parent. Among equal z, later objects are in front.
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;  // degrees, anticlockwise
    float alpha = 1;
    Vec2 size;  // its rectangle is centred on its position
    bool clips_children = false;
    std::string tag;

private:
    friend class Stage;

    Object() = default;
    void Adopt(Component* component);
    void* FindComponent(void* (*match)(Component*)) const;
    void Unlink();
    void DoomSubtree();
    void TellParent();

    std::string name_;
    bool active_ = true;
    bool survivor_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;       // owned
    std::vector<Component*> components_;  // owned
};

}  // namespace ostrevan
