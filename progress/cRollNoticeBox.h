// @file The rolling notice box that travels from scene to scene.
#pragma once

namespace gfx {
class Node;
}
class cSceneBase;

/// The rolling notice box of the current scene. Only the members the scene manager calls exist yet.
///
/// Points of attention:
/// - The box taken off a scene is handed back to the next one by the scene change.
/// - Main thread only.
class cRollNoticeBox {
public:
    cRollNoticeBox() = delete;

    // Not wired yet: will take the scene's rolling notice box off it and answer it; null for now.
    static gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* scene);
    // Not wired yet: will put the box on the new scene; nothing for now (a null box is ignored).
    static void ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box);
    // Not wired yet: will remove every rolling notice box; counts the calls for now.
    static void ClearRollNoticeBox();
    static int getClearCountForTest();
    // Not wired yet: will show the rolling notice with the text; records the call for now.
    static void ShowNoticeBox(const char* text, int kind, gfx::Node* node, int a, int b);
};
