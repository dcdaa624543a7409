/*
 * Forks a child to run a function, and lets the parent wait for it or kill it; also maps the
 * memory that both can share. A positive id_ means a child not yet reaped, and each path that
 * reaps it sets id_ to -1, so a process id the system may have reused is never signalled.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace ostrevan::test {

ChildProcess::ChildProcess(const std::function<int()>& body) {
    std::fflush(nullptr);  // or the child would print the parent's buffered output again
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) {
        // Stays the result if the body throws.
        int code = EXIT_FAILURE;
        try {
            code = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // _exit skips the flushing of stdio buffers, as it skips exit handlers inherited from the
        // parent.
        std::fflush(nullptr);
        _exit(code);
    }
}

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::HasEnded() {
    if (id_ > 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = -1;
    return id_ <= 0;
}

void ChildProcess::Kill() {
    if (HasEnded()) return;
    kill(id_, SIGKILL);
    waitpid(id_, &status_, 0);
    id_ = -1;
}

// If the child was reaped earlier, this answers from the kept status. A child ended by a signal
// gives -1.
int ChildProcess::Wait() {
    if (id_ > 0) waitpid(id_, &status_, 0);
    id_ = -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool ChildProcess::KillWhen(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!HasEnded() && std::chrono::steady_clock::now() < end) {
        if (condition()) {
            Kill();
            return true;
        }
        usleep(100);
    }
    Kill();
    return false;
}

void* MapShared(size_t size) {
    void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) throw std::runtime_error("cannot map shared memory");
    return address;
}

void UnmapShared(void* address, size_t size) { munmap(address, size); }

}  // namespace ostrevan::test
