// @file A list that owns the objects it holds.
#pragma once

#include <cstddef>
#include <list>

/// A list of owned `T*`: the objects are deleted when they are removed together or when the list
/// goes.
///
/// Points of attention:
/// - Not copyable (it owns raw pointers).
/// - `getObjectAtIndex` walks from the front: linear in the index.
template <class T>
class easeList {
public:
    easeList() = default;
    easeList(const easeList&) = delete;
    easeList& operator=(const easeList&) = delete;
    ~easeList() { removeAllObjects(); }

    /// Appends the object (taking it); null is ignored.
    void addObject(T* object) {
        if (object) m_objects.push_back(object);
    }
    /// Deletes every held object and empties the list.
    void removeAllObjects() {
        for (T* object : m_objects) delete object;
        m_objects.clear();
    }
    /// The i-th object from the front; null for a negative index or one not below the size.
    T* getObjectAtIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_objects.size()) return nullptr;
        auto it = m_objects.begin();
        for (int i = 0; i < index; ++i) ++it;
        return *it;
    }
    std::size_t count() const { return m_objects.size(); }
    const std::list<T*>& getList() const { return m_objects; }

private:
    std::list<T*> m_objects;  ///< owned, in order
};
