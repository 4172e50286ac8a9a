// @file The guard of a layer's public init: its factory's build runs once.
#pragma once

/// Held by a layer whose `init()` is its factory's build. The first call builds and its answer is kept; a later
/// call answers it again without building. The file build calls the virtual `init()` back for the layer's own
/// init: while building, that call runs the base's.
class InitOnce {
public:
    template <class Build, class Base>
    bool run(Build build, Base base) {
        if (m_building) return base();
        if (m_ran) return m_result;
        m_building = true;
        m_result = build();
        m_building = false;
        m_ran = true;
        return m_result;
    }

private:
    bool m_building = false;
    bool m_ran = false;
    bool m_result = false;
};
