// @file Base class template that gives a class one process-wide instance.
#pragma once

#include <type_traits>

/// One process-wide instance of T, created on the first sharedClass() call.
///
/// T derives from cSingleton<T> (usually after the engine's reference-counted base) and must be
/// default-constructible by this template (a private constructor needs `friend class cSingleton<T>;`).
/// The instance lives until purgeSharedClass() runs (the application object purges at its end).
///
/// --- Points of attention ---
/// - Main thread only: creation takes no lock.
/// - getInstance() answers the instance or null without creating one.
/// - Every accessor exists only for a T that derives from cSingleton<T>: a class that is not made
///   through this template would only ever answer null, so naming one does not compile.
/// - purgeSharedClass() clears the pointer before deleting, so a destructor that asks for sharedClass()
///   gets a fresh instance rather than the dying one; avoid doing so.
template <class T>
class cSingleton {
    template <class U>
    using ifManaged = std::enable_if_t<std::is_base_of<cSingleton<U>, U>::value, int>;

public:
    virtual ~cSingleton() {}

    /// The instance, created with `new T` on the first call.
    template <class U = T, ifManaged<U> = 0>
    static U* sharedClass() {
        if (!m_pInstance) m_pInstance = new T;
        return m_pInstance;
    }

    /// The instance when one exists, else null; never creates it.
    template <class U = T, ifManaged<U> = 0>
    static U* getInstance() {
        return m_pInstance;
    }

    /// Makes `instance` (null or an object of T or a class derived from it) the process-wide one
    /// without deleting the previous one; for start-up wiring and test doubles.
    template <class U = T, ifManaged<U> = 0>
    static void setInstance(T* instance) {
        m_pInstance = instance;
    }

    /// Deletes the instance when it exists and clears the pointer.
    template <class U = T, ifManaged<U> = 0>
    static void purgeSharedClass() {
        T* instance = m_pInstance;
        m_pInstance = nullptr;
        delete instance;
    }

private:
    static T* m_pInstance; ///< the instance, null until the first sharedClass()
};

template <class T>
T* cSingleton<T>::m_pInstance = nullptr;
