// @file The balloons that explain collection buffs: one collection's buff by ability, and the fixed tip.
#pragma once

#include <string>

#include "ui/CCQ7ResizableBalloonByItem.h"
#include "ui/create_func.h"

/// The buff of one character collection, ability by ability, grouped by modifier class (luck, discount, other
/// effects), each class under a header with its totals. Items come from the balloon's file.
///
/// Made by `create_func<cCharacterBuffBalloon>::create(group, file, scene, resizeDirection, direction, direction2)`;
/// the opener resizes and places it.
///
/// Points of attention:
/// - Without the inventory's skill manager it stays empty (its openers then do not make it).
/// - Entries of one class keep the ability-kind order.
class cCharacterBuffBalloon : public CCQ7ResizableBalloonByItem, public create_func<cCharacterBuffBalloon> {
public:
    virtual bool init(int group, const char* file, const char* scene, int resizeDirection, int direction, int direction2);
    using CCQ7ResizableBalloonByItem::init;
    void setInfo();
    int getGroupIndex() const { return m_iGroupIndex; }

    template <class U>
    friend struct create_func;

protected:
    cCharacterBuffBalloon() = default;

private:
    int m_iGroupIndex = 0;
    std::string m_strFile;  ///< the file its items come from
};

/// A fixed explanation of collection buffs ("info_balloon", then "info_balloon_description" with "mg14140").
///
/// Made by `create_func<cCharacterBuffTipBalloon>::create(file, scene, resizeDirection, direction, direction2)`.
class cCharacterBuffTipBalloon : public CCQ7ResizableBalloonByItem, public create_func<cCharacterBuffTipBalloon> {
public:
    bool init(const char* file, const char* scene, int resizeDirection, int direction, int direction2) override;
    using CCQ7ResizableBalloonByItem::init;
    void setInfo();

    template <class U>
    friend struct create_func;

protected:
    cCharacterBuffTipBalloon() = default;

private:
    std::string m_strFile;  ///< the file its items come from
};
