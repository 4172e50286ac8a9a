// @file The top navigation bar of a scene (so far the parts the scene base needs).
#pragma once

#include "ui/CCQ7Layer.h"
#include "ui/cUiInterface.h"

class CCQ7MenuItemSprite;

/// The top navigation bar: currencies, shop shortcuts and the information buttons
/// "<btn>more1" .. "<btn>more3". It sits on a scene layer as child tag 8.
///
/// Made by `create()` (autoreleased) for the navigation-bar manager; owned by the scene layer.
///
/// Points of attention:
/// - Controls are found by full track name; a missing control answers null.
class cGNB_TopUI : public CCQ7Layer, public cUiInterface {
public:
    static cGNB_TopUI* create();

    // Not wired yet: while set the bar will show coins net of the instant items in use; price colours already
    // take it into account.
    inline static bool coinDisplayWithIsntanceItem = false;

    // Not wired yet: will enable or disable every button of the bar; for now stores the switch.
    void setButtonEnable(bool enabled) { m_buttonEnabled = enabled; }
    bool getButtonEnable() const { return m_buttonEnabled; }
    // Not wired yet: will hide the sale effect of the shop button; for now counts the calls.
    void hiddenSaleEffect() { ++m_hiddenSaleEffectCount; }
    int getHiddenSaleEffectCount() const { return m_hiddenSaleEffectCount; }
    // Not wired yet: will refresh the new marks of the currencies; for now counts the calls.
    void setNewCurrency() { ++m_newCurrencyCount; }
    int getNewCurrencyCount() const { return m_newCurrencyCount; }
    // Not wired yet: will look the control up among the bar's UI controls; for now a direct
    // child of that name that is a menu item, else null.
    CCQ7MenuItemSprite* getControlAsCCQ7MenuItemSprite(const char* name);
    // Not wired yet: will answer the bar's control that a D-pad configuration names; for now
    // `getControlAsCCQ7MenuItemSprite`.
    gfx::Node* getControlByNameForJSON(const char* name);
    // Not wired yet: will run a command of the bar ("<btn>more1" buy coins, "<btn>more2" buy diamonds);
    // records the call for now.
    void OnCommand(gfx::Node* sender, const char* command);

protected:
    cGNB_TopUI() = default;

private:
    bool m_buttonEnabled = true;      ///< last setButtonEnable switch
    int m_hiddenSaleEffectCount = 0;  ///< hiddenSaleEffect calls
    int m_newCurrencyCount = 0;       ///< setNewCurrency calls
};
