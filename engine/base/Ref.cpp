/*
 * Implements the reference count and the list of objects whose release is postponed. autorelease()
 * puts an object in one process-wide list without touching its count, and drain() later calls
 * release() once per entry, deleting objects that reach zero.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
} // namespace

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: keep going until empty.
    while (!pool().empty()) {
        // Releasing can add to the pool, which could reallocate the vector being walked, so the
        // entries are moved to a local batch first. From then on contains() no longer finds them.
        std::vector<Ref*> batch;
        batch.swap(pool());
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) {
    return std::find(pool().begin(), pool().end(), object) != pool().end();
}

} // namespace eng
