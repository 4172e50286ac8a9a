// @file The growth package view.
#include "shop/cGrowPackageItemView.h"

#include <string>

#include "core/cCallTrace.h"

void cGrowPackageItemView::show(int packageId) {
    cCallTrace::recordCall("cGrowPackageItemView::show", std::to_string(packageId));
}

void cGrowPackageItemView::DirectReceiveEffect(gfx::Node*) { cCallTrace::record("cGrowPackageItemView::DirectReceiveEffect"); }
