// @file The story stage's popups on the game scene (so far the calls the in-game controller makes).
#pragma once

#include "host/engine/Layer.h"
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

/// The magic wand of a special stage.
class cSpecialStageModeMagicWand : public gfx::Layer {
public:
    using gfx::Layer::init;
    // Not wired yet: will build the magic-wand node for the value; refuses (no node) for now.
    bool init(int value);

protected:
    cSpecialStageModeMagicWand() = default;
    friend struct create_func<cSpecialStageModeMagicWand>;
};

/// The notice of a special stage's mode.
class cSpecialStageModeNotice : public gfx::Layer {
public:
    // Not wired yet: will build the special-stage notice of the current mode; answers null (no notice) for now.
    static cSpecialStageModeNotice* node();
    // Not wired yet: will answer how long the notice shows, in seconds; 0 for now.
    virtual float getDisplayTime() const { return 0.0f; }
};

}  // namespace STORYMODE
