// @file Harness support: a fixture of the tests set up as the state a harness feeds its inputs into.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzSteps.h"
#include "host/engine/EngineLog.h"

namespace fuzzsupport {

/// A fixture of the tests (`Fixture`, a ::testing::Test) whose set-up and tear-down a harness runs itself; the
/// harness derives from it to reach the fixture's helpers and state.
///
/// Points of attention:
/// - A set-up that fails (a failed ASSERT or EXPECT) aborts the program: the harness would run on another
///   state than the one it names.
/// - The fixture's log capture is dropped after the set-up: a long run would keep every line.
/// - Made once per process by the harness (a function-local static), torn down by `tearDownFixture` (or not at all:
///   the files it wrote are in the harness's temporary folder, removed at exit).
template <class Fixture>
class FixtureState : public Fixture {
public:
    void setUpFixture() {
        this->SetUp();
        if (::testing::Test::HasFailure()) {
            std::fprintf(stderr, "the harness's fixture did not set up\n");
            std::abort();
        }
        gfx::setLogSink(nullptr);
    }
    void tearDownFixture() { this->TearDown(); }

private:
    void TestBody() override {}
};

/// The harness of the process: made and set up (its `begin`) on the first call and kept, as the program's state is.
template <class Harness>
Harness& Kept() {
    static Harness* harness = [] {
        auto* made = new Harness();
        made->begin();
        return made;
    }();
    return *harness;
}

/// One input of a harness of steps: its state set back (`reset`), then the input's steps (`run`).
template <class Harness>
int RunSteps(const uint8_t* data, size_t size) {
    Harness& harness = Kept<Harness>();
    harness.reset();
    fuzzsteps::Reader in(data, size);
    harness.run(in);
    return 0;
}

}  // namespace fuzzsupport
