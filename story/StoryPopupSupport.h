// @file Small helpers the story popups share: fixed-width table texts, string-table texts, one-shot sprites
// and delayed calls.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "host/engine/Actions.h"
#include "host/engine/Node.h"

class CCQ7Font;
class CCQ7SpriteACT;
class CCQ7UILayer;

namespace STORYMODE {
namespace popups {

/// The text of a fixed-width field, up to its first NUL.
inline std::string fixed(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
template <size_t N>
std::string fixed(const char (&text)[N]) {
    return fixed(text, N);
}

/// The string-table text of the key (the key itself without a table).
std::string tableText(const std::string& key);
/// The layer's text control shows the text; false without it.
bool setLabel(CCQ7UILayer* layer, const char* control, const std::string& text);
/// Plays the sound effect.
void playSound(int effect);
/// The screens' command gate: false for no command or while the 0.3 s command delay (tag 10009) runs; else the
/// sound (none when negative) and the tutorial's turn with the command name.
bool takeCommand(const char* command, int sound);
/// A sprite of the file's multi-scene, loop off and played; null without it.
CCQ7SpriteACT* playOnce(const std::string& file, const std::string& scene);

/// Runs the step on the node after the seconds.
inline void after(gfx::Node* node, float seconds, std::function<void()> step) {
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create(std::move(step))));
}
/// Shows the node after the seconds.
inline void showAfter(gfx::Node* node, float seconds) {
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::Show::create()));
}

}  // namespace popups
}  // namespace STORYMODE
