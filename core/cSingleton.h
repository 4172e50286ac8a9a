// @file Base class template that gives a class one process-wide instance.
#pragma once

/// One process-wide instance of T, created on the first sharedClass() call.
///
/// T derives from cSingleton<T> (usually after the engine's reference-counted base) and must be
/// default-constructible by this template (a private constructor needs `friend class cSingleton<T>;`).
/// The instance lives until purgeSharedClass() runs (the application object purges at its end).
///
/// --- Points of attention ---
/// - Main thread only: creation takes no lock.
/// - m_pInstance is null until first use; test it to learn whether an instance exists without creating one.
/// - purgeSharedClass() clears the pointer before deleting, so a destructor that asks for sharedClass()
///   gets a fresh instance rather than the dying one; avoid doing so.
template <class T>
class cSingleton {
public:
    virtual ~cSingleton() {}

    /// The instance, created with `new T` on the first call.
    static T* sharedClass() {
        if (!m_pInstance) m_pInstance = new T;
        return m_pInstance;
    }

    /// Deletes the instance when it exists and clears the pointer.
    static void purgeSharedClass() {
        T* instance = m_pInstance;
        m_pInstance = nullptr;
        delete instance;
    }

    static T* m_pInstance; ///< the instance, null until the first sharedClass()
};

template <class T>
T* cSingleton<T>::m_pInstance = nullptr;
