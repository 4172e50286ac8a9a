// @file The bottom navigation bar of a scene.
#include "lobby/cGNB_BottomUI.h"

#include "core/cCallTrace.h"

void cGNB_BottomUI::OnCommandPlay() { cCallTrace::record("cGNB_BottomUI::OnCommandPlay"); }

gfx::Node* cGNB_BottomUI::getControlByNameForJSON(const char*) { return nullptr; }
