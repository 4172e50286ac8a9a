// @file The retaining array of reference-counted objects.
#pragma once

#include <cstddef>
#include <vector>

#include "host/engine/Ref.h"

/// A vector of pointers to reference-counted objects that holds one reference on each element.
///
/// Reference counted itself (an engine `Ref`); whoever keeps it holds a reference. `T` is a
/// class derived from `gfx::Ref`.
///
/// Always holds: every element is non-null and retained once per time it was added.
///
/// Points of attention:
/// - `addObject(null)` is ignored.
/// - `removeAllObjects(false)` empties the array WITHOUT releasing: the caller takes over the
///   references. The destructor releases.
template <class T>
class CCQ7MutableArray : public gfx::Ref {
public:
    CCQ7MutableArray() = default;
    ~CCQ7MutableArray() override { removeAllObjects(true); }

    CCQ7MutableArray(const CCQ7MutableArray&) = delete;
    CCQ7MutableArray& operator=(const CCQ7MutableArray&) = delete;

    /// Retains and appends; null is ignored.
    void addObject(T* object) {
        if (!object) return;
        object->retain();
        m_objects.push_back(object);
    }
    /// Releases every element when `release` is true, then empties the array.
    void removeAllObjects(bool release) {
        std::vector<T*> objects;
        objects.swap(m_objects);
        if (!release) return;
        for (T* object : objects) object->release();
    }

    std::size_t count() const { return m_objects.size(); }
    /// Element i, or null when out of range.
    T* objectAtIndex(std::size_t i) const { return i < m_objects.size() ? m_objects[i] : nullptr; }
    const std::vector<T*>& getVector() const { return m_objects; }
    typename std::vector<T*>::const_iterator begin() const { return m_objects.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_objects.end(); }

private:
    std::vector<T*> m_objects;  ///< retained elements, in arrival order
};
