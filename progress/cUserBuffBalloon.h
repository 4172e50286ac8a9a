// @file The balloon of a user's collection buffs: the summed buffs in pages of four, the collections' names.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "text/AbilityValues.h"
#include "ui/CCQ7ResizableBalloonByItem.h"
#include "ui/create_func.h"

/// The switched-on collection buffs of a user, opened by the user-info popup's buff button: the luck total, the
/// discount total and the other effects summed over the user's buffs, four to a page, then the names of the
/// collections. Closing removes the dark mask (tag 707) the popup laid over the current scene.
///
/// Points of attention:
/// - Made by `create_func<cUserBuffBalloon>::create(info, file, scene, ...)`; null for a null record.
/// - A touch that closes it is claimed, so it never reaches the popup below.
/// - Main thread only.
class cUserBuffBalloon : public CCQ7ResizableBalloonByItem, public create_func<cUserBuffBalloon> {
public:
    static constexpr int kTag = 606;
    static constexpr int kMaskTag = 707;

    /// False for a null record; the base init, tag 606, then setInfo.
    virtual bool init(const _FRIEND_INFO* info, const char* file, const char* scene, int resizeDirection, int tailSide,
                      int side);
    using CCQ7ResizableBalloonByItem::init;
    static constexpr int kSlots = 16;
    static constexpr int kPerPage = 4;

    /// The title, the summed buffs in pages and the collection names, or the no-buff message.
    void setInfo(const _FRIEND_INFO* info);
    /// Closes and takes the mask away.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    /// The 16 summed slots of the user's buffs sorted by `cUtil::getBuffModifier`; the buffs on and their names.
    static std::vector<sIconBuffInfo> mergeBuffs(const _FRIEND_INFO* info, std::vector<std::string>* names);

    int getBuffCount() const { return m_buffCount; }

    template <class U>
    friend struct create_func;

protected:
    cUserBuffBalloon() = default;

private:
    /// Takes the mask off the current scene.
    static void removeMask();

    int m_buffCount = 0;    ///< collection buffs switched on
    std::string m_strFile;  ///< the file its items come from
};
