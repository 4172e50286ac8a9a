// @file The engine's text label, headless: a string, a text colour and an overflow mode.
#pragma once

#include <string>

#include "host/engine/Node.h"
#include "host/engine/Types.h"

namespace gfx {

/// A node that holds one text. Headless: nothing is rasterised, the text and its look are kept for
/// callers (text fields derive from it).
///
/// Points of attention:
/// - `setString` keeps the bytes as given (UTF-8 by convention).
/// - Main thread only.
class Label : public Node {
public:
    /// What the label does with a text larger than its dimensions.
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    GFX_CREATE_FUNC(Label)

    virtual void setString(const std::string& text) { text_ = text; }
    virtual const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setOverflow(Overflow overflow) { overflow_ = overflow; }
    Overflow getOverflow() const { return overflow_; }

protected:
    Label() = default;

    std::string text_;                   ///< the text
    Color4B textColor_ = Color4B::WHITE; ///< text colour
    Overflow overflow_ = Overflow::NONE; ///< overflow mode
};

}  // namespace gfx
