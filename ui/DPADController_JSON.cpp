// @file The game-controller navigation of a scene.
#include "ui/DPADController_JSON.h"

gfx::Node* DPADController_JSON::GetControlNodeByDPADJSON(const char*) { return nullptr; }

DPADController_JSON::~DPADController_JSON() = default;

bool DPADController_JSON::OnDPADCommand(int, float) { return false; }

gfx::Node* DPADController_JSON::_getMainUIButtonNode(const char*) { return nullptr; }

gfx::Node* DPADController_JSON::_getTOPGNBUIButtonNode(const char*) { return nullptr; }

gfx::Node* DPADController_JSON::_getBottomGNBUIButtonNode(const char*) { return nullptr; }

void DPADController_JSON::onDPADSelectedMark() {}

void DPADController_JSON::clear_DPADEnableInterface() {}
