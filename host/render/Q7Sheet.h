// @file The renderer library's sheet: one still picture of a sprite file, and its draw effect.
#pragma once

#include <string>

#include "host/render/Q7Math.h"

class Q7Sprite;

/// How a sheet or cell is blended: a blend pair (0, 0 = the renderer's default pair),
/// a texture-environment type and its colour.
struct Q7SheetEffect {
    unsigned int blendSrc = 0;   ///< source blend factor, 0 = default
    unsigned int blendDst = 0;   ///< destination blend factor, 0 = default
    int texEnvType = 0;          ///< texture-environment type, 0 = modulate
    Q7ColorB texEnvColor;        ///< texture-environment colour
};

/// One still picture of a sprite file. Owned by its sprite resource.
///
/// Points of attention:
/// - `RenderSheet` counts one draw call of 4 vertices, tells the resource's texture
///   listener first (`bindTexture(false, texture, 0)`) and records the draw (test hook
///   `Q7Sprite::GetDrawLogForTest`).
class Q7Sheet {
public:
    Q7Sheet(Q7Sprite* owner, int number, int width, int height, float offsetX, float offsetY, unsigned int texture);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    float GetOffsetX() const { return m_offsetX; }
    float GetOffsetY() const { return m_offsetY; }
    int GetNumber() const { return m_number; }
    unsigned int GetTexture() const { return m_texture; }
    /// The text a picture draws over the sheet ("" none): a stand-in sheet has no pixels, a digit's sheet shows
    /// its digit.
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    void RenderSheet(const q7::Mat3& matrix, const Q7ColorB& color, const Q7SheetEffect& effect);

private:
    Q7Sprite* m_owner;       ///< the resource holding the sheet
    int m_number;            ///< sheet number in the file
    int m_width;             ///< pixels
    int m_height;            ///< pixels
    float m_offsetX;         ///< drawing offset x
    float m_offsetY;         ///< drawing offset y
    unsigned int m_texture;  ///< fake texture name (non-zero)
    std::string m_label;     ///< text drawn over the sheet in pictures
};
