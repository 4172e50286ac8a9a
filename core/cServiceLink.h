// @file The link from a lower folder's service interface to the one implementation an upper folder gives it.
#pragma once

/// The implementation of the service interface `Services` that the code below the feature folders calls.
///
/// A lower folder declares what it needs of a feature as an interface whose virtual operations answer the
/// neutral value (nothing happens, false, 0, null); the feature's folder derives from it and links its
/// implementation while the program loads (`cServiceLink<I>::Registration`), so the lower code neither
/// includes nor links the feature.
///
/// --- Points of attention ---
/// - Until something is linked, `get()` answers a default-constructed `Services`: the neutral answers.
/// - The link does not own the implementation; a registration lives for the whole process, a test double
///   for its test (restore the previous one with `set`).
/// - Main thread only, except the registrations made while the program loads.
template <class Services>
class cServiceLink {
public:
    /// The linked implementation, or the neutral one.
    static Services& get() {
        static Services neutral;
        return s_linked ? *s_linked : neutral;
    }
    /// The linked implementation or null; never the neutral one.
    static Services* linked() { return s_linked; }
    /// Links `services` (null: back to the neutral answers); the previous link.
    static Services* set(Services* services) {
        Services* previous = s_linked;
        s_linked = services;
        return previous;
    }

    /// Links one implementation for the life of the process (a namespace-scope object of the feature's folder).
    template <class Implementation>
    struct Registration {
        Registration() { set(&implementation); }
        Implementation implementation;  ///< the linked object
    };

private:
    static inline Services* s_linked = nullptr;  ///< not owned
};
