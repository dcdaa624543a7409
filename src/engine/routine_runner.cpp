/*
 * Steps routines in turn from a list, where an empty owner marks an entry as finished until Sweep
 * frees it.
 */
#include "engine/routine_runner.h"

#include <utility>

namespace ostrevan {

void RoutineRunner::Start(Tracked& owner, std::string_view name, Routine routine) {
    running_.push_back({&owner, std::string(name), std::move(routine)});
    Step(running_.back());
}

void RoutineRunner::Stop(const Tracked& owner, std::optional<std::string_view> name) {
    for (Running& each : running_) {
        if (each.owner.Is(&owner) && (!name || each.name == *name)) each.owner = {};
    }
}

bool RoutineRunner::StepAll() {
    const uint64_t resumptions = Routine::Resumptions();
    // A routine may start another during this loop: the list keeps its references valid, and the
    // newcomer is reached in the same pass.
    for (Running& each : running_) Step(each);
    return Routine::Resumptions() != resumptions;
}

void RoutineRunner::Step(Running& running) {
    if (running.owner && running.routine.Step()) running.owner = {};
}

void RoutineRunner::Sweep() {
    running_.remove_if([](const Running& each) { return !each.owner; });
}

}  // namespace ostrevan
