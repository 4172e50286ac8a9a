// @file The prologue every command of the social popups runs first.
#pragma once

namespace social {

/// Delay tag of the social screens' commands.
constexpr int kCommandDelayTag = 10009;

/// Drops a command arriving within 0.3 s of the previous one (false); otherwise plays the sound (none for -1),
/// hands the command to the tutorial hook and answers true.
bool commandPrologue(const char* command, int sound = 7);

/// Plays a sound effect.
void playSound(int sound);

}  // namespace social
