// @file What the code below the feature folders asks of the clan state.
#pragma once

#include <cstdint>

#include "core/cServiceLink.h"

class cFamilyMemberInfo;
class cSceneBase;
class ITextFieldOwner;

class NeutralClanServices;

/// The clan state (`cClanManager`) as the application core, the utilities, the UI framework and the network
/// client reach it (clan/ links the implementation; `ClanServices()`).
///
/// Points of attention:
/// - `getMember` reads the clan state only when it exists; the other operations make it when missing.
/// - Main thread only.
class IClanServices {
public:
    using Neutral = NeutralClanServices;  ///< the link's default

    virtual ~IClanServices() = default;

    /// The member of the player's clan, or null (also without clan state).
    virtual cFamilyMemberInfo* getMember(int64_t uid) = 0;
    /// The player belongs to a clan.
    virtual bool isFamilyMember() = 0;
    /// Records when the member was invited into a room.
    virtual void setFamilyRoomInviteTime(int64_t uid, int64_t time) = 0;
    /// Records a sent clan invitation.
    virtual void AddFamilySendInviteUser(int64_t uid) = 0;
    /// The clan home's chat input (its child 665) when the scene is the clan home, else null.
    virtual ITextFieldOwner* clanChatInputOf(cSceneBase* scene) = 0;
    /// Deletes the clan state at the end of the process.
    virtual void Release() = 0;
};

/// The answers without clan/ (the link's default): no clan, no member, nothing recorded.
class NeutralClanServices : public IClanServices {
public:
    cFamilyMemberInfo* getMember(int64_t /*uid*/) override { return nullptr; }
    bool isFamilyMember() override { return false; }
    void setFamilyRoomInviteTime(int64_t /*uid*/, int64_t /*time*/) override {}
    void AddFamilySendInviteUser(int64_t /*uid*/) override {}
    ITextFieldOwner* clanChatInputOf(cSceneBase* /*scene*/) override { return nullptr; }
    void Release() override {}
};

/// The clan services linked by clan/ (the neutral ones without it).
inline IClanServices& ClanServices() { return cServiceLink<IClanServices>::get(); }
