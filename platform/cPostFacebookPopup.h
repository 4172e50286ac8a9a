// @file The Facebook post popup: a typed message posted with a capture of the screen.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CTextField;

/// "CommonPopup2" of "spr/pop_common.q7spr" with a text input in place of "<text>body" (placeholder "mg1812",
/// colour "in1246"). The keyboard opens 0.5 s after the open transition; "<btn>okBtn" captures the current
/// scene into "facebookCaptureImage.jpg" of the temporary folder and posts it with the typed text (SDK state
/// 8208), then closes; "<btn>closeBtn" closes.
///
/// Made by `create_func<cPostFacebookPopup>::create()`; the caller adds it.
///
/// Points of attention:
/// - Without its input the popup closes itself.
/// - Main thread only.
class cPostFacebookPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kCaptureName = "facebookCaptureImage.jpg";
    static constexpr int kPostState = 8208;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    CTextField* getTextField() const { return m_textField; }

    template <class U>
    friend struct create_func;

protected:
    cPostFacebookPopup() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    CTextField* m_textField = nullptr;  ///< owned by the popup's layer
    bool m_building = false;            ///< the scene is being loaded
};
