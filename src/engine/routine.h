#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace ostrevan {

// A function that waits between frames: `co_await Seconds(1)`, `NextFrame()`, `Until(condition)` or another routine.
// Component::StartRoutine runs one. Take arguments by value: a reference would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        uint64_t wake_frame = 0;
        double wake_time = 0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on to the next wait if the current one is over. True once the routine has ended.
    bool Step();
    // Counts the times any routine went on from a wait: while it stands, no routine has run any code but its
    // conditions.
    static uint64_t Resumptions();
    // Said by a routine before its next wait when what it did since the last one left the picture as it was, such as
    // a keep-alive that was sent.
    static void ChangedNothing();
    // Said by a routine before its next wait when what it did since the last one changed only how things look (see
    // Component::ChangedOnlyTheLook), such as a clip that it played.
    static void ChangedOnlyTheLook();
    // Counts the times a routine went on and did not say that it changed nothing or only the look.
    static uint64_t Moves();

    bool await_ready() { return Step(); }
    void await_suspend(Frame caller);
    void await_resume() {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Waits for that much frame time, and at least for the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Frame caller) const;

private:
    float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Waits until the condition, tried now and then once a frame, holds. A frame in which it does not hold runs nothing
// else.
Routine Until(std::function<bool()> condition);

}  // namespace ostrevan
