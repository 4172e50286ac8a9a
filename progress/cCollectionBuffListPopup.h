// @file The collection buff list popup (so far a recorded stand-in).
#pragma once

#include <functional>
#include <string>

#include "core/cCallTrace.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The list of collection buffs, opened from the book view's "<btn>btn_list". Made by
/// `create_func<cCollectionBuffListPopup>::create(group, shortcut)`; owned by the current popup layer.
class cCollectionBuffListPopup : public CCQ7UILayerEx {
public:
    /// Turns the book view to a group (direction, explicit group).
    using Shortcut = std::function<void(int, int)>;

    // Not wired yet: will list every collection buff with its state and jump to a group through the shortcut;
    // records "cCollectionBuffListPopup::init" with the group for now.
    bool init(int group, Shortcut shortcut) {
        if (!CCQ7UILayerEx::init()) return false;
        m_shortcut = std::move(shortcut);
        cCallTrace::recordCall("cCollectionBuffListPopup::init", std::to_string(group));
        return true;
    }
    using CCQ7UILayerEx::init;
    const Shortcut& getShortcut() const { return m_shortcut; }

protected:
    template <class T>
    friend struct create_func;
    cCollectionBuffListPopup() = default;

private:
    Shortcut m_shortcut;  ///< the book view's page turn
};
