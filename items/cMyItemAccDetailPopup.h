// @file The accessory detail popup: name, grade, effect texts, how to obtain it, the stack gauge and the
// level-up entry.
#pragma once

#include <cstdint>

#include "data/ClientItemRecords.h"
#include "net/GlobalWireRecords.h"
#include "rules/SkillRecords.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

/// The detail popup of one accessory, owned or not ("Popup_acc_info_1" of "spr/My_Item_acc.q7spr"), tag 591 in
/// the current scene's popup layer; opening one removes the open one.
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemAccDetailPopup>::create(owned uid, skill uid, not-found view, show upgrade)`
///   (an int owned uid is sign-extended); null when the accessory has no client row, no skill row, a main
///   skill type outside 1 to 711, or the screen cannot be built. The caller adds it to a layer.
/// - Owned mode means an owned uid above 0.
/// - Main thread only.
class cMyItemAccDetailPopup : public cQ7PopupLayer, public create_func<cMyItemAccDetailPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";
    static constexpr int kTag = 591;

    bool init(int64_t ownedUid, int skillUid, bool notFoundView, bool showUpgrade);
    using cQ7PopupLayer::init;

    /// (Re)fills the popup; false without the accessory's client row or skill row or with an invalid main type.
    bool SetMyItemAccDetailPopup();
    void OnCommand(gfx::Node* sender, void* command);

    int64_t getOwnedUID() const { return m_ownedUid; }
    int getSkillUID() const { return m_skillUid; }
    bool getShowUpgrade() const { return m_showUpgrade; }

protected:
    cMyItemAccDetailPopup() = default;
    friend struct create_func<cMyItemAccDetailPopup>;

private:
    void fillGauge(bool owned);
    void fillUpgrade(bool owned);

    int64_t m_ownedUid = 0;
    int m_skillUid = 0;
    bool m_notFoundView = false;
    bool m_showUpgrade = false;
    OWNED_SKILL_INFO m_owned{};
    stLUCKY_ITEM_CLIENT_INFO m_client{};
    SKILL_UID_INFO m_row{};
};
