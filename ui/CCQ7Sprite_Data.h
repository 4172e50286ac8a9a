// @file An animated sprite node that carries one value of the caller's choice.
#pragma once

#include "ui/CCQ7Sprite.h"

/// A CCQ7Sprite holding one value of type T (often the node to show once the sprite's
/// animation ended, `CCQ7Sprite_Data<gfx::Node*>`).
///
/// Owned like every node by its parent. The value is not retained or released: a node held
/// as data must outlive the sprite or be cleared with `setData(T())`.
///
/// Points of attention:
/// - The value starts value-initialised (null for pointers).
/// - Main thread only.
template <class T>
class CCQ7Sprite_Data : public CCQ7Sprite {
public:
    CCQ7Sprite_Data() = default;

    const T& getData() const { return m_data; }
    void setData(const T& data) { m_data = data; }

private:
    T m_data{};  ///< the carried value
};
