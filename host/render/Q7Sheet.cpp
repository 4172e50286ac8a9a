// @file The renderer library's sheet: one still picture of a sprite file, and its draw effect.
#include "host/render/Q7Sheet.h"

#include "host/render/Q7Sprite.h"

Q7Sheet::Q7Sheet(Q7Sprite* owner, int number, int width, int height, float offsetX, float offsetY,
                 unsigned int texture)
    : m_owner(owner), m_number(number), m_width(width), m_height(height), m_offsetX(offsetX), m_offsetY(offsetY),
      m_texture(texture)
{
}

void Q7Sheet::RenderSheet(const q7::Mat3& matrix, const Q7ColorB& color, const Q7SheetEffect& effect)
{
    Q7DrawRecord record;
    record.sheet = m_number;
    record.matrix = matrix;
    record.color = color;
    record.lower = q7::Vec2(m_offsetX, m_offsetY);
    record.upper = q7::Vec2(m_offsetX + static_cast<float>(m_width), m_offsetY + static_cast<float>(m_height));
    m_owner->DrawQuad(record, m_texture, effect);
}
