// @file The card-upgrade result popup's tutorial state.
#include "items/cCharacterUpgradeResultPopup.h"

int cCharacterUpgradeResultPopup::s_iTutorialCount = 0;
bool cCharacterUpgradeResultPopup::level3Card = false;
