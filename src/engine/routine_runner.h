#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/routine.h"

namespace ostrevan {

// The running routines, in the order they were started.
class RoutineRunner {
public:
    void Start(Tracked& owner, std::string_view name, Routine routine);
    // Without a name, all of the owner's. A routine may stop itself: it runs on to its next wait.
    void Stop(const Tracked& owner, std::optional<std::string_view> name);
    // True when any of them went on from its wait.
    bool StepAll();
    // Frees those that have ended. Never called while one is running.
    void Sweep();

private:
    struct Running {
        HandleBase owner;  // emptied when the routine ends or is stopped
        std::string name;
        Routine routine;
    };

    static void Step(Running& running);

    std::list<Running> running_;
};

}  // namespace ostrevan
