#pragma once

#include <utility>

namespace core {

// A scene's own reference to a node it keeps beyond what the node's parent holds. Setting it
// retains the node (and lets go of the one held before); resetting it, or destroying the holder,
// takes the node off its parent and releases it. It holds an action the same way (an action has
// no parent: it is only released). A scene groups its kept nodes in one struct of
// these, so that leaving the stage gives all of them up in one assignment.
template <class T>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&& other) noexcept : node(std::exchange(other.node, nullptr)) {}
    Held& operator=(Held&& other) noexcept {
        if (this != &other) {
            Reset();
            node = std::exchange(other.node, nullptr);
        }
        return *this;
    }
    ~Held() { Reset(); }

    // Holds `next` (null allowed); the new node is retained before the old one goes, so setting
    // the held node again keeps it alive.
    Held& operator=(T* next) {
        if (next == node) return *this;
        if (next) next->retain();
        Reset();
        node = next;
        return *this;
    }

    void Reset() {
        if (!node) return;
        T* gone = std::exchange(node, nullptr);
        if constexpr (requires { gone->removeFromParentAndCleanup(true); }) gone->removeFromParentAndCleanup(true);
        gone->release();
    }

    T* get() const { return node; }
    T* operator->() const { return node; }
    operator T*() const { return node; }

private:
    T* node = nullptr;
};

}  // namespace core
