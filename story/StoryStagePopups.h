// @file The story stage's popups on the game scene: the special stages' notice and magic wand (the others so far
// the calls the in-game controller makes).
#pragma once

#include "host/engine/Layer.h"
#include "ui/CCQ7PopupX.h"
#include "ui/create_func.h"

namespace STORYMODE {

/// The stage start effect.
class CGameStartEffectPopup : public gfx::Layer {
public:
    // Not wired yet: will build the stage start effect popup; answers null (no effect) for now.
    static CGameStartEffectPopup* createPopup();
};

/// The special bonus guide of a stage.
class CGameGuideSpecialBonus : public gfx::Layer {
public:
    // Not wired yet: will build the special bonus guide; answers null (no guide) for now.
    static CGameGuideSpecialBonus* createPopup();
    // Not wired yet: will open the guide with its start effect; does nothing.
    virtual void SetEffectStartOpen() {}
    // Not wired yet: will make the guide close by itself; does nothing.
    virtual void SetViewAutoClose() {}
    // Not wired yet: will show the guide's value and bonus kind with their effect; does nothing.
    virtual void UpdateUIAndEffect(bool flag, int value, int bonusKind) {
        (void)flag;
        (void)value;
        (void)bonusKind;
    }
};

/// The mission information of a stage.
class CMissionInformationPopup : public gfx::Layer {
public:
    // Not wired yet: will build the mission information popup; answers null (no popup) for now.
    static CMissionInformationPopup* createPopup_MissionInformation();
    // Not wired yet: will show the special bonus kind; does nothing.
    virtual void SetSpecialBonusKind(int kind) { (void)kind; }
};

/// The story talk boxes.
class CDialogBox : public gfx::Layer {
public:
    // Not wired yet: will show the story talk box of the dialog id; shows nothing and answers null for now.
    static CDialogBox* createDialogBox(int dialogId);
};

/// The magic-wand effect of a special stage ("MagicWand_img" of "spr/specialstage.q7spr"): plays "MagicWnad_ef"
/// once and closes itself after its length; 3 s after it opened it reports the wand done (30033).
///
/// Points of attention:
/// - Closing stops the seat's token actions and reports again (the local room takes the first report).
/// - Main thread only.
class cSpecialStageModeMagicWand : public CCQ7PopupX {
public:
    using CCQ7PopupX::init;
    /// Builds the effect for the client seat; false when the file does not load.
    bool init(int seat);
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    /// The effect's length, seconds.
    float getAnitime() const { return m_aniTime; }

protected:
    cSpecialStageModeMagicWand() = default;
    friend struct create_func<cSpecialStageModeMagicWand>;

private:
    void report();

    int m_seat = 0;         ///< client seat of the wand
    float m_aniTime = 0.0f; ///< the effect's length
};

/// The announcement of a special stage's mode ("SpecialRuleEft" of "spr/specialstage.q7spr"): the mode row's
/// announcement animation in "<layer>magicwand" with its title and text; it closes itself after the
/// animation's length + 1 s (0.2 s without one) and takes touches after 0.2 s.
///
/// Points of attention:
/// - Every way out (closing, or leaving its parent) clears the stop flag 64.
/// - Main thread only.
class cSpecialStageModeNotice : public CCQ7PopupX {
public:
    /// Null when the file does not load.
    static cSpecialStageModeNotice* node();
    /// Builds the announcement of the running stage's mode row; false when the file does not load.
    bool initNotice();
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void onExit() override;
    /// Seconds until it closes itself.
    float getAnitime() const { return m_closeTime; }

protected:
    cSpecialStageModeNotice() = default;

private:
    float m_closeTime = 0.2f;  ///< seconds until it closes itself
};

}  // namespace STORYMODE
