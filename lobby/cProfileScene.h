// @file The profile picture widget (so far only the card the invitation popup shows).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "host/engine/Types.h"

struct USERINFO;

/// The profile picture widget of a user record. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cProfileScene : public gfx::Node {
public:
    // Not wired yet: will build the profile card of the user record (picture, level, frame) at the size;
    // for now an empty node of that size that keeps the user's uid (null for a null record).
    static cProfileScene* create(const USERINFO* user, const gfx::Size& size);
    // Not wired yet: will build the profile card of the user with that uid (found among the friends, bookmarks,
    // clan members and nearby invitations) fitted to the size; for now an empty node of that size keeping the uid.
    static cProfileScene* createWithUserUID(int64_t uid, const gfx::Size& size);
    int64_t getUserUid() const { return m_userUid; }

protected:
    cProfileScene() = default;

private:
    int64_t m_userUid = 0;  ///< the shown user
};
