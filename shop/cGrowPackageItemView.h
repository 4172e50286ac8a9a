// @file The growth package view (so far its opening).
#pragma once

namespace gfx {
class Node;
}

/// The growth package view.
class cGrowPackageItemView {
public:
    cGrowPackageItemView() = delete;
    // Not wired yet: will open the growth package view of the package; records the call for now.
    static void show(int packageId);
    // Not wired yet: will let the open view (popup tag 246) play the receive effect of a direct reward; records
    // the call for now.
    static void DirectReceiveEffect(gfx::Node* view);
};
