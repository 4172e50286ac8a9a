// @file The renderer library's stroke primitive: a line through control points.
#include "host/render/Q7Stroke.h"

#include "host/render/Q7DrawStats.h"

#include <cstddef>

void Q7Stroke::ReserveControl(int n)
{
    if (n > 0 && n < 1 << 20) m_points.reserve(static_cast<std::size_t>(n));
}

void Q7Stroke::AddControl(const q7::Vec2& point)
{
    m_points.push_back(point);
}

void Q7Stroke::Render()
{
    if (m_points.size() < 2) return;
    q7drawStatsAdd(1, static_cast<unsigned int>(m_points.size() * 2));
    ++m_renders;
}
