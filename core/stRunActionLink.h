// @file The pending link action of the global state.
#pragma once

#include <string>

/// A link action waiting to run (from a launch parameter or a banner). Empty when iAction is -1.
struct stRunActionLink {
    int iAction = -1;      ///< action kind, -1 = none
    std::string strValue;  ///< the action's text argument
    int iOption = 0;       ///< the action's numeric option

    stRunActionLink() = default;
    ~stRunActionLink();
    /// Back to no action: -1, empty text, 0.
    void Clear();
};
