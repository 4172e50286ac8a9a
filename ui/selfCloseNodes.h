// @file The process-wide list of nodes (balloons) that close together.
#pragma once

#include <cstddef>
#include <vector>

#include "core/cSingleton.h"

namespace gfx {
class Node;
}

/// The self-closing nodes on screen (cSingleton<selfCloseNodes>): balloons register when shown
/// and unregister when they leave the scene graph.
///
/// Points of attention:
/// - The nodes are NOT retained: a node must unregister (`removethis`) before it dies.
/// - A node appears at most once.
/// - `clearAll(false)` only forgets the nodes (what a scene's end does); `clearAll(true)`
///   also removes each from its parent with clean-up.
/// - Main thread only.
class selfCloseNodes : public cSingleton<selfCloseNodes> {
public:
    /// Registers a node unless it is already registered; null ignored.
    void Push(gfx::Node* node);
    /// Unregisters a node.
    void removethis(gfx::Node* node);
    /// With `remove`, removes every registered node from its parent with clean-up; then
    /// empties the list.
    void clearAll(bool remove);
    /// Unregisters every node of the tag and removes each from its parent with clean-up.
    void clearAllSameTag(int tag);
    /// The same for every node whose tag differs.
    void clearAllWithout(int tag);

    std::size_t getCount() const { return m_nodes.size(); }
    bool contains(const gfx::Node* node) const;

private:
    std::vector<gfx::Node*> m_nodes;  ///< registered nodes, not retained, each once
};
