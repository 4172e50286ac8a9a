// @file The renderer library's reference-counted object base.
#pragma once

#include <atomic>

/// Base of every shared renderer object (sprites, fonts, models, strokes).
///
/// A new object holds one reference, owned by whoever created or fetched it. `Share` adds
/// one; `Release` drops one and destroys the object when none is left.
///
/// Points of attention:
/// - Never `delete` a Q7Object; release it.
/// - Objects kept in a per-path cache (sprites, fonts, models) leave the cache when their
///   last reference goes, so fetching the path again loads the file again.
/// - Any thread may share and release; the count is atomic.
class Q7Object {
public:
    Q7Object(const Q7Object&) = delete;
    Q7Object& operator=(const Q7Object&) = delete;

    void Share();
    /// Drops one reference; the last one destroys the object.
    virtual void Release();
    int GetRefCount() const { return m_refCount.load(); }

protected:
    Q7Object() = default;
    virtual ~Q7Object() = default;
    /// Drops one reference and answers the count left (no destruction).
    int DropReference();

private:
    std::atomic<int> m_refCount{1};  ///< references held
};
