// @file The nickname input popup (so far only its text field).
#pragma once

#include "ui/CCQ7Layer.h"

class CTextField;

/// The nickname input popup. Made by `node()` (autoreleased) and owned by the layer it is added to.
///
/// Points of attention:
/// - Only the text field exists yet; the field is retained by the popup until it is replaced or
///   the popup is destroyed.
/// - Main thread only.
class cNameInputPopup : public CCQ7Layer {
public:
    // Not wired yet: will build the popup from its authored multi-scene; for now an empty layer.
    static cNameInputPopup* node();
    ~cNameInputPopup() override;
    // Not wired yet: will build the nickname input (first naming or a change, with its item and price);
    // answers an empty popup and records the call ("cNameInputPopup::InitNameInput(change,item,price)") for now.
    static cNameInputPopup* InitNameInput(bool change, int item, int price);

    // Not wired yet: will be the input field built in place of the popup's text control; null until set.
    CTextField* getTextField() { return m_textField; }
    // Not wired yet: will be set when the popup builds its input field; retains the field (null clears).
    void setTextField(CTextField* field);

protected:
    cNameInputPopup() = default;

private:
    CTextField* m_textField = nullptr;  ///< the input field, retained; null when none
};
