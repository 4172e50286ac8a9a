// @file The card-upgrade result popup (so far only the tutorial state that the tutorial selection reads).
#pragma once

/// The card-upgrade result popup.
///
/// Points of attention:
/// - Main thread only.
class cCharacterUpgradeResultPopup {
public:
    // Not wired yet: the popup will count the upgrades shown while its tutorial may run and set level3Card
    // when a card reached level 3; both stay as set (0 and false at start).
    static int s_iTutorialCount;
    static bool level3Card;
};
