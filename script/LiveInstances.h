// @file The live instances of a class that registers itself: the newest live one is the current one.
#pragma once

#include <algorithm>
#include <vector>

/// The live instances of T, oldest first. The current one (the newest still alive) is handed to `Publish` after
/// every change, so an instance that ends gives the place back to the one before it, whatever the order they end
/// in. Nothing here owns an instance. Main thread only.
template <class T, void (*Publish)(T*)>
class LiveInstances {
public:
    static void add(T* instance) {
        list().push_back(instance);
        Publish(instance);
    }
    static void remove(T* instance) {
        std::vector<T*>& live = list();
        live.erase(std::remove(live.begin(), live.end(), instance), live.end());
        Publish(live.empty() ? nullptr : live.back());
    }

private:
    /// Never destroyed: an instance may still end while the program exits.
    static std::vector<T*>& list() {
        static auto* live = new std::vector<T*>();
        return *live;
    }
};
