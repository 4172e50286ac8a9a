// @file The game-pad button list of popups: the buttons a popup built, their order, short keys and the selection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/CCQ7UILayer.h"

class CCQ7MenuItemSprite;

/// The ordered list of a popup's buttons that game-pad keys step through and press.
///
/// Each "<btn>" / "<_btn>" control the popup builds is appended (`matchButtonToIController`);
/// "<dpad>" tracks of the same multi-scene edit the list (`DPADOptionParsing`): the option
/// "remove" drops the listed buttons, "shortkey" gives buttons a key of their own ("name=key"
/// items, the key names of `GetShortKeyValue`) and switches stepping off, "sequence" orders them
/// (the first listed gets the highest order). The track's text lists the items separated by "|".
///
/// Keys (presses only): outside short-key mode "U" or "L" step back, "D" or "R" forward (wrapping
/// round, skipping disabled buttons; a list of one button keeps it) and the chosen button blinks;
/// "A" presses the selected button by a synthetic touch at its centre, or steps on when it is
/// disabled. The first key with nothing selected sorts the list by order (highest first, equal
/// orders keep their list order) and takes the first button. In short-key mode a key presses the
/// first button whose short key it is.
///
/// Points of attention:
/// - Buttons are found by name in the owning layer (`setControllerOwner`); without one nothing is
///   pressed.
/// - Main thread only.
class IControllerButtonList {
public:
    /// One button of the list.
    struct Entry {
        std::string name;              ///< full control name
        int sequence = 0;              ///< order value, highest first
        int keyCode = -1;              ///< short key, -1 for none
        std::function<void()> action;  ///< the button's action (empty)
    };

    /// Action tag of the blink of the selected button.
    static constexpr int kBlinkActionTag = 80;

    virtual ~IControllerButtonList() = default;

    /// Appends {name, order 0, no short key, no action}.
    void matchButtonToIController(const char* name);
    /// Only for the type token "<dpad>" (without case) and a track with script data and a
    /// non-empty text; `option` is "remove", "shortkey" or "sequence" (others do nothing).
    void DPADOptionParsing(CCQ7UILayer::ControlProperty* record, const char* type, const char* option);
    /// See the class comment; true when the key was taken.
    bool onKeyPadStateByLayer(int key, bool pressed, float dt);

    /// Empties the list, short-key mode off, nothing selected.
    void clear();
    /// Stable sort by order value, highest first.
    void SortButtonListInOrder();
    /// Nothing selected: sorts the list and answers 0; else the selection + step, wrapped.
    int GetAdditionalChangeIndex(int step);
    /// Steps forward (back) until an enabled button is taken; false in short-key mode, on an
    /// empty list, a missing control or when every button was tried.
    bool IonNextButton(int tried);
    bool IonPrevButton(int tried);
    /// Presses the selected button (selecting the first when none is); see the class comment.
    bool IonAButton();
    /// The selected button fades to half its opacity and back (0.1 s each), unless it blinks.
    void IActionDisplayTargetBtn();

    void setControllerOwner(CCQ7UILayer* owner) { m_controllerOwner = owner; }
    const std::vector<Entry>& getControllerEntries() const { return m_controllerEntries; }
    bool getShortKeyMode() const { return m_shortKeyMode; }
    int getControllerSelectedIndex() const { return m_controllerSelected; }

protected:
    IControllerButtonList() = default;

private:
    /// The menu item of entry `index` in the owning layer, or null.
    CCQ7MenuItemSprite* buttonAt(int index) const;
    bool stepButton(int step, int tried);

    bool m_shortKeyMode = false;                  ///< keys press by short key, no stepping
    CCQ7UILayer* m_controllerOwner = nullptr;     ///< the layer whose controls are listed (the popup)
    int m_controllerSelected = -1;                ///< selected entry, negative for none
    std::vector<Entry> m_controllerEntries;       ///< the list
};
