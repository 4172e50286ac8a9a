// @file The seam through which the library tells an installed listener about the events tests observe.
#include "core/cProbe.h"

#include <atomic>

namespace {
std::atomic<cProbe::Listener*> g_listener{nullptr};
}

void cProbe::setListener(Listener* listener) { g_listener.store(listener); }

cProbe::Listener* cProbe::listener() { return g_listener.load(); }
