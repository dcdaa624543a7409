/*
 * Keeps the tree of scene objects, an index of them by name, and the arithmetic that takes a point
 * from an object's space to the world and back. SetParent and Unlink keep a parent's list and the
 * child's pointer in step and tell the parent's components of the change. Destruction has two
 * stages: Destroy dooms the subtree and unlinks it at once, while the memory is left to the Stage
 * until the frame ends.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace ostrevan {
namespace {

uint64_t rearrangements = 0;

std::multimap<std::string, Object*, std::less<>>& ObjectsByName() {
    static std::multimap<std::string, Object*, std::less<>> objects;
    return objects;
}

Vec2 Rotated(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float sin = std::sin(angle);
    const float cos = std::cos(angle);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

}  // namespace

Vec2 Transform::ToWorld(Vec2 local) const { return origin + Rotated(local * scale, rotation); }

// Undoes ToWorld in reverse order. With origin (10, 0), scale 2 and rotation 90, local (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2); from there this goes back to (1, 0). An axis scaled
// to zero answers 0 instead of dividing by it.
Vec2 Transform::ToLocal(Vec2 world) const {
    const Vec2 scaled = Rotated(world - origin, -rotation);
    return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
}

Rect Transform::ToWorld(const Rect& local) const {
    return Rect::Around(ToWorld(local.centre()), local.size() * Vec2{std::abs(scale.x), std::abs(scale.y)});
}

Transform Transform::Then(const Object& child) const {
    // A flip on one axis reverses the sense of turning: under scale (-1, 1) a child's 30 degrees
    // count as -30. Flips on both axes cancel out.
    const bool mirrored = scale.x * scale.y < 0;
    return {ToWorld(child.position.xy()), scale * child.scale.xy(),
            rotation + (mirrored ? -child.rotation : child.rotation), z + z_scale * child.position.z,
            z_scale * child.scale.z};
}

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object;
    object->SetName(std::move(name));
    object->SetParent(parent);
    return *object;
}

// Equal keys stay in order of insertion, so an object that is renamed queues behind those already
// bearing the name.
Object* Object::Find(std::string_view name) {
    const auto [first, last] = ObjectsByName().equal_range(name);
    const auto found = std::find_if(first, last, [](const auto& entry) { return entry.second->ActiveInScene(); });
    return found != last ? found->second : nullptr;
}

// Does not take the object out of its parent's list; Destroy has done that by unlinking it first.
Object::~Object() {
    for (Object* child : children_) delete child;
    for (Component* component : components_) delete component;
    SetName({});
}

void Object::Destroy() {
    if (!alive()) return;
    DoomSubtree();
    Unlink();
    Stage::Current().FreeAtFrameEnd(this);
}

void Object::DestroyChildren() {
    // Walks a copy, because each Destroy erases the child from children_.
    for (Object* child : std::vector(children_)) child->Destroy();
}

void Object::DoomSubtree() {
    Doom();
    for (Component* component : components_) component->Doom();
    for (Object* child : children_) child->DoomSubtree();
}

void Object::SetName(std::string name) {
    auto& objects = ObjectsByName();
    const auto [first, last] = objects.equal_range(name_);
    // Others may share the name, so the entry is found by its pointer, and before name_ changes,
    // as the old name is the key.
    const auto own = std::find_if(first, last, [this](const auto& entry) { return entry.second == this; });
    if (own != last) objects.erase(own);
    name_ = std::move(name);
    if (!name_.empty()) objects.emplace(name_, this);
}

bool Object::ActiveInScene() const { return alive() && active_ && (!parent_ || parent_->ActiveInScene()); }

uint64_t Object::Rearrangements() { return rearrangements; }

void Object::Show(bool active) {
    if (std::exchange(active_, active) == active) return;
    ++rearrangements;
    TellParent();
}

void Object::SetParent(Object* parent) {
    if (!alive()) return;
    ++rearrangements;
    Unlink();
    parent_ = parent;
    (parent ? parent->children_ : Stage::Current().roots_).push_back(this);
    // A child put under a doomed parent is doomed with it, since the parent's destructor will
    // delete it.
    if (parent && !parent->alive()) DoomSubtree();
    TellParent();
}

void Object::Unlink() {
    std::erase(parent_ ? parent_->children_ : Stage::Current().roots_, this);
    // Told after the erasure, so components see the list without this object, but before parent_
    // is cleared, which TellParent needs.
    TellParent();
    parent_ = nullptr;
}

void Object::TellParent() {
    if (!parent_) return;
    for (Component* component : parent_->components_) component->OnChildrenChanged();
}

Object* Object::FindInside(std::string_view name) {
    if (name_ == name) return this;
    for (Object* child : children_) {
        if (Object* found = child->FindInside(name)) return found;
    }
    return nullptr;
}

Transform Object::WorldTransform() const { return (parent_ ? parent_->WorldTransform() : Transform{}).Then(*this); }

void Object::Adopt(Component* component) {
    component->object_ = this;
    if (!alive()) component->Doom();
    components_.push_back(component);
}

void* Object::FindComponent(void* (*match)(Component*)) const {
    for (Component* each : components_) {
        if (void* found = match(each)) return found;
    }
    return nullptr;
}

void Object::Call(std::string_view operation, const Argument& argument) {
    bool known = false;
    // Walks a copy, so an operation may add components to this object; those are not called this
    // time.
    for (Component* component : std::vector(components_)) {
        if (!component->HasOperation(operation)) continue;
        known = true;
        component->Call(operation, argument);
    }
    if (!known) LogError("\"{}\" has no operation {}", name_, operation);
}

}  // namespace ostrevan
