// @file The growth package view (so far its opening).
#pragma once

/// The growth package view.
class cGrowPackageItemView {
public:
    cGrowPackageItemView() = delete;
    // Not wired yet: will open the growth package view of the package; records the call for now.
    static void show(int packageId);
};
