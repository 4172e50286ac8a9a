// @file The generic two-step factory of UI classes: construct, `init` with the arguments, autorelease.
#pragma once

#include <new>
#include <utility>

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
        T* object = new (std::nothrow) T();
        if (object && object->init(std::forward<Args>(args)...)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
};
