// @file Recursive colour and opacity setters over a node's subtree.
#pragma once

#include "host/engine/Types.h"

namespace gfx {
class Node;
}

/// True when `node`'s parent is an engine menu: such nodes are the menu's items (false for null).
bool ccq7IsEngineMenuItem(const gfx::Node* node);

/// Sets the colour of `node` and of every descendant (node first, children in order).
/// With `multiply` each channel becomes current x c / 255 (truncated) instead of c. With
/// `skipMenuItems` a node whose parent is an engine menu keeps its colour, but its children
/// are still visited. A null node does nothing.
void ccq7RecursiveSetColor(gfx::Node* node, const gfx::Color3B& color, bool multiply, bool skipMenuItems);

/// The same walk for opacity: o, or current x o / 255 (truncated) with `multiply`.
void ccq7RecursiveSetOpacity(gfx::Node* node, unsigned char opacity, bool multiply, bool skipMenuItems);
