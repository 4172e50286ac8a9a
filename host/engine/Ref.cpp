// @file Reference counting of engine objects and the autorelease pool.
#include "host/engine/Ref.h"

#include <algorithm>

#include "host/engine/EngineLog.h"
#include "host/engine/RefIds.h"

namespace gfx {

// Counts references on engine objects and lets a pool hold a release back until it is drained. An
// autoreleased object stays in the pool's list as a bare pointer; clear then gives back one
// reference per entry, and the release that brings the count to 0 deletes the object, whose
// destructor ends its reference id.
Ref::Ref() : referenceCount_(1) {}

Ref::~Ref() { forgetReferenceId(this); }

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
    if (referenceCount_ == 0) {
        log("Ref::release: object %p released with a count of 0 (bug in the caller)", static_cast<void*>(this));
        return;
    }
    --referenceCount_;
    if (referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    // Never destroyed: objects may be autoreleased from static destructors.
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (!object) return;
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    if (clearing_) return;
    clearing_ = true;
    std::vector<Ref*> draining;
    // Destructors run by release may autorelease more objects: those land in the emptied list, not
    // in the one being walked.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

std::size_t AutoreleasePool::countOf(const Ref* object) const {
    return static_cast<std::size_t>(std::count(objects_.begin(), objects_.end(), object));
}

}  // namespace gfx
