// @file The one-digit sprite: of a multi-scene of digit scenes it draws only the scene of its digit.
#pragma once

#include "ui/CCQ7Sprite.h"

/// A sprite showing one character of a number: every scene drawn by its file whose index is not
/// the digit is skipped, so a multi-scene with one track per digit scene shows only that digit.
///
/// Made by `spriteWithFile` (autoreleased, null when the file does not load); owned by its parent.
///
/// Digits: '0'..'9' are 0..9, ',' 10, 'K' 11, 'M' 12, 'B' -1; 0 after creation.
class CCQ7SpriteNumber : public CCQ7Sprite {
public:
    static CCQ7SpriteNumber* spriteWithFile(const char* file);

    /// Another character keeps the digit.
    void SetNumber(char character);
    int GetNumber() const { return m_number; }
    /// The drawing hook: `desc` (`XDRAWINGSCENEDESC`) names the scene about to be drawn; any other
    /// scene than the digit's is skipped.
    void drawingSceneNumCallback(gfx::Node* node, void* desc);
    /// Removes a non-null node from its parent with clean-up.
    void RemoveChildObject(gfx::Ref* object);

protected:
    CCQ7SpriteNumber();

    int m_number = 0;  ///< the digit shown
};
