// @file One floating event button of the lobby's left menu (so far what the menu calls).
#pragma once

#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "host/engine/Node.h"

/// One floating event or offer button of the left menu, built from a floating banner entry. Made by `create`
/// (autoreleased), initialised with `init`, owned by the slot it is added to.
///
/// Points of attention:
/// - Main thread only.
class cEventFloatingButton : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cEventFloatingButton* create();
    // Not wired yet: will build the button's UI from the banner row of the entry; keeps the entry, takes a
    // 100 x 100 size with its "<btn>event" child for now, and fails for an entry without a banner row.
    using gfx::Node::init;
    bool init(const stFloatingData* entry);
    const stFloatingData& getData() const { return m_data; }
    /// The "<btn>event" control (null before init).
    gfx::Node* getEventButton() const { return m_eventButton; }
    // Not wired yet: will show the button's own new mark (growth package, exchange or free spin rewards);
    // counts the calls for now.
    void updateCommandNewMark() { ++m_newMarkUpdates; }
    int getNewMarkUpdateCount() const { return m_newMarkUpdates; }
    // Not wired yet: will be the event-store sequence of the button's offer; the entry's notice sequence.
    int64_t getStoreSeq() const { return m_data.noticeInfo.NOTICE_SEQ; }
    // Not wired yet: will answer whether the offer of that store sequence is bought out; the sequence given to
    // setSoldOutSeqForTest for now.
    bool checkEmptyBuyCountToShopSeq(int64_t seq) const { return seq != 0 && seq == s_soldOutSeq; }
    static void setSoldOutSeqForTest(int64_t seq) { s_soldOutSeq = seq; }

protected:
    cEventFloatingButton() = default;

private:
    static int64_t s_soldOutSeq;         ///< checkEmptyBuyCountToShopSeq's sequence
    stFloatingData m_data;               ///< the entry shown
    gfx::Node* m_eventButton = nullptr;  ///< the "<btn>event" child, not retained
    int m_newMarkUpdates = 0;            ///< updateCommandNewMark calls
};
