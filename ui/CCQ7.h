// @file Small shared helpers of the renderer-drawn nodes: the node-vector adapter and colour maker.
#pragma once

#include <cstddef>
#include <vector>

#include "host/engine/Node.h"
#include "host/engine/Types.h"

namespace CCQ7 {

/// A view of an engine node vector (not owned; the vector must outlive the adapter).
///
/// Points of attention: `at` answers null for a negative index, one not below the length, and
/// for a null vector (whose length is 0).
class ArrayAdapter {
public:
    explicit ArrayAdapter(const std::vector<gfx::Node*>* nodes) : m_nodes(nodes) {}

    int count() const { return m_nodes ? static_cast<int>(m_nodes->size()) : 0; }
    int size() const { return count(); }
    gfx::Node* at(int i) const {
        if (i < 0 || i >= count()) return nullptr;
        return (*m_nodes)[static_cast<std::size_t>(i)];
    }

private:
    const std::vector<gfx::Node*>* m_nodes;  ///< the viewed vector, not owned
};

/// An engine four-byte colour.
inline gfx::Color4B MakeColor4B(gfx::GLubyte r, gfx::GLubyte g, gfx::GLubyte b, gfx::GLubyte a) {
    return gfx::Color4B(r, g, b, a);
}

}  // namespace CCQ7
