// @file The prologue every command of the social popups runs first.
#include "social/SocialCommand.h"

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Menu.h"
#include "script/CScriptMgr.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

namespace social {

// Gives the social screens one gate for button commands and null-tolerant helpers for their
// controls. A handler calls commandPrologue first and stops when it answers false. The control
// helpers look a control up by name and do nothing when the layer or the control is absent, so a
// caller may name a control that a layout lacks.
void playSound(int sound) {
    if (cSoundManager* sounds = cSingleton<cSoundManager>::getInstance()) sounds->PlaySE(sound, false);
}

bool commandPrologue(const char* command, int sound) {
    // Tested before the sound and the script hook, so a dropped tap has neither effect. The
    // callers share one delay tag, so a tap on one popup also holds back a tap on another.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    if (sound >= 0) playSound(sound);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(command ? command : "");
    return true;
}

cUiPopupLayer* currentPopups() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

void setText(CCQ7UILayer* layer, const char* control, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(text.c_str());
}

void setShortText(CCQ7UILayer* layer, const char* control, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr)
        font->setTextCanonical(text.c_str(), font->getContentSize().width, "...");
}

void setVisible(CCQ7UILayer* layer, const char* control, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(control) : nullptr) node->setVisible(visible);
}

void setEnabled(CCQ7UILayer* layer, const char* control, bool enabled) {
    // The cast gives null for a control that is no menu item as well as for a missing one, so both
    // are passed over.
    if (auto* button = dynamic_cast<gfx::MenuItem*>(layer ? layer->getControl(control) : nullptr))
        button->setEnabled(enabled);
}

}  // namespace social
