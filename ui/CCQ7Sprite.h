// @file The animated sprite node of ".q7spr" files (so far the parts the scene base needs).
#pragma once

#include <string>

#include "host/engine/Node.h"

/// A node that shows one sheet, scene or multi-scene of an authored animation file.
///
/// Made by the static factories (autoreleased; owned by the parent it is added to).
///
/// Points of attention:
/// - A factory answers null when the file cannot be found; a made sprite never plays until
///   `playAnimation`.
class CCQ7Sprite : public gfx::Node {
public:
    enum DrawingType {
        kDrawingTypeNone = 0,
        kDrawingTypeSheet = 1,
        kDrawingTypeScene = 2,
        kDrawingTypeMultiScene = 3,
    };

    // Not wired yet: will load the file through the renderer library and select the named
    // multi-scene (null when it is missing); for now it only checks that the file exists.
    static CCQ7Sprite* spriteMultiSceneWithFile(const char* path, const char* name);

    // Not wired yet: will also copy the flag into the drawing of the tracks.
    void aniSetPlayLoop(bool loop) { m_playLoop = loop; }
    bool aniGetPlayLoop() const { return m_playLoop; }
    // Not wired yet: will register the per-frame clock and start from time 0; for now only the flag.
    void playAnimation();
    // Not wired yet: will unregister the per-frame clock; for now only the flag.
    void stopAnimation() { m_playing = false; }
    bool aniIsPlaying() const { return m_playing; }
    DrawingType aniGetDrawingType() const { return m_drawingType; }
    const std::string& getFileName() const { return m_fileName; }
    const std::string& getMultiSceneName() const { return m_multiSceneName; }

protected:
    CCQ7Sprite() = default;

private:
    DrawingType m_drawingType = kDrawingTypeNone;  ///< what is shown
    std::string m_fileName;        ///< the file as given
    std::string m_multiSceneName;  ///< the selected multi-scene
    bool m_playLoop = false;       ///< never ends
    bool m_playing = false;        ///< the clock advances
};
