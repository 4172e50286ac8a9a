// @file The low-network warning popup that the network client shows.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// A `CCQ7PopupEx` warning that the network is slow; it differs from its base only by its
/// own factory. Made by `simplePopup` (autoreleased, null on failure); owned by its parent.
///
/// Points of attention:
/// - Main thread only.
class CLownetworkQ7PopupEx : public CCQ7PopupEx {
public:
    static CLownetworkQ7PopupEx* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);

protected:
    CLownetworkQ7PopupEx() = default;
};
