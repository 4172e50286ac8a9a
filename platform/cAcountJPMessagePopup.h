// @file The message boxes of the earlier-edition account take-over: success and failure.
#pragma once

#include <string>

#include "platform/cChannelMessageBox.h"

/// The take-over messages (tags 531 and 532) on top of the current scene's popup layer.
///
/// Points of attention:
/// - The success box's button clears the after-disconnect flag and starts the client over (scene 1).
/// - The failure box starts the client over from the patch scene and only closes elsewhere.
/// - Main thread only.
class cAcountJPMessagePopup : public cChannelMessageBox {
public:
    static constexpr int kTagSuccess = 531;
    static constexpr int kTagFailure = 532;

    static cChannelMessageBox* showSuccess();
    /// Title and body are string-table keys.
    static cChannelMessageBox* showFailure(const std::string& titleKey, const std::string& textKey);

protected:
    cAcountJPMessagePopup() = default;
};
