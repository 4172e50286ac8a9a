// @file The purchase notice box (so far the members the network client calls).
#pragma once

#include "host/engine/Node.h"

struct _ITEM_INFO;

/// The purchase notice box: kind 1 while a store purchase waits, 2 a purchase succeeded (with the item),
/// 3 a purchase failed (with a code). It sits with tag 508 on the system popup layer of the current scene.
/// Made by `create` (autoreleased), owned by the layer it is added to.
///
/// Points of attention:
/// - Only the members the network client calls exist yet; the box shows nothing of its own.
/// - Main thread only.
class cIAPNoticeBox : public gfx::Node {
public:
    using gfx::Node::init;
    /// A box initialised with the three values; null when init fails.
    static cIAPNoticeBox* create(int kind, const _ITEM_INFO* item, int code);
    // Not wired yet: will build the box of the kind (waiting, success with the item's picture and name,
    // failure with the code's text); for now keeps the three values.
    bool init(int kind, const _ITEM_INFO* item, int code);
    // Not wired yet: will switch the shown content to the kind; for now keeps the three values.
    void setInfo(int kind, const _ITEM_INFO* item, int code);

    int getKind() const { return m_kind; }
    /// The item id of the row last given, 0 without one.
    int getItemId() const { return m_itemId; }
    int getCode() const { return m_code; }

protected:
    cIAPNoticeBox() = default;

private:
    int m_kind = 0;    ///< what the box tells
    int m_itemId = 0;  ///< item of a successful purchase, 0 none
    int m_code = 0;    ///< code of a failure
};
