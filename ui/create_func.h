// @file The generic two-step factory of UI classes: construct, `init` with the arguments, autorelease.
#pragma once

#include <new>
#include <utility>

#include "host/engine/Ref.h"

using gfx::init_autorelease;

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
