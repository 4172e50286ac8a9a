// @file Small helpers the story popups share.
#include "story/StoryPopupSupport.h"

#include "core/IScriptServices.h"
#include "core/cSoundManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace STORYMODE {
namespace popups {

// Gives the story popups shared ways to read table texts, fill labels, play sounds and one-shot
// sprites, and accept button commands. The helpers accept an absent table, layer, control or sound
// manager and then return the key, return false or do nothing.
std::string tableText(const std::string& key) { return gStrTable ? std::string(gStrTable->getText(key.c_str())) : key; }

bool setLabel(CCQ7UILayer* layer, const char* control, const std::string& text) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
    if (!font) return false;
    font->setText(text.c_str());
    return true;
}

void playSound(int effect) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(effect, false);
}

bool takeCommand(const char* command, int sound) {
    constexpr int kCommandDelayTag = 10009;
    // A null command is rejected before the delay check, so it does not start the 0.3 s delay and
    // block the next real press.
    if (!command || cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    if (sound >= 0) playSound(sound);
    ScriptServices().onCommand(command);
    return true;
}

CCQ7SpriteACT* playOnce(const std::string& file, const std::string& scene) {
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    // Callers must expect null here, and they own the step of adding the sprite to a node.
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    return sprite;
}

}  // namespace popups
}  // namespace STORYMODE
