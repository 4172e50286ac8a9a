// @file The developer's font popup: a sample text on a black screen, moved by touches.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7PopupEx.h"

namespace gfx {
class LayerColor;
}

class CCQ7FontEx;

/// A popup for trying font sizes and outlines: "TEST TEXT" in the layer's font, white with a
/// white outline, centred on a black full-screen layer that fades in; a touch moves the text to
/// where it ends.
///
/// Made by `create` (autoreleased, null when its font cannot be opened); owned by its parent.
///
/// Points of attention:
/// - It takes every touch while visible.
/// - `SetTestText` rebuilds the text at the test size (18 unless set).
class FontTest : public CCQ7PopupEx {
public:
    static FontTest* create();
    bool init() override;

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// Centres the text on the point where the touch ended.
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    /// A new text node of `text` at the test size, and the background in `background`.
    void SetTestText(const char* text, const gfx::Color4B& background);
    void setTestSize(float size) { m_testSize = size; }
    float getTestSize() const { return m_testSize; }
    CCQ7FontEx* getTestFont() const { return m_font; }
    gfx::LayerColor* getBackground() const { return m_background; }

protected:
    FontTest() = default;

    /// A white outlined text node (outline width 1 / size, 8 passes) centred on the window.
    CCQ7FontEx* makeText(const char* text, float size);

    gfx::LayerColor* m_background = nullptr;  ///< the black layer (a child)
    CCQ7FontEx* m_font = nullptr;             ///< the sample text (a child)
    float m_testSize = 18.0f;                 ///< size of rebuilt texts
};
