// @file One floating event button of the lobby's left menu.
#pragma once

#include <cstdint>
#include <string>

#include "data/GlobalClientRecords.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

/// One floating event or offer button of the left menu, built from a floating banner entry: a remaining time,
/// a level range, the next growth-package level and a "new" mark.
///
/// Points of attention:
/// - Made by `create` (autoreleased), built by `init`; owned by the slot it is added to.
/// - Its picture is scene `mulitSceneName` ("_get" appended for an owned growth package) of `sprName`.q7spr.
/// - Main thread only.
class cEventFloatingButton : public CCQ7AnimationUILayerEx, public create_func<cEventFloatingButton> {
public:
    static constexpr int kLinkExchange = 5;
    static constexpr int kLinkLuckyBonus = 7;
    static constexpr int kLinkPackage = 10;

    static cEventFloatingButton* create();
    using CCQ7AnimationUILayerEx::init;
    /// False without an entry, a banner row or its picture.
    bool init(const stFloatingData* entry);
    const stFloatingData& getData() const { return m_data; }
    /// The "<btn>event" control (null before init).
    gfx::Node* getEventButton() const { return getControl("<btn>event"); }
    /// The scene of the row, with "_get" for an owned growth package.
    std::string getMultiSceneName() const;

    void update();
    using CCQ7AnimationUILayerEx::update;
    void updateRemainTime(float dt);
    void updateLevel();
    void updateNewMark();
    void updateRemainNewMark(float dt);
    /// Shows the mark when the offer has something waiting (free lucky bonus, growth reward, new exchange item).
    void updateCommandNewMark();
    void OnCommand(gfx::Node* node, void* command);

    int getPackageId() const { return m_packageId; }
    /// The event-store sequence of the offer, or -1.
    int64_t getStoreSeq() const { return m_storeSeq; }
    int64_t getEndTime() const { return m_endTime; }
    /// True when the offer's store sequence is the given one and nothing is left to buy.
    bool checkEmptyBuyCountToShopSeq(int64_t seq) const;

protected:
    cEventFloatingButton() = default;

private:
    gfx::Node* markControl() const;

    stFloatingData m_data;     ///< the entry shown
    int m_packageId = -1;      ///< package id of the offer, or -1
    int64_t m_storeSeq = -1;   ///< event-store sequence of the offer, or -1
    int64_t m_endTime = 0;     ///< end shown, 0 = no time
    std::string m_timeText;    ///< the time text last set
};
