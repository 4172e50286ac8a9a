// @file The story stage's popups on the game scene: the start effect, the talk boxes, the special bonus guide and
// the mission information, the special stages' notice and magic wand.
#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "ingame/board/INGAME_KEYPAD.h"
#include "story/cSkipFunction.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"
#include "ui/create_func.h"

struct _stSTORY_STAGE_INFO;
class CCQ7AnimationUILayerEx;
class CCQ7Font;
namespace gfx {
class LayerColor;
}

namespace STORYMODE {

constexpr int kStoryStartEffectTag = 16777218;  ///< z-order and tag on the controller's node
constexpr int kStoryMissionPopupTag = 16777219;      ///< z-order and tag on the game's UI layer
constexpr int kSpecialBonusGuideTag = 16384;    ///< z-order and tag of the guide on the game's UI layer
constexpr int kStoryDialogBoxTag = 16777223;         ///< z-order and tag on the current scene

/// Children of the dialog box.
enum eSTORYMODE_DIALOGBOX_TAG {
    tagStoryMode_DialogBox_Talk1 = 428,
    tagStoryMode_DialogBox_Talk2 = 429,
    tagStoryMode_DialogBox_Talk3 = 430,
    tagStoryMode_DialogBox_overlap = 431,
    tagStoryMode_DialogBox_Character = 432,
    tagStoryMode_DialogBox_Mask = 434,
};

/// Children of the guide's "<_layer>star".
enum eSTORYMODE_GUIDE_STAR_TAG {
    tagStoryMode_Effect_SpecialBonus_StartLayer = 426,
    tagStoryMode_Effect_SpecialBonus_StartEffet = 427,
};

/// The stage start effect ("Stage_1" of "spr/storymode_ingame.q7spr", "Stage_2" in episode quests,
/// "Special_startui" of "spr/specialstage.q7spr" in special stages): fades in for 1.42 s, waits for a touch, the
/// Back key or pad 1004, fades out for 1.42 s, then opens the bonus guide and lets the local room leave its start
/// pause (stop flag 8) through the controller's delayed telegrams.
///
/// Points of attention:
/// - Input before the intro has played is ignored; the Back key never closes it directly.
/// - Main thread only.
class CGameStartEffectPopup : public CCQ7PopupEx {
public:
    /// Null when the file does not load.
    static CGameStartEffectPopup* createPopup();

    bool InitPopup();
    /// The stage's texts and the faded-in background.
    void UpdateUI();
    /// The intro has played: "<scene>TaptheContinue" shows and input is taken.
    void EffectStep1();
    /// Input: stops taking input and fades out.
    void EffectStep2();
    /// Fades the dim out over the seconds, removes the popup after them and posts the guide (type 1) and the
    /// effect skip of stop flag 8 to the game's controller.
    void SetEndProcess(float seconds);
    bool isAcceptingInput() const { return m_accepting; }

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    bool onPadKeyState(int key, bool pressed, float time) override;

protected:
    CGameStartEffectPopup() = default;

private:
    std::string m_file;         ///< the multi-scene file in use
    std::string m_scene;        ///< its scene
    bool m_accepting = false;   ///< the intro has played and no input came yet
};

/// The special bonus guide of a normal stage ("storymode_game" of "spr/StoryMode.q7spr"): slides open to list
/// the win condition and the three bonuses with their stars, slides shut to a button with this game's star count.
///
/// Points of attention:
/// - Registered as an in-game pad listener for its whole life.
/// - Player input is ignored while the board takes no touches or while held (`SetHold` to `SetHoldClear`).
/// - Main thread only.
class CGameGuideSpecialBonus : public CCQ7PopupEx, public CCIngameKeypadDelegate {
public:
    /// Built by `initPopup`; null when the file does not load.
    static CGameGuideSpecialBonus* createPopup();
    /// Without the scene (for scripts).
    static CGameGuideSpecialBonus* node();
    ~CGameGuideSpecialBonus() override;

    bool getOpenType() const { return m_open; }
    std::pair<float, float> getBgPos() const { return m_bgPos; }
    void setBgPos(const std::pair<float, float>& pos) { m_bgPos = pos; }
    std::pair<float, float> getStarPos() const { return m_starPos; }
    void setStarPos(const std::pair<float, float>& pos) { m_starPos = pos; }
    bool getAutoCloseView() const { return m_autoClose; }
    void setAutoCloseView(bool on) { m_autoClose = on; }
    bool getClickHold() const { return m_hold; }
    void setClickHold(bool on) { m_hold = on; }
    bool onIngamePadKeyState(int key, bool pressed) override;

    bool initPopup();
    void UpdateUI();
    /// The entries whose condition type is `filter` (-1: all).
    void UpdateSpecialUI(int filter);
    void UpdateSpecialUI(const _STORYMODE_SUBINFO* row, const _stSTORY_STAGE_INFO* record, int kind);
    void UpdateSpecialUIFirst() { updateKind(0); }
    void UpdateSpecialUISecond() { updateKind(1); }
    void UpdateSpecialUIThird() { updateKind(2); }
    /// With `all` the kinds not in `bits` (the new ones wait for the mission popup); else the entries of `type`.
    void UpdateUIAndEffect(bool all, int type, int bits);
    void UpdateViewType(bool open, bool animate = true);
    void UpdateVisible(bool open);
    void UpdateAniVisible(bool open);
    void UpdateStarIcon(bool open);
    void UpdateButtonStarCount();
    void SetViewOpen();
    void SetViewClose();
    void SetViewInverse();
    void SetViewAutoClose();
    void SetEffectStartOpen();
    void SetEffectStartBg();
    void SetEffectStartVisibleList();
    void SetHold();
    void SetHoldClear();
    void AddCompleteSpecialBonusKind(int kind) { m_listSpeicialBonusKind.push_back(kind); }
    const std::list<int>& getCompleteList() const { return m_listSpeicialBonusKind; }
    void SetEffectCompleteList();
    void SetEffectDoneCompleteList();
    /// Open: the left end of the win text; closed: the centre of the star button; (0, 0) without the control.
    gfx::Vec2 GetSpecialBonusGuideStarLayerPosition();
    void CommandForward(gfx::Node* node, const char* command) { onCommand(node, command); }

    void onCommand(gfx::Node* sender, const char* command) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Always false: the guide's keys come through `onIngamePadKeyState`.
    bool onPadKeyState(int key, bool pressed, float time) override;

    std::list<int> m_listSpeicialBonusKind;  ///< completed kinds waiting for their effect, oldest first

protected:
    CGameGuideSpecialBonus();

private:
    void updateKind(int kind);
    /// Focus (and blink) the button when it is enabled.
    void focusButton(const char* name);

    bool m_open = false;                     ///< the panel is open
    std::pair<float, float> m_bgPos{0, 0};   ///< background x closed, open
    std::pair<float, float> m_starPos{0, 0}; ///< star x closed, open
    bool m_autoClose = false;                ///< opened by itself, closes by itself
    bool m_hold = false;                     ///< player input held off
};

/// The mission information of a normal stage ("storymode_talkbase" of "spr/StoryMode.q7spr"): celebrates each
/// newly achieved bonus, flies into the guide's star spot and clears stop flag 32. Its steps run through
/// `cSkipFunction` (0 intro, 1 a bonus, 2 a bonus after a skip, 3 the end after a skip; skip points 2 and 3).
///
/// Points of attention:
/// - Close types: 0 taps ignored, 1 intro (a tap jumps to the shown state), 2 a bonus shown (a tap goes on),
///   3 flying (a tap jumps to the end), 4 closing.
/// - In automatic play each bonus goes on by itself after 4.5 s.
/// - Without the guide it ends where it would fly in, and still asks to clear the stop flag 32.
/// - Main thread only.
class CMissionInformationPopup : public CCQ7PopupEx, public cSkipFunction {
public:
    /// Constants scripts read on the class table.
    enum { InTag_StoryMode_QuestSucess = 1, InTag_StoryMode_SpecialBonus = 2, EffectStep_QuestSucess = 0, EffectStep_SpecialBonus = 1, EffectStep_Done = 2, CloseEffect_Closing = 3, eCloseEffect_None = 0, eCloseEffect_Skip = 1, eCloseEffect_CloseOn = 2, eCloseEffect_Closing = 3, eCloseEffect_End = 4 };
    /// Null when the file does not load.
    static CMissionInformationPopup* createPopup_MissionInformation();

    int getCloseEffectType() const { return m_closeType; }
    void setCloseEffectType(int type) { m_closeType = type; }

    bool InitPopup();
    void SetSkipFunc();
    /// Queues the kinds of the set bits; the intro starts when the queue was empty.
    void SetSpecialBonusKind(int bits);
    const std::list<int>& getKindList() const { return m_listSpeicialBonusKind; }
    void EffectStep1();
    void EffectStep2();
    void EffectStepDone();
    void SetCloseOn();
    void CloseEffect();
    void CloseEffectEnd();
    void CloseEffectDone();
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    bool onPadKeyState(int key, bool pressed, float time) override;

    std::list<int> m_listSpeicialBonusKind;  ///< kinds still to show, first first

protected:
    CMissionInformationPopup() = default;

private:
    /// The bonus animation of the first queued kind, handed to the guide; null without the row or the file.
    CCQ7AnimationUILayerEx* showFirstKind();

    int m_closeType = 0;  ///< what a tap does
};

/// The story talk box ("storymode_talkbase" of "spr/StoryMode.q7spr"): the rows of "Data/StoryMode_Dialog.dat"
/// in its speaker slots, with picture, extra content, dim and mask; rows chain through `nContinueDialogIndex`.
///
/// Points of attention:
/// - One box per scene; the stop flag 4 is cleared only by `CloseDialogBox` (and when the box leaves its scene
///   without it).
/// - The wait runs down every 0.025 s and not while the stop flag 2 (pause) is set; it is at least 0.3 s.
/// - Main thread only.
class CDialogBox : public CCQ7PopupEx {
public:
    /// The box of the current scene showing the row; null without a scene or when the file does not load.
    static CDialogBox* createDialogBox(int dialogId);
    static CDialogBox* simplePopup(const char* file, const char* scene, bool dim, int openAction);

    virtual int getDialogIndex() const { return m_dialogIndex; }
    virtual void setDialogIndex(int index) { m_dialogIndex = index; }
    virtual float getCarotPos() const { return m_caret; }
    virtual void setCarotPos(float pos) { m_caret = pos; }
    virtual float getWaitTime() const { return m_wait; }
    virtual void setWaitTime(float seconds) { m_wait = seconds; }
    virtual bool getAutoClose() const { return m_autoClose; }
    virtual void setAutoClose(bool on) { m_autoClose = on; }
    virtual const Q7String& getFullText() const { return m_fullText; }
    virtual void setFullText(const Q7String& text) { m_fullText = text; }

    /// True when the row exists (and is now shown).
    bool SetDialogBox(int index);
    void SetNextDialogBox();
    void setLayerWithType(int type, int removeType);
    void setLayerWithRemoveType(int removeType, int tag);
    /// The talk slot of a dialog type (-1: the row on screen); 0 for none.
    int GetCurrentLayerTag(int type);
    CCQ7Font* GetCurrentTextBox();
    bool IsCompleteTextBox();
    void SetCompleteTextBox();
    void setNextArrowTouch(bool show);
    void ClearTextEffect();
    void SetPassoverTime(int type, float seconds);
    void Update(float elapsed);
    void OnCommand(gfx::Node* node, void* command);
    /// Clears the stop flag 4, detaches the box from its tag and closes it.
    void CloseDialogBox(gfx::FiniteTimeAction* action = nullptr);
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    bool onPadKeyState(int key, bool pressed, float time) override;
    void onExit() override;
    /// A tap on or off the box goes on (taps on).
    bool isTapToClose() const { return m_bCloseOnInsideTap; }

protected:
    CDialogBox() = default;

private:
    CCQ7UILayer* currentLayer();

    int m_dialogIndex = 0;     ///< the row on screen
    float m_caret = 0.0f;      ///< caret position in the text
    float m_wait = 0.0f;       ///< seconds until the box reacts
    bool m_autoClose = false;  ///< closes by itself after the wait
    Q7String m_fullText;       ///< the text of the row on screen
    int m_atOnceChain = 0;     ///< rows in a row that replaced each other at once
};

/// The magic-wand effect of a special stage ("MagicWand_img" of "spr/specialstage.q7spr"): plays "MagicWnad_ef"
/// once and closes itself after its length; 3 s after it opened it reports the wand done (30033).
///
/// Points of attention:
/// - Closing stops the seat's token actions and reports again (the local room takes the first report).
/// - Main thread only.
class cSpecialStageModeMagicWand : public CCQ7PopupX, public create_func<cSpecialStageModeMagicWand> {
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
