// @file What the code below the feature folders asks of the clan state.
#pragma once

#include <cstdint>

#include "core/cServiceLink.h"

class cFamilyMemberInfo;
class cSceneBase;
class ITextFieldOwner;

/// The clan state (`cClanManager`) as the application core, the utilities, the UI framework and the network
/// client reach it (clan/ links the implementation; `ClanServices()`).
///
/// What always holds: these answers are the neutral ones (no clan, no member, nothing recorded).
///
/// Points of attention:
/// - `getMember` reads the clan state only when it exists; the other operations make it when missing.
/// - Main thread only.
class IClanServices {
public:
    virtual ~IClanServices() = default;

    /// The member of the player's clan, or null (also without clan state).
    virtual cFamilyMemberInfo* getMember(int64_t /*uid*/) { return nullptr; }
    /// The player belongs to a clan.
    virtual bool isFamilyMember() { return false; }
    /// Records when the member was invited into a room.
    virtual void setFamilyRoomInviteTime(int64_t /*uid*/, int64_t /*time*/) {}
    /// Records a sent clan invitation.
    virtual void AddFamilySendInviteUser(int64_t /*uid*/) {}
    /// The clan home's chat input (its child 665) when the scene is the clan home, else null.
    virtual ITextFieldOwner* clanChatInputOf(cSceneBase* /*scene*/) { return nullptr; }
    /// Deletes the clan state at the end of the process.
    virtual void Release() {}
};

/// The clan services linked by clan/ (the neutral ones without it).
inline IClanServices& ClanServices() { return cServiceLink<IClanServices>::get(); }
