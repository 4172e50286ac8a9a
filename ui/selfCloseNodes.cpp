// @file The process-wide list of self-closing nodes.
#include "ui/selfCloseNodes.h"

#include <algorithm>

#include "host/engine/Node.h"

// Keeps plain pointers to nodes and takes them off their parents together, either all at once or
// chosen by tag. Nothing here retains a node, so a node must be unregistered before it is deleted.
// Each clearing walks a separate vector, because removing a node can call back into removethis and
// change the shared list.
void selfCloseNodes::Push(gfx::Node* node) {
    if (!node || contains(node)) return;
    m_nodes.push_back(node);
}

void selfCloseNodes::removethis(gfx::Node* node) {
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), node), m_nodes.end());
}

void selfCloseNodes::clearAll(bool remove) {
    // Take the list first: a node's exit handling unregisters it while we walk.
    std::vector<gfx::Node*> nodes;
    nodes.swap(m_nodes);
    // With false the nodes are only forgotten and stay on screen.
    if (!remove) return;
    for (gfx::Node* node : nodes) node->removeFromParentAndCleanup(true);
}

bool selfCloseNodes::contains(const gfx::Node* node) const {
    return std::find(m_nodes.begin(), m_nodes.end(), node) != m_nodes.end();
}

void selfCloseNodes::clearAllSameTag(int tag) {
    std::vector<gfx::Node*> matching;
    for (gfx::Node* node : m_nodes) {
        if (node->getTag() == tag) matching.push_back(node);
    }
    for (gfx::Node* node : matching) {
        // Unregistering comes first, since removal from the parent may delete the node and leave a
        // dangling pointer in the list.
        removethis(node);
        node->removeFromParentAndCleanup(true);
    }
}

// The counterpart of clearAllSameTag: nodes with the given tag stay, and all other registered ones
// go, untagged ones included.
void selfCloseNodes::clearAllWithout(int tag) {
    std::vector<gfx::Node*> matching;
    for (gfx::Node* node : m_nodes) {
        if (node->getTag() != tag) matching.push_back(node);
    }
    for (gfx::Node* node : matching) {
        removethis(node);
        node->removeFromParentAndCleanup(true);
    }
}
