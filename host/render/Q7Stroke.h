// @file The renderer library's stroke primitive: a line through control points.
#pragma once

#include "host/render/Q7Math.h"
#include "host/render/Q7Object.h"

#include <vector>

/// A line of a brush size and colour through its control points.
///
/// Points of attention:
/// - `Render` with fewer than two points draws nothing; otherwise it counts one draw call
///   of 2 vertices per segment (as a strip: points × 2 vertices) and records the render.
/// - Created with `new`, one reference; shared with `Share`, released with `Release`.
class Q7Stroke : public Q7Object {
public:
    Q7Stroke() = default;

    void SetBrushSize(float size) { m_brushSize = size; }
    float GetBrushSize() const { return m_brushSize; }
    void SetColor(const Q7ColorB& color) { m_color = color; }
    Q7ColorB GetColor() const { return m_color; }
    void ReserveControl(int n);
    void AddControl(const q7::Vec2& point);
    void ClearControl() { m_points.clear(); }
    int GetControlCount() const { return static_cast<int>(m_points.size()); }
    const std::vector<q7::Vec2>& GetControls() const { return m_points; }
    void Render();
    /// Test hook: renders that drew something.
    int GetRenderCountForTest() const { return m_renders; }

private:
    ~Q7Stroke() override = default;

    float m_brushSize = 1.0f;         ///< line width
    Q7ColorB m_color;                 ///< line colour
    std::vector<q7::Vec2> m_points;   ///< control points
    int m_renders = 0;                ///< renders that drew
};
