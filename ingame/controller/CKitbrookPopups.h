// @file The decision popups of the rule-change board (the land-up or build-up choice and the block pickers) and
// the forced-takeover picker of the story special stage.
#pragma once

#include "ingame/scene/CUIPopUp.h"

/// The land-up or build-up choice (type 46): "<btn>blockup" answers 1, "<btn>buildup" 2, "<btn>cancel" 0 (not
/// during the tutorial) through the rule-change controller; then it closes.
class CKitbrookChoiceSpecialType : public CUIPopUp {
public:
    int GetType() const override { return 46; }
    /// Scene "choice_popup_2" of "spr/pop_notice.q7spr" with the second layout, else "choice_popup_1"; without the
    /// build-up "<btn>buildup" is disabled and "<_text>info2" says "mg12060"; the second layout on a first kept
    /// value of half the board says "mg12053" in "<_text>info1"; without the double "<scene>double" is hidden.
    virtual bool initPopup(bool secondLayout, bool buildUpAllowed, bool showDouble);
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CKitbrookChoiceSpecialType() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

/// Base of the three block pickers and the forced-takeover picker: a notice of a fixed layout whose
/// "<btn>cancel" (ignored during the tutorial) returns every block to its idle state, answers and closes.
class CKitbrookBlockPicker : public CUINoticePopup {
public:
    virtual bool initPopup();
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CKitbrookBlockPicker() = default;
    /// The notice layout of the picker.
    virtual int noticeLayout() const = 0;
    /// The answer of a cancelled pick.
    virtual void answerCancel() = 0;
};

/// The land-up block picker (type 47, notice layout 48); on a first kept value of half the board "<text>2" says
/// "mg12054". Cancel answers 15125 (own server seat, 0, 0).
class CKitbrookSelectBlockUp : public CKitbrookBlockPicker {
public:
    int GetType() const override { return 47; }
    bool initPopup() override;

protected:
    CKitbrookSelectBlockUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    int noticeLayout() const override { return 48; }
    void answerCancel() override;
};

/// The build-up block picker (type 48, notice layout 49). Cancel answers 15125 (own server seat, 0, 0).
class CKitbrookSelectBuildUp : public CKitbrookBlockPicker {
public:
    int GetType() const override { return 48; }

protected:
    CKitbrookSelectBuildUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    int noticeLayout() const override { return 49; }
    void answerCancel() override;
};

/// The special-block picker (type 49, notice layout 50). Cancel answers 15127 (own server seat, 0, 0).
class CKitbrookSelectSpecialBlock : public CKitbrookBlockPicker {
public:
    int GetType() const override { return 49; }

protected:
    CKitbrookSelectSpecialBlock() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    int noticeLayout() const override { return 50; }
    void answerCancel() override;
};

/// The story special stage's forced-takeover picker (type 38, notice layout 46). Cancel sends 30025 (own player
/// number, -1) directly.
class CForcedTakeOver : public CKitbrookBlockPicker {
public:
    int GetType() const override { return 38; }

protected:
    CForcedTakeOver() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    int noticeLayout() const override { return 46; }
    void answerCancel() override;
};
