/*
 * Finds a window by its path or loads it, and keeps the window's depth in step with the depth
 * stack. A loaded window is scaled and announced before the caller gets it; BringToFront then
 * takes a depth for it, and DismissPanel or the destructor gives that depth back.
 */
#include "engine/window.h"

#include <string>
#include <utility>

#include "engine/depth_stack.h"
#include "engine/layout.h"

namespace ostrevan {

Object* ZelCmn::GetObjFromPrefab(std::string_view objname) {
    if (Object* open = Object::Find(objname)) return open;
    const std::string path(objname);
    Object* window = LoadLayout("Prefab/" + path, path);
    if (!window) return nullptr;
    ScaleScreen(*window);
    WindowOpened()(*window);
    return window;
}

void ZelCmn::SendMessage(std::string_view obj_name, std::string_view method_name, const Argument& data) {
    if (Object* target = Object::Find(obj_name)) target->Call(method_name, data);
}

void ZelCmn::ScaleScreen(Object& object) {
    // The view already gives x and y their size on each class of device.
    constexpr float kInnerZScale = 1.f / 160;
    object.scale.z = kInnerZScale;
}

Signal<Object&>& WindowOpened() {
    static Signal<Object&> signal;
    return signal;
}

Signal<Object&>& WindowClosed() {
    static Signal<Object&> signal;
    return signal;
}

WindowBase::~WindowBase() { GiveDepthBack(); }

void WindowBase::DismissPanel() {
    GiveDepthBack();
    object().Destroy();
    WindowClosed()(object());
}

void WindowBase::BringToFront() {
    // GetObjFromPrefab has already announced a fresh window, so only one that still held a depth
    // is announced here.
    const bool reopened = depth_.has_value();
    GiveDepthBack();
    depth_ = WindowDepths().Take();
    object().position = {0, 0, *depth_};
    if (reopened) WindowOpened()(object());
}

bool WindowBase::IsFrontMost() const { return depth_ == WindowDepths().FrontMost(); }

void WindowBase::GiveDepthBack() {
    // The exchange empties depth_ as it is read, so the destructor can run after DismissPanel
    // without giving the same depth back twice.
    if (depth_) WindowDepths().GiveBack(*std::exchange(depth_, std::nullopt));
}

}  // namespace ostrevan
