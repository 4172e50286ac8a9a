// @file Runs a clean-up when a test body leaves its scope, also through a failed ASSERT.
#pragma once

#include <utility>

namespace testsupport {

template <typename F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : m_f(std::move(f)) {}
    ~ScopeExit() { m_f(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_f;
};

}  // namespace testsupport
