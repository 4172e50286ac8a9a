// @file The purchase popup (so far its static automatic-check switch).
#pragma once

/// The purchase popup of the board's blocks.
///
/// Points of attention:
/// - Only the static switch the game scene and the tutorial set exists yet.
/// - Main thread only.
// Not wired yet: the popup itself (its pages, prices and answers) comes with the decision popups; until then
// only the switch exists.
class CPurchasePopUp {
public:
    CPurchasePopUp() = delete;
    /// While set, the popup does not tick its structures by itself (the tutorial asks for a build).
    static bool disableAutoCheck;
};
