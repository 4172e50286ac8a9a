// @file The text label of the scene manager's diagnostic overlays (ping box, build information).
#pragma once

#include <string>

#include "host/engine/Node.h"

/// One line of system-font text inside a diagnostic overlay box. Made by `create`
/// (autoreleased), owned by the box it is added to.
///
/// Points of attention:
/// - Not wired yet: it will be the engine's system-font label once the engine has labels; until
///   then it keeps its text, font and size and draws nothing.
class cOverlayLabel : public gfx::Node {
public:
    /// A label anchored at its centre; null when init fails.
    static cOverlayLabel* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text) { m_text = text; }
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

protected:
    cOverlayLabel() = default;

private:
    std::string m_text;       ///< the shown text
    std::string m_fontName;   ///< system font name
    float m_fontSize = 0.0f;  ///< font size in points
};
