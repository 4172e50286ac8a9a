// @file Test support: a play bar that counts as the shown one while it lives.
#pragma once

#include "room/cPlayBar.h"

namespace testsupport {

/// Stands for the bar between its slide-in and its exit: `cPlayBar::Bar` while it lives. Never built nor
/// added to a scene, so hiding it only records the hide.
class ShownPlayBar : public cPlayBar {
public:
    ShownPlayBar() { Bar = this; }
    ~ShownPlayBar() override {
        if (Bar == this) Bar = nullptr;
    }
};

}  // namespace testsupport
