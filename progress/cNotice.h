// @file The centred notice of a scene (so far its show operation).
#pragma once

/// The notice shown in the middle of the current scene. Only the member called so far exists.
///
/// Points of attention:
/// - Main thread only.
class cNotice {
public:
    cNotice() = delete;

    // Not wired yet: will show the text of the string key as a notice in the middle of the current scene;
    // records the call ("cNotice::showNoticeToSceneCenterWithStringKey(key)") for now.
    static void showNoticeToSceneCenterWithStringKey(const char* key);
    // Not wired yet: will show the text as a notice in the middle of the current scene for the seconds;
    // records the call ("cNotice::showNoticeToSceneCenter(text, 3.0)") for now.
    static void showNoticeToSceneCenter(const char* text, float seconds);
};
