// @file A factory's build step that runs once, for a public no-argument init().
#pragma once

/// The first `run` runs the step and keeps its answer; later calls answer the kept one without running it.
/// `running()` is true inside the step, when the layer build calls init() again for the base's own part.
class BuildOnce {
public:
    template <class Step>
    bool run(Step&& step) {
        if (m_state != 0) return m_state > 0;
        m_running = true;
        const bool built = step();
        m_running = false;
        m_state = built ? 1 : -1;
        return built;
    }
    bool running() const { return m_running; }

private:
    int m_state = 0;         ///< 0 not run, 1 built, -1 failed
    bool m_running = false;  ///< inside the step
};
