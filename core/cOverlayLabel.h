// @file The text label of the scene manager's diagnostic overlays (ping box, build information).
#pragma once

#include <string>

#include "host/engine/Label.h"

/// One line of system-font text inside a diagnostic overlay box. Made by `create`
/// (autoreleased), owned by the box it is added to.
///
/// Points of attention:
/// - It is the engine's label with the system font's name and size kept beside the text.
class cOverlayLabel : public gfx::Label {
public:
    /// A label anchored at its centre; null when init fails.
    static cOverlayLabel* create(const std::string& text, const std::string& fontName, float fontSize);

    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

protected:
    cOverlayLabel() = default;

private:
    std::string m_fontName;   ///< system font name
    float m_fontSize = 0.0f;  ///< font size in points
};
