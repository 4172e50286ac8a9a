// @file Record of the calls made into the library's seams (platform bridges, start-up and shut-down steps, placeholders), for tests.
#include "core/cCallTrace.h"

#include <algorithm>

namespace {

struct TraceState {
    bool enabled = false;              ///< recording on
    std::vector<std::string> calls;    ///< names in call order
    cCallTrace::Listener listener;     ///< called after each record
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

void cCallTrace::setEnabled(bool enabled) { State().enabled = enabled; }

bool cCallTrace::isEnabled() { return State().enabled; }

void cCallTrace::record(const char* name) {
    TraceState& state = State();
    if (!state.enabled || !name) return;
    state.calls.emplace_back(name);
    if (state.listener) state.listener(state.calls.back());
}

void cCallTrace::recordCall(const char* name, const std::string& args) {
    if (!State().enabled || !name) return;
    record((std::string(name) + "(" + args + ")").c_str());
}

const std::vector<std::string>& cCallTrace::calls() { return State().calls; }

bool cCallTrace::contains(const std::string& name) {
    const std::vector<std::string>& calls = State().calls;
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}

void cCallTrace::clear() { State().calls.clear(); }

void cCallTrace::setListener(Listener listener) { State().listener = std::move(listener); }

void cCallTrace::reset() {
    TraceState& state = State();
    state.enabled = false;
    state.calls.clear();
    state.listener = nullptr;
}
