// @file The popup that tells a blocked player why and for how long, then sends the game back to the intro.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "ui/CCQ7Popup.h"

/// The blocked-account popup (tag 499, z-order 1073741823 on the current popup layer); the global state keeps
/// it as its block message box.
///
/// Points of attention:
/// - The time left is counted on the device clock (seconds since 1970), not the server time.
/// - Any command ends in the intro scene. Main thread only.
class cBlockedUserPopup : public CCQ7Popup {
public:
    static constexpr int kTag = 499;
    static constexpr int kZOrder = 1073741823;
    static constexpr int64_t kTwoDays = 172800;
    static constexpr int64_t kThirtyDays = 2592000;

    /// Hides the reconnect indicator, builds the popup on the current popup layer and registers it; null
    /// without a popup layer or when the layout does not load.
    static cBlockedUserPopup* ShowBlockedUserPopup(int64_t blockEnd, int resultCode);
    static cBlockedUserPopup* node();
    /// "server_notice3" of "spr/pop_common.q7spr", the title, the reason of the code and the time left.
    bool InitBlockedUserPopup(int64_t blockEnd, int resultCode);
    /// Sound 7; the support or web buttons; then the intro scene.
    void OnCommand(gfx::Node* node, void* command);

    /// The string key of the reason of a result code (59..66); null for other codes (the authored text stays).
    static const char* reasonKey(int resultCode);
    /// The key of the time-left text: "s3318" (ended or more than 30 days), "s3317" (2 to 30 days), "s3335".
    static const char* remainingKey(int64_t blockEnd, int64_t now);

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cBlockedUserPopup() = default;
    ~cBlockedUserPopup() override;
};
