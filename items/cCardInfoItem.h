// @file One row of the card-power list: an ability's name, the card's value and the dice's bonus.
#pragma once

#include "ui/CCQ7UILayer.h"

/// A row of the card-power list with the texts "<text>gageInfoText", "<text>gaugenum1" and "<text>gaugenum2".
class cCardInfoItem : public CCQ7UILayer {
public:
    // Not wired yet: will build the row from its authored multi-scene with its subsystem; for now a layer whose three
    // text controls are fonts of the default font (a text whose font does not open is left out).
    static cCardInfoItem* node();

protected:
    bool initRow();
};
