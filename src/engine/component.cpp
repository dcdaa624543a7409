/*
 * Connects components to the current stage and to a registry that makes them by class name.
 * Routines are started and stopped through the stage, with After and Every as thin wrappers around
 * StartRoutine. Operations are kept as a list of names and callers, which Call searches from the
 * front.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/log.h"
#include "engine/stage.h"

namespace ostrevan {
namespace {

// The map is built on first use because registrations run while other source files' statics are
// initialised, in an order the language does not fix between files. Its keys are views, so a
// registered name has to outlive it, as a string literal does.
std::map<std::string_view, Component* (*)()>& Makers() {
    static std::map<std::string_view, Component* (*)()> makers;
    return makers;
}

// Both arguments are taken by value: a coroutine keeps its own copies across the wait, where
// references could outlive what they point at.
Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine Repeated(float seconds, std::function<void()> action) {
    for (;;) {
        action();
        co_await Seconds(seconds);
    }
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::Create() {
    Stage::Current().Enrol(*this);
    OnCreated();
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    // An unnamed routine replaces nothing, so several can run side by side.
    if (!name.empty()) StopRoutine(name);
    // A component that is already doomed gets no new routine.
    if (alive()) Stage::Current().routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Stage::Current().routines().Stop(*this, name); }
void Component::StopAllRoutines() { Stage::Current().routines().Stop(*this, std::nullopt); }

void Component::After(float seconds, std::function<void()> action, std::string_view name) {
    StartRoutine(name, Delayed(seconds, std::move(action)));
}

void Component::ChangedNothing() { Stage::Current().step_changed_nothing_ = true; }
void Component::ChangedOnlyTheLook(std::initializer_list<Object*> changed) { Stage::Current().LookChanged(changed); }

void Component::Every(float seconds, std::function<void()> action, std::string_view name) {
    StartRoutine(name, Repeated(seconds, std::move(action)));
}

Component::Declared Component::DeclareOperations(std::initializer_list<Operation> operations) {
    // In front, so that a class's own operation hides its base's.
    operations_.insert(operations_.begin(), operations);
    return {};
}

bool Component::HasOperation(std::string_view name) const {
    return std::ranges::find(operations_, name, &Operation::name) != operations_.end();
}

// An unknown name or an unsuitable argument is logged, and the caller carries on.
void Component::Call(std::string_view operation, const Argument& argument) {
    const auto found = std::ranges::find(operations_, operation, &Operation::name);
    if (found == operations_.end()) {
        LogError("{} has no operation {}", ClassName(typeid(*this)), operation);
    } else if (!found->call(*this, argument)) {
        LogError("{}::{} was called with the wrong argument", ClassName(typeid(*this)), operation);
    }
}

// Everything after the last colon is kept: "a::B" gives "B". Without a colon, rfind returns npos,
// and npos + 1 wraps to 0, which keeps the whole name.
std::string ClassName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string full = demangled ? demangled : type.name();
    // The demangled text is allocated with malloc and belongs to the caller. On failure it is
    // null, which free accepts.
    std::free(demangled);
    return full.substr(full.rfind(':') + 1);
}

bool RegisterComponent(std::string_view class_name, Component* (*make)()) {
    const bool added = Makers().emplace(class_name, make).second;
    if (!added) LogError("two components are named {}", class_name);
    return added;
}

Component* MakeComponent(std::string_view class_name) {
    const auto found = Makers().find(class_name);
    return found != Makers().end() ? found->second() : nullptr;
}

}  // namespace ostrevan
