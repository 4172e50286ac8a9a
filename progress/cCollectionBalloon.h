// @file The general text balloon: a resizable balloon from a named scene that shows one message, grows to fit it
// within an optional maximum and closes on a touch outside it or on Back.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/cResizableBalloon.h"

/// A `cResizableBalloon` that shows one text.
///
/// Made by `node()` (autoreleased, nothing loaded); `InitWithMessage` or `InitWithText` builds it. Owned by the
/// parent the caller adds it to (for example through `SetPositionByParentControl`).
///
/// Points of attention:
/// - `InitWithMessage` looks short messages (1 to 16 bytes) up in the string table, an empty one takes the
///   scene's own "<_text>body" key; `InitWithText` shows its text as it stands (player-typed text).
/// - A maximum size takes effect at the next build; one with a side of 0 or less is ignored.
/// - Back (key 6) closes the balloon whatever the global Back-key policy of popups is.
/// - Main thread only.
class cCollectionBalloon : public cResizableBalloon {
public:
    /// Longest message that `InitWithMessage` looks up as a key.
    static constexpr size_t kMaxKeyLength = 16;

    static cCollectionBalloon* node();
    ~cCollectionBalloon() override;

    /// The layer init; touches outside are not swallowed and no touch closes it yet.
    bool init() override;
    void setMaxSize(const gfx::Size& size) { m_clBalloonMaxSize = size; }
    const gfx::Size& getMaxSize() const { return m_clBalloonMaxSize; }
    /// Builds the balloon with the message (looked up as described above); false when the scene does not load.
    bool InitWithMessage(const char* file, const char* scene, const char* message, int resizeDirection);
    /// The same with a text shown literally.
    bool InitWithText(const char* file, const char* scene, const char* text, int resizeDirection);
    /// Back closes the balloon; other keys are ignored.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// The text a message shows (the lookup rule of `InitWithMessage`, without a scene).
    static std::string messageText(const char* message);

protected:
    cCollectionBalloon() = default;

private:
    bool build(const std::string& text, int resizeDirection);

    gfx::Size m_clBalloonMaxSize;  ///< maximum size of the next build; 0 x 0 = none
};
