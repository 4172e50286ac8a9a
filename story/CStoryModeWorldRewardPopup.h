// @file The reveal of a received story episode reward.
#pragma once

#include "core/cLifeToken.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/InitOnce.h"

/// "box_open" of "spr/Map_ui.q7spr", child tag 446 of the world map's popup layer: the episode reward's icon,
/// with its background and "<btn>ok" shown after 4.5 s. "<btn>ok" takes the reward the server put in the
/// mailbox (mail kind 140), enables the world map's arrows again and closes the popup.
///
/// Points of attention:
/// - The Back key does not close it: it presses "<btn>ok".
/// - Main thread only.
class CStoryModeWorldRewardPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 446;
    static constexpr int kMailKind = 140;

    /// A new popup (autoreleased); null when it cannot be made.
    static CStoryModeWorldRewardPopup* node();
    /// The build `node` runs: the scene "box_open" and the command target; a second call builds nothing and
    /// answers what the first did.
    bool init() override;
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Takes the mailbox reward of kind 140 into the direct-reward record (none: the direct receive is off).
    void DirectGetProcStoryModeWorldRewardPopup(gfx::Node* sender);
    /// The goods-received popup on the current scene's popup layer, which takes the reward when it closes.
    void DirectGetEffectForGoodsStoryModeWorldRewardPopup();

protected:
    CStoryModeWorldRewardPopup() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    /// The popup's content once its scene is built.
    bool build();

    InitOnce m_once;  ///< init's build
};
