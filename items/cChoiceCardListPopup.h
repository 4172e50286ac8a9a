// @file The card-choice popup of a choice-card mail (so far the member the navigation system calls).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "ui/create_func.h"

class cMailBoxInfo;

/// The popup in which the user picks the card a choice-card mail gives. Made by
/// `create_func<cChoiceCardListPopup>::create(itemId, mail)` (autoreleased), owned by the popup layer (tag 250).
///
/// Points of attention:
/// - Only the member the navigation system calls exists yet; the popup shows nothing of its own.
/// - Main thread only.
class cChoiceCardListPopup : public gfx::Node {
public:
    friend struct create_func<cChoiceCardListPopup>;
    using gfx::Node::init;

    // Not wired yet: will list the cards the choice card of the item offers and receive the mail with the
    // picked card; keeps the item id and the mail uid for now.
    bool init(int itemId, cMailBoxInfo* mail);
    int getItemId() const { return m_itemId; }
    int64_t getMailUid() const { return m_mailUid; }

protected:
    cChoiceCardListPopup() = default;

private:
    int m_itemId = 0;      ///< the choice card's item id
    int64_t m_mailUid = 0; ///< the mail that gives it
};
