// @file The generic two-step factory of UI classes: construct, `init` with the arguments, autorelease.
#pragma once

#include <new>
#include <utility>

/// `object` (new, one reference) initialised by `init(object)` (any init call: `init`, a base class's
/// `init`, an `initWith...`), autoreleased; null when it is null or `init` answers false (its reference
/// released, which deletes it unless the failed init kept another).
template <class T, class Init>
T* init_autorelease(T* object, Init&& init) {
    if (object && std::forward<Init>(init)(object)) {
        object->autorelease();
        return object;
    }
    if (object) object->release();
    return nullptr;
}

/// `create_func<T>::create(args...)`: a new T initialised by its `init(args...)`, autoreleased;
/// null (the object deleted) when `init` fails or no memory is left.
///
/// Points of attention:
/// - T must be constructible by this template (a protected constructor befriends
///   `create_func<T>`).
template <class T>
struct create_func {
    template <class... Args>
    static T* create(Args&&... args) {
        return init_autorelease(new (std::nothrow) T(),
                                [&](T* object) { return object->init(std::forward<Args>(args)...); });
    }
};
