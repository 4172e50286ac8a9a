// @file The receiver of a scene's back button on the navigation bars.
#pragma once

/// Implemented by screens that handle the navigation bar's back button themselves.
///
/// Points of attention:
/// - Objects are never deleted through this interface (its destructor is protected).
class cLeftBackUiDelegate {
public:
    /// The top bar's back button calls it instead of going back.
    virtual void didClickBack() {}

protected:
    cLeftBackUiDelegate() = default;
    cLeftBackUiDelegate(const cLeftBackUiDelegate&) = default;
    cLeftBackUiDelegate& operator=(const cLeftBackUiDelegate&) = default;
    ~cLeftBackUiDelegate() = default;
};
