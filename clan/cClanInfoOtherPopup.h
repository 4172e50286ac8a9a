// @file The information popup of another clan (so far what the clan answers call).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "net/MsgWireRecords.h"

/// The popup of a clan the player is not a member of: popup-layer child 640.
///
/// Points of attention:
/// - Main thread only.
class cClanInfoOtherPopup : public gfx::Node {
public:
    static constexpr int kTag = 640;

    GFX_CREATE_FUNC(cClanInfoOtherPopup)
    // Not wired yet: will open the popup of the clan on the current scene; records
    // "cClanInfoOtherPopup::show(clan id,mode)" for now.
    static void show(const stFAMILY_INFO& clan, int mode);
    /// The clan shown.
    int64_t getFamID() const { return m_famID; }
    void setFamID(int64_t famID) { m_famID = famID; }
    // Not wired yet: will rebuild the member list of the clan shown; records the call for now.
    void SetMemberList();

private:
    int64_t m_famID = 0;  ///< clan shown
};
