// @file The renderer library's sprite resource: the process-wide texture modes.
#pragma once

/// The renderer's sprite resource. Only the process-wide texture switches live here yet.
///
/// Points of attention:
/// - Image retain mode: 0 keeps no decoded image, 1 keeps them, 2 keeps them until the
///   resource manager releases them at a scene change. Another value is refused (logged,
///   mode unchanged). Starts at 1.
/// - Lazy texture creation (off at start) and quarter-sized textures (off at start).
/// - The switches may be read and written from any thread (worker preloads read them).
class Q7Sprite {
public:
    static void SetImageRetainMode(int mode);
    static int GetImageRetainMode();
    static void SetLazyCreateTextureMode(bool lazy);
    static bool GetLazyCreateTextureMode();
    static void SetQuarterSizedTextureMode(bool quarter);
    static bool GetQuarterSizedTextureMode();

    /// Test hook: every switch back to its start value.
    static void ResetTextureModesForTest();
};
