// @file The number drawn with digit images (so far only the text the counting actions set).
#pragma once

#include <string>

#include "host/engine/Node.h"

/// A number shown with one image per character. Only the shown text exists yet.
///
/// Points of attention:
/// - Main thread only.
class cImgNumber : public gfx::Node {
public:
    GFX_CREATE_FUNC(cImgNumber)

    // Not wired yet: will lay the characters out as digit sprites (revealed one by one when
    // `reveal` is set); for now stores the text (null: "") and the flag.
    void SetText(const char* text, bool reveal) {
        m_text = text ? text : "";
        m_reveal = reveal;
    }
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;    ///< the characters shown
    bool m_reveal = false; ///< the last SetText asked for the reveal animation
};
