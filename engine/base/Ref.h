#pragma once
// Reference counting for scene-graph objects.
//
// An object is born with one reference. `autorelease()` hands that reference
// to the pool, which gives it up at the end of the frame: an object that was
// created and added to a parent survives, one that nobody kept goes away.
// Parents retain their children; the director retains the running scene.

#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int refCount_ = 1;
};

// Objects waiting for their autoreleased reference to be given up.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every object added so far. Called by the director after each frame.
    static void drain();
    static bool contains(const Ref* object);
};

// Allocates T, runs its init(args...) and autoreleases it; nullptr when init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
