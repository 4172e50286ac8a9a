// @file The balloon of a user's collection buffs (so far the members the user-info popup calls).
#pragma once

#include "data/GlobalClientRecords.h"
#include "ui/CCQ7ResizableBalloonByItem.h"
#include "ui/create_func.h"

/// The switched-on collection buffs of a user, opened by the user-info popup's buff button. Closing removes the
/// dark mask (tag 707) the popup laid over the current scene.
///
/// Points of attention:
/// - Made by `create_func<cUserBuffBalloon>::create(info, file, scene, ...)`; null for a null record.
/// - Main thread only.
class cUserBuffBalloon : public CCQ7ResizableBalloonByItem {
public:
    static constexpr int kTag = 606;
    static constexpr int kMaskTag = 707;

    /// False for a null record; the base init, tag 606, then setInfo.
    virtual bool init(const _FRIEND_INFO* info, const char* file, const char* scene, int resizeDirection, int tailSide,
                      int side);
    using CCQ7ResizableBalloonByItem::init;
    // Not wired yet: will list the summed luck, discount and ability buffs in pages with the collection names;
    // counts the buffs switched on for now.
    void setInfo(const _FRIEND_INFO* info);
    /// Closes and takes the mask away.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;

    int getBuffCount() const { return m_buffCount; }

    template <class U>
    friend struct create_func;

protected:
    cUserBuffBalloon() = default;

private:
    int m_buffCount = 0;  ///< collection buffs switched on
};
