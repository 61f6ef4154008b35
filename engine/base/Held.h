#pragma once

#include <utility>

namespace engine {

// One reference of its own to a Ref: a node, action, texture or scene kept beyond what anything
// else holds. Setting it retains the object (and lets go of the one held before); resetting it, or
// destroying the holder, takes a node off its parent and releases it (an object without a parent
// is only released). Holders group what they give up together in one struct of these, so that
// giving them up is one assignment.
template <class T>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Held& operator=(Held&& other) noexcept {
        if (this != &other) {
            Reset();
            object = std::exchange(other.object, nullptr);
        }
        return *this;
    }
    ~Held() { Reset(); }

    // Holds `next` (null allowed); the new object is retained before the old one goes, so setting
    // the held object again keeps it alive.
    Held& operator=(T* next) {
        if (next == object) return *this;
        if (next) next->retain();
        Reset();
        object = next;
        return *this;
    }

    // Takes a node off its parent and releases it.
    void Reset() {
        static_assert(sizeof(T) > 0, "a node is taken off its parent only where its type is known");
        if (!object) return;
        T* gone = std::exchange(object, nullptr);
        if constexpr (requires { gone->removeFromParentAndCleanup(true); }) gone->removeFromParentAndCleanup(true);
        gone->release();
    }
    // Releases the object where it stands: a parent that holds it keeps it (a shared atlas that a
    // running scene still shows).
    void ReleaseInPlace() {
        if (T* gone = std::exchange(object, nullptr)) gone->release();
    }
    // Hands the reference over to the caller, who releases it; the holder is empty.
    [[nodiscard]] T* Take() { return std::exchange(object, nullptr); }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

}  // namespace engine
