// @file The growth package view.
#include "shop/cGrowPackageItemView.h"

#include <string>

#include "core/cCallTrace.h"

void cGrowPackageItemView::show(int packageId) {
    cCallTrace::recordCall("cGrowPackageItemView::show", std::to_string(packageId));
}

void cGrowPackageItemView::DirectReceiveEffect(gfx::Node*) { cCallTrace::record("cGrowPackageItemView::DirectReceiveEffect"); }

void cGrowPackageItemView::ReceiveRewardPosion(gfx::Node*, int step, int slot) {
    cCallTrace::recordCall("cGrowPackageItemView::ReceiveRewardPosion", std::to_string(step) + "," + std::to_string(slot));
}
