// @file The prologue every command of the social popups runs first.
#include "social/SocialCommand.h"

#include "core/cSoundManager.h"
#include "script/CScriptMgr.h"
#include "text/cUtil.h"

namespace social {

void playSound(int sound) {
    if (cSoundManager* sounds = cSingleton<cSoundManager>::getInstance()) sounds->PlaySE(sound, false);
}

bool commandPrologue(const char* command, int sound) {
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    if (sound >= 0) playSound(sound);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(command ? command : "");
    return true;
}

}  // namespace social
