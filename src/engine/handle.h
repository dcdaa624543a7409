#pragma once

#include <cstdint>
#include <memory>

namespace ostrevan {

// Something that handles can point at. Its end has two steps: it is doomed at once and freed when the frame ends.
class Tracked {
public:
    enum class Life : uint8_t { kAlive, kDoomed, kFreed };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool alive() const { return *life_ == Life::kAlive; }

protected:
    void Doom() { *life_ = Life::kDoomed; }

private:
    friend class HandleBase;
    std::shared_ptr<Life> life_;
};

// The part of Handle that is the same for every type, compiled once.
class HandleBase {
public:
    HandleBase(Tracked* target = nullptr);
    HandleBase(const HandleBase&);
    HandleBase& operator=(const HandleBase&);
    ~HandleBase();

    explicit operator bool() const { return Living() != nullptr; }
    bool Is(const Tracked* target) const { return target && Living() == target; }

protected:
    Tracked* Living() const;
    Tracked* Unfreed() const;

private:
    Tracked* target_;
    std::shared_ptr<const Tracked::Life> life_;
};

// A weak pointer to an object or component: what to keep beyond the current call. It reads as null from the moment
// its target is destroyed, yet `->` still works until that frame ends, so a window may finish the call that closed it.
template <class T>
class Handle : public HandleBase {
public:
    Handle(T* target = nullptr) : HandleBase(target) {}

    T* get() const { return static_cast<T*>(Living()); }
    T* operator->() const { return static_cast<T*>(Unfreed()); }
    T& operator*() const { return *static_cast<T*>(Unfreed()); }
};

}  // namespace ostrevan
