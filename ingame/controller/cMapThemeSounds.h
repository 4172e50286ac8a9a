// @file The music and voice files a board theme installs in the sound manager.
#pragma once

#include "core/cSoundManager.h"

namespace mapbase {

/// A theme's files: the game start and end music (ids 3 and 4) and the voice effects 21, 25, 34, 35, 36.
struct ThemeSounds {
    const char* gameStart;
    const char* gameEnd;
    const char* chanceCardAttack;    ///< effect 21
    const char* chanceCardWantCity;  ///< effect 25
    const char* takeOver1;           ///< effect 34
    const char* takeOver2;           ///< effect 35
    const char* takeOver3;           ///< effect 36
};

/// The voice files of the plain boards, which most themes keep.
constexpr ThemeSounds kPlainSounds = {
    "Music/FantasyStart.mp3",
    "Music/FantasyEnd.mp3",
    "Sound/voice/ChanceCardAtt_A01.mp3",
    "Sound/voice/ChanceCardWantCity_A01.mp3",
    "Sound/voice/TakeOver1_A01.mp3",
    "Sound/voice/TakeOver1_A02.mp3",
    "Sound/voice/TakeOver2_A01.mp3",
};

/// The plain voices with a theme's own music.
constexpr ThemeSounds PlainVoices(const char* gameStart, const char* gameEnd) {
    return {gameStart, gameEnd, kPlainSounds.chanceCardAttack, kPlainSounds.chanceCardWantCity,
            kPlainSounds.takeOver1, kPlainSounds.takeOver2, kPlainSounds.takeOver3};
}

/// Replaces the rows of the sound manager's tables; effects 38 and 39 are the same in every theme.
inline void InstallThemeSounds(const ThemeSounds& sounds) {
    cSoundManager* manager = cSingleton<cSoundManager>::sharedClass();
    manager->setBGMFileNameChange(3, sounds.gameStart);
    manager->setBGMFileNameChange(4, sounds.gameEnd);
    manager->setEffectFileNameChange(21, sounds.chanceCardAttack);
    manager->setEffectFileNameChange(25, sounds.chanceCardWantCity);
    manager->setEffectFileNameChange(34, sounds.takeOver1);
    manager->setEffectFileNameChange(35, sounds.takeOver2);
    manager->setEffectFileNameChange(36, sounds.takeOver3);
    manager->setEffectFileNameChange(38, "Sound/voice/ChanceCardSelectCity_A01.mp3");
    manager->setEffectFileNameChange(39, "Sound/voice/ChanceCardSelectCity_A01.mp3");
}

}  // namespace mapbase
