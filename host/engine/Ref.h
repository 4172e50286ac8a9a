// @file Reference counting of engine objects: Ref, the autorelease pool and the RefPtr handle.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace gfx {

/// Base of every reference-counted engine object.
///
/// A new object starts with a count of 1, owned by whoever made it. `release` at
/// a count of 1 deletes the object. `autorelease` hands one reference to the
/// autorelease pool, which releases it when the director drains the pool at the
/// end of the frame.
///
/// Points of attention:
/// - Ref may be one base among several (`class X : public Ref, public cSingleton<X>`);
///   the destructor is virtual, so `delete` through Ref* is correct either way.
/// - A factory returns an autoreleased object: retain it (or add it to a parent)
///   before the frame ends, or it is gone.
/// - Releasing an object whose count is already 0 is a bug: it is logged and ignored.
/// - Main thread only.
class Ref {
public:
    void retain();
    void release();
    /// Puts one reference in the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    virtual ~Ref();

protected:
    Ref();
    Ref(const Ref&) : referenceCount_(1) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int referenceCount_;  ///< live references; deleted when it reaches 0
};

/// The pool of objects autoreleased during a frame; drained at frame end.
///
/// Points of attention:
/// - An object autoreleased twice is released twice at the drain.
/// - Objects autoreleased while the pool drains (by destructors) go into the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    /// Releases every object once per time it was added.
    void clear();
    bool contains(const Ref* object) const;
    /// How many references of `object` the pool holds (one per autorelease call).
    std::size_t countOf(const Ref* object) const;
    std::size_t getObjectCount() const { return objects_.size(); }
    bool isClearing() const { return clearing_; }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;  ///< one entry per autorelease call
    bool clearing_ = false;      ///< inside clear()
};

/// A retaining handle: holds one reference on the object while it points at it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : ptr_(object) { if (ptr_) ptr_->retain(); }  // NOLINT implicit by design
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) { if (ptr_) ptr_->retain(); }
    RefPtr(RefPtr&& o) noexcept : ptr_(o.ptr_) { o.ptr_ = nullptr; }
    ~RefPtr() { if (ptr_) ptr_->release(); }

    RefPtr& operator=(T* object) {
        if (object) object->retain();  // retain first: self-assignment stays safe
        if (ptr_) ptr_->release();
        ptr_ = object;
        return *this;
    }
    RefPtr& operator=(const RefPtr& o) { return *this = o.ptr_; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (ptr_) ptr_->release();
            ptr_ = o.ptr_;
            o.ptr_ = nullptr;
        }
        return *this;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { *this = static_cast<T*>(nullptr); }

private:
    T* ptr_ = nullptr;  ///< the held object, retained
};

/// Ends a two-step factory: `object` (new, one reference) initialised by `init(object)` (any init call:
/// `init`, a base class's `init`, an `initWith...`), autoreleased; null when it is null or `init` answers
/// false (its reference released, which deletes it unless the failed init kept another).
template <class T, class Init>
T* init_autorelease(T* object, Init&& init) {
    if (object && std::forward<Init>(init)(object)) {
        object->autorelease();
        return object;
    }
    if (object) object->release();
    return nullptr;
}

}  // namespace gfx
