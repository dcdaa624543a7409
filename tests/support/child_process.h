#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <new>

namespace ostrevan::test {

// A function run in a fork of the test, which the test may kill at any moment, as the system would kill the game.
// Start one only while the test has no other thread.
class ChildProcess {
public:
    // The child ends with the body's result, or when it is killed.
    explicit ChildProcess(const std::function<int()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills it if it still runs.
    ~ChildProcess();

    // Sends SIGKILL, and waits until it is gone.
    void Kill();
    // Until it ends by itself. Its exit code, or -1 if it did not exit.
    int Wait();
    // Polls `condition` every tenth of a millisecond until it holds, then kills the child. False if the child
    // ended first or `limit` passed, and then the child is killed too.
    bool KillWhen(const std::function<bool()>& condition, std::chrono::seconds limit);

private:
    bool HasEnded();

    pid_t id_ = -1;
    int status_ = -1;
};

void* MapShared(size_t size);
void UnmapShared(void* address, size_t size);

// One object in memory that the test and its children share: made before the fork, seen by both afterwards.
// `T` needs no destructor; atomics in it work across the processes.
template <class T>
class Shared {
public:
    Shared() : object_(new (MapShared(sizeof(T))) T{}) {}
    ~Shared() { UnmapShared(object_, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_;
};

}  // namespace ostrevan::test
