// @file The information popup of the player's own clan, its clan layer and member rows (so far what the clan
// answers and the lobby call).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"

/// One member row of the own clan layer.
class cClanInfoMeInfoItem : public gfx::Node {
public:
    GFX_CREATE_FUNC(cClanInfoMeInfoItem)
    int64_t getUserUID() const { return m_uid; }
    void setUserUID(int64_t uid) { m_uid = uid; }
    // Not wired yet: will fill the row from the member record; records "cClanInfoMeInfoItem::SetInfo(uid)".
    void SetInfo();

private:
    int64_t m_uid = 0;  ///< the member of the row
};

/// The own clan page inside the popup: clan information, the member rows and the join requests.
class cClanInfoMeLayer : public gfx::Node {
public:
    GFX_CREATE_FUNC(cClanInfoMeLayer)
    // Not wired yet: will move an answered join request into the members or drop it; records the call for now.
    void updateJoinOrRejectMember(int64_t uid, int result);
    // Not wired yet: will refresh the clan information; records "cClanInfoMeLayer::SetClanInfo" for now.
    void SetClanInfo();
    // Not wired yet: will place the separators of the member list; records the call for now.
    void SetScrollSeparationLine();
    // Not wired yet: will remove the member's row; records "cClanInfoMeLayer::RemoveMemberInScroll(uid)" for now.
    void RemoveMemberInScroll(int64_t uid, bool member);
    // Not wired yet: will answer the member's row of the list; the child row of that uid for now (null when none).
    cClanInfoMeInfoItem* GetItemInScroll(int64_t uid, bool member);
};

/// The popup of the player's own clan: popup-layer child 639.
///
/// Points of attention:
/// - Main thread only.
class cClanInfoMePopup : public gfx::Node {
public:
    static constexpr int kTag = 639;

    GFX_CREATE_FUNC(cClanInfoMePopup)
    bool init() override;
    // Not wired yet: will open the popup on the current scene; records "cClanInfoMePopup::show" for now.
    static void show();
    /// The clan layer of the popup (null when it could not be made).
    cClanInfoMeLayer* getInfoMeLayer() const { return m_layer; }
    // Not wired yet: will rebuild the member lists; records "cClanInfoMePopup::SetMemberList" for now.
    void SetMemberList();
    // Not wired yet: will refresh the clan information; records "cClanInfoMePopup::SetClanInfo" for now.
    void SetClanInfo();
    // Not wired yet: will refresh the golden-key event of the popup; records the call for now.
    void updateGoldendKeyEvent();

private:
    cClanInfoMeLayer* m_layer = nullptr;  ///< child, owned by the popup
};
