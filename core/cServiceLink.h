// @file The link from a lower folder's service interface to the one implementation an upper folder gives it.
#pragma once

/// The implementation of the service interface `Services` that the code below the feature folders calls.
///
/// A lower folder declares what it needs of a feature as an interface of pure operations and, beside it, the
/// class `Services::Neutral`, which answers each operation with the neutral value (nothing happens, false, 0,
/// null); the feature's folder derives from the interface and links its implementation while the program loads
/// (`cServiceLink<I>::Registration`), so the lower code neither includes nor links the feature, and an
/// implementation that leaves out an operation does not build.
///
/// --- Points of attention ---
/// - Until something is linked, `get()` answers a `Services::Neutral`: the neutral answers. That object is
///   never destroyed, so it answers during the program's exit too.
/// - The link does not own the implementation. A registration links it until the registration ends (at the
///   program's exit, after the objects made later than it); then the link goes back to what it was before, so
///   a call made later gets the neutral answers. A test double links itself for its test (restore the
///   previous one with `set`); a registration that ends meanwhile leaves the double linked.
/// - Main thread only, except the registrations made while the program loads.
template <class Services>
class cServiceLink {
public:
    /// The linked implementation, or the neutral one.
    static Services& get() {
        static Services* const neutral = new typename Services::Neutral();  // never destroyed (see above)
        return s_linked ? *s_linked : *neutral;
    }
    /// The linked implementation or null; never the neutral one.
    static Services* linked() { return s_linked; }
    /// Links `services` (null: back to the neutral answers); the previous link.
    static Services* set(Services* services) {
        Services* previous = s_linked;
        s_linked = services;
        return previous;
    }

    /// Links one implementation for the life of the registration (a namespace-scope object of the feature's
    /// folder: the life of the process).
    template <class Implementation>
    struct Registration {
        Registration() : previous(set(&implementation)) {}
        ~Registration() {
            if (s_linked == &implementation) s_linked = previous;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        Implementation implementation;  ///< the linked object
        Services* previous;             ///< the link before this one, restored at the end
    };

private:
    static inline Services* s_linked = nullptr;  ///< not owned
};
