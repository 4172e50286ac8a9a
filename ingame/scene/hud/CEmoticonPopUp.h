// @file The emoticon grid of a game: send one to the other players, or hide everyone's emoticons.
#pragma once

#include <string>
#include <vector>

#include "ingame/scene/CUIPopUp.h"

/// The emoticon grid ("emoticon" of "spr/pop_emoticon_base.q7spr"), type 23, kept by the game scene with
/// tag 0x80000. Made only by `INGAME::POPUP::nodeFromUIPopup<CEmoticonPopUp>(-1)`.
///
/// Points of attention:
/// - Emoticon n is "<btn>emoticon_%d" holding the animation "emoticon_0_%d" (child tag 10); the buttons end at
///   the first missing one.
/// - A tap sends the text "(0,n)" as chat through the game scene's `NET_CHEAT` and closes the grid.
/// - Main thread only.
class CEmoticonPopUp : public CUIPopUp {
public:
    static constexpr int kAnimationTag = 10;
    static constexpr int kMaxEmoticons = 256;

    int GetType() const override { return 23; }
    bool IsUseApprochTimer() const override { return false; }
    void OnCommand(gfx::Node* sender, void* command) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// "<scene>Default" and "<_scene>off" show while ignoring, "<_scene>on" while not.
    void showIgnoreLayer(bool ignore);
    /// Every button with its animation is enabled exactly when not ignoring; then `showIgnoreLayer`.
    void updateBtnState(bool ignore);

    int getEmoticonCount() const { return m_emoticonCount; }
    const std::vector<std::string>& getPadButtons() const { return m_padButtons; }

protected:
    CEmoticonPopUp() = default;
    bool initPopup();

    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_padFocus = 0;                    ///< game-pad focus index
    std::vector<std::string> m_padButtons; ///< game-pad buttons
    int m_emoticonCount = 0;               ///< buttons found
};
