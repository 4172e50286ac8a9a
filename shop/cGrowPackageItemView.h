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
    // Not wired yet: will let the open view (popup tag 246) show the step received and redraw that step's slot
    // (the layer "<layer>%03d" of step + 1, or the whole package when the step has no reward row); records
    // "cGrowPackageItemView::ReceiveRewardPosion(step,slot)" (slot 0: the whole package) for now.
    static void ReceiveRewardPosion(gfx::Node* view, int step, int slot);

    /// Popup tag of the open view.
    static constexpr int kTag = 246;
};
