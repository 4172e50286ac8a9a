// @file The sound files a board theme puts into the sound manager's tables when its controller starts.
#pragma once

#include "core/cSoundManager.h"

namespace mapbase {

/// Music 3 (game start) and 4 (game end) of the theme; voice effects 21, 25, 34, 35 and 36 as on the plain board,
/// 38 and 39 the block-choice voice.
inline void setThemeSounds(const char* startMusic, const char* endMusic) {
    cSoundManager* sound = cSingleton<cSoundManager>::m_pInstance;
    if (!sound) return;
    sound->setBGMFileNameChange(3, startMusic);
    sound->setBGMFileNameChange(4, endMusic);
    sound->setEffectFileNameChange(21, "Sound/voice/ChanceCardAtt_A01.mp3");
    sound->setEffectFileNameChange(25, "Sound/voice/ChanceCardWantCity_A01.mp3");
    sound->setEffectFileNameChange(34, "Sound/voice/TakeOver1_A01.mp3");
    sound->setEffectFileNameChange(35, "Sound/voice/TakeOver1_A02.mp3");
    sound->setEffectFileNameChange(36, "Sound/voice/TakeOver2_A01.mp3");
    sound->setEffectFileNameChange(38, "Sound/voice/ChanceCardSelectCity_A01.mp3");
    sound->setEffectFileNameChange(39, "Sound/voice/ChanceCardSelectCity_A01.mp3");
}

}  // namespace mapbase
