// @file The advisor's guide popup.
#include "ingame/scene/cEasyModeInfoPopup.h"

void cEasyModeInfoPopup::ShowEasyModeInfoPopup(int type, bool first, float value, const std::string& text) {
    Shown& last = shown();
    last.type = type;
    last.first = first;
    last.value = value;
    last.text = text;
    ++last.count;
}
