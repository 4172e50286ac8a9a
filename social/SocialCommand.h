// @file The prologue every command of the social popups runs first.
#pragma once

#include <string>

class CCQ7UILayer;
class cUiPopupLayer;

namespace social {

/// Delay tag of the social screens' commands.
constexpr int kCommandDelayTag = 10009;

/// Drops a command arriving within 0.3 s of the previous one (false); otherwise plays the sound (none for -1),
/// hands the command to the tutorial hook and answers true.
bool commandPrologue(const char* command, int sound = 7);

/// Plays a sound effect.
void playSound(int sound);

/// The current scene's popup layer, or null.
cUiPopupLayer* currentPopups();
/// The layer's font control shows the text (nothing without the layer or control).
void setText(CCQ7UILayer* layer, const char* control, const std::string& text);
/// As setText, the text cut with "..." to the control's width.
void setShortText(CCQ7UILayer* layer, const char* control, const std::string& text);
/// Shows or hides the layer's control (nothing without the layer or control).
void setVisible(CCQ7UILayer* layer, const char* control, bool visible);
/// Enables or disables the layer's button (nothing without the layer or a button of that name).
void setEnabled(CCQ7UILayer* layer, const char* control, bool enabled);

}  // namespace social
