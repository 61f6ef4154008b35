#pragma once

#include <cstddef>

namespace engine {

// Intrusive reference count shared by every engine object.
// `new` hands out one reference; `autorelease()` gives one back at the end of the frame.
// Main thread only: the logic thread never retains or releases.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();                 // deletes the object when the count reaches zero
    Ref* autorelease();             // queued in the current pool, released when it drains
    unsigned referenceCount() const { return count_; }

    // Objects alive right now, so tests can prove that leaving a scene frees everything.
    static std::size_t liveCount();

private:
    unsigned count_ = 1;
};

// The pool the director drains once per frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    static void drain();
    static std::size_t pending();
};

// Helper for factories: `return autoreleased(new Sprite(...))`.
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

}  // namespace engine
